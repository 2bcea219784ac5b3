#pragma once
// The four routines the drawing pass hands a map element to, by its type letter: lines
// (l, m, n, o), polylines (p), points (t) and areas (y). True asks the pass to draw the
// element again in its second pass.
#include <cstdint>

class IMapLayer;
class IMapShape;

bool DrawLineElement(const IMapShape& element, IMapLayer& layer, uint32_t pass, uint32_t labelClass);
bool DrawPolylineElement(const IMapShape& element, IMapLayer& layer, uint32_t pass, uint32_t labelClass);
bool DrawPointElement(const IMapShape& element, IMapLayer& layer);
bool DrawAreaElement(const IMapShape& element, IMapLayer& layer);
