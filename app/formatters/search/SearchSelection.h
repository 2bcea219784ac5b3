#pragma once
// What the destination dialogs' requests search below: the search manager's selected
// result and the controller's current country context, as result handles.
#include "engine/routing/nearby/Forward.h"

// Null when nothing is selected (or the selection's handle was not made from a result).
GeoResultPtr SelectedGeoResult();
// Null without a controller or a context.
GeoResultPtr CurrentCountryContext();
