/*
 * Opens an index file and a data file as one store, then finds elements by rectangle or by id.
 * Opening reads the header, the root number and the root's rectangles straight from the file, and
 * open_ is set last. From then on page copies go through the two caches, whose readers end in
 * ReadDirect, where fileLock_ guards the files and their remembered positions. A query walks the
 * inner pages from the root and leaves a sorted list of leaf pages in the result set; an id leads
 * directly to its leaf and from there to the geometry.
 */
#include "engine/mapdb/elements/ElementStore.h"
#include "engine/mapdb/elements/ElementStoreErrors.h"
#include "foundation/files/DataFileSelectors.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "engine/mapdb/elements/ElementGeometry.h"
#include "engine/mapdb/elements/ElementResultSet.h"
#include "engine/mapdb/elements/ElementShape.h"
#include "engine/mapdb/shared/MapHelpers.h"
#include "foundation/files/SfsFile.h"
#include "foundation/util/ByteReader.h"

namespace {

constexpr uint32_t kElementStoreHeaderSize = 36;
constexpr uint32_t kVersion = 3;
constexpr uint32_t kRootHighOffset = 512;
// Page 0 must hold the header and the root number's high half.
constexpr uint32_t kMinIndexPageSize = kRootHighOffset + 2;
constexpr uint32_t kElementStoreMaxSeek = 0x7FFFFFFF;  // the file layer seeks by a signed 32-bit distance


using namespace element_store_errors;

// File coordinates are ten times coarser than those in GeoRectMicro. Multiplying as unsigned lets
// an out-of-range value from a damaged file wrap instead of being undefined behaviour.
int32_t FileToMicro(int32_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v) * 10u); }

struct IndexEntry {
    int32_t x0, y0, x1, y1;
    uint32_t child;
};

bool ReadIndexEntry(ByteReader& r, IndexEntry& e) {
    return r.ReadI32LE(e.x0) && r.ReadI32LE(e.y0) && r.ReadI32LE(e.x1) && r.ReadI32LE(e.y1) && r.ReadU32LE(e.child);
}

// Entries of an internal page, or -1 when the stated count does not fit the page.
int32_t InternalEntryCount(const uint8_t* page, uint32_t pageSize) {
    const uint32_t count = page[4] | (page[5] << 8);
    // With 4096-byte pages this is (4096 - 8) / 20 = 204 entries, so a stated count of 205 gives
    // -1 while 0 is a valid, empty page.
    const uint32_t capacity = (pageSize - ElementStore::kPageHeaderSize) / ElementStore::kInternalEntrySize;
    return count <= capacity ? static_cast<int32_t>(count) : -1;
}

}  // namespace

ElementStore::ElementStore() = default;

ElementStore::~ElementStore() { Close(); }

uint32_t ElementStore::DirectReader::ReadPage(uint32_t page, uint8_t* buffer) {
    if (index_) return store_.ReadDirect(*store_.rid_, page, store_.indexPageSize_, buffer);
    return store_.ReadDirect(*store_.dat_, page, store_.dataPageSize_, buffer);
}

// Reads one page and returns the bytes got, or 0 with the error recorded. Page 3 of 4096 bytes
// starts at 12288; after a full read the position is 16384, so page 4 follows without a seek. The
// offset is computed in 64 bits, so a large page number cannot wrap round to a valid place.
uint32_t ElementStore::ReadDirect(IDataFile& file, uint32_t page, uint32_t size, uint8_t* buffer) {
    RecursiveLockGuard guard(fileLock_);
    ++fileBusy_;
    uint32_t got = 0;
    const uint64_t at = static_cast<uint64_t>(page) * size;
    // Leaves are read in ascending runs: a read that starts where the last one ended needs
    // no seek (a system call for a plain file).
    uint64_t& position = &file == rid_.get() ? ridPosition_ : datPosition_;
    const bool placed = at <= kElementStoreMaxSeek && (position == at || file.Seek(static_cast<int32_t>(at), 0) == at);
    // Forgotten until the read succeeds: after a failure the file may stand anywhere, and the next
    // read has to seek.
    position = kUnknownPosition;
    if (placed) got = file.Read(buffer, size);
    // More bytes than were asked for cannot be a length, so it counts as a failure.
    if (got > size) got = 0;
    if (got != 0) position = at + got;
    if (got == 0) {
        ReportMapError(kPageRead, 2, L"", nullptr, -1);
    } else if (got < size) {
        // A short last page gets a zeroed tail, so no bytes of an earlier page show through; the
        // return value still tells how much was really read.
        std::memset(buffer + got, 0, size - got);
    }
    --fileBusy_;
    return got;
}

bool ElementStore::OpenFiles(const std::wstring& path) {
    auto rid = std::make_unique<SfsFile>();
    const std::wstring ridPath = path + L".rid";
    if (!rid->Open(ridPath, kSelRead, kSelShareRead, kSelOpenExisting, kSelRandomAccess)) {
        ReportMapError(kRidOpen, 2, ridPath.c_str(), nullptr, -1);
        return false;
    }
    auto dat = std::make_unique<SfsFile>();
    const std::wstring datPath = path + L".dat";
    if (!dat->Open(datPath, kSelRead, kSelShareRead, kSelOpenExisting, kSelRandomAccess)) {
        ReportMapError(kDatOpen, 2, datPath.c_str(), nullptr, -1);
        return false;
    }
    // The members change only once both files are open, so a missing data file does not leave half
    // a store behind.
    rid_ = std::move(rid);
    dat_ = std::move(dat);
    ridPosition_ = kUnknownPosition;
    datPosition_ = kUnknownPosition;
    return true;
}

bool ElementStore::Open(const std::wstring& path, uint32_t indexCachePages, uint32_t dataCachePages) {
    Close();
    // The order matters: ReadHeader needs the index file, and ReadBounds needs the page size and
    // root number that ReadHeader finds.
    if (!OpenFiles(path) || !ReadHeader(indexCachePages, dataCachePages) || !ReadBounds()) {
        Close();
        return false;
    }
    open_ = true;
    return true;
}

bool ElementStore::ReadHeader(uint32_t indexCachePages, uint32_t dataCachePages) {
    // Zeroed because a short read is accepted below: a file that ends after its first four bytes
    // gives version 0 and is refused.
    uint8_t header[kElementStoreHeaderSize] = {};
    if (rid_->Seek(0, 0) != 0 || rid_->Read(header, kElementStoreHeaderSize) == 0) {
        ReportMapError(kIndexRead, 2, L"", nullptr, -1);
        return false;
    }
    // The fields take exactly the 36 bytes of the header (eight of 4 bytes with the skipped one,
    // two of 2), so the chain cannot run out and its result is ignored.
    ByteReader r(header, kElementStoreHeaderSize);
    uint32_t version = 0;
    uint16_t rootLow = 0;
    uint32_t unused32 = 0;
    uint16_t unused16 = 0;
    (void)(r.Skip(4) && r.ReadU32LE(version) && r.ReadU32LE(indexPageSize_) && r.ReadU16LE(rootLow) &&
           r.ReadU16LE(unused16) && r.ReadU32LE(coordinateMode_) && r.ReadU32LE(mapKind_) && r.ReadU32LE(unused32) &&
           r.ReadU32LE(storeWord_) && r.ReadU32LE(lastLeaf_));
    dataPageSize_ = kElementDataPageSize;
    if (std::memcmp(header, "RIDL", 4) != 0) {
        ReportMapError(kBadMagic, 2, L"", nullptr, -1);
        return false;
    }
    if (version != kVersion) {
        ReportMapError(kBadVersion, 2, L"", nullptr, -1);
        return false;
    }
    const uint32_t fileSize = rid_->GetSize();
    // The lower limit keeps bytes 512 and 513 inside page 0 for the root number, and keeps a zero
    // page size away from the divisions that follow.
    if (indexPageSize_ < kMinIndexPageSize || fileSize == kDataFileSizeFailed || indexPageSize_ > fileSize) {
        ReportMapError(kIndexRead, 2, L"", nullptr, -1);
        return false;
    }
    // The pools are sized once the page size is known to be one the file can hold. A
    // cache of no pages could serve nothing.
    if (!indexCache_.Allocate(std::max(indexCachePages, 1u), indexPageSize_) ||
        !dataCache_.Allocate(std::max(dataCachePages, 1u), dataPageSize_)) {
        ReportMapError(kNoMemory, 2, L"", nullptr, -1);
        return false;
    }
    std::unique_ptr<uint8_t[]> page0(new (std::nothrow) uint8_t[indexPageSize_]);
    if (!page0) {
        ReportMapError(kNoMemory, 2, L"", nullptr, -1);
        return false;
    }
    if (rid_->Seek(0, 0) != 0 || rid_->Read(page0.get(), indexPageSize_) != indexPageSize_) {
        ReportMapError(kIndexRead, 2, L"", nullptr, -1);
        return false;
    }
    ridPosition_ = kUnknownPosition;  // moved by the reads above
    // The root number is stored in two halves: a low half of 5 in the header and the bytes 01 00
    // at offset 512 give 0x10005, page 65541.
    rootPage_ = rootLow | (static_cast<uint32_t>(page0[kRootHighOffset] | (page0[kRootHighOffset + 1] << 8)) << 16);
    return FindLastLeaf(fileSize);
}

bool ElementStore::FindLastLeaf(uint32_t fileSize) {
    // A partial last page counts: 10000 bytes in pages of 4096 make 3 pages, so root 2 is accepted
    // and root 3 refused.
    const uint32_t pagesInFile = fileSize / indexPageSize_ + (fileSize % indexPageSize_ != 0 ? 1 : 0);
    if (rootPage_ >= pagesInFile) {
        ReportMapError(kIndexRead, 2, L"", nullptr, -1);
        return false;
    }
    if (lastLeaf_ != 0) return true;
    // Not stored: the leaves precede the root, so the first leaf below it is the last one.
    std::unique_ptr<uint8_t[]> page(new (std::nothrow) uint8_t[indexPageSize_]);
    if (!page) {
        ReportMapError(kNoMemory, 2, L"", nullptr, -1);
        return false;
    }
    // Root 5 tries pages 4, 3, 2 and 1, and not the header page. An unreadable page is passed
    // over. When no leaf turns up, lastLeaf_ stays 0 and ReadRecord refuses every id.
    for (uint32_t p = rootPage_; p > 1;) {
        --p;
        if (ReadDirect(*rid_, p, indexPageSize_, page.get()) != 0 && page[0] == kLeafKind) {
            lastLeaf_ = p;
            break;
        }
    }
    return true;
}

bool ElementStore::ReadBounds() {
    std::unique_ptr<uint8_t[]> root(new (std::nothrow) uint8_t[indexPageSize_]);
    if (!root) {
        ReportMapError(kNoMemory, 2, L"", nullptr, -1);
        return false;
    }
    const int32_t count = ReadDirect(*rid_, rootPage_, indexPageSize_, root.get()) != 0
                              ? InternalEntryCount(root.get(), indexPageSize_)
                              : -1;
    if (count < 0) {
        ReportMapError(kIndexRead, 2, L"", nullptr, -1);
        return false;
    }
    ByteReader r(root.get(), indexPageSize_);
    (void)r.Seek(kPageHeaderSize);
    bounds_ = {};
    for (int32_t i = 0; i < count; ++i) {
        IndexEntry e{};
        if (!ReadIndexEntry(r, e)) break;
        const GeoRectMicro m{FileToMicro(e.x0), FileToMicro(e.y0), FileToMicro(e.x1), FileToMicro(e.y1)};
        // Starting from the first entry keeps the initial value of bounds_ out of the union. A
        // root without entries leaves that initial value.
        if (i == 0) {
            bounds_ = m;
            continue;
        }
        bounds_.x0 = std::min(bounds_.x0, m.x0);
        bounds_.y0 = std::min(bounds_.y0, m.y0);
        bounds_.x1 = std::max(bounds_.x1, m.x1);
        bounds_.y1 = std::max(bounds_.y1, m.y1);
    }
    return true;
}

// The header values and bounds_ keep their last contents, so their getters go on answering after a
// close; IsOpen tells the difference.
void ElementStore::Close() {
    indexCache_.Free();
    dataCache_.Free();
    RecursiveLockGuard guard(fileLock_);
    rid_.reset();
    dat_.reset();
    open_ = false;
}

uint32_t ElementStore::CopyIndexPage(uint32_t page, uint8_t* dest) {
    return open_ ? indexCache_.CopyPage(page, indexReader_, dest) : 0;
}

uint32_t ElementStore::CopyDataPage(uint32_t page, uint8_t* dest) {
    return open_ ? dataCache_.CopyPage(page, dataReader_, dest) : 0;
}

uint32_t ElementStore::LeafEntryCount(const uint8_t* page, uint32_t valid) const {
    if (valid < kPageHeaderSize) return 0;
    const uint32_t count = page[4] | (page[5] << 8);
    // Pages of 4096 bytes have room for 255 records but are held to 127, while pages of 1024 bytes
    // hold 63. A count above the limit makes the whole leaf empty rather than cutting it short.
    const uint32_t capacity = std::min(kEntriesPerLeaf, (indexPageSize_ - kPageHeaderSize) / ElementType::kSize);
    return count <= capacity ? count : 0;
}

std::unique_ptr<ElementResultSet> ElementStore::QueryRect(const GeoRectMicro& rect) {
    if (!open_) return nullptr;
    auto set = std::make_unique<ElementResultSet>(*this);
    (void)QueryRect(rect, *set);
    return set;
}

bool ElementStore::QueryRect(const GeoRectMicro& rect, ElementResultSet& into) {
    if (!open_ || &into.store_ != this) return false;
    // The query is brought to file units, since scaling entries up could overflow. Rounding toward
    // zero may let in a near miss but loses no match: 1239 becomes 123, which as an upper edge
    // still shuts out 124 (1240) and as a lower edge admits 123 (1230).
    const int32_t qx0 = rect.x0 / 10, qy0 = rect.y0 / 10, qx1 = rect.x1 / 10, qy1 = rect.y1 / 10;
    std::vector<uint32_t>& leaves = into.pages_;
    leaves.clear();
    // The walk reads the inner pages into the set's leaf buffer: the set loads its leaf after.
    if (!into.indexBuffer_) into.indexBuffer_.reset(new (std::nothrow) uint8_t[indexPageSize_]);
    uint8_t* scratch = into.indexBuffer_.get();
    if (scratch != nullptr) {
        // Every inner page is expanded once: a child that names an ancestor (or a page twice)
        // cannot make the walk go round. A leaf met twice is dropped after the sort.
        std::vector<uint32_t>& queue = into.queue_;
        std::vector<uint32_t>& expanded = into.expanded_;
        queue.assign(1, rootPage_);
        expanded.assign(1, rootPage_);
        // Only the root and inner pages are queued: leaves go to the list as they are met.
        for (size_t next = 0; next < queue.size(); ++next) {
            const uint32_t page = queue[next];
            // An unreadable page or a bad count gives -1, which skips that subtree; the walk goes
            // on and the query still returns true.
            const int32_t count = CopyIndexPage(page, scratch) != 0 ? InternalEntryCount(scratch, indexPageSize_) : -1;
            ByteReader r(scratch, indexPageSize_);
            (void)r.Seek(kPageHeaderSize);
            for (int32_t i = 0; i < count; ++i) {
                IndexEntry e{};
                if (!ReadIndexEntry(r, e)) break;
                if (e.x1 < qx0 || e.x0 > qx1 || e.y1 < qy0 || e.y0 > qy1) continue;
                // Page 0 holds the header, never elements.
                if (e.child == 0 || e.child == rootPage_) continue;
                // The page number alone tells the kind: with lastLeaf_ at 40, child 17 is listed
                // as a leaf and child 45 is queued as an inner page.
                if (e.child <= lastLeaf_) {
                    leaves.push_back(e.child);
                    continue;
                }
                const auto at = std::lower_bound(expanded.begin(), expanded.end(), e.child);
                if (at != expanded.end() && *at == e.child) continue;
                // Inserting at the found place keeps the list sorted for the next binary search.
                expanded.insert(at, e.child);
                queue.push_back(e.child);
            }
        }
    }
    // Ascending order lets neighbouring leaves be read without seeks and brings duplicates
    // together for unique: 7, 3, 7 becomes 3, 7.
    std::sort(leaves.begin(), leaves.end());
    leaves.erase(std::unique(leaves.begin(), leaves.end()), leaves.end());
    into.Fill();
    return true;
}

bool ElementStore::ReadRecord(int32_t id, uint8_t out[16]) {
    // An id is the leaf page times 128 plus the entry: 389 is page 3, entry 5. Entry 127 can be
    // written in an id but is refused below, as a leaf holds at most 127 entries, numbered from 0.
    const uint32_t page = static_cast<uint32_t>(id) >> 7;
    const uint32_t entry = static_cast<uint32_t>(id) & 127u;
    bool found = false;
    // The page range is checked before reading, so the bytes of the header page or an inner page
    // are not taken for a record.
    if (open_ && id >= 0 && page >= 1 && page <= lastLeaf_) {
        std::unique_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[indexPageSize_]);
        const uint32_t valid = buffer ? CopyIndexPage(page, buffer.get()) : 0;
        if (valid != 0 && entry < LeafEntryCount(buffer.get(), valid)) {
            std::memcpy(out, buffer.get() + kPageHeaderSize + entry * ElementType::kSize, ElementType::kSize);
            found = true;
        }
    }
    if (!found) ReportMapError(kNoRecord, 2, L"", nullptr, -1);
    return found;
}

bool ElementStore::ReadElementType(int32_t id, uint8_t out[16]) { return ReadRecord(id, out); }

void ElementStore::GetElementShape(int32_t id, ElementShape& out) {
    // Cleared first, so every early return below leaves an empty shape.
    out.Clear();
    uint8_t record[ElementType::kSize];
    if (!ReadRecord(id, record)) return;
    const ElementType type = ElementType::FromBytes(record);
    std::unique_ptr<uint8_t[]> data(new (std::nothrow) uint8_t[dataPageSize_]);
    if (!data) {
        ReportMapError(kNoMemory, 2, L"", nullptr, -1);
        return;
    }
    const uint32_t valid = CopyDataPage(type.dataOffset / dataPageSize_, data.get());
    if (valid == 0) return;
    const uint32_t offset = type.dataOffset % dataPageSize_;
    ElementGeometryInfo info;
    // Measuring first gives the exact point count, so the vector fits the whole element and the
    // 500-point limit of result sets does not apply.
    if (!MeasureElementGeometry(data.get(), valid, offset, type.IsPoint(), info)) {
        ReportMapError(kPageRead, 2, L"", nullptr, -1);
        return;
    }
    std::vector<GeoPointMicro> points(info.pointCount);
    uint32_t decoded = 0;
    GeoRectMicro rect;
    if (!DecodeElementGeometry(data.get(), valid, offset, type.IsPoint(), coordinateMode_, info.pointCount,
                               points.data(), decoded, rect)) {
        ReportMapError(kPageRead, 2, L"", nullptr, -1);
        return;
    }
    // Reached only after a complete decode: the caller gets the whole shape or an empty one.
    out.Adopt(record, std::move(points), id, rect);
}
