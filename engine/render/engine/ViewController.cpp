/*
 * Turns draw requests into changes of the engine's rotation, scale, perspective and centre. A
 * controller works out the value it wants, compares it with what the engine has now and leaves the
 * engine alone when the difference is too small to matter. The position watch differs: it only
 * reads the engine and remembers the last request. The controllers share no state but the
 * engine's, and the follow controller measures with the projection the engine gives it at the time
 * of the call.
 */
#include "engine/render/engine/ViewController.h"

#include <cmath>
#include <new>

#include "engine/render/control/MapViewSettings.h"
#include "engine/render/engine/AutoZoomTable.h"
#include "engine/render/engine/DrawRequest.h"
#include "engine/render/engine/MapDrawingEngine.h"
#include "engine/render/view/IProjection.h"
#include "engine/render/view/ScreenRounding.h"
#include "foundation/errors/DebugTrace.h"

namespace {

// A heading-up turn smaller than this is not worth a frame.
constexpr double kRotationTolerance = 0.5;
// Flat zoom changes below this share of the scale are ignored (single-precision factor).
constexpr double kFlatZoomTolerance = static_cast<double>(0.05f);
constexpr double kPerspectiveZoomTolerance = static_cast<double>(0.0001f);
// The position watch still reacts this far outside the screen.
constexpr int32_t kWatchMargin = 50;

ScreenPoint RoundedToPixels(ScreenPoint hundredths) {
    return ScreenPoint{RoundHundredths(hundredths.x), RoundHundredths(hundredths.y)};
}

}  // namespace

bool NorthUpController::Apply(const DrawRequest&) {
    // Compared exactly, so even a tiny leftover rotation is put back to 0.
    if (engine_.GetRotation() == 0.0) return false;
    engine_.SetRotation(0.0);
    return true;
}

bool HeadingUpController::Apply(const DrawRequest& request) {
    // At minimumSpeed_ or slower the rotation stays as it is, so a standing vehicle does not turn
    // the map.
    if (request.Speed() <= minimumSpeed_) return false;
    // The map turns against the vehicle: heading 90 gives a rotation of 270.
    const double target = 360.0 - static_cast<double>(request.Heading());
    if (std::fabs(target - engine_.GetRotation()) <= kRotationTolerance) return false;
    engine_.SetRotation(target);
    return true;
}

bool FlatAutoZoomController::Apply(const DrawRequest& request) {
    const AutoZoomTable& table = engine_.GetAutoZoomTable();
    if (table.empty()) return false;
    const AutoZoomEntry& fastest = table.front();
    const AutoZoomEntry& slowest = table.back();
    const double speed = static_cast<double>(request.Speed());
    const double top = static_cast<double>(fastest.speed);
    // The scale grows with the square of the speed between the two ends of the table. With flat
    // scales 2 and 10 and a top speed of 100, speed 50 gives 2 + 8 * 2500 / 10000 = 4. Above the
    // top speed the clamp below holds the fastest band's scale.
    double scale = slowest.flatScale + (fastest.flatScale - slowest.flatScale) * speed * speed / (top * top);
    // Comparisons with NaN are false, so a 0 by 0 result passes both clamps unchanged and must be
    // tested for further down.
    if (scale < slowest.flatScale) scale = slowest.flatScale;
    if (scale > fastest.flatScale) scale = fastest.flatScale;
    const double current = engine_.GetScale();
    // A table whose fastest band is 0 km/h divides 0 by 0: no zoom to take from it.
    if (std::isnan(scale) || std::fabs(scale - current) <= kFlatZoomTolerance * scale) return false;
    DebugTrace(L"SET RESOLUTION %.6lf -> %.6lf\n", current, scale);
    engine_.SetScale(scale);
    return true;
}

bool PerspectiveAutoZoomController::Apply(const DrawRequest& request) {
    // Takes the first band that is not faster than the vehicle, so the table must run from fast to
    // slow: with bands 100, 50 and 0, speed 60 picks 50. When no band fits, the view stays as it
    // is.
    for (const AutoZoomEntry& entry : engine_.GetAutoZoomTable()) {
        if (entry.speed > request.Speed()) continue;
        bool changed = false;
        if (!(engine_.GetPerspectiveParams() == entry.params)) {
            engine_.SetPerspectiveParams(entry.params);
            changed = true;
        }
        if (std::fabs(engine_.GetScale() - entry.perspectiveScale) > kPerspectiveZoomTolerance) {
            engine_.SetScale(entry.perspectiveScale);
            return true;
        }
        return changed;
    }
    return false;
}

bool FollowController::Apply(const DrawRequest& request) {
    std::unique_ptr<IProjection> projection = engine_.GetProjection();
    if (!projection) return false;
    std::shared_ptr<const MapViewSettings> settings = engine_.GetViewSettings();
    const float offsetX = tilted_ ? settings->markerOffset3DX : settings->markerOffset2DX;
    const float offsetY = tilted_ ? settings->markerOffset3DY : settings->markerOffset2DY;
    const GeoPointMicro position = GeoPointMicro::FromGeoPoint(request.Position());
    const GeoPointMicro center = projection->GetCenter();
    int32_t width = 0, height = 0;
    projection->GetScreenSize(width, height);
    // Cut to a whole pixel first, then given in hundredths: width 801 and offset 0.5 make 400.5,
    // so 40000.
    const ScreenPoint marker{static_cast<int32_t>(static_cast<float>(width) * offsetX) * 100,
                             static_cast<int32_t>(static_cast<float>(height) * offsetY) * 100};
    const GeoPointMicro atMarker = projection->ScreenToGeo(marker);
    // Shifts the centre by its distance from the point now under the marker. With the centre at
    // 1000, 900 under the marker and the vehicle at 5000, the new centre is 5100.
    const GeoPointMicro next{SaturatingAdd(position.x, center.x - atMarker.x),
                             SaturatingAdd(position.y, center.y - atMarker.y)};
    // Not worth a frame unless the view moves by a pixel.
    if (RoundedToPixels(projection->GeoToScreen(center)) == RoundedToPixels(projection->GeoToScreen(next))) {
        return false;
    }
    engine_.SetCenter(next.ToGeoPoint());
    return true;
}

bool PositionWatchController::Apply(const DrawRequest& request) {
    const int32_t width = engine_.GetWidth();
    const int32_t height = engine_.GetHeight();
    const ScreenPoint at = engine_.GeoToScreen(request.Position());
    bool due = false;
    // On a screen 800 wide, x may run from -50 to 849.
    if (at.x >= -kWatchMargin && at.x < width + kWatchMargin && at.y >= -kWatchMargin &&
        at.y < height + kWatchMargin) {
        // Both positions are projected with the present view, so a moved or zoomed map alone does
        // not make a redraw due. The starting heading of -1 makes the first request with a heading
        // of 0 or more due if it lies within the margin.
        due = request.Heading() != lastHeading_ || !(at == engine_.GeoToScreen(lastPosition_));
    }
    // Remembered off screen too: the next comparison is with the latest request, not with the last
    // one that was due.
    lastPosition_ = request.Position();
    lastHeading_ = request.Heading();
    return due;
}

// The result is also empty when memory is short, so callers have to test it.
ViewControllerPtr MakeViewController(MapDrawingEngine& engine, int kind, bool tilted) {
    ViewController* made = nullptr;
    switch (kind) {
    case 0:
        made = new (std::nothrow) NorthUpController(engine);
        break;
    case 1:
        made = new (std::nothrow) HeadingUpController(engine);
        break;
    case 2:
        // The cast gives both branches of the conditional one common pointer type.
        made = tilted ? static_cast<ViewController*>(new (std::nothrow) PerspectiveAutoZoomController(engine))
                      : new (std::nothrow) FlatAutoZoomController(engine);
        break;
    case 3:
        made = tilted ? static_cast<ViewController*>(new (std::nothrow) PerspectiveFollowController(engine))
                      : new (std::nothrow) FlatFollowController(engine);
        break;
    case 4:
        made = new (std::nothrow) PositionWatchController(engine);
        break;
    default:
        break;
    }
    return made != nullptr ? ViewControllerPtr(made) : ViewControllerPtr();
}
