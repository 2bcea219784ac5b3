/*
 * Turns a page index file into a binary tree and answers which leaf cells a rectangle meets. Load
 * takes the bytes from the stream's own buffer or reads a copy, and Parse fills root_ and nodes_
 * from them; if parsing fails, both are dropped. CollectCells walks the finished tree, halving the
 * level's rectangle at each inner node. That rectangle is not stored in the tree, so the caller
 * must pass it in.
 */
#include "engine/mapdb/network/PageIndexTree.h"

#include <algorithm>

#include "engine/mapdb/network/IMapFileStream.h"
#include "engine/mapdb/network/MicroDegrees.h"
#include "foundation/geo/GeoRectMicro.h"
#include "foundation/util/ByteReader.h"

namespace {

// Page 5 gives the word 11, and ValueOf(11) gives 5 back; inner index 5 gives 10, whose clear bit
// 0 tells it from a leaf.
uint32_t LeafWord(uint16_t page) { return (static_cast<uint32_t>(page) << 1) | 1; }
uint32_t InnerWord(uint32_t index) { return index << 1; }

// Per axis: equal starts, or the later start below the other's end.
bool AxisOverlaps(int32_t a0, int32_t a1, int32_t b0, int32_t b1) {
    // Equal starts count even for an empty span, so a point query at 10 meets the cell from 10 to
    // 20. The cell from 0 to 10 is not met, as 10 < 10 fails.
    if (a0 == b0) return true;
    return a0 < b0 ? b0 < a1 : a0 < b1;
}

bool Meets(const GeoRectMicro& a, const GeoRectMicro& b) {
    return AxisOverlaps(a.x0, a.x1, b.x0, b.x1) && AxisOverlaps(a.y0, a.y1, b.y0, b.y1);
}

}  // namespace

void PageIndexTree::Load(IMapFileStream& stream) {
    root_.reset();
    nodes_.clear();
    empty_ = true;
    if (!stream.Seek(0, 2)) return;
    const int64_t size = stream.Tell();
    if (size <= 3 || size > INT32_MAX) return;
    // Sized once, because Parse keeps pointers into the vector. A tree with n inner nodes below
    // the root takes 4n + 6 bytes, so 10 bytes hold one such node and get 3 slots.
    nodes_.assign(static_cast<size_t>(size) / 4 + 1, Node{});
    if (!stream.Seek(0, 0)) return;
    root_ = std::make_unique<Node>();
    bool parsed = false;
    if (const uint8_t* whole = stream.GetBuffer()) {
        parsed = Parse(whole, static_cast<size_t>(size));
    } else {
        std::vector<uint8_t> bytes(static_cast<size_t>(size));
        parsed = stream.Read(bytes.data(), static_cast<uint32_t>(size)) && Parse(bytes.data(), bytes.size());
    }
    if (!parsed) {
        root_.reset();
        nodes_.clear();
        return;
    }
    empty_ = false;
}

// Pre-order: an inner node's low child (its subtree first), then its high child. Written
// without recursion; a file that ends early or names more inner nodes than the vector
// holds is malformed.
bool PageIndexTree::Parse(const uint8_t* data, size_t size) {
    ByteReader values(data, size);
    uint16_t value = 0;
    if (!values.ReadU16LE(value) || value != kInner) return false;
    uint32_t counter = 0;
    std::vector<Node*> waitingForHigh;
    Node* current = root_.get();
    auto newInner = [&](uint32_t& word) -> Node* {
        if (counter >= nodes_.size()) return nullptr;
        word = InnerWord(counter);
        return &nodes_[counter++];
    };
    // The values FFFF 3 FFFF 4 5 make page 3 the root's low child and node 0 its high child, with
    // pages 4 and 5 under node 0.
    for (;;) {
        if (!values.ReadU16LE(value)) return false;
        if (value == kInner) {
            Node* child = newInner(current->low);
            if (!child) return false;
            waitingForHigh.push_back(current);
            current = child;
            continue;
        }
        current->low = LeafWord(value);
        for (;;) {
            if (!values.ReadU16LE(value)) return false;
            if (value == kInner) {
                // The parent is not pushed here: its low side is done and this sets its high word,
                // so nothing returns to it.
                Node* child = newInner(current->high);
                if (!child) return false;
                current = child;
                break;
            }
            current->high = LeafWord(value);
            if (waitingForHigh.empty()) return true;
            current = waitingForHigh.back();
            waitingForHigh.pop_back();
        }
    }
}

std::vector<PageIndexCell> PageIndexTree::CollectCells(const GeoRect& query, const GeoRect& levelRect) const {
    std::vector<PageIndexCell> cells;  // in the order entries reach the list's head
    if (IsEmpty()) return cells;
    const GeoRectMicro q = ToMicroClamped(query);
    struct Task {
        uint32_t child;
        GeoRect cell;
        bool splitLongitude;  // of the child, when it is inner
    };
    std::vector<Task> stack;
    auto expand = [&](const Node& node, const GeoRect& c, bool longitude) {
        GeoRect highCell = c, lowCell = c;
        if (longitude) {
            const float m = (c.x0 + c.x1) * 0.5f;
            highCell.x0 = m;
            lowCell.x1 = m;
        } else {
            const float m = (c.y0 + c.y1) * 0.5f;
            highCell.y0 = m;
            lowCell.y1 = m;
        }
        // Last pushed is taken first: the high cell before the low one.
        if (Meets(ToMicroClamped(lowCell), q)) stack.push_back({node.low, lowCell, !longitude});
        if (Meets(ToMicroClamped(highCell), q)) stack.push_back({node.high, highCell, !longitude});
    };
    expand(*root_, levelRect, true);
    while (!stack.empty()) {
        const Task task = stack.back();
        stack.pop_back();
        if (IsLeaf(task.child)) {
            const GraphAddress start{static_cast<uint16_t>(ValueOf(task.child)), 0};
            // A repeated page is dropped when its lower leaf arrives, so the cell keeps the
            // rectangle of the higher leaf alone.
            if (cells.empty() || cells.back().start != start) cells.push_back({start, task.cell});
        } else if (const Node* node = GetNode(ValueOf(task.child))) {
            expand(*node, task.cell, task.splitLongitude);
        }
    }
    std::reverse(cells.begin(), cells.end());
    return cells;
}
