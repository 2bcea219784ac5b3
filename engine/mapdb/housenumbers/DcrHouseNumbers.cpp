/*
 * Finds an element's house numbers by computing the record's place from the key and trying the
 * files in order of number width until one holds a record with a scheme. Open fills the handles,
 * lengths and mapped flags, which share one index per file, and Lookup needs it to have succeeded
 * first. From there ReadRecord decodes what ReadBytes fetches, either from a single mapped unit or
 * from cached blocks.
 */
#include "engine/mapdb/housenumbers/DcrHouseNumbers.h"

#include <algorithm>
#include <cstring>

#include "engine/mapdb/cache/BlockCachedFile.h"
#include "engine/mapdb/cache/CachedFile.h"
#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/cache/FsrPage.h"
#include "engine/mapdb/housenumbers/HouseNumberRecord.h"
#include "engine/mapdb/shared/MapHelpers.h"
#include "foundation/files/SfsFile.h"

namespace {

constexpr uint32_t kCreateExisting = 2;
constexpr uint32_t kDcrHouseNumbersAccessRead = 0;
constexpr uint32_t kDcrHouseNumbersShareRead = 1;
constexpr int kDcrHouseNumbersSeverityWarning = 1;

constexpr const wchar_t* kNames[DcrHouseNumbers::kFileCount] = {L"Hn1Byte.dcr", L"Hn2Byte.dcr", L"Hn3Byte.dcr"};
// Bytes per number in each file; a record is the scheme byte and four numbers.
constexpr uint32_t kNumberSize[DcrHouseNumbers::kFileCount] = {1, 2, 3};

// Gives 5, 9 and 13 bytes; the largest sets the size of the buffer in ReadRecord.
uint32_t RecordSize(int file) { return 1 + 4 * kNumberSize[file]; }

// The real length of a block file (its cache counts at least one whole block); records past
// it are not present.
uint64_t EntrySize(const std::wstring& path) {
    SfsFile file;
    // A failed open or size query counts as length 0, so the bounds test in ReadBytes then rejects
    // every record of that file.
    if (!file.Open(path, kDcrHouseNumbersAccessRead, kDcrHouseNumbersShareRead, kCreateExisting, 0)) return 0;
    const uint32_t size = file.GetSize();
    return size == kDataFileSizeFailed ? 0 : size;
}

}  // namespace

DcrHouseNumbers::DcrHouseNumbers() : cache_(FileCache::Create(kCacheKilobytes)) {}

DcrHouseNumbers::~DcrHouseNumbers() { Close(); }

bool DcrHouseNumbers::Open(const std::wstring& folder, bool fromArchive) {
    Close();
    if (!cache_) return false;
    for (int i = 0; i < kFileCount; ++i) {
        const std::wstring path = folder + L"\\" + kNames[i];
        CachedFilePtr file = fromArchive
                                 ? cache_->OpenBlockFile(path, kCreateExisting, kDcrHouseNumbersAccessRead, kDcrHouseNumbersShareRead, kBlockSize)
                                 : cache_->OpenMapped(path, kCreateExisting, kDcrHouseNumbersAccessRead, kDcrHouseNumbersShareRead, kBlockSize);
        if (!file) {
            // Without the one- or two-byte file nothing stays open. A missing third file just
            // leaves its slot empty, and ReadBytes reports its records as absent.
            if (i < 2) {
                Close();
                return false;
            }
            continue;
        }
        // The type of the object returned, not fromArchive, decides how ReadBytes addresses the
        // file and where its length comes from.
        mapped_[i] = dynamic_cast<BlockCachedFile*>(file.Get()) == nullptr;
        sizes_[i] = mapped_[i] ? file->GetUnitLength() : EntrySize(path);
        files_[i] = file;
    }
    hasThird_ = static_cast<bool>(files_[2]);
    return true;
}

void DcrHouseNumbers::Close() {
    for (CachedFilePtr& file : files_) {
        if (file && cache_) static_cast<void>(cache_->CloseFile(file));
        file = CachedFilePtr();
    }
    sizes_ = {};
    mapped_ = {};
    hasThird_ = false;
}

int64_t DcrHouseNumbers::RecordOffset(int32_t key, uint32_t recordSize) {
    if (key < kFirstKey) return -1;
    // One slot fewer is used per 128 keys: key 127 gives slot 0, key 129 slot 1, and a multiple of
    // 128 shares the slot of the key before it, as 128 does with 127. The 64-bit arithmetic keeps
    // large keys from overflowing when multiplied by the record size.
    return (static_cast<int64_t>(key) - key / 128 - kFirstKey) * recordSize;
}

bool DcrHouseNumbers::ReadBytes(int file, int32_t key, uint32_t fieldOffset, uint32_t count, uint8_t* out) {
    const CachedFilePtr& cached = files_[file];
    const int64_t record = RecordOffset(key, RecordSize(file));
    if (!cached || record < 0) return false;
    const uint64_t offset = static_cast<uint64_t>(record) + fieldOffset;
    // Tested against the real length, because a last block that is only partly filled would
    // otherwise pass off its remainder as records.
    if (offset + count > sizes_[file]) return false;
    if (mapped_[file]) {
        // A mapped file is one unit, so block 0 covers it and the offset applies to the whole
        // file.
        FsrPagePtr unit = cached->GetBlock(0);
        if (!unit || offset + count > cached->GetUnitLength()) return false;
        std::memcpy(out, unit->Data() + offset, count);
        return true;
    }
    // A record may cross a block boundary: its bytes are joined from both blocks.
    uint32_t done = 0;
    while (done < count) {
        const uint64_t at = offset + done;
        const uint32_t block = static_cast<uint32_t>(at / kBlockSize);
        const uint32_t inBlock = static_cast<uint32_t>(at % kBlockSize);
        // In the two-byte file key 1045 has slot 910 and starts at byte 8190: the first round
        // copies 2 bytes from block 0, the second the other 7 from block 1.
        const uint32_t piece = std::min(count - done, kBlockSize - inBlock);
        FsrPagePtr page = cached->GetBlock(block);
        if (!page) return false;
        std::memcpy(out + done, page->Data() + inBlock, piece);
        done += piece;
    }
    return true;
}

bool DcrHouseNumbers::ReadRecord(int file, int32_t key, uint8_t& scheme, uint32_t numbers[4]) {
    uint8_t bytes[13] = {};
    const uint32_t size = RecordSize(file);
    if (!ReadBytes(file, key, 0, size, bytes)) return false;
    scheme = bytes[0];
    for (int n = 0; n < 4; ++n) {
        uint32_t value = 0;
        for (uint32_t b = 0; b < kNumberSize[file]; ++b) {
            // Numbers are stored low byte first: the bytes 34 12 (hex) give 0x1234.
            value |= static_cast<uint32_t>(bytes[1 + n * kNumberSize[file] + b]) << (8 * b);
        }
        numbers[n] = value;
    }
    return true;
}

bool DcrHouseNumbers::Lookup(int32_t key, HouseNumberRecord& out, uint32_t maxSpan) {
    out.Clear();
    if (!files_[0] || !files_[1] || (hasThird_ && !files_[2])) {
        ReportMapError(kNotAvailable, kDcrHouseNumbersSeverityWarning, L"", L"", __LINE__);
        return false;
    }
    for (int file = 0; file < kFileCount; ++file) {
        uint8_t scheme = 0;
        uint32_t numbers[4] = {};
        // An absent record and a zero scheme byte both mean that this file has nothing for the
        // key, so the next wider file is tried.
        if (!ReadRecord(file, key, scheme, numbers) || scheme == 0) continue;
        auto span = [](uint32_t a, uint32_t b) { return a > b ? a - b : b - a; };
        // Too wide a span on either side ends the whole lookup; the wider files are not tried and
        // out stays cleared.
        if (span(numbers[1], numbers[0]) > maxSpan || span(numbers[3], numbers[2]) > maxSpan) return false;
        // The low half of the byte is the left side, the high half the right: 0x2B gives left 11
        // and right 2, which also sets wide.
        out.leftScheme = scheme & 0x0F;
        out.rightScheme = scheme >> 4;
        out.wide = (out.leftScheme > 9 || out.rightScheme > 9) ? 1 : 0;
        for (int n = 0; n < 4; ++n) {
            // Numbers 0 and 1 belong to the left side, 2 and 3 to the right. A zero is an unused
            // end and is left out unless wide is set.
            if (out.wide == 0 && numbers[n] == 0) continue;
            (n < 2 ? out.left : out.right).push_back({static_cast<int32_t>(numbers[n]), 0});
        }
        return true;
    }
    return false;
}
