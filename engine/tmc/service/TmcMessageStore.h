#pragma once
// The messages the service holds, by key: a repeated message refreshes its lifetime, a
// changed one replaces it under a new id, a cancelling one removes it, and every message
// ends when its lifetime runs out. Not locked: the service guards it.
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/tmc/TmcMessage.h"
#include "engine/tmc/service/TmcMessageKey.h"

struct TmcDecodedMessage;

struct TmcStoreChange {
    enum class Kind { Added, Changed, Removed };
    Kind kind = Kind::Added;
    TmcMessagePtr previous;  // changed and removed
    TmcMessagePtr current;   // added and changed
};

enum class TmcStoreResult { Added, Changed, Refreshed, Removed, Ignored, Full };

class TmcMessageStore {
public:
    // nowMs: the platform clock's monotonic milliseconds.
    TmcStoreResult Apply(const TmcDecodedMessage& message, uint64_t nowMs, std::vector<TmcStoreChange>& changes);
    // Removes every message whose lifetime ended by nowMs.
    void Expire(uint64_t nowMs, std::vector<TmcStoreChange>& changes);
    // Removes every message (ids keep counting).
    void Clear(std::vector<TmcStoreChange>& changes);

    TmcMessagePtr Find(int32_t id) const;
    std::vector<TmcMessagePtr> Snapshot() const;
    size_t Size() const { return entries_.size(); }

    static uint64_t LifetimeMs(uint8_t persistence);

private:
    struct Entry {
        TmcMessagePtr message;
        uint64_t expiresAt = 0;
    };
    // Null when memory is short.
    TmcMessagePtr MakeMessage(const TmcDecodedMessage& message);

    std::map<TmcMessageKey, Entry> entries_;
    std::map<int32_t, TmcMessageKey> keysById_;
    int32_t lastId_ = 0;
};
