#pragma once
// The page index of a map level: a tree that halves the level's rectangle alternately by
// longitude and latitude; its leaves name the first page of the nodes in their cell.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/mapdb/network/GraphAddress.h"
#include "foundation/geo/GeoRect.h"

class IMapFileStream;

// A leaf cell met by a query: where its nodes start, and its rectangle.
struct PageIndexCell {
    GraphAddress start;
    GeoRect rect;
};

class PageIndexTree {
public:
    // A child word: bit 0 leaf, bits 1-23 the leaf's page or the inner node's index.
    struct Node {
        uint32_t low = 0;
        uint32_t high = 0;
    };
    static constexpr uint16_t kInner = 0xFFFF;

    static bool IsLeaf(uint32_t child) { return child & 1; }
    static uint32_t ValueOf(uint32_t child) { return (child >> 1) & 0x7FFFFF; }

    PageIndexTree() = default;

    // Builds the tree from a page index file. A short (3 bytes or fewer), unreadable or
    // malformed file leaves the tree empty.
    void Load(IMapFileStream& stream);

    // Null when there is none.
    const Node* Root() const { return root_.get(); }
    // Null when the index is not below the node count.
    const Node* GetNode(uint32_t index) const { return index < nodes_.size() ? &nodes_[index] : nullptr; }
    bool IsEmpty() const { return !root_ || empty_; }
    int TypeCode() const { return 2; }

    // The leaf cells that meet the query, low cells first; neighbouring leaves of the same
    // page give one cell.
    std::vector<PageIndexCell> CollectCells(const GeoRect& query, const GeoRect& levelRect) const;

private:
    [[nodiscard]] bool Parse(const uint8_t* data, size_t size);

    std::unique_ptr<Node> root_;
    bool empty_ = true;
    std::vector<Node> nodes_;
};
