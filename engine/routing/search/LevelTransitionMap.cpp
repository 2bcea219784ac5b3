/*
 * Searches the pairs in the order added, so the first of a repeated key wins; paired is left
 * unchanged when none matches.
 */
#include "engine/routing/search/LevelTransitionMap.h"

bool LevelTransitionMap::Find(const NodeRef& key, NodeRef& paired) const {
    for (const Pair& pair : pairs_) {
        if (pair.from == key) {
            paired = pair.to;
            return true;
        }
    }
    return false;
}
