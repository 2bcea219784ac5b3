#pragma once
// What the destination dialogs' requests search below: the search manager's selected
// result and the controller's current country context, as result handles.
#include "engine/routing/nearby/Forward.h"
#include "foundation/pointers/IntfPtr.h"

class ISearchResult;

// Null when nothing is selected.
GeoResultPtr SelectedGeoResult();
// The result behind a handle made from a result handle; null for any other.
GeoResultPtr GeoResultOf(const quor::IntfPtr<ISearchResult>& handle);
// Null without a controller or a context.
GeoResultPtr CurrentCountryContext();
