#pragma once
// Counting and the first result of a prepared search on the facade, for the selection
// commands that look at a request's results before it runs.
#include "app/formatters/search/SearchComponent.h"
#include "engine/routing/nearby/Forward.h"

// -1 without a facade or search.
int CountPrepared(const SearchComponentRef& component, const SearchBasePtr& search);
// Null without a facade or search, or when it finds nothing.
GeoResultPtr FirstPreparedResult(const SearchComponentRef& component, const SearchBasePtr& search);
