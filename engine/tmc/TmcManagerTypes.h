#pragma once
// What the traffic manager hands out besides its messages: the status pair, the change
// notices of its messages list and the iterators over its entries.
#include <cstdint>
#include <vector>

#include "engine/tmc/ITMCMessage.h"
#include "foundation/pointers/RefCntPtr.h"

using TmcMessageRef = quor::RefCntPtr<ITMCMessage>;

// state: 0 no usable receiver (or the replay failed), 1 connected, 2 receiving, 3 replaying.
struct TmcStatus {
    int32_t state = 0;
    int32_t count = 0;
    bool operator==(const TmcStatus&) const = default;
};

// A route message the driver is told about: 0 newly on the route, 1 changed while avoided,
// 2 no longer on the route.
struct TmcEntryChange {
    static constexpr int kAnnounced = 0;
    static constexpr int kChanged = 1;
    static constexpr int kDropped = 2;
    TmcMessageRef message;
    int kind = kAnnounced;
};
using TmcMessageChangeList = std::vector<TmcEntryChange>;

// Over a snapshot of entries: taken once, never changed by later messages.
class TmcEntryIterator {
public:
    virtual ~TmcEntryIterator() = default;
    virtual void Next() = 0;
    // Null past the end.
    virtual TmcMessageRef Current() const = 0;
    virtual bool IsValid() const = 0;
    // 1-based; 0 past the end.
    virtual int GetPosition() const = 0;
    virtual int GetCount() const = 0;
};
using TmcEntryIteratorPtr = quor::RefCntPtr<TmcEntryIterator>;
