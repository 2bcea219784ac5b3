#pragma once
// Walks the nodes of a store inside a rectangle, cell by cell of the page index (or the
// whole level when it has none). Filter: -1 nodes inside the rectangle; -2 every node of
// the cells' pages; otherwise nodes with a link of that id.
#include <cstddef>
#include <vector>

#include "engine/mapdb/network/NodePosition.h"
#include "engine/mapdb/network/PageExtentTable.h"
#include "engine/mapdb/network/PageIndexTree.h"
#include "foundation/geo/GeoRectMicro.h"

class AreaWalker : public NodePosition {
public:
    AreaWalker(RoadGraphStore* store, const GeoRect& query, GraphAddress start, int filter, bool reduced);
    void Next() override;

    // Records looked at in the current cell.
    int TestedInCell() const { return tested_; }
    size_t CellCount() const { return cells_.size(); }

private:
    void Scan();
    // At the first record of a page inside the cell: passes the pages that hold no node of
    // the query and only nodes of the cell; the record is invalid when the walk has ended.
    void SkipPages();
    // Whether pages of that extent, ending before nextPage, may be passed.
    bool Passable(const PageExtentTable::Extent& extent, uint32_t nextPage) const;
    [[nodiscard]] bool EnterCell(size_t index);

    std::vector<PageIndexCell> cells_;
    int filter_;
    bool reduced_;
    size_t cell_ = 0;
    GraphAddress cellEnd_;
    GeoRectMicro cellMicro_;
    GeoRect query_;
    GeoRectMicro queryMicro_;
    bool inside_ = false;
    int tested_ = 0;
};
