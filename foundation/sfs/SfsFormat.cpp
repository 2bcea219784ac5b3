#include "foundation/sfs/SfsFormat.h"

#include "foundation/FormatConstants.h"
#include "foundation/util/ByteReader.h"

#include <utility>

namespace {

bool TagMatches(const uint8_t* stored) {
    for (int i = 0; i < 4; ++i) {
        const unsigned expected = unsigned{formats::kSfsArchiveTag[i]} + formats::kSfsArchiveTagAddend;
        if (stored[i] != expected) return false;
    }
    return true;
}

}  // namespace

uint64_t SfsHeaderByteSum(const uint8_t* header, uint32_t version) {
    const size_t sumSize = version == kSfsVersion300 ? 4 : 8;
    uint64_t sum = 0;
    for (size_t i = 0; i < kSfsHeaderSize; ++i) {
        if (i >= kSfsHeaderSumAt && i < kSfsHeaderSumAt + sumSize) continue;
        sum += header[i];
    }
    return sum;
}

SfsHeaderResult SfsParseHeader(const uint8_t* bytes, size_t size, SfsHeader& out) {
    if (!bytes || size < kSfsHeaderSize) return SfsHeaderResult::UnknownVersion;
    ByteReader in(bytes, kSfsHeaderSize);
    uint32_t version = 0;
    in.Seek(kSfsHeaderVersionAt);
    in.ReadU32LE(version);
    if (version != kSfsVersion300 && version != kSfsVersion400) return SfsHeaderResult::UnknownVersion;

    const uint64_t sum = SfsHeaderByteSum(bytes, version);
    in.Seek(kSfsHeaderSumAt);
    if (version == kSfsVersion300) {
        uint32_t stored = 0;
        in.ReadU32LE(stored);
        if (stored != static_cast<uint32_t>(sum)) return SfsHeaderResult::BadHeader;
    } else {
        uint64_t stored = 0;
        in.ReadU64LE(stored);
        if (stored != sum) return SfsHeaderResult::BadHeader;
    }
    if (!TagMatches(bytes + kSfsHeaderTagAt)) return SfsHeaderResult::BadHeader;

    SfsHeader h;
    h.version = version;
    in.Seek(kSfsHeaderLongestNameAt);
    in.ReadU16LE(h.longestName);
    in.Seek(0);
    if (version == kSfsVersion400) {
        in.ReadU32LE(h.directoryOffset);
        in.ReadU32LE(h.blockTableOffset);
        in.Seek(12);
        in.ReadU64LE(h.dataSize);
        in.Seek(38);
        in.ReadU32LE(h.entryCount);
    } else {
        uint32_t dataSize = 0;
        in.ReadU32LE(h.entryCount);
        in.ReadU32LE(h.directoryOffset);
        in.ReadU32LE(h.blockTableOffset);
        in.Seek(16);
        in.ReadU32LE(dataSize);
        h.dataSize = dataSize;
    }
    out = h;
    return SfsHeaderResult::Ok;
}

size_t SfsEntrySize(uint32_t version) {
    return version == kSfsVersion300 ? kSfsEntrySize300 : kSfsEntrySize400;
}

bool SfsParseDirectory(ByteReader& in, uint32_t version, uint32_t count, std::vector<SfsEntry>& out) {
    const size_t entrySize = SfsEntrySize(version);
    if (count > in.Remaining() / entrySize) return false;
    std::vector<SfsEntry> entries(count);
    for (SfsEntry& e : entries) {
        uint32_t marker = 0;
        bool ok = in.ReadU32LE(e.hash1) && in.ReadU32LE(e.hash2) && in.ReadU32LE(e.nameIndex);
        if (version == kSfsVersion300) {
            uint32_t offset = 0;
            ok = ok && in.ReadU32LE(offset) && in.ReadU32LE(e.size) && in.ReadU32LE(marker) &&
                 in.ReadU32LE(e.attributes) && in.Skip(4);
            e.offset = offset;
        } else {
            ok = ok && in.ReadU32LE(e.size) && in.ReadU32LE(marker) && in.ReadU32LE(e.attributes) &&
                 in.ReadU64LE(e.offset) && in.Skip(8);
        }
        if (!ok) return false;
        if ((marker & 0xFFFF) != 0) e.attributes |= kSfsAttrReadOnly;
        e.shareMode = 0;
        e.openCount = 0;
    }
    out = std::move(entries);
    return true;
}

uint64_t SfsBlockCount(uint64_t dataSize) {
    return dataSize / kSfsBlockSize + (dataSize % kSfsBlockSize ? 1 : 0);
}

bool SfsParseBlockTable(ByteReader& in, uint64_t dataSize, std::vector<uint32_t>& out) {
    const uint64_t count = SfsBlockCount(dataSize) + 1;
    if (count > in.Remaining() / 4) return false;
    std::vector<uint32_t> table(static_cast<size_t>(count));
    for (uint32_t& offset : table) {
        if (!in.ReadU32LE(offset)) return false;
    }
    out = std::move(table);
    return true;
}
