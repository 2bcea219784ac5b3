#pragma once
// One-way arrows along a line batch: one arrow each time the summed squared lengths of the
// segments since the last arrow reach 6,000,000 (hundredths of a pixel squared), on the
// segment that reached it; 20 pixels long with a 4-pixel shaft, the tip at its midpoint.
#include <array>
#include <cstddef>
#include <vector>

#include "foundation/geo/ScreenRect.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/kit/KitVertexBuffer.h"

// The indexes i whose segment (i - 1, i) gets an arrow.
std::vector<size_t> ArrowSegments(const std::vector<ScreenPoint>& points);

// The seven corners (16.16 pixels) of the arrow on the segment between two pixel points,
// pointing from `from` to `to`, or the other way when not `forward`.
std::array<kit::KitVertex, 7> ArrowShape(platform::gdi::Point from, platform::gdi::Point to, bool forward);
