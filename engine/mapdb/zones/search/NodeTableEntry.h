#pragma once
// A node's entry in the node table of one level: 8 bytes. The flags byte holds the settled
// marks of both sides, the origin mark and the index, at this node, of the link over which
// the node was reached; the word holds the open node's item (an index the search state
// gives out) or, once the node is settled, its cost.
#include <bit>
#include <cstdint>

struct NodeTableEntry {
    static constexpr uint8_t kStartSettled = 0x01;
    static constexpr uint8_t kDestinationSettled = 0x02;
    static constexpr uint8_t kOrigin = 0x04;
    static constexpr uint8_t kFlagBits = 0x07;
    static constexpr int kNoPredecessor = 31;
    static constexpr uint8_t kFresh = kNoPredecessor << 3;  // 248
    static constexpr uint32_t kNoLabel = 0xFFFFFFFFu;

    uint8_t flags = kFresh;
    uint32_t word = kNoLabel;

    int Predecessor() const { return flags >> 3; }
    void SetPredecessor(int index) {
        flags = static_cast<uint8_t>((flags & kFlagBits) | ((index & 0x1F) << 3));
    }
    bool HasPredecessor() const { return Predecessor() != kNoPredecessor; }
    bool IsOrigin() const { return flags & kOrigin; }
    // The start side searches forward, the destination side backward.
    bool IsSettled(bool startSide) const { return flags & (startSide ? kStartSettled : kDestinationSettled); }
    void MarkSettled(bool startSide) { flags |= startSide ? kStartSettled : kDestinationSettled; }

    uint32_t LabelIndex() const { return word; }
    void SetLabelIndex(uint32_t index) { word = index; }
    float Cost() const { return std::bit_cast<float>(word); }
    void SetCost(float cost) { word = std::bit_cast<uint32_t>(cost); }

    // The one entry handed out for an index beyond a table or past its page budget; the
    // search ends when it sees it.
    static NodeTableEntry* Exhausted();
    static bool IsExhausted(const NodeTableEntry* entry) { return entry == nullptr || entry == Exhausted(); }
};

static_assert(sizeof(NodeTableEntry) == 8);
