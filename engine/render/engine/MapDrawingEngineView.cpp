// The engine's view operations: the view lock around every change, degrees to millionths,
// the scale limits and the world bounds kept by listeners, the 3-D mode and the view's
// rebuild after a map change.
#include <utility>

#include "engine/render/engine/MapDrawingEngine.h"
#include "engine/render/engine/MapOverlays.h"
#include "engine/render/engine/ViewController.h"
#include "engine/render/view/MapView.h"
#include "engine/render/view/ScreenRounding.h"
#include "foundation/components/FunctionListenerDelegate.h"

namespace {

// Ten per cent of the screen per scroll step.
constexpr int32_t kScrollPercent = 10;
// The scale is in metres per pixel, so zooming in makes it smaller: from 10.0 one step in gives
// 2.5 and one step out gives 40.0.
constexpr double kZoomInFactor = 0.25;
constexpr double kZoomOutFactor = 4.0;

// The lower edges belong to the world and the upper edges do not, so a point with x equal to x1 is
// outside. An empty rectangle, with x0 equal to x1, contains no point.
bool InsideWorld(const GeoRectMicro& bounds, GeoPointMicro point) {
    return bounds.x0 <= point.x && point.x < bounds.x1 && bounds.y0 <= point.y && point.y < bounds.y1;
}

}  // namespace

// The callbacks hold the view they were added to instead of reading view_, so a correction goes to
// the view that reported the change. They also hold this engine's address, which is the target key
// StopListening needs to remove them.
void MapDrawingEngine::ListenTo(MapView& view) {
    MapView* source = &view;
    static_cast<void>(view.scaleListeners.Add(
        MakeListenerDelegate<double>(this, [this, source](double scale) { OnScaleChanged(*source, scale); })));
    static_cast<void>(view.centerListeners.Add(MakeListenerDelegate<GeoPointMicro>(
        this, [this, source](GeoPointMicro point) { OnCenterChanged(*source, point); })));
}

void MapDrawingEngine::StopListening(MapView& view) {
    view.scaleListeners.Remove(ListenerTargetKey<double>(this));
    view.centerListeners.Remove(ListenerTargetKey<GeoPointMicro>(this));
}

// Limits are enforced by correcting the view after the change, so every caller of the view's
// SetScale gets them. Both comparisons are strict: a scale exactly on a limit is left alone, and a
// notification caused by the correction itself ends here.
void MapDrawingEngine::OnScaleChanged(MapView& view, double scale) {
    if (scale < minScale_) {
        view.SetScale(minScale_);
    } else if (scale > maxScale_) {
        view.SetScale(maxScale_);
    }
}

// Keeps lastCenter_ at the newest centre found inside the world, which is the point a move beyond
// the edge returns to.
void MapDrawingEngine::OnCenterChanged(MapView& view, GeoPointMicro point) {
    if (InsideWorld(view.GetWorldBounds(), point)) {
        lastCenter_ = point;
    } else if (!(point == lastCenter_)) {
        // Snap back to the last centre inside the map; a last centre that is itself outside
        // (an empty world) stops here instead of bouncing.
        view.SetCenter(lastCenter_);
    }
}

// The conversions take the view lock too: the controllers change the view's projection on the
// drawing thread while the GUI thread converts points.
ScreenPoint MapDrawingEngine::GeoToScreen(GeoPoint point) {
    RecursiveLockGuard view(viewLock_);
    return view_ ? view_->GeoToScreen(GeoPointMicro::FromGeoPoint(point)) : ScreenPoint{};
}

GeoPoint MapDrawingEngine::ScreenToGeo(ScreenPoint pixel) {
    RecursiveLockGuard view(viewLock_);
    return view_ ? view_->ScreenToGeo(pixel).ToGeoPoint() : GeoPoint{};
}

bool MapDrawingEngine::ProjectSegment(GeoPoint from, GeoPoint to, ScreenPoint& outFrom, ScreenPoint& outTo) {
    RecursiveLockGuard view(viewLock_);
    // Without a view the output points stay untouched. With one they are both written whatever the
    // answer, so callers must test the result before using them.
    if (!view_) return false;
    ScreenPoint a, b;
    const bool seen = view_->GetProjection().ProjectSegment(GeoPointMicro::FromGeoPoint(from),
                                                            GeoPointMicro::FromGeoPoint(to), a, b, true);
    outFrom = ScreenPoint{RoundHundredths(a.x), RoundHundredths(a.y)};
    outTo = ScreenPoint{RoundHundredths(b.x), RoundHundredths(b.y)};
    return seen;
}

bool MapDrawingEngine::IsOnScreen(ScreenPoint pixel) {
    RecursiveLockGuard view(viewLock_);
    return view_ && view_->GetProjection().IsOnScreen(pixel);
}

void MapDrawingEngine::SetCenter(GeoPoint center) {
    RecursiveLockGuard view(viewLock_);
    // A centre outside the world does not stay: the centre listener puts the view back to
    // lastCenter_.
    if (view_) view_->SetCenter(GeoPointMicro::FromGeoPoint(center));
}

GeoPoint MapDrawingEngine::GetCenter() {
    RecursiveLockGuard view(viewLock_);
    return view_ ? view_->GetCenter().ToGeoPoint() : GeoPoint{};
}

void MapDrawingEngine::ShowArea(const GeoRect& area) {
    RecursiveLockGuard view(viewLock_);
    if (view_) view_->ShowArea(area.ToMicroDegrees());
}

GeoRect MapDrawingEngine::GetVisibleArea() {
    RecursiveLockGuard view(viewLock_);
    return view_ ? view_->GetVisibleArea().ToGeoRect() : GeoRect{};
}

void MapDrawingEngine::SetScale(double metresPerPixel) {
    RecursiveLockGuard view(viewLock_);
    if (view_) view_->SetScale(metresPerPixel);
}

double MapDrawingEngine::GetScale() {
    RecursiveLockGuard view(viewLock_);
    return view_ ? view_->GetScale() : 1.0;
}

void MapDrawingEngine::SetRotation(double degrees) {
    RecursiveLockGuard view(viewLock_);
    if (view_) view_->SetRotation(degrees);
}

double MapDrawingEngine::GetRotation() {
    RecursiveLockGuard view(viewLock_);
    return view_ ? view_->GetRotation() : 0.0;
}

void MapDrawingEngine::ZoomIn() {
    RecursiveLockGuard view(viewLock_);
    // No limit check is needed here because the scale listener does it. With the default limits,
    // 10.0 goes to 2.5, then 0.625, then 0.15625, which is raised to about 0.55.
    if (view_) view_->SetScale(view_->GetScale() * kZoomInFactor);
}

void MapDrawingEngine::ZoomOut() {
    RecursiveLockGuard view(viewLock_);
    if (view_) view_->SetScale(view_->GetScale() * kZoomOutFactor);
}

void MapDrawingEngine::ScrollUp() {
    RecursiveLockGuard view(viewLock_);
    if (view_) view_->ScrollVertical(kScrollPercent, 1);
}

void MapDrawingEngine::ScrollDown() {
    RecursiveLockGuard view(viewLock_);
    if (view_) view_->ScrollVertical(kScrollPercent, -1);
}

void MapDrawingEngine::ScrollRight() {
    RecursiveLockGuard view(viewLock_);
    if (view_) view_->ScrollHorizontal(kScrollPercent, 1);
}

void MapDrawingEngine::ScrollLeft() {
    RecursiveLockGuard view(viewLock_);
    if (view_) view_->ScrollHorizontal(kScrollPercent, -1);
}

std::unique_ptr<IProjection> MapDrawingEngine::GetProjection() {
    RecursiveLockGuard view(viewLock_);
    // The copy is made under the lock, so the caller can use it after the lock is released; later
    // changes of the view do not reach it.
    return view_ ? view_->GetProjection().Clone() : nullptr;
}

void MapDrawingEngine::SetScaleLimits(double minimum, double maximum) {
    RecursiveLockGuard view(viewLock_);
    minScale_ = minimum;
    maxScale_ = maximum;
    // Applies the new limits to the present scale at once; otherwise a view already beyond them
    // would stay there until its next scale change.
    if (view_) OnScaleChanged(*view_, view_->GetScale());
}

void MapDrawingEngine::SetPerspectiveParams(const PerspectiveParams& params) {
    RecursiveLockGuard state(stateLock_);
    perspectiveSettings_.tilt = params.tilt;
    perspectiveSettings_.viewDistance = params.viewDistance;
    perspectiveSettings_.detailBands = params.detailBands;
    perspectiveSettings_.cutOffset = 0;
    perspectiveSettings_.enabled = perspective_;
    RecursiveLockGuard view(viewLock_);
    // In 2-D mode the values are only stored, and Set3DMode hands them to the view when the mode
    // is switched on.
    if (view_ && perspective_) view_->SetPerspectiveSettings(perspectiveSettings_);
}

PerspectiveParams MapDrawingEngine::GetPerspectiveParams() {
    RecursiveLockGuard state(stateLock_);
    return PerspectiveParams{perspectiveSettings_.tilt, perspectiveSettings_.viewDistance,
                             perspectiveSettings_.detailBands};
}

int MapDrawingEngine::GetWidth() {
    RecursiveLockGuard state(stateLock_);
    // This is the engine's own size field, guarded by the state lock and not the view lock. It
    // starts at -1.
    return width_;
}

int MapDrawingEngine::GetHeight() {
    RecursiveLockGuard state(stateLock_);
    return height_;
}

void MapDrawingEngine::Set3DMode(bool on) {
    if (on == perspective_) return;
    RecursiveLockGuard state(stateLock_);
    perspectiveSettings_.enabled = on;
    {
        // The view lock covers only this change and is released before the symbol and the
        // controllers are made. The state lock stays held throughout.
        RecursiveLockGuard view(viewLock_);
        if (view_) view_->SetPerspectiveSettings(perspectiveSettings_);
    }
    // Must come before the controllers are renewed, because InstallController passes perspective_
    // to the factory.
    perspective_ = on;
    if (overlays_) vehicleSymbol_ = overlays_->MakeVehicleSymbol(*this, on, externalPainter_);
    // Only an installed controller that asks for renewal is replaced; an empty slot stays empty.
    // The orientation slot is left out, as its kind does not follow from its slot number.
    RenewController(kFollowSlot);
    RenewController(kZoomSlot);
}

void MapDrawingEngine::RebuildView() {
    RecursiveLockGuard state(stateLock_);
    RecursiveLockGuard view(viewLock_);
    GeoRectMicro bounds;
    // Without a view or world bounds nothing is rebuilt, but the map change still ends below.
    if (view_ && WorldBounds(bounds)) {
        // The old view stays alive to the end of this block, since its size, tilt, rotation,
        // centre and scale are read from it.
        std::unique_ptr<MapView> old = std::move(view_);
        view_ = std::make_unique<MapView>(bounds);
        StopListening(*old);
        // Listening starts before the state is carried over, so the centre and scale set below
        // pass through the new world bounds and the current limits.
        ListenTo(*view_);
        int32_t width = 0, height = 0;
        old->GetScreenSize(width, height);
        view_->SetScreenSize(width, height);
        view_->SetPerspectiveSettings(old->GetPerspectiveSettings());
        view_->SetRotation(old->GetRotation());
        const GeoPointMicro oldCenter = old->GetCenter();
        if (InsideWorld(bounds, oldCenter)) {
            lastCenter_ = oldCenter;
            view_->SetCenter(oldCenter);
            view_->SetScale(old->GetScale());
        } else {
            // Setting this first replaces a centre that belongs to the old map. If the new world
            // is empty, its centre counts as outside, and the equality test in OnCenterChanged
            // then ends the matter.
            lastCenter_ = bounds.Center();
            view_->SetCenter(lastCenter_);
            view_->SetScale(kSetupScale);
        }
    }
    mapChange_ = false;
}
