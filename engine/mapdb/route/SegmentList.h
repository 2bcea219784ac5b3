#pragma once
// Street segments whose links the routing network marks or unmarks in every level.
#include <cstdint>
#include <vector>

#include "engine/mapdb/network/GraphAddress.h"

struct SegmentEntry {
    static constexpr int32_t kNoNode = -1;
    static constexpr int32_t kNothingToDo = -2;

    int32_t segmentId = 0;
    float x = 0.0f;
    float y = 0.0f;
    // Per level 0-2: kNoNode, kNothingToDo, or a node address with its halves exchanged.
    int32_t levelNodes[3] = {kNoNode, kNoNode, kNoNode};

    static int32_t PackAddress(GraphAddress a) { return static_cast<int32_t>((uint32_t{a.offset} << 16) | a.page); }
    static GraphAddress UnpackAddress(int32_t v) {
        const auto u = static_cast<uint32_t>(v);
        return GraphAddress{static_cast<uint16_t>(u & 0xFFFF), static_cast<uint16_t>(u >> 16)};
    }
};

struct SegmentList {
    std::vector<SegmentEntry> entries;
    // Caller-owned mark value: low 7 bits of its first byte are the passability (0 closed).
    const uint8_t* value = nullptr;
    int directionType = 0;
};
