#pragma once
// The interface-only handle on a result, for callers that may only read it.
#include "engine/routing/nearby/Forward.h"
#include "foundation/pointers/IntfPtr.h"

// A holder that keeps one further reference on the result; null for a null result or when
// memory is short.
void MakeSearchResultIntfPtr(quor::IntfPtr<ISearchResult>& out, const GeoResultPtr& result);

// The counted result behind a handle that MakeSearchResultIntfPtr made (a new reference);
// null for an empty handle or one made otherwise.
GeoResultPtr GetSearchResultOfHandle(const quor::IntfPtr<ISearchResult>& handle);
