/*
 * Presents a list of index leaf pages as one numbered run of elements: the quotient of an index by
 * the entries per leaf picks the page, the remainder the entry. Fill counts the elements and must
 * succeed before any can be read. Records and geometry then pass through one index page buffer and
 * one data page buffer, so neighbouring elements share a page read. What is handed out points into
 * these buffers and holds only until another element is loaded.
 */
#include "engine/mapdb/elements/ElementResultSet.h"
#include "engine/mapdb/elements/ElementStoreErrors.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <utility>

#include "engine/mapdb/elements/ElementGeometry.h"
#include "engine/mapdb/elements/ElementStore.h"
#include "engine/mapdb/shared/MapHelpers.h"

namespace {

using namespace element_store_errors;

}  // namespace

ElementResultSet::ElementResultSet(std::vector<uint32_t>&& pages, ElementStore& store)
    : store_(store), pages_(std::move(pages)) {
    Fill();
}

ElementResultSet::ElementResultSet(ElementStore& store) : store_(store) {}

// Can run again: the state is reset while buffers already allocated are kept. Without all three
// buffers the set stays not ready and empty.
void ElementResultSet::Fill() {
    count_ = 0;
    ready_ = false;
    indexPage_ = -1;
    indexValid_ = 0;
    indexCount_ = 0;
    dataPage_ = -1;
    dataValid_ = 0;
    if (!indexBuffer_) indexBuffer_.reset(new (std::nothrow) uint8_t[store_.GetIndexPageSize()]);
    if (!dataBuffer_) dataBuffer_.reset(new (std::nothrow) uint8_t[store_.GetDataPageSize()]);
    if (!points_) points_.reset(new (std::nothrow) GeoPointMicro[ElementStore::kMaxShapePoints]);
    if (!indexBuffer_ || !dataBuffer_ || !points_) {
        ReportMapError(kNoMemory, 2, L"", nullptr, -1);
        return;
    }
    const uint32_t lastLeaf = store_.GetLastLeafPage();
    for (uint32_t page : pages_) {
        // Leaves other than the last count as full without being read. The index arithmetic relies
        // on this too, so a partly filled last leaf has to stand at the end of pages_.
        if (page != lastLeaf) {
            count_ += ElementStore::kEntriesPerLeaf;
            continue;
        }
        const uint32_t valid = store_.CopyIndexPage(page, indexBuffer_.get());
        if (valid != 0) {
            // The leaf just read stays buffered, which saves LoadEntry from reading it again.
            indexPage_ = page;
            indexValid_ = valid;
            indexCount_ = store_.LeafEntryCount(indexBuffer_.get(), valid);
        }
        count_ += store_.LeafEntryCount(indexBuffer_.get(), valid);
    }
    ready_ = true;
}

ElementResultSet::~ElementResultSet() = default;

int32_t ElementResultSet::GetElementId(int i) const {
    if (!ready_ || i < 0 || static_cast<uint32_t>(i) >= count_) return -1;
    const uint32_t n = static_cast<uint32_t>(i);
    // The id holds the page above seven bits of entry: page 3, entry 5 gives 3 * 128 + 5 = 389. No
    // page is read for it.
    return static_cast<int32_t>((n % ElementStore::kEntriesPerLeaf) | (pages_[n / ElementStore::kEntriesPerLeaf] << 7));
}

const uint8_t* ElementResultSet::LoadEntry(int i, uint32_t& page, uint32_t& entry) {
    if (!ready_) {
        ReportMapError(kNotReady, 2, L"", nullptr, -1);
        return nullptr;
    }
    if (i < 0 || static_cast<uint32_t>(i) >= count_) {
        ReportMapError(kBadIndex, 1, L"", nullptr, -1);
        return nullptr;
    }
    const uint32_t n = static_cast<uint32_t>(i);
    page = pages_[n / ElementStore::kEntriesPerLeaf];
    entry = n % ElementStore::kEntriesPerLeaf;
    if (indexPage_ != page) {
        // Forgotten before the copy, so that after a failed read the buffer is not taken for the
        // old page.
        indexPage_ = -1;
        const uint32_t valid = store_.CopyIndexPage(page, indexBuffer_.get());
        if (valid == 0) return nullptr;
        indexPage_ = page;
        indexValid_ = valid;
        indexCount_ = store_.LeafEntryCount(indexBuffer_.get(), valid);
    }
    // Fill may have counted the leaf as full, so the entry is checked against what the page really
    // holds.
    if (entry >= indexCount_) {
        ReportMapError(kBadEntry, 1, L"", nullptr, -1);
        return nullptr;
    }
    return indexBuffer_.get() + ElementStore::kPageHeaderSize + entry * ElementType::kSize;
}

bool ElementResultSet::LoadData(uint32_t dataPage) {
    if (dataPage_ != dataPage) {
        dataPage_ = -1;
        const uint32_t valid = store_.CopyDataPage(dataPage, dataBuffer_.get());
        if (valid == 0) {
            ReportMapError(kPageRead, 2, L"", nullptr, -1);
            return false;
        }
        dataPage_ = dataPage;
        dataValid_ = valid;
    }
    return true;
}

bool ElementResultSet::GetKeptElementBox(int i, const ElementType& type, GeoRectMicro& box) {
    // A bad index goes to the plain path, so that it fails there as it would without the kept
    // boxes.
    if (!ready_ || i < 0 || static_cast<uint32_t>(i) >= count_) return GetElementBox(type, &box);
    if (!keptLeaves_) {
        keptLeaves_.reset(new (std::nothrow) KeptLeaf[kKeptLeaves]);
        if (!keptLeaves_) return GetElementBox(type, &box);
    }
    const auto n = static_cast<uint32_t>(i);
    const uint32_t page = pages_[n / ElementStore::kEntriesPerLeaf];
    const uint32_t entry = n % ElementStore::kEntriesPerLeaf;
    // Each page has one fixed slot: pages p and p + kKeptLeaves share it, and the newcomer drops
    // the other's boxes.
    KeptLeaf& leaf = keptLeaves_[page % kKeptLeaves];
    if (!leaf.used || leaf.page != page) {
        leaf.page = page;
        leaf.used = true;
        std::fill(std::begin(leaf.known), std::end(leaf.known), false);
    }
    if (leaf.known[entry]) {
        box = leaf.boxes[entry];
        return true;
    }
    // A failure is not kept, so asking again tries the read again.
    if (!GetElementBox(type, &box)) return false;
    leaf.boxes[entry] = box;
    leaf.known[entry] = true;
    return true;
}

void ElementResultSet::ReportUnreadable() { ReportMapError(kPageRead, 2, L"", nullptr, -1); }

const ElementShape* ElementResultSet::GetElement(int i) {
    // The buffered leaf answers inline; the others load with the same errors.
    const uint8_t* record = GetElementType(i);
    if (record == nullptr) return nullptr;
    const uint32_t n = static_cast<uint32_t>(i);
    const uint32_t page = pages_[n / ElementStore::kEntriesPerLeaf];
    const uint32_t entry = n % ElementStore::kEntriesPerLeaf;
    const ElementType type = ElementType::FromBytes(record);
    // An offset of 70000 lies in data page 2 at byte 4464. Loading it fills only the data buffer,
    // so record stays valid in the index buffer.
    if (!LoadData(type.dataOffset / kElementDataPageSize)) return nullptr;
    uint32_t decoded = 0;
    GeoRectMicro rect;
    if (!DecodeElementGeometry(dataBuffer_.get(), dataValid_, type.dataOffset % kElementDataPageSize,
                               type.IsPoint(), store_.GetCoordinateMode(), ElementStore::kMaxShapePoints, points_.get(),
                               decoded, rect)) {
        ReportUnreadable();
        return nullptr;
    }
    // A view, not a copy: the next GetElement call overwrites the shared points and shape_, so a
    // caller that keeps the shape must duplicate it.
    shape_.SetView(record, points_.get(), decoded, static_cast<int32_t>(entry | (page << 7)), rect);
    return &shape_;
}
