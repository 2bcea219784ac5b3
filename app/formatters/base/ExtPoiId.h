#pragma once

#include <cstdint>

#include "engine/routing/nearby/Forward.h"

// The "ID" of section "ExtPoi" of the result's extra information; 0 when it is absent or
// not a plain decimal number (card data: digits only, within the ID's range).
int32_t ExtPoiIdOf(const GeoResultPtr& result);
