#pragma once
// The four event lists of the address search facade. Notifications run on the notifying
// thread (the caller's for a synchronous search, the worker's otherwise); the lists guard
// only their own bookkeeping, so a listener may register, remove itself or call back into
// the facade while it is called.
#include "engine/routing/events/EventSource.h"
#include "engine/routing/nearby/SearchBase.h"
#include "search/facade/SearchResultEvent.h"

struct AddressSearchEvents {
    EventSource<> startedListeners;
    EventSource<const SearchResultEvent&> resultListeners;
    EventSource<> finishedListeners;
    // A search's query status, or eight zeros.
    EventSource<const SearchBase::MatchInfo*> queryStatusListeners;
};
