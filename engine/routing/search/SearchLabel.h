#pragma once
// The record of one open node: where it is, its cost and its place in the level's heap.
#include <cstdint>

#include "engine/mapdb/network/GraphAddress.h"

class LabelPool;

struct SearchLabel {
    NodeRef key;
    uint32_t nodeIndex = 0;
    float cost = 0.0f;
    uint32_t heapPosition = 0;  // 1-based; 0 while not in a heap
    int32_t holds = 0;          // references taken by pops; the last release frees the label
    // Links back to the origin of the level; kept by the depth registry.
    int32_t depth = 0;
    uint32_t poolIndex = 0;
    LabelPool* pool = nullptr;
};
