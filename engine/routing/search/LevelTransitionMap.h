#pragma once
// For every level change of a search: which node on one level stands for which node on the
// other. The calculator adds (a, b) to one map and (b, a) to its partner.
#include <map>

#include "engine/mapdb/network/GraphAddress.h"

class LevelTransitionMap {
public:
    // Keeps the first pair of a key.
    void AddPair(const NodeRef& from, const NodeRef& to);
    [[nodiscard]] bool Find(const NodeRef& key, NodeRef& paired) const;
    void Clear() { pairs_.clear(); }
    size_t Size() const { return pairs_.size(); }

private:
    // By the two grid words, then the level, then the 32-bit word.
    struct KeyOrder {
        bool operator()(const NodeRef& a, const NodeRef& b) const {
            if (a.address != b.address) return a.address < b.address;
            if (a.level != b.level) return a.level < b.level;
            return a.word < b.word;
        }
    };
    std::map<NodeRef, NodeRef, KeyOrder> pairs_;
};
