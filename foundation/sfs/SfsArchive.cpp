// The archive file system's life cycle, mounting and unmounting, archive checks,
// name listings and error records.
#include "foundation/sfs/SfsArchive.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "foundation/errors/ErrorComponents.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/sfs/SfsPath.h"
#include "foundation/sfs/SfsState.h"
#include "foundation/util/ByteReader.h"
#include "platform/files/File.h"
#include "platform/text/TextConvert.h"

namespace sfs_internal {

SfsMount::SfsMount() = default;
SfsMount::~SfsMount() = default;
SfsPlainHandle::SfsPlainHandle() = default;
SfsPlainHandle::~SfsPlainHandle() = default;

State& GetState() {
    // Made by the first guard's SFS_Init, so it outlives every guard.
    static State state;
    return state;
}

void ResetState() {
    State& s = GetState();
    if (!s.initialised) return;
    SetReadErrorCallback(nullptr, nullptr);
    StateLock lock;
    s.entryHandles.clear();
    s.plainHandles.clear();
    s.mounts.clear();
    FreePools(s);
    s.initialised = CreatePools(s);
}

}  // namespace sfs_internal

using namespace sfs_internal;

namespace {

constexpr int kSeverityError = 2;
// Linux reports no sector size for a file's volume through the platform layer; 512
// bytes is the sector of every storage card the device takes.
constexpr uint32_t kSectorSize = 512;

std::unique_ptr<platform::File> OpenArchiveFile(const wchar_t* path, uint32_t access, uint32_t share,
                                                uint32_t flags) {
    if (!path) return nullptr;
    return platform::File::Open(path, access, share, platform::Creation::OpenExisting, flags);
}

// Reads length bytes at offset into out; false when the file (of fileSize bytes) does not
// hold them.
bool ReadExactly(platform::File& file, uint64_t fileSize, uint64_t offset, uint64_t length,
                 std::vector<uint8_t>& out) {
    if (offset > fileSize || length > fileSize - offset) return false;
    try {
        out.assign(static_cast<size_t>(length), 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    uint32_t got = 0;
    return file.Seek(static_cast<int64_t>(offset), platform::SeekOrigin::Begin) >= 0 &&
           (length == 0 || (file.Read(out.data(), static_cast<uint32_t>(length), &got) && got == length));
}

// Reads and checks the header; 0 or the error code.
int ReadHeader(platform::File& file, SfsHeader& header) {
    uint8_t bytes[kSfsHeaderSize] = {};
    uint32_t got = 0;
    if (file.Seek(0, platform::SeekOrigin::Begin) < 0 || !file.Read(bytes, kSfsHeaderSize, &got)) {
        return kSfsErrUnknownVersion;
    }
    switch (SfsParseHeader(bytes, got, header)) {
    case SfsHeaderResult::Ok: return 0;
    case SfsHeaderResult::UnknownVersion: return kSfsErrUnknownVersion;
    default: return kSfsErrBadHeader;
    }
}

int ReadDirectoryAndTable(platform::File& file, const SfsHeader& header, SfsMount& mount) {
    std::vector<uint8_t> bytes;
    const uint64_t dirLength = uint64_t{header.entryCount} * SfsEntrySize(header.version);
    if (!ReadExactly(file, mount.fileSize, header.directoryOffset, dirLength, bytes)) return kSfsErrIo;
    ByteReader dir(bytes.data(), bytes.size());
    if (!SfsParseDirectory(dir, header.version, header.entryCount, mount.entries)) return kSfsErrIo;

    const uint64_t tableLength = (SfsBlockCount(header.dataSize) + 1) * 4;
    if (!ReadExactly(file, mount.fileSize, header.blockTableOffset, tableLength, bytes)) return kSfsErrIo;
    ByteReader table(bytes.data(), bytes.size());
    if (!SfsParseBlockTable(table, header.dataSize, mount.blockTable)) return kSfsErrIo;
    return 0;
}

bool HasOpenEntries(const State& s, const SfsMount& mount) {
    for (const auto& [key, handle] : s.entryHandles) {
        if (handle->mount == &mount) return true;
    }
    return false;
}

bool NamesAnotherFile(const SfsMount& mount, const wchar_t* path) {
    platform::FileIdentity now;
    return !platform::GetEntryStatus(path, nullptr, &now) || !(now == mount.identity);
}

bool Fail(int code) {
    SFS_SetError(code);
    return false;
}

}  // namespace

bool SFS_Init() {
    State& s = GetState();
    if (s.initialised) return true;
    StateLock lock;
    s.mounts.clear();
    s.entryHandles.clear();
    s.plainHandles.clear();
    if (!CreatePools(s)) return false;
    s.initialised = true;
    return true;
}

void SFS_Shutdown() {
    State& s = GetState();
    if (!s.initialised) return;
    StateLock lock;
    FreePools(s);
    s.entryHandles.clear();
    s.plainHandles.clear();
    s.mounts.clear();
    s.initialised = false;
}

bool SFS_Mount(const wchar_t* archivePath, const wchar_t* mountPoint, uint32_t access, uint32_t shareMode,
               uint32_t readMode) {
    State& s = GetState();
    if (!s.initialised) return false;
    StateLock lock;
    const std::wstring upperPath = SfsUpperCase(archivePath ? archivePath : L"");
    for (auto it = s.mounts.begin(); it != s.mounts.end(); ++it) {
        if ((*it)->archivePath != upperPath) continue;
        // A path that names another file by now (replaced, or under another device root)
        // mounts that file; a record whose entries are open stays until they are closed.
        if (!NamesAnotherFile(**it, archivePath) || HasOpenEntries(s, **it)) return true;
        ReleaseBlocksOf(**it);
        s.mounts.erase(it);
        break;
    }

    uint32_t mode = readMode & 3;
    if (access & platform::kGenericWrite) mode = kSfsReadBuffered;
    const uint32_t openAccess = access | platform::kGenericRead;
    auto file = OpenArchiveFile(archivePath, openAccess, shareMode, kSfsFlagRandomAccess);
    if (!file) return Fail(kSfsErrFileNotFound);
    const bool sectorReads = mode == kSfsReadUnbuffered || mode == kSfsReadRawPool;

    auto mount = TryMake<SfsMount>();
    if (!mount) return Fail(kSfsErrSmallMem);
    mount->archivePath = upperPath;
    mount->fileSize = static_cast<uint64_t>(std::max<int64_t>(file->Size(), 0));

    SfsHeader header;
    if (int err = ReadHeader(*file, header)) return Fail(err);
    if (int err = ReadDirectoryAndTable(*file, header, *mount)) return Fail(err);
    mount->longestName = header.longestName;
    mount->dataSize = header.dataSize;

    if (sectorReads) {
        file.reset();
        file = OpenArchiveFile(archivePath, openAccess, shareMode, kSfsFlagNoBuffering);
        if (!file) return Fail(kSfsErrFileNotFound);
    }

    mount->mountPoint = SfsNormalizeMountPoint(mountPoint);
    if (mount->mountPoint.size() + mount->longestName > kSfsMaxPath) return Fail(kSfsErrBigSizePath);

    // Untold, the path counts as naming another file at the next mount: a fresh mount.
    static_cast<void>(file->GetIdentity(&mount->identity));
    mount->file = std::move(file);
    mount->access = access;
    mount->readMode = mode;
    mount->sectorSize = sectorReads ? kSectorSize : 0;
    if (mode == kSfsReadMapped) {
        mount->mapping = platform::FileMapping::Map(archivePath);
        if (!mount->mapping) mount->readMode = kSfsReadBuffered;
    }
    s.mounts.push_front(std::move(mount));
    return true;
}

bool SFS_Unmount(const wchar_t* mountPoint) {
    State& s = GetState();
    StateLock lock;
    const std::wstring point = SfsNormalizeMountPoint(mountPoint);
    for (auto it = s.mounts.begin(); it != s.mounts.end(); ++it) {
        if ((*it)->mountPoint != point) continue;
        if (HasOpenEntries(s, **it)) return Fail(kSfsErrExistOpenFiles);
        ReleaseBlocksOf(**it);
        s.mounts.erase(it);
        return true;
    }
    return Fail(kSfsErrNotMounted);
}

bool SFS_UnmountArchive(const wchar_t* archivePath, const wchar_t* mountPoint) {
    State& s = GetState();
    StateLock lock;
    const std::wstring point = SfsNormalizeMountPoint(mountPoint);
    const std::wstring upperPath = SfsUpperCase(archivePath ? archivePath : L"");
    for (auto it = s.mounts.begin(); it != s.mounts.end(); ++it) {
        if ((*it)->mountPoint != point || (*it)->archivePath != upperPath) continue;
        if (HasOpenEntries(s, **it)) return Fail(kSfsErrExistOpenFiles);
        ReleaseBlocksOf(**it);
        s.mounts.erase(it);
        return true;
    }
    return Fail(kSfsErrNotMounted);
}

bool SFS_IsArchive(const wchar_t* path) {
    StateLock lock;
    auto file = OpenArchiveFile(path, platform::kGenericRead, platform::kShareRead, kSfsFlagRandomAccess);
    if (!file) return Fail(kSfsErrFileNotFound);
    SfsHeader header;
    if (int err = ReadHeader(*file, header)) return Fail(err);
    return true;
}

bool SFS_CheckArchive(const wchar_t* path) {
    StateLock lock;
    auto file = OpenArchiveFile(path, platform::kGenericRead, platform::kShareRead, kSfsFlagRandomAccess);
    if (!file) return Fail(kSfsErrFileNotFound);
    SfsMount parsed;
    parsed.fileSize = static_cast<uint64_t>(std::max<int64_t>(file->Size(), 0));
    SfsHeader header;
    if (int err = ReadHeader(*file, header)) return Fail(err);
    if (int err = ReadDirectoryAndTable(*file, header, parsed)) return Fail(err);
    const std::vector<uint32_t>& table = parsed.blockTable;
    for (size_t i = 0; i + 1 < table.size(); ++i) {
        if (table[i + 1] <= table[i]) return Fail(kSfsErrCorruptedHeader);
    }
    if (table.back() > parsed.fileSize) return Fail(kSfsErrCorruptedHeader);
    for (const SfsEntry& e : parsed.entries) {
        if ((e.attributes & kSfsAttrDirectory) != 0) continue;
        if (e.offset > header.dataSize || e.size > header.dataSize - e.offset) return Fail(kSfsErrCorruptedHeader);
    }
    return true;
}

bool SFS_GetFileNames(const wchar_t* archivePath, std::vector<std::string>& names) {
    State& s = GetState();
    if (!s.initialised) return false;
    // Held for the whole listing: it walks a mount and the shared name-record buffer.
    StateLock lock;
    const std::wstring upperPath = SfsUpperCase(archivePath ? archivePath : L"");
    for (const auto& m : s.mounts) {
        if (m->archivePath != upperPath) continue;
        std::vector<std::string> result;
        result.reserve(m->entries.size());
        for (const SfsEntry& e : m->entries) {
            if (!SFS_ReadNameRecord(*m, e.nameIndex)) return false;
            // A name without terminator ends with its record.
            const char* name = reinterpret_cast<const char*>(s.nameRecord + kSfsNameOffsetInRecord);
            const size_t room = kSfsNameRecordSize - kSfsNameOffsetInRecord;
            const void* end = std::memchr(name, 0, room);
            result.emplace_back(name, end ? static_cast<const char*>(end) - name : room);
        }
        names = std::move(result);
        return true;
    }
    return false;
}

bool ListArchiveFileNames(const wchar_t* archivePath, std::vector<std::wstring>& names) {
    std::vector<std::string> narrow;
    if (!SFS_GetFileNames(archivePath, narrow)) return false;
    for (const std::string& n : narrow) {
        std::wstring wide = platform::Cp1252ToWide(n);
        if (wide.size() > kSfsMaxPath) wide.resize(kSfsMaxPath);
        names.push_back(std::move(wide));
    }
    return true;
}

void SFS_SetReadErrorCallback(SfsReadErrorCallback callback, void* context) {
    SetReadErrorCallback(callback, context);
}

const wchar_t* SFS_GetErrorName(int code) {
    static constexpr const wchar_t* kNames[] = {
        L"SFS_ERR_SmallMem",     L"SFS_ERR_BadHandle",      L"SFS_ERR_FileNotFound",   L"SFS_ERR_FileIsDir",
        L"SFS_ERR_FileNotCreate", L"SFS_ERR_BadAccess",     L"SFS_ERR_IO",             L"SFS_ERR_Read",
        L"SFS_ERR_Write",        L"SFS_ERR_BadBuffer",      L"SFS_ERR_Open",           L"SFS_ERR_Seek",
        L"SFS_ERR_Close",        L"SFS_ERR_BadHeader",      L"SFS_ERR_UnknownVersion", L"SFS_ERR_CorruptedHeader",
        L"SFS_ERR_BigSizePath",  L"SFS_ERR_ExistOpenFiles", L"SFS_ERR_NotMounted",
    };
    if (code <= -1 && code >= -19) return kNames[-code - 1];
    return L"SFS_ERR_Unknown";
}

void SFS_SetError(int code) {
    SetThreadErrorInfo(errc::kSfsArchives, code, kSeverityError, SFS_GetErrorName(code), L"", -1);
}
