/*
 * Keeps one function-local entry whose address alone marks an exhausted lookup.
 */
#include "engine/mapdb/zones/search/NodeTableEntry.h"

NodeTableEntry* NodeTableEntry::Exhausted() {
    static NodeTableEntry entry;
    return &entry;
}
