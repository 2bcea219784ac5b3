/*
 * Holds the current messages in two maps: entries_ from key to message and expiry time, and
 * keysById_ from message id to key. Each change to one must be matched in the other, or Find and
 * Snapshot miss messages. Apply, Expire and Clear append what they did to the caller's list and
 * notify nobody. There is no locking here, so the caller must serialise access.
 */
#include "engine/tmc/service/TmcMessageStore.h"

#include <new>

#include "engine/tmc/TmcConstants.h"
#include "engine/tmc/service/TmcMessageBuilder.h"

namespace {

constexpr uint64_t kMsPerMinute = 60000;

}  // namespace

// The mask keeps the index within 0 to 7. An entry of 15 minutes gives 900000 ms, multiplied in 64
// bits.
uint64_t TmcMessageStore::LifetimeMs(uint8_t persistence) {
    return static_cast<uint64_t>(tmc::kPersistenceMinutes[persistence & 7u]) * kMsPerMinute;
}

// The id is used up only if the allocation succeeds; otherwise the next message gets it.
TmcMessagePtr TmcMessageStore::MakeMessage(const TmcDecodedMessage& message) {
    TmcMessagePtr made(new (std::nothrow) TmcMessage(lastId_ + 1, message.content));
    if (made) ++lastId_;
    return made;
}

// Handles a cancel first, then a known key, then a new one. Full means either that the limit is
// reached or that memory ran out.
TmcStoreResult TmcMessageStore::Apply(const TmcDecodedMessage& message, uint64_t nowMs,
                                      std::vector<TmcStoreChange>& changes) {
    const auto it = entries_.find(message.key);
    if (message.cancel) {
        if (it == entries_.end()) return TmcStoreResult::Ignored;
        // Recorded before the erasures, which need the entry for its id and then destroy it.
        changes.push_back({TmcStoreChange::Kind::Removed, it->second.message, TmcMessagePtr()});
        keysById_.erase(it->second.message->GetId());
        entries_.erase(it);
        return TmcStoreResult::Removed;
    }
    const uint64_t expiresAt = nowMs + LifetimeMs(message.persistence);
    if (it != entries_.end()) {
        Entry& entry = it->second;
        // The same content again only extends the life: the message keeps its id and no change is
        // recorded, so listeners hear nothing.
        if (entry.message->Content() == message.content) {
            entry.expiresAt = expiresAt;
            return TmcStoreResult::Refreshed;
        }
        // The replacement gets a new id. If it cannot be made, the old message stays with its old
        // expiry time.
        TmcMessagePtr replacement = MakeMessage(message);
        if (!replacement) return TmcStoreResult::Full;
        changes.push_back({TmcStoreChange::Kind::Changed, entry.message, replacement});
        keysById_.erase(entry.message->GetId());
        keysById_.emplace(replacement->GetId(), message.key);
        entry = Entry{replacement, expiresAt};
        return TmcStoreResult::Changed;
    }
    // The limit applies to new keys only; a full store still refreshes, replaces and cancels.
    if (entries_.size() >= tmc::kMaxMessages) return TmcStoreResult::Full;
    TmcMessagePtr added = MakeMessage(message);
    if (!added) return TmcStoreResult::Full;
    changes.push_back({TmcStoreChange::Kind::Added, TmcMessagePtr(), added});
    keysById_.emplace(added->GetId(), message.key);
    entries_.emplace(message.key, Entry{added, expiresAt});
    return TmcStoreResult::Added;
}

void TmcMessageStore::Expire(uint64_t nowMs, std::vector<TmcStoreChange>& changes) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // A message is gone at its expiry time, not after it: one expiring at 60000 stays at 59999
        // and is removed at 60000.
        if (it->second.expiresAt > nowMs) {
            ++it;
            continue;
        }
        changes.push_back({TmcStoreChange::Kind::Removed, it->second.message, TmcMessagePtr()});
        keysById_.erase(it->second.message->GetId());
        it = entries_.erase(it);
    }
}

// lastId_ is not reset, so messages added later do not take the ids of cleared ones.
void TmcMessageStore::Clear(std::vector<TmcStoreChange>& changes) {
    for (auto& [key, entry] : entries_) changes.push_back({TmcStoreChange::Kind::Removed, entry.message, TmcMessagePtr()});
    entries_.clear();
    keysById_.clear();
}

// The id of a replaced message finds nothing, since Apply dropped it in favour of the new one.
TmcMessagePtr TmcMessageStore::Find(int32_t id) const {
    const auto byId = keysById_.find(id);
    if (byId == keysById_.end()) return TmcMessagePtr();
    const auto it = entries_.find(byId->second);
    return it == entries_.end() ? TmcMessagePtr() : it->second.message;
}

std::vector<TmcMessagePtr> TmcMessageStore::Snapshot() const {
    std::vector<TmcMessagePtr> all;
    all.reserve(entries_.size());
    // Goes through the ids, so the result follows the order of keysById_ and not that of the keys.
    for (const auto& [id, key] : keysById_) {
        const auto it = entries_.find(key);
        if (it != entries_.end()) all.push_back(it->second.message);
    }
    return all;
}
