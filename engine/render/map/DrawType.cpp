/*
 * Names the kind of change between the view held in MapDrawResources and the current projection.
 * The tests run from the most general change to the narrowest, and each relies on the earlier ones
 * having ruled their cases out. The stored view is only read; scrollOffset alone is written, when
 * corners are tracked.
 */
#include "engine/render/map/DrawType.h"

#include <cstdlib>

#include "engine/render/map/MapDrawResources.h"
#include "engine/render/view/IProjection.h"
#include "engine/render/view/ScreenRounding.h"

namespace {

// Corner moves below this many millionths of a degree, and centre shifts below 3 pixels,
// count as none.
constexpr int32_t kCornerTolerance = 10;
constexpr int32_t kScrollTolerance = 300;

// The difference is taken in 64 bits, as two 32-bit values can lie further apart than 32 bits
// hold. With a tolerance of 10, 9 becomes 0 and 10 stays.
int32_t Tolerated(int64_t v, int32_t tolerance) { return std::llabs(v) < tolerance ? 0 : ClampToInt32(v); }

DrawType DecideMove(MapDrawResources& r, const ScreenRect& v, const IProjection& p, float s) {
    if (r.trackCorners) {
        const ScreenPoint corners[] = {{v.left, v.top}, {v.right, v.top}, {v.right, v.bottom}, {v.left, v.bottom}};
        GeoPointMicro delta[4];
        for (size_t i = 0; i < 4; ++i) {
            const GeoPointMicro now = p.ScreenToGeo(
                ScreenPoint{SaturatingMultiply(corners[i].x, 100), SaturatingMultiply(corners[i].y, 100)});
            delta[i] = GeoPointMicro{Tolerated(int64_t{now.x} - r.cornerPositions[i].x, kCornerTolerance),
                                     Tolerated(int64_t{now.y} - r.cornerPositions[i].y, kCornerTolerance)};
        }
        // Where the old centre now lies on the screen; its distance from the middle of the view,
        // in hundredths, is the scroll.
        const ScreenPoint old = p.GeoToScreen(r.center);
        const int64_t cx = (int64_t{v.left} + v.right) / 2 * 100, cy = (int64_t{v.top} + v.bottom) / 2 * 100;
        r.scrollOffset = ScreenPoint{Tolerated(cx - old.x, kScrollTolerance), Tolerated(cy - old.y, kScrollTolerance)};
        const bool alike = delta[0] == delta[1] && delta[0] == delta[2] && delta[0] == delta[3];
        // All corners must have moved alike and along one axis at most; a diagonal move is a pan.
        if (alike && (r.scrollOffset.x == 0 || r.scrollOffset.y == 0)) return eDT_Scroll;
    }
    return s == r.scale ? eDT_Pan : eDT_Complexzoom;
}

}  // namespace

DrawType DecideDrawType(MapDrawResources& r, const ScreenRect& v, const IProjection& p) {
    if (r.viewRect.left == 0 && r.viewRect.top == 0 && r.viewRect.right == 0 && r.viewRect.bottom == 0)
        return eDT_First;
    const auto s = static_cast<float>(p.GetScale());
    // A new rectangle at a new scale is not settled here and goes on to the tests below.
    if (!(v == r.viewRect) && s == r.scale) return eDT_ClipChanged;
    if (p.GetTilt() != r.tilt) return eDT_Complex;
    const auto rotation = static_cast<float>(p.GetRotation());
    if (rotation != r.rotation && s != r.scale) return eDT_Complex;
    const GeoPointMicro centre = p.GetCenter();
    if (centre == r.center) {
        if (rotation == r.rotation) return s < r.scale ? eDT_Zoomin : s > r.scale ? eDT_Zoomout : eDT_Same;
        return p.GetTilt() == 0 ? eDT_Rotation : eDT_Complex;
    }
    if (rotation != r.rotation || p.GetTilt() != 0) return eDT_Complex;
    // Only the centre, and perhaps the scale, differs by now, and the view is flat.
    return DecideMove(r, v, p, s);
}
