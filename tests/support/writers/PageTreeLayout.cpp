/*
 * The constructor runs Split once over the whole rectangle, which fills the node order, the leaf
 * starts and the tree together. The caller then lays out its records by Order() and StartsLeaf(),
 * and only after that can IndexValues turn the tree into page numbers, since it asks the caller
 * for the page of each non-empty leaf.
 */
#include "tests/support/writers/PageTreeLayout.h"

#include "foundation/geo/GeoRectMicro.h"

namespace testsupport {

namespace {

constexpr int kDepthLimit = 40;  // nodes at one place cannot be split apart
constexpr uint16_t kInnerValue = 0xFFFF;

// Millionths of a degree, rounded as the reader compares nodes with cells.
int32_t MicroX(const GeoPoint& p) { return GeoRect{p.x, p.y, p.x, p.y}.ToMicroDegrees().x0; }
int32_t MicroY(const GeoPoint& p) { return GeoRect{p.x, p.y, p.x, p.y}.ToMicroDegrees().y0; }

}  // namespace

PageTreeLayout::PageTreeLayout(const std::vector<GeoPoint>& positions, const std::vector<uint32_t>& recordSizes,
                               const GeoRect& rect, uint32_t pageSize)
    : positions_(positions), sizes_(recordSizes), pageSize_(pageSize) {
    std::vector<int> all(positions.size());
    for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
    Split(std::move(all), rect, true, 0, true);
}

void PageTreeLayout::Split(std::vector<int> nodes, const GeoRect& cell, bool longitude, int depth, bool root) {
    uint64_t bytes = 0;
    // Throws std::out_of_range when a node has no record size.
    for (int n : nodes) bytes += sizes_.at(n);
    // The root is always inner: the index file starts with an inner node.
    if (!root && (bytes <= pageSize_ || depth >= kDepthLimit)) {
        tree_.push_back(nodes.empty() ? -1 : static_cast<int>(order_.size()));
        for (size_t k = 0; k < nodes.size(); ++k) {
            order_.push_back(nodes[k]);
            leafStart_.push_back(k == 0);
        }
        return;
    }
    tree_.push_back(kInner);
    GeoRect low = cell, high = cell;
    const float m = longitude ? (cell.x0 + cell.x1) * 0.5f : (cell.y0 + cell.y1) * 0.5f;
    (longitude ? low.x1 : low.y1) = m;
    (longitude ? high.x0 : high.y0) = m;
    // Border and nodes are both compared in rounded micro-degrees, so a node that rounds onto the
    // border goes to the low half.
    const int32_t border = longitude ? low.ToMicroDegrees().x1 : low.ToMicroDegrees().y1;
    std::vector<int> lowNodes, highNodes;
    for (int n : nodes) {
        const int32_t v = longitude ? MicroX(positions_[n]) : MicroY(positions_[n]);
        (v <= border ? lowNodes : highNodes).push_back(n);
    }
    nodes.clear();
    // Low before high gives the pre-order on which the tree and the node order both rely; the axis
    // changes at each level.
    Split(std::move(lowNodes), low, !longitude, depth + 1, false);
    Split(std::move(highNodes), high, !longitude, depth + 1, false);
}

std::vector<uint16_t> PageTreeLayout::IndexValues(const std::function<uint16_t(size_t position)>& pageAt,
                                                  uint16_t pageAfterEnd) const {
    std::vector<uint16_t> values(tree_.size());
    uint16_t next = pageAfterEnd;  // the page of the next non-empty leaf, walking backwards
    // Backwards, so that an empty leaf can take the page already found for the leaf after it. A
    // tree of inner, 0, inner, -1, 5 with pages 0 and 2 for positions 0 and 5 gives 0xFFFF, 0,
    // 0xFFFF, 2, 2.
    for (size_t k = tree_.size(); k-- > 0;) {
        if (tree_[k] == kInner) {
            values[k] = kInnerValue;
        } else {
            if (tree_[k] >= 0) next = pageAt(static_cast<size_t>(tree_[k]));
            values[k] = next;
        }
    }
    return values;
}

}  // namespace testsupport
