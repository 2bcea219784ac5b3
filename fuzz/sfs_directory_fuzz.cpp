// libFuzzer entry for the archive directory reader: the input is an archive file. Its
// header, directory and block table are parsed from memory, then the same bytes are
// mounted from a file and every listed entry is read through the handle functions, so
// that counts, offsets and lengths from the file reach every place that uses them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/sfs/SfsArchive.h"
#include "foundation/sfs/SfsFormat.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "foundation/util/ByteReader.h"
#include "fuzz/FuzzInputFiles.h"
#include "platform/files/File.h"
#include "platform/text/TextConvert.h"

namespace {

SfsModuleInit s_sfsDirectorySfs;

void ParseFromMemory(const uint8_t* data, size_t size) {
    SfsHeader header;
    if (SfsParseHeader(data, size, header) != SfsHeaderResult::Ok) return;
    ByteReader file(data, size);
    if (header.directoryOffset <= size) {
        ByteReader dir = file.Sub(header.directoryOffset, size - header.directoryOffset);
        std::vector<SfsEntry> entries;
        if (SfsParseDirectory(dir, header.version, header.entryCount, entries) && entries.size() != header.entryCount) {
            std::abort();
        }
    }
    if (header.blockTableOffset <= size) {
        ByteReader table = file.Sub(header.blockTableOffset, size - header.blockTableOffset);
        std::vector<uint32_t> offsets;
        if (SfsParseBlockTable(table, header.dataSize, offsets) && offsets.size() != SfsBlockCount(header.dataSize) + 1) {
            std::abort();
        }
    }
}

void MountAndRead(const uint8_t* data, size_t size) {
    fuzzinput::WriteDeviceFile("f.sfs", data, size);
    SFS_IsArchive(L"\\f.sfs");
    // The start-up check walks the same tables, and more of them.
    (void)SFS_CheckArchive(L"\\f.sfs");
    if (!SFS_Mount(L"\\f.sfs", L"\\M", platform::kGenericRead, platform::kShareRead, kSfsReadBuffered)) return;
    std::vector<std::wstring> names;
    ListArchiveFileNames(L"\\f.sfs", names);
    std::vector<uint8_t> buffer(65536);
    for (const std::wstring& name : names) {
        platform::Handle h = SFS_OpenFile((L"\\M\\" + name).c_str(), platform::kGenericRead, platform::kShareRead, nullptr,
                                          static_cast<uint32_t>(platform::Creation::OpenExisting), 0, nullptr);
        if (h == kSfsInvalidHandle) continue;
        uint32_t got = 0;
        while (SFS_Read(h, buffer.data(), static_cast<uint32_t>(buffer.size()), &got, nullptr) && got != 0) {
        }
        SFS_Seek(h, -1, nullptr, 2);
        SFS_Close(h);
    }
    if (!SFS_Unmount(L"\\M")) std::abort();
}

// Mutations rarely keep the header's byte sum right; the mounted copy gets it fixed so
// that the directory and the blocks behind it are reached.
void FixByteSum(std::vector<uint8_t>& archive) {
    if (archive.size() < kSfsHeaderSize) return;
    ByteReader in(archive.data(), archive.size());
    uint32_t version = 0;
    if (!in.Seek(kSfsHeaderVersionAt) || !in.ReadU32LE(version)) return;
    if (version != kSfsVersion300 && version != kSfsVersion400) return;
    const uint64_t sum = SfsHeaderByteSum(archive.data(), version);
    const size_t sumSize = version == kSfsVersion300 ? 4 : 8;
    for (size_t i = 0; i < sumSize; ++i) archive[kSfsHeaderSumAt + i] = static_cast<uint8_t>(sum >> (8 * i));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An exactly sized copy, so the sanitizer sees any read past it.
    std::vector<uint8_t> input(data, data + size);
    ParseFromMemory(input.data(), input.size());
    FixByteSum(input);
    MountAndRead(input.data(), input.size());
    return 0;
}
