/*
 * Reads the layout words from the index header, rejects values the later arithmetic cannot work
 * with, and derives group, data file and bitmap sizes. The result is built in a local, so the
 * caller's layout changes only on success.
 */
#include "engine/addressdb/nameindex/NameIndexLayout.h"

namespace {

constexpr uint32_t kLayoutFixedWords = 14;
// Bounds the group buffer: 32 names of any length fit in far less.
constexpr uint32_t kMaxGroupBytes = 1u << 24;

// The sum is taken in 64 bits so that a large a does not wrap; b must not be 0.
uint32_t LayoutCeilDiv(uint32_t a, uint32_t b) { return static_cast<uint32_t>((uint64_t{a} + b - 1) / b); }

}  // namespace

// One bit covers a bucket of records: 1000 records in buckets of 8 need 125 bits, so 4 words.
uint32_t NameIndexLayout::BitmapWords(uint32_t records) const {
    return LayoutCeilDiv(LayoutCeilDiv(records, bucketSize), 32);
}

bool ParseIndexLayout(const std::array<uint32_t, kIndexHeaderWords>& header, uint32_t indexFileSize,
                      NameIndexLayout& layout) {
    const uint32_t at = header[kHeaderLayout];
    if (at >= kIndexHeaderWords || kIndexHeaderWords - at < kLayoutFixedWords) return false;
    const uint32_t* w = header.data() + at;
    NameIndexLayout l;
    l.pageSize = w[1];
    l.dataPageStride = w[2];
    l.groupsPerDataFile = w[3];
    l.bucketSize = w[4];
    l.groupSize = w[5];
    l.fixedGroupSize = w[6];
    l.groupsPerDataPage = w[7];
    l.maxGroupSize = w[8];
    l.maxNameLength = w[9];
    l.recordCount = w[10];
    l.featureCount = w[11];
    l.featureWordHeader = w[12] != 0;
    l.priorityCount = w[13];

    if (l.pageSize == 0 || l.pageSize % 4 != 0 || l.pageSize > indexFileSize) return false;
    if (l.dataPageStride == 0 || l.bucketSize == 0) return false;
    if (l.groupSize == 0 || l.groupSize > kMaxGroupRecords) return false;
    l.pageWords = l.pageSize / 4;
    l.variableGroups = l.fixedGroupSize == 0 && l.groupsPerDataPage != 1;
    if (!l.variableGroups && l.groupsPerDataPage == 0) return false;

    l.groupCount = LayoutCeilDiv(l.recordCount, l.groupSize);
    // With 0 groups per file, one file holds them all. 100000 records in groups of 32 make 3125
    // groups, and at 1000 per file 4 files.
    l.dataFileCount = l.groupsPerDataFile == 0 ? 1 : LayoutCeilDiv(l.groupCount, l.groupsPerDataFile);
    if (l.dataFileCount > kMaxDataFiles) return false;
    if (kIndexHeaderWords - at - kLayoutFixedWords < l.dataFileCount) return false;
    l.dataFileSizes.assign(w + kLayoutFixedWords, w + kLayoutFixedWords + l.dataFileCount);

    l.fullBitmapWords = l.BitmapWords(l.recordCount);
    // Computed in 64 bits so that a large feature count cannot wrap and pass the size check below.
    const uint64_t headerSize =
        l.featureWordHeader ? uint64_t{4} * l.featureCount : uint64_t{3} * l.groupSize + 4;
    if (l.maxGroupSize > kMaxGroupBytes || headerSize > l.maxGroupSize) return false;
    l.groupHeaderSize = static_cast<uint32_t>(headerSize);
    layout = std::move(l);
    return true;
}
