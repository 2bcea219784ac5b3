#include "engine/routing/search/LevelTransitionMap.h"

void LevelTransitionMap::AddPair(const NodeRef& from, const NodeRef& to) { pairs_.emplace(from, to); }

bool LevelTransitionMap::Find(const NodeRef& key, NodeRef& paired) const {
    const auto it = pairs_.find(key);
    if (it == pairs_.end()) return false;
    paired = it->second;
    return true;
}
