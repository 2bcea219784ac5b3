/*
 * Remembers what was read from the pages of the element index, so that repeated searches in one
 * neighbourhood need not read them again. LeavesMeeting walks down from the root through
 * InternalPage and lists the leaf pages a rectangle may touch; LeafOf then turns such a page into
 * a sorted list of candidates. These methods add to the two page maps and remove nothing, so the
 * results hold only while the store's content stays the same.
 */
#include "engine/addressdb/elements/NeighbourPageCache.h"

#include <algorithm>
#include <new>
#include <utility>

#include "engine/mapdb/elements/ElementResultSet.h"
#include "engine/mapdb/elements/ElementShape.h"
#include "engine/mapdb/elements/ElementStore.h"
#include "engine/mapdb/elements/ElementType.h"
#include "platform/ByteReader.h"

NeighbourPageCache::NeighbourPageCache(ElementStore& store, RecordTest test)
    : store_(store), test_(std::move(test)) {}

NeighbourPageCache::~NeighbourPageCache() = default;

const std::vector<NeighbourPageCache::IndexBox>* NeighbourPageCache::InternalPage(uint32_t page) {
    const auto known = internal_.find(page);
    if (known != internal_.end()) return &known->second;
    const uint32_t pageSize = store_.GetIndexPageSize();
    if (!scratch_) scratch_.reset(new (std::nothrow) uint8_t[pageSize]);
    // A page that cannot be read is not remembered, so the next walk tries it again.
    if (!scratch_ || store_.CopyIndexPage(page, scratch_.get()) == 0) return nullptr;
    const uint8_t* bytes = scratch_.get();
    // The entry count sits in bytes 4 and 5, low byte first: 2C 01 (hex) means 300. It is checked
    // against the room in the page before anything is reserved or read.
    const uint32_t count = bytes[4] | (bytes[5] << 8);
    if (count > (pageSize - ElementStore::kPageHeaderSize) / ElementStore::kInternalEntrySize) return nullptr;
    std::vector<IndexBox> boxes;
    boxes.reserve(count);
    ByteReader r(bytes, pageSize);
    (void)r.Seek(ElementStore::kPageHeaderSize);
    for (uint32_t i = 0; i < count; ++i) {
        IndexBox e{};
        if (!(r.ReadI32LE(e.x0) && r.ReadI32LE(e.y0) && r.ReadI32LE(e.x1) && r.ReadI32LE(e.y1) &&
              r.ReadU32LE(e.child))) {
            break;
        }
        boxes.push_back(e);
    }
    return &internal_.emplace(page, std::move(boxes)).first->second;
}

void NeighbourPageCache::LeavesMeeting(const GeoRectMicro& rect, std::vector<uint32_t>& leaves) {
    leaves.clear();
    if (!store_.IsOpen()) return;
    // The index holds file units of ten millionths.
    const int32_t qx0 = rect.x0 / 10, qy0 = rect.y0 / 10, qx1 = rect.x1 / 10, qy1 = rect.y1 / 10;
    const uint32_t root = store_.GetRootPage();
    const uint32_t lastLeaf = store_.GetLastLeafPage();
    queue_.assign(1, root);
    // Every page met enters the queue once: a walk of a few pages looks there, a longer one
    // keeps a set of them.
    constexpr size_t kScanned = 32;
    bool hashed = false;
    const auto firstMeeting = [&](uint32_t page) {
        if (!hashed && queue_.size() <= kScanned) return std::find(queue_.begin(), queue_.end(), page) == queue_.end();
        if (!hashed) {
            // seen_ may still hold the pages of an earlier walk. From here on it mirrors queue_,
            // because the caller queues each page for which this returns true.
            seen_.clear();
            seen_.insert(queue_.begin(), queue_.end());
            hashed = true;
        }
        return seen_.insert(page).second;
    };
    // Breadth first, each page once, the root always read as an internal page.
    for (size_t head = 0; head < queue_.size(); ++head) {
        // Copied by index, since push_back below may move the queue's storage.
        const uint32_t page = queue_[head];
        // Pages numbered up to lastLeaf are leaves: with lastLeaf 40, child 12 is listed and child
        // 41 is opened. Position 0 is exempt because the root is opened whatever its number.
        if (head != 0 && page <= lastLeaf) {
            leaves.push_back(page);
            continue;
        }
        const std::vector<IndexBox>* boxes = InternalPage(page);
        if (boxes == nullptr) continue;
        for (const IndexBox& e : *boxes) {
            // Division by 10 cuts towards zero, so 125 becomes 12 and -125 becomes -12. This can
            // let in a box that just misses the rectangle, but drops none that meets it. Boxes
            // that only share an edge are kept.
            if (e.x1 < qx0 || e.x0 > qx1 || e.y1 < qy0 || e.y0 > qy1) continue;
            // Page 0 holds the header, never elements.
            if (e.child != 0 && firstMeeting(e.child)) queue_.push_back(e.child);
        }
    }
    std::sort(leaves.begin(), leaves.end());
}

NeighbourPageCache::Leaf& NeighbourPageCache::LeafOf(uint32_t leaf) {
    const auto known = leaves_.find(leaf);
    if (known != leaves_.end()) return known->second;
    Leaf kept;
    // The store's own reading of one leaf: the same records, boxes and failures as a query's.
    ElementResultSet set(std::vector<uint32_t>{leaf}, store_);
    const int count = set.GetCount();
    for (int i = 0; i < count; ++i) {
        const uint8_t* bytes = set.GetElementType(i);
        if (bytes == nullptr) continue;
        const int value = test_(ElementType::FromBytes(bytes));
        // A negative value from the test rejects the record before its geometry is asked for; any
        // other value is stored with the candidate.
        if (value < 0) continue;
        const ElementShape* shape = set.GetElement(i);
        if (shape == nullptr) continue;
        const GeoRectMicro& box = shape->GetRect();
        kept.byWest.push_back({set.GetElementId(i), value, box, false});
        // With the list sorted by west edge, the greatest width limits how far back a search must
        // look: if it is 500, no box starting before 9500 reaches x = 10000. The subtraction is
        // done in 64 bits so that it cannot overflow.
        kept.widest = std::max(kept.widest, static_cast<int64_t>(box.x1) - box.x0);
    }
    std::sort(kept.byWest.begin(), kept.byWest.end(), [](const Candidate& a, const Candidate& b) {
        return a.box.x0 != b.box.x0 ? a.box.x0 < b.box.x0 : a.id < b.id;
    });
    // A leaf without candidates is stored as well, as an empty list, and is not read again.
    return leaves_.emplace(leaf, std::move(kept)).first->second;
}
