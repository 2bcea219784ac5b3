#pragma once
// GDI objects by key with least-recently-used eviction. The cache holds one reference to
// each object; an object a caller still holds is never evicted, so the count may stay above
// the capacity. Creation that fails (out of GDI memory) is retried after evicting what
// nobody holds, with a one-second pause after every 101 failures in a row; after three
// such rounds the lookup gives up with an empty reference, which callers skip, instead of
// stalling the drawing thread for ever. Instantiated for font keys and colours.
#include <cstdint>
#include <functional>
#include <list>
#include <map>

#include "engine/render/canvas/GdiObjectRef.h"

// Failures in a row before the pause, and rounds of them before a lookup gives up.
constexpr int kCacheFailuresPerRound = 101;
constexpr int kCacheRounds = 3;
constexpr uint32_t kCacheRetryPauseMs = 1000;

template <class Key>
class KeyedObjectCache {
public:
    // Makes the object of a key, or null; sets `hopeless` when no retry can help.
    using Creator = std::function<platform::gdi::HGDIOBJ(const Key& key, bool& hopeless)>;

    KeyedObjectCache(uint32_t capacity, Creator creator);
    KeyedObjectCache(const KeyedObjectCache&) = delete;
    KeyedObjectCache& operator=(const KeyedObjectCache&) = delete;

    // The object of the key, made on a miss; the caller gets its own reference (empty when
    // the object could not be made).
    GdiObjectRef Lookup(const Key& key);
    // Evicts least recently used objects nobody else holds while the count exceeds the
    // capacity; whether it is now within.
    bool Trim();
    // Evicts every object nobody else holds; whether the cache is empty now.
    bool EvictUnused();
    uint32_t Count() const { return static_cast<uint32_t>(index_.size()); }
    uint32_t Capacity() const { return capacity_; }

private:
    struct Node {
        Key key;
        GdiObjectRef object;
    };
    using Recency = std::list<Node>;

    GdiObjectRef Make(const Key& key);
    static bool Equal(const Key& a, const Key& b) { return !(a < b) && !(b < a); }

    uint32_t capacity_;
    Creator creator_;
    Recency recency_;  // least recently used first
    std::map<Key, typename Recency::iterator> index_;
};
