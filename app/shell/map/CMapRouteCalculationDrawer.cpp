/*
 * Paints one frame of the route calculation for each Redraw. Redraw runs the checks that can end a
 * frame early, switches the map to 2-D, gets a snapshot if none is held and fetches the surface.
 * DrawFrame then paints between the surface's Lock and Unlock, from the bottom up: map, line,
 * arrow, flags. The map manager is told of the change after the surface is unlocked.
 */
#include "app/shell/map/CMapRouteCalculationDrawer.h"

#include <utility>

#include "app/shell/map/CMapControlManager.h"
#include "app/shell/map/CPositionArrowOverlay.h"
#include "app/shell/map/CTargetFlagOverlay.h"
#include "app/shell/map/IMapManagerCore.h"
#include "engine/render/canvas/IDrawingContext.h"
#include "engine/routing/component/IMapControl.h"
#include "engine/routing/component/IRouteDrawingContext.h"
#include "engine/routing/component/IRouteDrawingSurface.h"
#include "engine/routing/position/IGPSManager.h"
#include "engine/routing/position/PositionInfo.h"
#include "engine/routing/targets/ITarget.h"
#include "foundation/gfx/IBitmapContext.h"
#include "platform/time/Clock.h"

namespace {

// Full progress in percent. DrawFrame also uses it as the factor from pixels to the canvas's
// hundredths of a pixel.
constexpr int kWholeLine = 100;

// Steps back from the far end by the share still missing. With from.x 0, to.x 400 and progress 25,
// k is 75 and the result is 400 - 300 = 100; progress 100 gives the far end exactly.
ViewPoint ProgressPoint(const ViewPoint& from, const ViewPoint& to, int progress) {
    const int32_t k = kWholeLine - progress;
    return ViewPoint{to.x - (to.x - from.x) * k / kWholeLine, to.y - (to.y - from.y) * k / kWholeLine};
}

}  // namespace

// LinkKeeper is the first base, so the link is in place before the drawer base takes its
// reference. That reference must come from the kept link, as the parameter is empty after the
// move.
CMapRouteCalculationDrawer::CMapRouteCalculationDrawer(quor::IntfPtr<RoutingCoreLink> link,
                                                       CMapControlManager& manager, IMapManagerCore* core,
                                                       INavAppController* controller)
    : LinkKeeper{std::move(link)},
      AnimatedRouteCalculationDrawer(*LinkKeeper::link.Get(), &manager.GetRouteDrawerSite(), controller),
      mapManager_(manager),
      core_(core) {}

CMapRouteCalculationDrawer::~CMapRouteCalculationDrawer() = default;

// Needs a non-null first target, which Redraw checks beforehand. With no destination, the first
// target becomes the far end of the line.
bool CMapRouteCalculationDrawer::LineEnds(const ITargetPtr& first, GeoPoint& from, GeoPoint& to) {
    const ITargetPtr second = GetLegDestination();
    if (!second) {
        from = GetVehiclePosition();
        return first->GetPosition(&to);
    }
    return first->GetPosition(&from) && second->GetPosition(&to);
}

void CMapRouteCalculationDrawer::Redraw() {
    const int progress = GetLegProgress();
    const ITargetPtr first = GetLegStart();
    if (progress == 0 || !first) return;
    // Comes before the snapshot and before the line's ends are projected. It also happens when the
    // frame is then dropped for want of a map or a position.
    if (core_ != nullptr) core_->Set3DView(false);
    GeoPoint from;
    GeoPoint to;
    IMapControl* map = GetMapControl();
    if (map == nullptr || !LineEnds(first, from, to)) return;
    if (!HasCurrentBitmap()) TakeSnapshot(*map);
    const quor::IntfPtr<IRouteDrawingSurface> canvas = ProgressCanvas(*map);
    if (!canvas) return;
    DrawFrame(*map, *canvas.Get(), from, to, progress);
    mapManager_.OnMapViewChanged();
    platform::Sleep(kFramePauseMs);
}

void CMapRouteCalculationDrawer::DrawFrame(IMapControl& map, IRouteDrawingSurface& surface, const GeoPoint& from,
                                           const GeoPoint& to, int progress) {
    // The surface's lock keeps the map view's drawing thread out until the frame is rendered.
    IRouteDrawingContext* context = surface.Lock();
    ICanvas* canvas = context != nullptr ? context->GetRendererContext() : nullptr;
    // The surface is unlocked on this path too: each way out after Lock has to pass Unlock.
    if (canvas == nullptr) {
        surface.Unlock();
        return;
    }
    if (const IBitmapContextFPtr mapBitmap = map.LockMapBitmap()) {
        const uint32_t width = static_cast<uint32_t>(mapBitmap->GetWidth());
        const uint32_t height = static_cast<uint32_t>(mapBitmap->GetHeight());
        // Halves in whole pixels, then scales: a bitmap 801 wide gives x = 40000.
        const ViewPoint centre{static_cast<int32_t>(width / 2 * kWholeLine), static_cast<int32_t>(height / 2 * kWholeLine)};
        (void)canvas->DrawBitmap(centre, mapBitmap, 0.0f);
    }
    map.UnlockMapBitmap();

    ViewPoint f;
    ViewPoint t;
    // If either end can't be projected, the line is left out, but the arrow and flags are still
    // drawn.
    if (canvas->ProjectPoint(from, f, kProjectToScreen) && canvas->ProjectPoint(to, t, kProjectToScreen)) {
        const auto stroke = [canvas](ViewPoint a, ViewPoint b, uint32_t colour, int32_t width) {
            canvas->SetLineColor(colour);
            canvas->SetLineWidth(width);
            canvas->DrawLine(a, b, kLineStyle);
        };
        // The widest stroke goes first, so 13 under 9 leaves a border of 2 on each side; the
        // progress stroke of 6 lies on top of both.
        stroke(t, f, kOuterColour, kOuterWidth);
        stroke(t, f, kInnerColour, kInnerWidth);
        stroke(ProgressPoint(f, t, progress), f, kProgressColour, kProgressWidth);
    }

    if (IGPSManager* gps = GetGPSManager()) {
        PositionInfo position;
        // The position read here only decides whether there is a fix. The arrow is drawn at the
        // place the overlay itself stored last.
        gps->GetCurrentPosition(position);
        CPositionArrowOverlay* arrow = mapManager_.GetPositionOverlay();
        if (position.GetFixState() != PositionInfo::kFixStateNoData && arrow != nullptr) (void)arrow->Redraw(*canvas);
    }
    if (CTargetFlagOverlay* flags = mapManager_.GetTargetFlagOverlay()) flags->Draw(*canvas);

    // The finished picture is handed over and the bitmap released while the surface is still
    // locked.
    IBitmapContextFPtr picture;
    GetCurrentBitmap(picture);
    if (picture) (void)surface.EndDraw(*picture);
    ReleaseCurrentBitmap();
    surface.Unlock();
}

std::unique_ptr<IRouteCalculationDrawer> MakeMapRouteCalculationDrawer(quor::IntfPtr<RoutingCoreLink> link,
                                                                        CMapControlManager& manager,
                                                                        IMapManagerCore* core,
                                                                        INavAppController* controller) {
    // Tested before the constructor runs, because that dereferences the link.
    if (!link) return nullptr;
    return std::make_unique<CMapRouteCalculationDrawer>(std::move(link), manager, core, controller);
}
