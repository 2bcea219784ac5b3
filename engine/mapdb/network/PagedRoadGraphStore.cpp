/*
 * Serves node records and positions out of two page caches, one over the graph file and one over
 * the position file. Open builds the caches and then loads the page index; GetRecord looks in a
 * small table of recent records before it asks the graph cache. The generation counter links the
 * two: a recent record is reused only while the counter stands where it stood when the record was
 * stored.
 */
#include "engine/mapdb/network/PagedRoadGraphStore.h"

#include <algorithm>

namespace {

// With 4096-byte pages, 64 KB give 16 pages. The upper bound keeps the count within 16 bits.
uint16_t PageLimit(int64_t kilobytes, uint32_t pageSize) {
    const int64_t pages = std::max<int64_t>(kilobytes * 1024 / pageSize, 1);
    return static_cast<uint16_t>(std::min<int64_t>(pages, 0xFFFF));
}

}  // namespace

PagedRoadGraphStore::PagedRoadGraphStore() = default;

PagedRoadGraphStore::~PagedRoadGraphStore() { CloseCaches(); }

void PagedRoadGraphStore::CloseCaches() {
    // Counted before the pages go, so that entries left in recent_ no longer match.
    NoteRecordPagesChanged();
    graphCache_.reset();
    positionCache_.reset();
}

bool PagedRoadGraphStore::Open(const GraphLevelFiles& files) {
    CloseCaches();
    auto stream = BeginOpen(files);
    if (!stream) return false;
    graphCache_ = std::make_unique<GraphPageCache>(pageSize_, files.packed);
    // Only the graph cache counts its changes, since records point into graph pages and not into
    // position pages.
    graphCache_->CountChangesIn(&recordGeneration_);
    graphCache_->Attach(std::move(stream));
    if (files.separated) {
        auto positions = OpenPositionFile();
        if (positions->IsOpen()) {
            positionCache_ = std::make_unique<GraphPageCache>(pageSize_, false);
            positionCache_->Attach(std::move(positions));
        } else if (!AcceptMissingPositions()) {
            CloseCaches();
            return false;
        }
    }
    LoadPageIndex();
    open_ = true;
    return true;
}

NodeRecord PagedRoadGraphStore::GetRecord(GraphAddress address) {
    // Pages after the last one hold no records; asking the cache for them would only make
    // it read (and fail on) pages the file does not have.
    if (!graphCache_ || address.page > files_.lastPage || address.offset >= pageSize_) return NodeRecord();
    lock_.Enter();
    ++nesting_;
    RecentRecord& recent = recent_[RecentSlot(address)];
    NodeRecord record;
    // An invalid record is not reused, so a page that failed to load is asked for again next time.
    if (recent.record.IsValid() && recent.address == address && recent.generation == RecordGeneration()) {
        record = recent.record;
    } else {
        CachedPage* page = graphCache_->GetPage(address.page);
        if (page && page->IsLoaded()) record = NodeRecord(page->Pointer(address.offset), pageSize_ - address.offset);
        // Read after the page came: its own read does not make the record stale.
        recent = RecentRecord{address, RecordGeneration(), record};
    }
    --nesting_;
    lock_.Leave();
    return record;
}

void PagedRoadGraphStore::SetCacheSize(int kilobytes) {
    if (!graphCache_) return;
    const int64_t k = std::max(kilobytes, 0);
    // 100 KB split into 66 and 34: the position cache gets the remainder, so rounding loses
    // nothing.
    const int64_t graphShare = positionCache_ ? k * 2 / 3 : k;
    graphCache_->SetPageLimit(k == 0 ? 0 : PageLimit(graphShare, pageSize_));
    if (positionCache_) positionCache_->SetPageLimit(k == 0 ? 0 : PageLimit(k - graphShare, pageSize_));
}

const uint8_t* PagedRoadGraphStore::GetNodeExtra(const NodeRecord& record) {
    if (!files_.separated || !positionCache_ || !record.IsValid()) return nullptr;
    uint32_t page = 0, offset = 0;
    if (!ExtraLocation(record.NodeNumber(), page, offset) || page > files_.lastPage) return nullptr;
    CachedPage* cached = positionCache_->GetPage(static_cast<uint16_t>(page));
    return cached && cached->IsLoaded() ? cached->Pointer(offset) : nullptr;
}

const uint8_t* PagedRoadGraphStore::PositionAt(GraphAddress address) {
    // Both coordinates must lie on the page: with 4096-byte pages, 4088 is the last offset
    // accepted.
    if (!positionCache_ || address.page > files_.lastPage || address.offset + 8u > pageSize_) return nullptr;
    CachedPage* cached = positionCache_->GetPage(address.page);
    return cached && cached->IsLoaded() ? cached->Pointer(address.offset) : nullptr;
}
