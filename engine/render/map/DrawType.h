#pragma once
// How a frame relates to the one before it: decides which placed labels survive.
#include <cstdint>

enum DrawType : int32_t {
    eDT_First = 0,
    eDT_Same = 1,
    eDT_Scroll = 2,
    eDT_Pan = 3,
    eDT_Zoomin = 4,
    eDT_Zoomout = 5,
    eDT_Rotation = 6,
    eDT_ClipChanged = 7,
    eDT_Complex = 8,
    eDT_Complexzoom = 9,
    eDT_Broken = 10,
};

struct MapDrawResources;
struct ScreenRect;
class IProjection;

// The kind of the new frame (view rectangle in pixels, projection) against the previous
// one that `previous` describes; a move may set its scrollOffset.
DrawType DecideDrawType(MapDrawResources& previous, const ScreenRect& viewRect, const IProjection& projection);
