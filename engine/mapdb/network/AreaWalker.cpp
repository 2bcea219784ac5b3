/*
 * Steps through the nodes of a store cell by cell and stops at the next one that passes the
 * filter. The constructor collects the cells and looks for the first node; each Next moves one
 * record on and lets Scan look further, going to the next cell through EnterCell when one is used
 * up. The walk has ended once record_ is invalid, and Next then keeps it so. Reading positions and
 * measuring pages can load other pages, which is why record_ is refetched before it is handed out.
 */
#include "engine/mapdb/network/AreaWalker.h"

#include "engine/mapdb/network/MicroDegrees.h"
#include "engine/mapdb/network/RoadGraphStore.h"

namespace {

bool Contains(const GeoRectMicro& r, GeoPointMicro p) { return p.x >= r.x0 && p.x <= r.x1 && p.y >= r.y0 && p.y <= r.y1; }

bool Contains(const GeoRect& r, GeoPoint p) { return p.x >= r.x0 && p.x <= r.x1 && p.y >= r.y0 && p.y <= r.y1; }

bool Within(const GeoRectMicro& inner, const GeoRectMicro& outer) {
    return inner.x0 >= outer.x0 && inner.x1 <= outer.x1 && inner.y0 >= outer.y0 && inner.y1 <= outer.y1;
}

bool Overlap(const GeoRectMicro& a, const GeoRectMicro& b) {
    return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

}  // namespace

AreaWalker::AreaWalker(RoadGraphStore* store, const GeoRect& query, GraphAddress start, int filter, bool reduced)
    : NodePosition(store), filter_(filter), reduced_(reduced), query_(query), queryMicro_(ToMicroClamped(query)) {
    MoveTo(start, false);
    if (!store_ || store_->End() == GraphAddress{0, 0}) {
        record_ = NodeRecord();
        return;
    }
    const PageIndexTree* index = store_->PageIndex();
    if (index && !index->IsEmpty()) {
        cells_ = index->CollectCells(query, store_->Rect());
    } else {
        cells_.push_back({GraphAddress{0, 0}, store_->Rect()});
    }
    if (!EnterCell(0)) return;
    // Next moves on before it looks, so the first record gets its test here.
    if (record_.IsValid() && Contains(query_, store_->GetNodePosition(record_, address_))) {
        Refetch();  // positions from polylines may have fetched other pages
        return;
    }
    Next();
}

bool AreaWalker::EnterCell(size_t index) {
    cell_ = index;
    if (index >= cells_.size()) {
        record_ = NodeRecord();
        return false;
    }
    MoveTo(cells_[index].start, true);
    cellEnd_ = index + 1 < cells_.size() ? cells_[index + 1].start : store_->End();
    cellMicro_ = ToMicroClamped(cells_[index].rect);
    inside_ = false;
    tested_ = 0;
    return true;
}

void AreaWalker::Next() {
    if (!store_ || !record_.IsValid()) {
        record_ = NodeRecord();
        return;
    }
    FetchNext();
    Scan();
}

// A run of pages must lie in the cell, miss the query and not reach past the cell's end. With
// cellEnd_ at page 12, offset 0, a run ending before page 12 may be passed, one ending before page
// 13 may not.
bool AreaWalker::Passable(const PageExtentTable::Extent& extent, uint32_t nextPage) const {
    // Such pages change nothing in the walk: none of their nodes is found or leaves the cell.
    return Within(extent.box, cellMicro_) && !Overlap(extent.box, queryMicro_) &&
           !(cellEnd_ < GraphAddress{static_cast<uint16_t>(nextPage), 0});
}

void AreaWalker::SkipPages() {
    PageExtentTable* table = store_->PageExtents();
    if (!table) return;
    bool skipped = false;
    for (;;) {
        const uint16_t page = address_.page;
        PageExtentTable::Extent extent;
        // Whole spans of pages first: the level's far parts cost one test each.
        if (const uint32_t after = uint32_t{page} + PageExtentTable::kSpanPages;
            after < GraphAddress::kNone && table->FindSpan(page, extent) && Passable(extent, after)) {
            // The address moves on without loading a record, and the passed records still count in
            // TestedInCell.
            tested_ += extent.records;
            address_ = GraphAddress{static_cast<uint16_t>(after), 0};
            skipped = true;
            if (!store_->IsBeforeEnd(address_)) {
                record_ = NodeRecord();
                return;
            }
            continue;
        }
        if (!table->IsMeasured(page)) {
            store_->MeasurePage(page);
            Refetch();  // measuring may have reclaimed the record's page
            if (!record_.IsValid()) return;
        }
        const GraphAddress next{static_cast<uint16_t>(page + 1), 0};
        if (!table->Find(page, extent) || !Passable(extent, uint32_t{page} + 1)) {
            // The loaded record may still belong to an earlier page, so it is fetched again for
            // the new address.
            if (skipped) Refetch();
            return;
        }
        tested_ += extent.records;
        address_ = next;
        skipped = true;
        if (address_.IsNone() || !store_->IsBeforeEnd(address_)) {
            record_ = NodeRecord();
            return;
        }
    }
}

void AreaWalker::Scan() {
    for (;;) {
        const int cellPage = cells_[cell_].start.page;
        while (record_.IsValid() && address_ < cellEnd_) {
            // Pages are passed only from their first record, as an extent covers whole pages, and
            // only once the walk is inside the cell.
            if (filter_ == -1 && inside_ && address_.offset == 0) {
                SkipPages();
                if (!record_.IsValid() || !(address_ < cellEnd_)) break;
            }
            ++tested_;
            if (filter_ == -1) {
                // A node without a usable position lies in no cell and no query.
                GeoPointMicro p;
                const bool located = ToMicroChecked(store_->GetNodePosition(record_, address_), p);
                const bool inCell = located && Contains(cellMicro_, p);
                if (!inside_) {
                    if (inCell) inside_ = true;
                    // For a cell starting on page 5, nodes outside it are passed over on page 5;
                    // if none there lies inside, the first node of page 6 ends the cell.
                    if (address_.page > cellPage) break;
                }
                if (located && Contains(queryMicro_, p)) {
                    Refetch();
                    return;
                }
                if (inside_ && !inCell) break;  // the walk has left the cell
                FetchNext();
                continue;
            }
            // Filters other than -1 read no positions and go by pages: a cell starting on page 5
            // is searched to page 6 at most, or to page 7 when reduced.
            const int window = cellPage + 1 + (reduced_ ? 1 : 0);
            if (address_.page > window) break;
            if (filter_ == -2) return;
            for (int i = 0; i < record_.LinkCount(); ++i) {
                if (record_.LinkId(i) == static_cast<uint32_t>(filter_)) return;
            }
            FetchNext();
        }
        // EnterCell has loaded the new cell's first record, so the loop tests it without fetching
        // on.
        if (!EnterCell(cell_ + 1)) return;
    }
}
