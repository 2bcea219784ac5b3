#pragma once
// A node's entry in the node table of one level and direction.
#include <cstdint>

#include "engine/mapdb/zones/search/QueueItem.h"

struct NodeTableEntry {
    static constexpr uint8_t kForwardSettled = 0x01;
    static constexpr uint8_t kBackwardSettled = 0x02;
    static constexpr uint8_t kDestination = 0x04;
    static constexpr uint8_t kSideBits = 0x07;
    static constexpr int kNoZoneLevel = 31;

    // Bits 3-7 hold the zone level; a new entry has none.
    uint8_t flags = kNoZoneLevel << 3;
    SearchCost cost = 0.0f;
    QueueItem* item = nullptr;

    int ZoneLevel() const { return flags >> 3; }
    void SetZoneLevel(int level) {
        flags = static_cast<uint8_t>((flags & kSideBits) | ((level & 0x1F) << 3));
    }
    bool IsSettled(bool forward) const { return flags & (forward ? kForwardSettled : kBackwardSettled); }
    bool IsDestination() const { return flags & kDestination; }
};
