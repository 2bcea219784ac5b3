#pragma once
// For every level change of a search: which node on one level stands for which node on the
// other. The calculator adds (a, b) to one map and (b, a) to its partner.
#include <vector>

#include "engine/mapdb/network/GraphAddress.h"

class LevelTransitionMap {
public:
    // Keeps the first pair of a key.
    void AddPair(const NodeRef& from, const NodeRef& to) { pairs_.push_back({from, to}); }
    [[nodiscard]] bool Find(const NodeRef& key, NodeRef& paired) const;
    // Keeps the room for the next search.
    void Clear() { pairs_.clear(); }
    size_t Size() const { return pairs_.size(); }

private:
    // A search adds a pair for every climb and looks up a few when the route is built: kept
    // in the order added, searched from the first.
    struct Pair {
        NodeRef from;
        NodeRef to;
    };
    std::vector<Pair> pairs_;
};
