#pragma once
// A clip rectangle in view coordinates (hundredths of a pixel), edges inclusive.
#include "foundation/geo/ScreenRect.h"

using ClipRect = ScreenRect;
