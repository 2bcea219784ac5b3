#pragma once
// The country or federal-state code of a result's chain, as the address queries want it.
#include <cstdint>

#include "engine/routing/nearby/Forward.h"

// Mode 0: the country ancestor's code (0 when it has none), true when there is a country,
// else 0 and false. Mode 2: the federal-state ancestor's code as a 16-bit value (0xFFFF when
// it has none, 0 without such an ancestor), true when that value is not 0. Any other mode,
// a null result or a null out: false, out untouched.
[[nodiscard]] bool GetAncestorCode(GeoResultPtr result, int mode, uint32_t* out);
