#pragma once
// Where a node record lies in a graph file: page number, then byte offset in the page.
#include <compare>
#include <cstdint>

struct GraphAddress {
    static constexpr uint16_t kNone = 0xFFFF;

    uint16_t page = kNone;
    uint16_t offset = kNone;

    bool IsNone() const { return page == kNone; }
    // Ordered by page, then offset.
    auto operator<=>(const GraphAddress&) const = default;
};

// A node of one map level as the cursors and route elements name it.
struct NodeRef {
    GraphAddress address;
    int32_t word = -1;
    uint16_t level = 0;

    bool operator==(const NodeRef&) const = default;
};
