/*
 * Lays out a compound file in memory in two passes and returns its bytes. The first pass sizes
 * everything: small streams are packed into mini sectors, larger ones counted in full sectors, and
 * the FAT is sized to cover itself as well. From these counts each region gets a fixed place, in
 * the order FAT, DIFAT, directory, mini FAT, mini stream, large streams. The second pass writes
 * the header, tables, directory and stream bytes at those places. Every chain is contiguous, which
 * lets each region be written with plain offsets.
 */
#include "platform/ole/CompoundFileWriter.h"

#include <algorithm>
#include <cstring>

namespace platform::ole {

namespace {

// These four values mark sectors in the FAT in place of a next-sector number; kNoStream has the
// same bits as kFreeSector but is used for links between directory entries.
constexpr uint32_t kFreeSector = 0xFFFFFFFFu;
constexpr uint32_t kEndOfChain = 0xFFFFFFFEu;
constexpr uint32_t kFatSector = 0xFFFFFFFDu;
constexpr uint32_t kDifatSector = 0xFFFFFFFCu;
constexpr uint32_t kNoStream = 0xFFFFFFFFu;
constexpr uint32_t kIdsPerSector = kSectorSize / 4;
constexpr uint32_t kHeaderDifatEntries = 109;
constexpr uint32_t kDifatEntriesPerSector = kIdsPerSector - 1;  // the last one links on
constexpr uint32_t kDirectoryEntrySize = 128;
constexpr uint32_t kEntriesPerSector = kSectorSize / kDirectoryEntrySize;
constexpr uint8_t kCompoundFileWriterSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
constexpr uint8_t kTypeStream = 2;
constexpr uint8_t kTypeRoot = 5;
constexpr uint8_t kBlack = 1;

// Rounds up: 100 bytes in 64-byte units need 2, and 0 bytes need none. The directory passes
// entries instead of bytes, with entries per sector as the unit.
uint32_t SectorsFor(size_t bytes, uint32_t unit) { return static_cast<uint32_t>((bytes + unit - 1) / unit); }

void CompoundFileWriterPut16(uint8_t* at, uint32_t v) {
    at[0] = static_cast<uint8_t>(v);
    at[1] = static_cast<uint8_t>(v >> 8);
}

// Writes the low byte first whatever the host's byte order; the file's numbers are little-endian.
void CompoundFileWriterPut32(uint8_t* at, uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(v >> (8 * i));
}

// Directory order: shorter names first, then by upper-cased code units.
bool NameLess(const std::u16string& a, const std::u16string& b) {
    if (a.size() != b.size()) return a.size() < b.size();
    for (size_t i = 0; i < a.size(); ++i) {
        // Only a to z are folded; other letters compare by their code units.
        auto upper = [](char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c; };
        if (upper(a[i]) != upper(b[i])) return upper(a[i]) < upper(b[i]);
    }
    return false;
}

// The defaults describe an entry with no links and no data, which is also how an empty stream is
// stored.
struct DirectoryEntry {
    std::u16string name;
    uint8_t type = 0;
    uint32_t left = kNoStream;
    uint32_t right = kNoStream;
    uint32_t child = kNoStream;
    uint32_t start = kEndOfChain;
    uint64_t size = 0;
};

// Type 0 marks an unused slot. The name length is in bytes and includes the terminator, so "Root
// Entry" gives 22; names of at most 31 units fit the 64 bytes before that field, and the memset
// supplies the terminator.
void WriteEntry(uint8_t* at, const DirectoryEntry& e) {
    std::memset(at, 0, kDirectoryEntrySize);
    for (size_t i = 0; i < e.name.size(); ++i) CompoundFileWriterPut16(at + 2 * i, e.name[i]);
    if (e.type != 0) CompoundFileWriterPut16(at + 64, static_cast<uint32_t>((e.name.size() + 1) * 2));
    at[66] = e.type;
    at[67] = e.type != 0 ? kBlack : 0;
    CompoundFileWriterPut32(at + 68, e.left);
    CompoundFileWriterPut32(at + 72, e.right);
    CompoundFileWriterPut32(at + 76, e.child);
    CompoundFileWriterPut32(at + 116, e.type != 0 ? e.start : 0);
    CompoundFileWriterPut32(at + 120, static_cast<uint32_t>(e.size));
}

// A balanced tree over the sorted ids [lo, hi); all nodes black.
uint32_t BuildTree(std::vector<DirectoryEntry>& entries, const std::vector<uint32_t>& sorted, size_t lo, size_t hi) {
    if (lo >= hi) return kNoStream;
    // The middle id becomes the subtree's root. For three sorted ids the second is returned, with
    // the first on its left and the third on its right.
    const size_t mid = lo + (hi - lo) / 2;
    DirectoryEntry& node = entries[sorted[mid]];
    node.left = BuildTree(entries, sorted, lo, mid);
    node.right = BuildTree(entries, sorted, mid + 1, hi);
    return sorted[mid];
}

// Links a contiguous run: first 5 and count 3 give 5 to 6, 6 to 7, and 7 to the end mark. A count
// of zero writes nothing. The table must already be large enough.
void Chain(std::vector<uint32_t>& table, uint32_t first, uint32_t count) {
    for (uint32_t i = 0; i < count; ++i) table[first + i] = i + 1 < count ? first + i + 1 : kEndOfChain;
}

}  // namespace

// The pointers must not be null. Longer names are cut to 31 units, and names are not checked for
// duplicates here. Entry 0 is the root, so stream i is described by entry 1 + i throughout.
std::vector<uint8_t> BuildCompoundFile(const std::vector<const CompoundStreamData*>& streams) {
    std::vector<DirectoryEntry> entries(1 + streams.size());
    entries[0].name = u"Root Entry";
    entries[0].type = kTypeRoot;

    // Small streams go into the mini stream, the rest get sectors of their own.
    std::vector<uint32_t> miniFat;
    uint32_t bigSectors = 0;
    for (size_t i = 0; i < streams.size(); ++i) {
        DirectoryEntry& e = entries[1 + i];
        e.name = streams[i]->name.substr(0, kMaxEntryNameLength);
        e.type = kTypeStream;
        e.size = streams[i]->data.size();
        if (e.size == 0) continue;
        // Mini sector numbers follow the order of the streams: one of 100 bytes takes 0 and 1, the
        // next starts at 2. A stream of 4095 bytes takes 64 mini sectors, one of 4096 takes 8 full
        // sectors.
        if (e.size < kMiniStreamCutoff) {
            const uint32_t count = SectorsFor(e.size, kMiniSectorSize);
            e.start = static_cast<uint32_t>(miniFat.size());
            miniFat.resize(miniFat.size() + count);
            Chain(miniFat, e.start, count);
        } else {
            bigSectors += SectorsFor(e.size, kSectorSize);
        }
    }
    const size_t miniStreamBytes = miniFat.size() * kMiniSectorSize;
    const uint32_t directorySectors = SectorsFor(entries.size(), kEntriesPerSector);
    const uint32_t miniFatSectors = SectorsFor(miniFat.size() * 4, kSectorSize);
    const uint32_t miniStreamSectors = SectorsFor(miniStreamBytes, kSectorSize);
    const uint32_t rest = directorySectors + miniFatSectors + miniStreamSectors + bigSectors;

    // The FAT covers itself and the DIFAT sectors that list it.
    uint32_t fatSectors = 0;
    uint32_t difatSectors = 0;
    // Adding FAT sectors adds sectors to be listed, so the counts are recomputed until they
    // settle. With rest = 128 the FAT goes from 1 to 2 sectors, because 129 entries no longer fit
    // in one, and stays at 2.
    for (;;) {
        const uint32_t fat = SectorsFor(static_cast<size_t>(fatSectors) + difatSectors + rest, kIdsPerSector);
        const uint32_t difat =
            fat > kHeaderDifatEntries ? SectorsFor(fat - kHeaderDifatEntries, kDifatEntriesPerSector) : 0;
        if (fat == fatSectors && difat == difatSectors) break;
        fatSectors = fat;
        difatSectors = difat;
    }
    const uint32_t total = fatSectors + difatSectors + rest;
    const uint32_t firstDifat = fatSectors;
    const uint32_t firstDirectory = firstDifat + difatSectors;
    const uint32_t firstMiniFat = firstDirectory + directorySectors;
    const uint32_t firstMiniStream = firstMiniFat + miniFatSectors;
    uint32_t nextBig = firstMiniStream + miniStreamSectors;

    // Slots past the last used sector keep the free mark.
    std::vector<uint32_t> fat(static_cast<size_t>(fatSectors) * kIdsPerSector, kFreeSector);
    for (uint32_t i = 0; i < fatSectors; ++i) fat[i] = kFatSector;
    for (uint32_t i = 0; i < difatSectors; ++i) fat[firstDifat + i] = kDifatSector;
    Chain(fat, firstDirectory, directorySectors);
    Chain(fat, firstMiniFat, miniFatSectors);
    Chain(fat, firstMiniStream, miniStreamSectors);
    for (size_t i = 0; i < streams.size(); ++i) {
        DirectoryEntry& e = entries[1 + i];
        // Skips empty streams too, whose start stays at the end mark.
        if (e.size < kMiniStreamCutoff) continue;
        const uint32_t count = SectorsFor(e.size, kSectorSize);
        e.start = nextBig;
        Chain(fat, nextBig, count);
        nextBig += count;
    }
    // The root entry's start and size locate the mini stream, so readers reach small streams
    // through it.
    entries[0].start = miniStreamSectors != 0 ? firstMiniStream : kEndOfChain;
    entries[0].size = miniStreamBytes;

    std::vector<uint32_t> sorted;
    for (uint32_t i = 1; i < entries.size(); ++i) sorted.push_back(i);
    // The tree is built by position, so the ids must be in directory order first.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&entries](uint32_t a, uint32_t b) { return NameLess(entries[a].name, entries[b].name); });
    entries[0].child = BuildTree(entries, sorted, 0, sorted.size());

    std::vector<uint8_t> file(kSectorSize * (1 + static_cast<size_t>(total)), 0);
    uint8_t* header = file.data();
    std::memcpy(header, kCompoundFileWriterSignature, sizeof kCompoundFileWriterSignature);
    CompoundFileWriterPut16(header + 24, 0x003E);
    CompoundFileWriterPut16(header + 26, 0x0003);
    CompoundFileWriterPut16(header + 28, 0xFFFE);
    CompoundFileWriterPut16(header + 30, 9);
    CompoundFileWriterPut16(header + 32, 6);
    CompoundFileWriterPut32(header + 44, fatSectors);
    CompoundFileWriterPut32(header + 48, firstDirectory);
    CompoundFileWriterPut32(header + 56, kMiniStreamCutoff);
    CompoundFileWriterPut32(header + 60, miniFatSectors != 0 ? firstMiniFat : kEndOfChain);
    CompoundFileWriterPut32(header + 64, miniFatSectors);
    CompoundFileWriterPut32(header + 68, difatSectors != 0 ? firstDifat : kEndOfChain);
    CompoundFileWriterPut32(header + 72, difatSectors);
    // Sector 0 follows the 512-byte header, so sector n begins at 512 * (n + 1).
    auto sector = [&file](uint32_t id) { return file.data() + kSectorSize * (1 + static_cast<size_t>(id)); };
    for (uint32_t i = 0; i < kHeaderDifatEntries; ++i) CompoundFileWriterPut32(header + 76 + 4 * i, i < fatSectors ? i : kFreeSector);
    for (uint32_t d = 0; d < difatSectors; ++d) {
        uint8_t* at = sector(firstDifat + d);
        for (uint32_t j = 0; j < kDifatEntriesPerSector; ++j) {
            // The header lists FAT sectors 0 to 108; the first DIFAT sector goes on with 109 to
            // 235 and the second starts at 236. FAT sectors come first in the file, so index and
            // sector number are the same.
            const uint32_t fatIndex = kHeaderDifatEntries + d * kDifatEntriesPerSector + j;
            CompoundFileWriterPut32(at + 4 * j, fatIndex < fatSectors ? fatIndex : kFreeSector);
        }
        CompoundFileWriterPut32(at + 4 * kDifatEntriesPerSector, d + 1 < difatSectors ? firstDifat + d + 1 : kEndOfChain);
    }
    for (size_t i = 0; i < fat.size(); ++i) CompoundFileWriterPut32(sector(0) + 4 * i, fat[i]);  // FAT sectors are 0..n-1

    // The last directory sector is filled up with unused entries.
    for (uint32_t i = 0; i < directorySectors * kEntriesPerSector; ++i) {
        WriteEntry(sector(firstDirectory) + static_cast<size_t>(i) * kDirectoryEntrySize,
                   i < entries.size() ? entries[i] : DirectoryEntry{});
    }
    std::vector<uint32_t> miniFatPadded = miniFat;
    miniFatPadded.resize(static_cast<size_t>(miniFatSectors) * kIdsPerSector, kFreeSector);
    for (size_t i = 0; i < miniFatPadded.size(); ++i) CompoundFileWriterPut32(sector(firstMiniFat) + 4 * i, miniFatPadded[i]);
    for (size_t i = 0; i < streams.size(); ++i) {
        const DirectoryEntry& e = entries[1 + i];
        if (e.size == 0) continue;
        // A mini stream position can be computed directly because the mini stream itself lies in
        // consecutive sectors.
        uint8_t* at = e.size < kMiniStreamCutoff ? sector(firstMiniStream) + static_cast<size_t>(e.start) * kMiniSectorSize
                                                 : sector(e.start);
        std::memcpy(at, streams[i]->data.data(), streams[i]->data.size());
    }
    return file;
}

}  // namespace platform::ole
