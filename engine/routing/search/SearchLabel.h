#pragma once
// The record of one open node: the queue item of the search steps, owned by a label pool.
#include "engine/mapdb/zones/search/QueueItem.h"

using SearchLabel = QueueItem;
