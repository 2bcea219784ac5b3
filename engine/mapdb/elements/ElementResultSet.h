#pragma once
// The answer of a rectangle query: the leaf pages it met, walked element by element.
// Decoding writes into buffers of the set, so walking it allocates nothing; a shape
// handed out is valid until the next call. Not shared between threads; destroyed before
// its store is closed.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/mapdb/elements/ElementGeometry.h"
#include "engine/mapdb/elements/ElementShape.h"
#include "engine/mapdb/elements/ElementStore.h"

class ElementResultSet {
public:
    // pages sorted ascending.
    ElementResultSet(std::vector<uint32_t>&& pages, ElementStore& store);
    // An empty set of the store, filled by ElementStore::QueryRect(rect, set); a later query
    // into it keeps its buffers, so a view that moves every frame queries without the heap.
    explicit ElementResultSet(ElementStore& store);
    ~ElementResultSet();
    ElementResultSet(const ElementResultSet&) = delete;
    ElementResultSet& operator=(const ElementResultSet&) = delete;

    int GetCount() const { return ready_ ? static_cast<int>(count_) : 0; }
    // The element with at most 500 of its points, or null.
    const ElementShape* GetElement(int i);
    // Its 16-byte attribute record, or null. The buffered leaf answers inline: walks ask
    // once per element.
    const uint8_t* GetElementType(int i) {
        if (ready_ && i >= 0 && static_cast<uint32_t>(i) < count_) {
            const uint32_t n = static_cast<uint32_t>(i);
            const uint32_t entry = n % ElementStore::kEntriesPerLeaf;
            if (indexPage_ == pages_[n / ElementStore::kEntriesPerLeaf] && entry < indexCount_) {
                return indexBuffer_.get() + ElementStore::kPageHeaderSize + entry * ElementType::kSize;
            }
        }
        uint32_t page = 0;
        uint32_t entry = 0;
        return LoadEntry(i, page, entry);
    }
    // (entry in page) | (page << 7); -1 when the set is not ready or i is beyond the count.
    int32_t GetElementId(int i) const;
    // For walks that look at the record first: the rectangle GetElement would give the
    // element of that record (one GetElementType returned), with the same failures, and
    // without decoding its points. With a null box it only checks that GetElement could
    // read the element, so a walk that passes elements over records the same errors.
    [[nodiscard]] bool GetElementBox(const ElementType& type, GeoRectMicro* box) {
        // The store's data pages have one fixed size: a constant divides cheaper.
        const uint32_t dataPage = type.dataOffset / kElementDataPageSize;
        if (dataPage_ != dataPage && !LoadData(dataPage)) return false;
        const uint32_t offset = type.dataOffset % kElementDataPageSize;
        ElementGeometryInfo info;
        const bool readable = box != nullptr ? DecodeElementBox(dataBuffer_.get(), dataValid_, offset, type.IsPoint(),
                                                                store_.GetCoordinateMode(), ElementStore::kMaxShapePoints,
                                                                *box)
                                             : MeasureElementGeometry(dataBuffer_.get(), dataValid_, offset,
                                                                      type.IsPoint(), info);
        if (!readable) ReportUnreadable();
        return readable;
    }

    // GetElementBox for element i of the set (whose record `type` is), answered from the
    // boxes this set decoded in earlier queries where it can: a moving view queries mostly
    // the same leaves frame after frame. Only boxes read without a failure are kept, so a
    // failing element fails (and records its error) every time.
    [[nodiscard]] bool GetKeptElementBox(int i, const ElementType& type, GeoRectMicro& box);

    ElementStore& Store() const { return store_; }

private:
    friend class ElementStore;
    // Counts the elements of pages_ and makes the set ready (buffers made when missing).
    void Fill();
    // Loads the leaf page of element i; the record of it, or null (error recorded).
    const uint8_t* LoadEntry(int i, uint32_t& page, uint32_t& entry);
    // Brings the data page into the buffer; false (error recorded) when it cannot be read.
    bool LoadData(uint32_t dataPage);
    // Records the error of geometry that does not fit its page.
    static void ReportUnreadable();

    ElementStore& store_;
    std::vector<uint32_t> pages_;
    uint32_t count_ = 0;
    bool ready_ = false;
    std::unique_ptr<uint8_t[]> indexBuffer_;
    int64_t indexPage_ = -1;
    uint32_t indexValid_ = 0;
    uint32_t indexCount_ = 0;  // entries of the buffered leaf
    std::unique_ptr<uint8_t[]> dataBuffer_;
    int64_t dataPage_ = -1;
    uint32_t dataValid_ = 0;
    ElementShape shape_;
    std::unique_ptr<GeoPointMicro[]> points_;
    // Boxes by leaf page (a page in the slot of its number modulo kKeptLeaves) and entry;
    // made at the first GetKeptElementBox.
    static constexpr uint32_t kKeptLeaves = 128;
    struct KeptLeaf {
        uint32_t page = 0;
        bool used = false;
        bool known[ElementStore::kEntriesPerLeaf] = {};
        GeoRectMicro boxes[ElementStore::kEntriesPerLeaf];
    };
    std::unique_ptr<KeptLeaf[]> keptLeaves_;
    // The query's walk: pages still to expand, and the inner pages met (sorted).
    std::vector<uint32_t> queue_;
    std::vector<uint32_t> expanded_;
};
