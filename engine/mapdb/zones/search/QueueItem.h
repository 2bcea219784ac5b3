#pragma once
// One node waiting in a level's priority queue.
#include <cstdint>

#include "engine/mapdb/network/GraphAddress.h"

// Magnitude is the cost; a negative sign marks a path over an avoided road class.
using SearchCost = float;

struct QueueItem {
    NodeRef node;
    uint32_t nodeId = 0;
    SearchCost cost = 0.0f;
    // 1-based position in the heap; 0 when the item is not in it.
    uint32_t heapIndex = 0;
    uint32_t stamp = 0;
};
