#pragma once
// One open node waiting in a level's priority queue.
#include <cstdint>

#include "engine/mapdb/network/GraphAddress.h"

// Magnitude is the cost; a negative sign marks a path over an avoided road class.
using SearchCost = float;

struct QueueItem {
    NodeRef key;
    uint32_t nodeIndex = 0;
    SearchCost cost = 0.0f;
    uint32_t heapPosition = 0;  // 1-based; 0 while not in a heap
    int32_t holds = 0;          // references taken by pops; the last release frees the item
    // Links back to the origin of the level.
    int32_t depth = 0;
    uint32_t poolIndex = 0;
    void* pool = nullptr;  // the owner that frees it
};
