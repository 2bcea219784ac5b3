#pragma once
// The drawing operations the POI warner's demo overlay uses of the map's drawing context.
#include <cstdint>

#include "foundation/geo/GeoPoint.h"

class IPoiOverlayTarget {
public:
    virtual ~IPoiOverlayTarget() = default;
    virtual void SetColour(uint32_t colour) = 0;
    virtual void SetSecondSetting(int32_t value) = 0;
    virtual void DrawMarker(GeoPoint at, int32_t size, int32_t style) = 0;
};
