/*
 * Serves pair lookups from one cache per key side, filled from the link files as positions are
 * asked for. Both getters go through Lookup, which checks the loaded ranges, trims a new window
 * against them and lets LoadWindow read, filter and sort the missing part. From version 1 on, the
 * block index limits how much of a file is read; below that, "map.aid" is scanned from its start
 * for either key. Open, Close and the lookups share one recursive lock.
 */
#include "engine/mapdb/areas/AreaCrossIndex.h"
#include "foundation/files/DataFileSelectors.h"

#include <algorithm>

#include "foundation/files/SfsFile.h"
#include "foundation/files/Win32File.h"
#include "foundation/util/ByteReader.h"

namespace {

constexpr uint32_t kRecordSize = 12;
constexpr uint32_t kIndexHeaderSize = 12;
constexpr uint32_t kBlockSize = 16;
constexpr uint32_t kReservedPairs = 6000;
constexpr uint32_t kChunkRecords = 1024;
constexpr uint32_t kAreaCrossIndexMaxSeek = 0x7FFFFFFF;

constexpr uint32_t kNoHint = 0;

std::unique_ptr<IDataFile> OpenFile(const std::wstring& path, bool inArchive) {
    std::unique_ptr<IDataFile> file;
    if (inArchive) {
        file = std::make_unique<SfsFile>();
    } else {
        file = std::make_unique<Win32File>();
    }
    if (!file->Open(path, kSelRead, kSelShareRead, kSelOpenExisting, kNoHint)) return nullptr;
    return file;
}

}  // namespace

// Needs a list sorted by key, as LoadWindow leaves it. The 0 in the probe pair plays no part
// because the comparison looks at the first value alone. The iterators point into the caller's
// list and end with its next change.
std::pair<std::vector<AreaCrossIndex::Pair>::const_iterator, std::vector<AreaCrossIndex::Pair>::const_iterator>
KeyRange(const std::vector<AreaCrossIndex::Pair>& pairs, uint32_t key) {
    auto byKey = [](const AreaCrossIndex::Pair& a, const AreaCrossIndex::Pair& b) { return a.first < b.first; };
    return std::equal_range(pairs.begin(), pairs.end(), AreaCrossIndex::Pair{key, 0}, byKey);
}

AreaCrossIndex::AreaCrossIndex() = default;

AreaCrossIndex::~AreaCrossIndex() { Close(); }

bool AreaCrossIndex::Open(const std::wstring& directory, bool inArchive, int32_t version) {
    Close();
    RecursiveLockGuard guard(lock_);
    byE_ = OpenFile(directory + L"map.aid", inArchive);
    if (!byE_) return false;
    version_ = version;
    if (version_ < 1) return true;
    byN_ = OpenFile(directory + L"map_nam.aid", inArchive);
    // The block index is tried after the N file has opened, so a null index_ stands for a failure
    // of either.
    index_ = byN_ ? OpenFile(directory + L"mapaid.idx", inArchive) : nullptr;
    if (!index_ || !ReadBlockIndex()) {
        // Close takes the lock that guard already holds, which works because the lock is
        // recursive.
        Close();
        return false;
    }
    return true;
}

bool AreaCrossIndex::ReadBlockIndex() {
    uint8_t header[kIndexHeaderSize];
    if (index_->Seek(0, 0) != 0 || index_->Read(header, kIndexHeaderSize) != kIndexHeaderSize) return false;
    ByteReader h(header, kIndexHeaderSize);
    uint32_t magic = 0;
    if (!h.ReadU32LE(magic) || magic != kIndexMagic) return false;
    uint8_t entry[kBlockSize];
    // A trailing entry shorter than 16 bytes ends the list without an error.
    while (index_->Read(entry, kBlockSize) == kBlockSize) {
        ByteReader r(entry, kBlockSize);
        Block b{};
        (void)(r.ReadU32LE(b.offset) && r.ReadU32LE(b.firstE) && r.ReadU32LE(b.firstN) && r.ReadU32LE(b.count));
        blocks_.push_back(b);
    }
    return true;
}

void AreaCrossIndex::Close() {
    RecursiveLockGuard guard(lock_);
    e_ = Side{};
    n_ = Side{};
    byE_.reset();
    byN_.reset();
    index_.reset();
    blocks_.clear();
}

bool AreaCrossIndex::IsOpen() const { return byE_ != nullptr; }

void AreaCrossIndex::GetByE(uint32_t position, std::vector<Pair>& out) { Lookup(position, false, out); }

void AreaCrossIndex::GetByN(uint32_t position, std::vector<Pair>& out) { Lookup(position, true, out); }

std::vector<AreaCrossIndex::Range> AreaCrossIndex::GetLoadedRanges(bool byN) {
    RecursiveLockGuard guard(lock_);
    return byN ? n_.ranges : e_.ranges;
}

void AreaCrossIndex::Lookup(uint32_t position, bool byN, std::vector<Pair>& out) {
    out.clear();
    RecursiveLockGuard guard(lock_);
    if (!byE_) return;
    ++busy_;
    Side& side = byN ? n_ : e_;
    const bool present = std::any_of(side.ranges.begin(), side.ranges.end(), [position](const Range& r) {
        return r.first <= position && position <= r.second;
    });
    if (!present) {
        uint32_t low = position > kWindow ? position - kWindow : 0;
        // The top of the window stops at the largest position rather than wrapping.
        uint32_t high = position <= UINT32_MAX - kWindow ? position + kWindow : UINT32_MAX;
        // Pairs and ranges are dropped together: a range left behind would claim positions whose
        // pairs are gone.
        if (side.pairs.size() > kMaxCachedPairs) side = Side{};
        for (const Range& r : side.ranges) {
            // Cuts off what is already cached, so no pair enters the list twice. With 0..250000
            // loaded, position 300000 asks for 150000..450000; low moves to 250001 and just
            // 250001..450000 is read.
            if (r.first < low && low < r.second) low = r.second + 1;
            if (r.first < high && high < r.second) high = r.first - 1;
        }
        LoadWindow(low, high, byN, side);
    }
    out = side.pairs;
    --busy_;
}

void AreaCrossIndex::LoadWindow(uint32_t low, uint32_t high, bool byN, Side& side) {
    side.pairs.reserve(side.pairs.size() + kReservedPairs);
    uint32_t offset = 0;
    uint64_t count = UINT64_MAX;
    if (version_ >= 1) {
        count = 0;
        for (const Block& b : blocks_) {
            const uint32_t first = byN ? b.firstN : b.firstE;
            // Relies on blocks in ascending key order. The last block starting at or below low
            // sets the offset, and later ones starting up to high add their counts. For low 100,
            // high 300 and blocks starting at 0, 80, 200 and 400, reading starts at the second
            // block and covers the second and third.
            if (first <= low) {
                offset = b.offset;
                count = b.count;
            } else if (first <= high) {
                count += b.count;
            } else {
                break;
            }
        }
    }
    IDataFile* file = byN && version_ >= 1 ? byN_.get() : byE_.get();
    if (offset <= kAreaCrossIndexMaxSeek && file->Seek(static_cast<int32_t>(offset), 0) == offset) {
        uint8_t chunk[kChunkRecords * kRecordSize];
        while (count > 0) {
            const uint32_t want = static_cast<uint32_t>(std::min<uint64_t>(count, kChunkRecords));
            const uint32_t got = file->Read(chunk, want * kRecordSize);
            const uint32_t records = std::min(got, want * kRecordSize) / kRecordSize;
            ByteReader r(chunk, static_cast<size_t>(records) * kRecordSize);
            for (uint32_t i = 0; i < records; ++i) {
                uint32_t ePos = 0, nPos = 0, flag = 0;
                (void)(r.ReadU32LE(ePos) && r.ReadU32LE(nPos) && r.ReadU32LE(flag));
                if (!byN && low <= ePos && ePos <= high) side.pairs.emplace_back(ePos, nPos);
                // The N side takes only records whose flag is 0, while the E side keeps them
                // whatever the flag.
                if (byN && low <= nPos && nPos <= high && flag == 0) side.pairs.emplace_back(nPos, ePos);
            }
            // A short read is the end of the file, and the only normal end below version 1, where
            // count starts at its maximum.
            if (records < want) break;
            count -= records;
        }
    }
    // New pairs were appended behind older windows, so the whole list is sorted again for
    // KeyRange; pairs with equal keys keep their order.
    std::stable_sort(side.pairs.begin(), side.pairs.end(),
                     [](const Pair& a, const Pair& b) { return a.first < b.first; });
    side.pairs.shrink_to_fit();
    // Recorded even when no pair was found, so an empty window is not read again for the next
    // position in it.
    side.ranges.emplace_back(low, high);
}
