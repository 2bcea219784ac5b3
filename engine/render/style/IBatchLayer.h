#pragma once
// What line batching needs of the map layer: its projection, and its style sheet's arrow
// switch and batch drawing.
#include <cstdint>
#include <vector>

#include "foundation/geo/ScreenRect.h"

class IProjection;

class IBatchLayer {
public:
    virtual ~IBatchLayer() = default;
    virtual const IProjection* GetProjection() const = 0;
    virtual bool AreArrowsEnabled() const = 0;
    // Draws one polyline (hundredths of a pixel) of a line class in a pass.
    virtual void DrawBatch(uint16_t lineClass, uint32_t pass, uint16_t kind, const std::vector<ScreenPoint>& points) = 0;
};
