#pragma once
// The node order of a graph map level with a page index, as a map compiler stores it: a
// tree halves the level's rectangle alternately by longitude and latitude (at the float
// middle, as the reader splits) until a cell's records fit one page; the leaves' nodes
// follow each other in pre-order, low half first, each leaf from a fresh page. A leaf thus
// spans at most two pages, the window in which a link-filtered search looks for its nodes.
// No GoogleTest here (the benchmarks build their networks with it).
#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/geo/GeoPoint.h"
#include "foundation/geo/GeoRect.h"

namespace testsupport {

class PageTreeLayout {
public:
    // positions and recordSizes per node; rect: the level's rectangle as the reader has it.
    PageTreeLayout(const std::vector<GeoPoint>& positions, const std::vector<uint32_t>& recordSizes,
                   const GeoRect& rect, uint32_t pageSize);

    // Node indices in file order.
    const std::vector<int>& Order() const { return order_; }
    // Per position in Order(): the first node of a leaf (starts a fresh page).
    bool StartsLeaf(size_t position) const { return leafStart_.at(position) != 0; }

    // The index file's values (see PageIndexFile) once the records are laid out: pageAt
    // gives the page of the node at a position in Order(). An empty leaf names the next
    // leaf's page (the reader merges the two), after the last leaf the page past the end.
    std::vector<uint16_t> IndexValues(const std::function<uint16_t(size_t position)>& pageAt,
                                      uint16_t pageAfterEnd) const;

private:
    void Split(std::vector<int> nodes, const GeoRect& cell, bool longitude, int depth, bool root);

    const std::vector<GeoPoint>& positions_;
    const std::vector<uint32_t>& sizes_;
    uint32_t pageSize_;
    std::vector<int> order_;
    std::vector<char> leafStart_;
    // Pre-order: kInner for an inner node, else the leaf's first position in Order() (-1
    // for an empty leaf).
    std::vector<int> tree_;
    static constexpr int kInner = -2;
};

}  // namespace testsupport
