#pragma once
// The interface-only handle on a result, for callers that may only read it.
#include "engine/routing/nearby/Forward.h"
#include "foundation/pointers/IntfPtr.h"

// A holder that keeps one further reference on the result; null for a null result or when
// memory is short.
void MakeSearchResultIntfPtr(quor::IntfPtr<ISearchResult>& out, const GeoResultPtr& result);
// The result behind a holder that MakeSearchResultIntfPtr made, sharing its count; null for
// an empty holder or one made another way.
GeoResultPtr GetGeoResult(const quor::IntfPtr<ISearchResult>& holder);
