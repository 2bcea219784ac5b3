#pragma once
// One node's entry in a level's label table: the node table entry that the search steps
// work on. The word holds the open node's label as a label pool index, or its settled cost.
#include "engine/mapdb/zones/search/NodeTableEntry.h"

using LabelEntry = NodeTableEntry;
