/*
 * Finds or makes objects by key, using a list in order of last use and a map from key to list
 * position that have to change together. A miss runs Make, which evicts and retries on failure;
 * the cache is then trimmed before the new entry joins the list.
 */
#include "engine/render/canvas/KeyedObjectCache.h"

#include <utility>

#include "engine/render/canvas/FontKey.h"
#include "foundation/threads/EventWait.h"
#include "platform/debug/DebugOutput.h"
#include "platform/threads/Sync.h"

namespace {

// A pause on an event nobody sets, so that the wait follows the platform clock.
void PauseForMemory() {
    platform::Event never(false, false);
    EventHandle handle{&never};
    (void)WaitForEvent(&handle, kCacheRetryPauseMs);
}

}  // namespace

template <class Key>
KeyedObjectCache<Key>::KeyedObjectCache(uint32_t capacity, Creator creator)
    : capacity_(capacity), creator_(std::move(creator)) {}

template <class Key>
GdiObjectRef KeyedObjectCache<Key>::Lookup(const Key& key) {
    if (!recency_.empty() && Equal(recency_.back().key, key)) return recency_.back().object;
    if (const auto found = index_.find(key); found != index_.end()) {
        // Splicing relinks the node without copying it, so the iterator stored in the map stays
        // valid.
        recency_.splice(recency_.end(), recency_, found->second);
        return found->second->object;
    }
    GdiObjectRef made = Make(key);
    if (!made) return {};
    // The new entry joins the recency list only after the trim, so that it is never the
    // one evicted to make room for itself.
    Recency fresh;
    fresh.push_back(Node{key, made});
    index_.emplace(key, fresh.begin());
    // The count comes from the map and already includes the new entry: with capacity 2 and two
    // older entries it is 3, so one unheld older entry goes.
    if (Count() > capacity_) (void)Trim();
    recency_.splice(recency_.end(), fresh);
    return made;
}

template <class Key>
GdiObjectRef KeyedObjectCache<Key>::Make(const Key& key) {
    int failures = 0;
    int rounds = 0;
    for (;;) {
        bool hopeless = false;
        GdiObjectRef object(creator_(key, hopeless));
        if (object) return object;
        if (hopeless) return {};
        platform::OutputDebugString(L"NO_MEMORY_IN_CACHE");
        if (++failures == kCacheFailuresPerRound) {
            // The third round returns before pausing, so a lookup makes at most 303 attempts with
            // two pauses.
            if (++rounds == kCacheRounds) return {};
            PauseForMemory();
            failures = 0;
        }
        (void)EvictUnused();
    }
}

template <class Key>
bool KeyedObjectCache<Key>::Trim() {
    while (Count() > capacity_) {
        auto victim = recency_.begin();
        while (victim != recency_.end() && victim->object.UseCount() > 1) ++victim;
        if (victim == recency_.end()) break;
        // The map entry goes first because the key is read from the list node.
        index_.erase(victim->key);
        recency_.erase(victim);
    }
    return Count() <= capacity_;
}

template <class Key>
bool KeyedObjectCache<Key>::EvictUnused() {
    // A capacity of 0 for the moment makes Trim evict whatever has no outside reference.
    const uint32_t capacity = std::exchange(capacity_, 0);
    (void)Trim();
    capacity_ = capacity;
    return index_.empty();
}

// The template bodies live here, so another key type needs its own line.
template class KeyedObjectCache<FontKey>;
template class KeyedObjectCache<uint32_t>;
