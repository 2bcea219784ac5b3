/*
 * Turns the GUI's and navigation core's calls into drawing engine calls, and answers the engine
 * when it draws. Moving the view by hand first drops the modes that would steer it: scrolling,
 * centring and showing an area end following, while setting a scale ends only automatic zoom.
 * Follow and orientation modes are carried out by controllers installed in engine slots, so a mode
 * change is a set of slot operations. Settings go the other way, as a snapshot that the drawing
 * callbacks fetch at the start of a shape class.
 */
#include "engine/render/mapcontrol/MapControlImpl.h"

#include <cmath>

#include "engine/render/canvas/IDrawingContext.h"
#include "engine/render/engine/DrawingThread.h"
#include "engine/render/mapcontrol/IMapControlCore.h"
#include "engine/render/mapcontrol/RouteDrawingSurface.h"
#include "foundation/geo/GeoDistance.h"
#include "foundation/geo/IntegerGeometry.h"

namespace {

// Arguments of the engine's controller slots.
constexpr int kInstall = 0;
// The slot argument for removal is 1 and for installation 0, so these values cannot be read as on
// and off flags.
constexpr int kRemove = 1;
constexpr int kNorthUp = 0;
constexpr int kHeadingUp = 1;
constexpr int kOrientationNone = 2;

// Scales are metres per pixel, so a smaller factor moves closer: from 8 m per pixel, zooming in
// gives 2 and zooming out gives 32.
constexpr double kZoomInFactor = 0.25;
constexpr double kZoomOutFactor = 4.0;
constexpr double kFullTurn = 360.0;
// The single-precision 1.1 widened, as the scale of an area shown in part of the screen.
constexpr double kAreaScaleMargin = static_cast<double>(1.1f);
constexpr wchar_t kUnloadLandmarks[] = L"@";

}  // namespace

// The base class takes its copy of core before the pointer is moved into core_, and highlight_
// then copies core_. The engine is given this object as its drawing site while construction is
// still going on. The Store in the body publishes the default settings, so that a snapshot does
// not depend on SetViewSettings having been called.
MapControlImpl::MapControlImpl(quor::IntfPtr<IMapControlCore> core, quor::IntfPtr<IRenderMap> mapDrawer,
                               std::shared_ptr<IMapOverlayFactory> overlays)
    : RariDidComponent(core),
      core_(std::move(core)),
      highlight_(engine_, core_),
      engine_(this, std::move(mapDrawer), std::move(overlays)) {
    sharedSettings_.Store(viewSettings_);
}

// Traffic is switched off here, in the body, because all members still exist at this point; they
// are destroyed only afterwards.
MapControlImpl::~MapControlImpl() { SetTrafficDisplay(false); }

// Modes, night state and style may have been set before the engine was set up, so the stored
// values are sent to it again once Setup succeeds. If Setup fails, none of them is sent.
bool MapControlImpl::Init(int width, int height, IExternalSymbolPainter* painter) {
    if (!engine_.Setup(width, height, painter)) return false;
    SetFollowMode(followMode_);
    engine_.SetNightMode(night_);
    engine_.SetStyleName(GetStyleName());
    SetOrientationMode(orientationMode_);
    return true;
}

bool MapControlImpl::Resize(int width, int height) { return engine_.Resize(width, height); }

void MapControlImpl::Redraw(bool immediate) {
    if (immediate) {
        engine_.Draw(false);
    } else {
        engine_.RequestRedraw();
    }
}

IBitmapContextFPtr MapControlImpl::LockMapBitmap() { return engine_.AcquireBitmap(); }

void MapControlImpl::UnlockMapBitmap() { engine_.ReleaseBitmap(); }

void MapControlImpl::SuspendDrawing(bool suspend) { engine_.SuspendDrawing(suspend); }

void MapControlImpl::SetFollowMode(int mode) {
    // Rows are follow modes. Mode 0 installs only the position watch, mode 1 only the follow
    // controller, and mode 2 the follow and zoom controllers. The position watch is thus in place
    // exactly when the map does not follow.
    static constexpr int kSlotOps[3][3] = {
        // follow, automatic zoom, position watch
        {kRemove, kRemove, kInstall},
        {kInstall, kRemove, kRemove},
        {kInstall, kInstall, kRemove},
    };
    if (mode < 0 || mode > 2) {
        followMode_ = 0;
    } else {
        followMode_ = mode;
        engine_.SetController(MapDrawingEngine::kFollowSlot, kSlotOps[mode][0]);
        engine_.SetController(MapDrawingEngine::kZoomSlot, kSlotOps[mode][1]);
        engine_.SetController(MapDrawingEngine::kPositionWatchSlot, kSlotOps[mode][2]);
    }
    (void)engine_.CheckRedraw();
}

// The mode number differs from the slot argument: mode 1 passes 0 (north up), mode 2 passes 1
// (heading up) and mode 0 passes 2 (none). Only mode 1 also resets the angle; mode 0 leaves the
// map turned as it is.
void MapControlImpl::SetOrientationMode(int mode) {
    switch (mode) {
        case 0: engine_.SetController(MapDrawingEngine::kOrientationSlot, kOrientationNone); break;
        case 1:
            engine_.SetController(MapDrawingEngine::kOrientationSlot, kNorthUp);
            engine_.SetRotation(0.0);
            break;
        case 2: engine_.SetController(MapDrawingEngine::kOrientationSlot, kHeadingUp); break;
        default: mode = 0; break;
    }
    orientationMode_ = mode;
    (void)engine_.CheckRedraw();
}

// Run before a manual change of view, so that the follow and zoom controllers are gone when the
// new view is set. Orientation 0 keeps the present angle, 1 turns the map north up.
void MapControlImpl::BrowseModes(int orientation) {
    SetFollowMode(0);
    SetOrientationMode(orientation);
}

// A scale chosen by hand would compete with the zoom controller. Mode 2 falls back to 1, so
// following goes on; modes 0 and 1 stay as they are.
void MapControlImpl::EndAutoZoom() {
    if (followMode_ == 2) SetFollowMode(1);
}

void MapControlImpl::SetScale(double metresPerPixel) {
    EndAutoZoom();
    engine_.SetScale(metresPerPixel);
}

double MapControlImpl::GetScale() { return engine_.GetScale(); }

void MapControlImpl::ZoomIn() {
    EndAutoZoom();
    engine_.SetScale(engine_.GetScale() * kZoomInFactor);
}

void MapControlImpl::ZoomOut() {
    EndAutoZoom();
    engine_.SetScale(engine_.GetScale() * kZoomOutFactor);
}

// Mode 0 is chosen first because it removes the orientation controller without touching the angle.
// For 765 degrees, two full turns are taken off and 45 is set.
void MapControlImpl::SetRotation(double degrees) {
    SetOrientationMode(0);
    // Only angles of a full turn or more are reduced; negative ones pass as they are.
    if (degrees >= kFullTurn) degrees -= kFullTurn * std::trunc(degrees / kFullTurn);
    engine_.SetRotation(degrees);
}

double MapControlImpl::GetRotation() { return engine_.GetRotation(); }

void MapControlImpl::ScrollUp() {
    BrowseModes(0);
    engine_.ScrollUp();
}

void MapControlImpl::ScrollDown() {
    BrowseModes(0);
    engine_.ScrollDown();
}

void MapControlImpl::ScrollLeft() {
    BrowseModes(0);
    engine_.ScrollLeft();
}

void MapControlImpl::ScrollRight() {
    BrowseModes(0);
    engine_.ScrollRight();
}

void MapControlImpl::SetCenter(GeoPoint center) {
    BrowseModes(0);
    engine_.SetCenter(center);
}

GeoPoint MapControlImpl::GetCenter() { return engine_.GetCenter(); }

// The point is converted in the view as it stands, before SetCenter changes the modes.
void MapControlImpl::CenterOnScreenPoint(ScreenPoint point) { SetCenter(engine_.ScreenToGeo(point)); }

GeoPoint MapControlImpl::ScreenToGeo(ScreenPoint point) { return engine_.ScreenToGeo(point); }

ScreenRect MapControlImpl::GetScreenRect() {
    return ScreenRect{0, 0, engine_.GetWidth(), engine_.GetHeight()};
}

ScreenPoint MapControlImpl::GetScreenCenter() {
    const ScreenRect screen = GetScreenRect();
    return ScreenPoint{(screen.left + screen.right) / 2, (screen.top + screen.bottom) / 2};
}

// Orientation 1 puts the map north up before the area is fitted, whatever angle it had.
void MapControlImpl::ShowArea(const GeoRect& area) {
    BrowseModes(1);
    engine_.ShowArea(area);
}

GeoRect MapControlImpl::GetVisibleArea() { return engine_.GetVisibleArea(); }

// Zooms to a dragged rectangle; a drag with a negative width or height zooms out instead. The
// corners are converted to geographic ones before ShowArea, which changes the view they are read
// from.
void MapControlImpl::ZoomToScreenRect(const ScreenRect& dragged) {
    ScreenRect r = dragged;
    if (r.right - r.left < 0 || r.bottom - r.top < 0) {
        // Dragged towards the upper left: mirror about the screen edges, keep the centre.
        const int32_t width = engine_.GetWidth();
        const int32_t height = engine_.GetHeight();
        // The mirrored rectangle is twice the screen size plus the length dragged backwards. On an
        // 800 by 480 screen, a drag from (600, 400) to (200, 100) gives -600, -400, 1400, 860,
        // which is 2000 by 1260. Its centre (400, 230) is then shifted by 20 down to the drag's
        // centre (400, 250).
        ScreenRect mirrored{-r.left, -r.top, 2 * width - r.right, 2 * height - r.bottom};
        const ScreenPoint draggedCentre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        const ScreenPoint mirroredCentre{(mirrored.left + mirrored.right) / 2, (mirrored.top + mirrored.bottom) / 2};
        OffsetRect(mirrored, ScreenPoint{draggedCentre.x - mirroredCentre.x, draggedCentre.y - mirroredCentre.y});
        NormalizeRect(mirrored);
        r = mirrored;
    }
    const GeoPoint corner0 = engine_.ScreenToGeo(ScreenPoint{r.left, r.top});
    const GeoPoint corner1 = engine_.ScreenToGeo(ScreenPoint{r.right, r.bottom});
    ShowArea(GeoRect{corner0.x, corner0.y, corner1.x, corner1.y});
}

// Fits the area to the whole screen first, then, for a usable rectangle, adjusts scale and centre
// so that it lies inside that rectangle. The result is true on both paths.
bool MapControlImpl::ShowAreaInScreenRect(const GeoRect& area, const ScreenRect* screen) {
    engine_.Set3DMode(false);
    SetOrientationMode(1);
    ShowArea(area);
    const int32_t width = engine_.GetWidth();
    const int32_t height = engine_.GetHeight();
    // A rectangle without width or height has no ratio: shown like no rectangle at all.
    if (screen == nullptr || screen->left < 0 || screen->top < 0 || screen->right > width ||
        screen->bottom > height || screen->right <= screen->left || screen->bottom <= screen->top) {
        return true;
    }
    const double across = std::sqrt(PointDistanceSquared(ScreenPoint{screen->left, screen->top},
                                                         ScreenPoint{screen->right, screen->top}));
    const double down = std::sqrt(PointDistanceSquared(ScreenPoint{screen->left, screen->top},
                                                       ScreenPoint{screen->left, screen->bottom}));
    const double horizontal = GeoDistance(area.x0, area.y0, area.x1, area.y0) / across;
    const double vertical = GeoDistance(area.x0, area.y0, area.x0, area.y1) / down;
    // The larger ratio wins, so both directions fit. An area 8000 m by 3000 m in a rectangle of
    // 400 by 300 pixels needs 20 and 10 m per pixel; 20 times the margin gives about 22. The scale
    // must be set before centring, because the screen point below is converted at the new scale.
    SetScale(std::max(horizontal, vertical) * kAreaScaleMargin);
    const ScreenPoint c{width / 2, height / 2};
    const ScreenPoint r{(screen->left + screen->right) / 2, (screen->top + screen->bottom) / 2};
    // Centres on the rectangle's centre mirrored about the screen centre. With the screen centre
    // at (400, 240) and the rectangle's at (200, 240), the point is (600, 240): the map moves 200
    // pixels left, and what was in the middle lands in the rectangle.
    CenterOnScreenPoint(ScreenPoint{c.x + (c.x - r.x), c.y + (c.y - r.y)});
    return true;
}

quor::IntfPtr<IRouteDrawingSurface> MapControlImpl::CreateDrawingSurface(int width, int height) {
    return RouteDrawingSurface::Wrap(engine_.CreateDrawingSurface(width, height));
}

// A null result only clears the highlight and leaves the modes alone. Any other result ends
// following and turns the map north up, even when its kind does not suit the request and nothing
// is shown.
void MapControlImpl::ShowSearchResult(const GeoResultPtr& result, int requestKind) {
    if (highlight_.Show(result, requestKind)) BrowseModes(1);
}

void MapControlImpl::SetStyleName(const wchar_t* name) {
    styleName_ = name != nullptr ? name : L"";
    engine_.SetStyleName(name);
}

// Takes the settings as an argument because SetViewSettings calls it before storing them. Without
// a font of its own, the setting keeps the engine's current font and changes only the two values;
// the colours read along with the font are not used.
void MapControlImpl::ApplyLabelFont(const MapViewSettings& settings) {
    const LabelFontSetting& setting = night_ ? settings.nightLabelFont : settings.dayLabelFont;
    if (!setting.apply) return;
    platform::gdi::LogFont font = setting.font;
    if (!setting.useFont) {
        uint32_t text = 0;
        uint32_t halo = 0;
        engine_.GetLabelFont(font, text, halo);
    }
    engine_.SetLabelFont(font, setting.value1, setting.value2);
}

void MapControlImpl::SetNightMode(bool night) {
    if (night == night_) return;
    // Must be updated before ApplyLabelFont, which picks the day or night font by it.
    night_ = night;
    engine_.SetNightMode(night);
    ApplyLabelFont(viewSettings_);
}

void MapControlImpl::SetViewSettings(const MapViewSettings& settings) {
    ApplyLabelFont(settings);
    // Compared with the path in use, not with the previous settings. An empty path differs from a
    // loaded one but is ignored by SetLandmarkFile, so the landmarks stay.
    if (settings.landmarkFile != landmarkFile_) SetLandmarkFile(settings.landmarkFile);
    viewSettings_ = settings;
    sharedSettings_.Store(viewSettings_);
}

void MapControlImpl::SetLandmarkFile(const std::wstring& path) {
    if (path.empty()) return;
    if (path == kUnloadLandmarks) {
        landmarkFile_.clear();
        engine_.LoadLandmarks(nullptr);
        return;
    }
    landmarkFile_ = path;
    engine_.LoadLandmarks(landmarkFile_.c_str());
}

void MapControlImpl::OnMapClosing() { engine_.BeginMapChange(); }

void MapControlImpl::OnMapReopened() {
    // Read before traffic is switched off, to know whether to switch it on again after the view is
    // rebuilt. Style and landmarks are then sent to the engine once more from the stored values.
    const bool traffic = IsTrafficDisplayed();
    SetTrafficDisplay(false);
    engine_.RebuildView();
    if (traffic) SetTrafficDisplay(true);
    SetStyleName(GetStyleName());
    SetLandmarkFile(landmarkFile_);
}

// The search highlight is drawn before the route elements, so the latter come out on top where
// both cover a line. One settings snapshot serves both, so a change made meanwhile cannot mix old
// and new values.
void MapControlImpl::OnBeginClass(IDrawingContext* context, uint32_t shapeClass, uint32_t drawClass) {
    const std::shared_ptr<const MapViewSettings> settings = sharedSettings_.Snapshot();
    highlight_.OnBeginClass(*settings, context, shapeClass);
    std::vector<int32_t> elements;
    {
        RecursiveLockGuard guard(highlightedLock_);
        // Copied so that the lock is not held while the engine draws.
        elements = highlightedElements_;
    }
    // Only the low 16 bits of drawClass count: 0x10000 draws nothing, 0x10001 does.
    if (!elements.empty() && shapeClass == 1 && static_cast<uint16_t>(drawClass) != 0) {
        engine_.DrawElements(elements, static_cast<uint32_t>(settings->routeElementWidth),
                             settings->routeElementColour);
    }
}

int MapControlImpl::OnEndClass(IDrawingContext*, uint32_t, uint32_t) { return 0; }

int MapControlImpl::OnEndDraw(IDrawingContext* context) {
    mapListeners_.Raise(context);
    return 0;
}

void MapControlImpl::OnFrameReady() { frameListeners_.Raise(); }
