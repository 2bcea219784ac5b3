#pragma once
// One speed step of the map view's automatic zoom, as the settings give it: the resolution
// to interpolate with, the one to jump to, and the drawing surface's view parameters.
#include <cstdint>

#include "engine/render/engine/AutoZoomTable.h"

struct ZoomStep {
    int16_t speed = 0;
    double smoothResolution = 0.0;
    double stepResolution = 0.0;
    // The drawing surface's three values, carried unchanged: first, second, third.
    PerspectiveParams viewParameters;
    // Not in the step text; every parsed step carries these.
    double reservedScale = 1.0;
    double reservedBlend = 0.5;
};
