#pragma once
// What a result listener of the address search facade receives: its own reference on the
// found result and the search's match positions for it.
#include "engine/routing/nearby/Forward.h"
#include "engine/routing/nearby/SearchBase.h"

struct SearchResultEvent {
    GeoResultPtr result;
    const SearchBase::MatchInfo* resultPosition = nullptr;
};
