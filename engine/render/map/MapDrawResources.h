#pragma once
// Frame state and drawing helpers of one map display: written and read by the map layer
// and the drawing context on the drawing thread.
#include <cstdint>
#include <memory>

#include "engine/render/style/LabelPlacer.h"
#include "engine/render/style/PolylineAccumulator.h"
#include "foundation/geo/GeoPointMicro.h"
#include "foundation/geo/ScreenRect.h"
#include "foundation/gfx/Forward.h"
#include "platform/gdi/GdiTypes.h"

class IProjection;

struct MapDrawResources {
    MapDrawResources();
    ~MapDrawResources();
    MapDrawResources(const MapDrawResources&) = delete;
    MapDrawResources& operator=(const MapDrawResources&) = delete;

    int32_t drawType = 0;
    float scale = 0.0f;
    float rotation = 0.0f;  // degrees
    int32_t tilt = 0;
    GeoPointMicro center;
    ScreenRect viewRect;
    GeoPointMicro cornerPositions[4];  // top-left, top-right, bottom-right, bottom-left
    std::shared_ptr<IProjection> previousProjection;
    ScreenPoint compassOffset;
    ScreenPoint compassAnchor;
    ScreenPoint scrollOffset;  // hundredths of a pixel
    // The view's clip region, kept from frame to frame while the view keeps its rectangle;
    // owned here, whichever layer made it.
    platform::gdi::HRGN clipRegion = nullptr;
    ScreenRect clipRegionRect;
    LabelPlacer labelSet;
    PolylineAccumulator polylineAccumulator;
    uint32_t backgroundColour = 0x00FFFFFF;
    // The frame's finished off-screen bitmap, which the drawing engine hands out.
    IBitmapContextFPtr currentBitmap;
    bool trackCorners = true;
};
