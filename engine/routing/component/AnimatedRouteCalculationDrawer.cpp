/*
 * Plays a blocking two-phase animation over a frozen map picture: a rectangle shrinks from the
 * whole canvas onto the vehicle position, then the map zoomed to that position grows out of the
 * same rectangle. ZoomToPosition first prepares the picture, the canvas and target_, because the
 * rounds of both phases rely on them. Each round draws on the locked canvas, Present renders that
 * into the current bitmap, and RunPhase then notifies the manager. Leg progress and the canvas
 * pointer change under the state lock, and Reset drops picture and canvas so that the next
 * calculation builds its own.
 */
#include "engine/routing/component/AnimatedRouteCalculationDrawer.h"

#include <algorithm>

#include "engine/routing/component/IRouteDrawingContext.h"
#include "engine/routing/component/IRouteDrawingSurface.h"
#include "engine/routing/component/IMapControl.h"
#include "engine/routing/component/IMapControlManager.h"
#include "engine/routing/component/INavAppController.h"
#include "engine/routing/component/MapControlListener.h"
#include "engine/routing/component/RoutingCoreLink.h"
#include "engine/routing/plan/IRouteManager.h"
#include "engine/routing/position/IGPSManager.h"
#include "engine/routing/position/PositionInfo.h"
#include "foundation/geo/ScreenRect.h"
#include "foundation/gfx/IBitmapContext.h"
#include "platform/time/Clock.h"

AnimatedRouteCalculationDrawer::AnimatedRouteCalculationDrawer(RoutingCoreLink& link, IMapControlManager* manager,
                                                               INavAppController* controller)
    : link_(link), manager_(manager), controller_(controller) {}

AnimatedRouteCalculationDrawer::~AnimatedRouteCalculationDrawer() { canvas_ = quor::IntfPtr<IRouteDrawingSurface>(); }

IGPSManager* AnimatedRouteCalculationDrawer::GetGPSManager() { return link_.GetGPSManager(); }

IMapControl* AnimatedRouteCalculationDrawer::GetMapControl() { return link_.GetMapControl(); }

void AnimatedRouteCalculationDrawer::SetLegProgress(int percent) {
    {
        RecursiveLockGuard guard(StateLock());
        // Full progress passes whatever was stored. With 40 stored, 44 is dropped, 45 is drawn,
        // and a step back to 30 is dropped too.
        if (percent > kFullProgress) {
            percent = kFullProgress;
        } else if (percent != kFullProgress && percent < GetLegProgress() + kRedrawStep) {
            return;
        }
        StoreLegProgress(percent);
    }
    // The guard's scope has ended, so this method does not hold the state lock while drawing.
    Redraw();
}

void AnimatedRouteCalculationDrawer::SetLeg(ITargetPtr from, ITargetPtr to) {
    RecursiveLockGuard guard(StateLock());
    IRouteCalculationDrawer::SetLeg(std::move(from), std::move(to));
    // Back to 0, or the first steps of the new leg would be measured against the old leg's
    // progress and dropped.
    StoreLegProgress(0);
    Redraw();
}

void AnimatedRouteCalculationDrawer::Reset() {
    // A frame of the previous calculation may still be drawn on the calculation's thread: it
    // keeps its own reference to the canvas, and the bitmap lock keeps the picture until the
    // frame is rendered.
    RecursiveLockGuard guard(StateLock());
    IRouteCalculationDrawer::Reset();
    SetCurrentBitmap(IBitmapContextFPtr());
    canvas_ = quor::IntfPtr<IRouteDrawingSurface>();
}

quor::IntfPtr<IRouteDrawingSurface> AnimatedRouteCalculationDrawer::ProgressCanvas(IMapControl& map) {
    {
        // The lock is held only for the look; the returned pointer is a reference of the caller's
        // own, which a concurrent Reset cannot take away.
        RecursiveLockGuard guard(StateLock());
        if (canvas_) return canvas_;
    }
    // The map's bitmap lock is not taken under the state lock.
    int32_t width = 0;
    int32_t height = 0;
    if (const IBitmapContextFPtr size = map.LockMapBitmap()) {
        width = size->GetWidth();
        height = size->GetHeight();
    }
    map.UnlockMapBitmap();
    quor::IntfPtr<IRouteDrawingSurface> made = map.CreateDrawingSurface(width, height);
    RecursiveLockGuard guard(StateLock());
    // Another thread may have stored a canvas while this one was made without the lock. The first
    // one stored wins and the surplus one is released on return.
    if (!canvas_) canvas_ = std::move(made);
    return canvas_;
}

bool AnimatedRouteCalculationDrawer::IsCalculationShown() {
    RecursiveLockGuard guard(StateLock());
    return IRouteCalculationDrawer::IsCalculationShown() && HasCurrentBitmap();
}

void AnimatedRouteCalculationDrawer::ShowOnMap(IMapControl& map, const GeoRect& area) {
    ScreenRect screen;
    // Without a manager, or when it reports no visible area, the map control gets null instead of
    // a rectangle that was never filled.
    const bool onScreen = manager_ != nullptr && manager_->GetVisibleArea(screen);
    (void)map.ShowAreaInScreenRect(area, onScreen ? &screen : nullptr);
}

void AnimatedRouteCalculationDrawer::ShowPlanArea() {
    IMapControl* map = link_.GetMapControl();
    if (map == nullptr) return;
    const IRouteManagerPtr plan = controller_ != nullptr ? controller_->GetRouteManager() : IRouteManagerPtr();
    if (plan) {
        GeoRect area;
        ShowOnMap(*map, *plan->GetBoundingRect(&area, false));
    }
    // The manager's own drawing would run over the snapshot's frame.
    MapControlListener* listener = manager_ != nullptr ? manager_->GetMapControlListener() : nullptr;
    if (manager_ != nullptr) manager_->SuspendMapDrawing();
    if (listener != nullptr) listener->Disconnect();
    map->Redraw(true);
    if (manager_ != nullptr) manager_->ResumeMapDrawing();
    if (listener != nullptr) listener->Connect();
    // A picture already taken stays, so a repeated call does not replace the frozen map.
    if (!HasCurrentBitmap()) TakeSnapshot(*map);
}

IBitmapContextFPtr AnimatedRouteCalculationDrawer::CopyMapBitmap(IMapControl& map) {
    const IBitmapContextFPtr source = map.LockMapBitmap();
    IBitmapContextFPtr copy;
    if (source) {
        const int32_t width = source->GetWidth();
        const int32_t height = source->GetHeight();
        copy = CreateBitmapContext(width, height);
        // A failed blit gives null rather than a bitmap with undefined content, so callers need
        // only the one test.
        if (copy && !copy->Blit(*source, 0, 0, width, height, 0, 0, width, height, 0.0f)) copy = IBitmapContextFPtr();
    }
    // Unlocks on every path, also when the lock gave no bitmap.
    map.UnlockMapBitmap();
    return copy;
}

void AnimatedRouteCalculationDrawer::TakeSnapshot(IMapControl& map) {
    // Without a picture the next frame tries again.
    if (const IBitmapContextFPtr copy = CopyMapBitmap(map)) SetCurrentBitmap(copy);
}

// Moves each edge linearly between target and canvas border, in hundredths of a pixel. For a
// canvas 480 wide and a target from 10000 to 14000, f = 50 gives left 10000 - 5000 = 5000 and
// right 14000 + 17000 = 31000.
AnimatedRouteCalculationDrawer::PixelRect AnimatedRouteCalculationDrawer::FrameRect(const PixelRect& target,
                                                                                     int32_t width, int32_t height,
                                                                                     int32_t f) {
    PixelRect frame;
    frame.left = target.left - f * target.left / kFullProgress;
    frame.top = target.top - f * target.top / kFullProgress;
    frame.right = target.right + f * (width * kFullProgress - target.right) / kFullProgress;
    frame.bottom = target.bottom + f * (height * kFullProgress - target.bottom) / kFullProgress;
    return frame;
}

// Only ever enlarges the rectangle, so the area stays inside it. A 1000 x 1000 rectangle on a 480
// x 240 canvas has ratio 1 against 2, so it grows by 1000 in width, 500 on each side. An odd
// growth loses one unit in the halving.
bool AnimatedRouteCalculationDrawer::FitToAspect(PixelRect& rect, int32_t width, int32_t height) {
    const int32_t w = rect.right - rect.left;
    const int32_t h = rect.bottom - rect.top;
    // Both divide below.
    if (h == 0 || height == 0) return false;
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    if (static_cast<float>(w) / static_cast<float>(h) < aspect) {
        const int32_t growth = static_cast<int32_t>(static_cast<float>(h) * aspect) - w;
        rect.left -= growth / 2;
        rect.right += growth / 2;
    } else {
        const int32_t growth = static_cast<int32_t>(static_cast<float>(w) / aspect) - h;
        rect.top -= growth / 2;
        rect.bottom += growth / 2;
    }
    return true;
}

// Locks canvas_ without a null test, so ProgressCanvas must have succeeded before. target_ is
// written only on success and keeps its former value otherwise.
bool AnimatedRouteCalculationDrawer::ProjectTarget(const GeoRect& area, int32_t width, int32_t height) {
    IRouteDrawingContext* context = canvas_->Lock();
    ViewPoint a;
    ViewPoint b;
    const bool projected = context != nullptr && context->ProjectPoint(GeoPoint{area.x0, area.y1}, a) &&
                           context->ProjectPoint(GeoPoint{area.x1, area.y0}, b);
    canvas_->Unlock();
    if (!projected) return false;
    // Opposite corners of the area can land in either order on the screen; sorting them keeps
    // width and height from being negative in FitToAspect.
    PixelRect rect{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    if (!FitToAspect(rect, width, height)) return false;
    target_ = rect;
    return true;
}

void AnimatedRouteCalculationDrawer::DrawFrame(IRouteDrawingContext& context, const PixelRect& frame) {
    const auto stroke = [&context](const PixelRect& r, uint32_t colour) {
        // The fifth point repeats the first, which closes the outline.
        const ViewPoint points[] = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom},
                                    {r.left, r.top}};
        context.SetLineColor(colour);
        context.SetLineWidth(kFrameLineWidth);
        context.DrawPolyline(points, 5, 0);
    };
    // The shadow is stroked second and therefore lies on top where the two outlines cross.
    stroke(frame, kFrameColour);
    stroke(PixelRect{frame.left + kFrameShadowOffset, frame.top + kFrameShadowOffset,
                     frame.right + kFrameShadowOffset, frame.bottom + kFrameShadowOffset},
           kFrameShadowColour);
}

// Call it between Lock and Unlock of the canvas, as both rounds do. The current bitmap is held
// while the canvas renders into it and is released even when there was no picture.
void AnimatedRouteCalculationDrawer::Present() {
    IBitmapContextFPtr picture;
    GetCurrentBitmap(picture);
    if (picture) (void)canvas_->EndDraw(*picture);
    ReleaseCurrentBitmap();
}

void AnimatedRouteCalculationDrawer::DrawFrameRound(IMapControl& map, int32_t width, int32_t height, int32_t f) {
    IRouteDrawingContext* context = canvas_->Lock();
    if (context != nullptr) {
        const IBitmapContextFPtr mapBitmap = map.LockMapBitmap();
        if (mapBitmap) {
            // Drawing the whole map at its own size wipes the outline of the previous round. The
            // centre is halved in whole pixels first: a width of 481 gives 24000.
            context->DrawBitmapScaled(ViewPoint{width / 2 * kFullProgress, height / 2 * kFullProgress}, mapBitmap,
                                      mapBitmap->GetWidth(), mapBitmap->GetHeight(), 0);
        }
        map.UnlockMapBitmap();
        DrawFrame(*context, FrameRect(target_, width, height, f));
        Present();
    }
    canvas_->Unlock();
}

// Interpolates the edges as FrameRect does, but q runs from the target (0) to the canvas (100).
// Edges stay in hundredths while w and h become whole pixels: with edges 10000 and 14000, canvas
// width 480 and q = 50, left is 5000, w is (31000 - 5000) / 100 = 260 and the centre's x is 18000.
void AnimatedRouteCalculationDrawer::DrawZoomRound(const IBitmapContextFPtr& picture, int32_t width, int32_t height,
                                                   int32_t q) {
    const int32_t left = target_.left - q * target_.left / kFullProgress;
    const int32_t top = target_.top - q * target_.top / kFullProgress;
    const int32_t w =
        (target_.right + (width * kFullProgress - target_.right) * q / kFullProgress - left) / kFullProgress;
    const int32_t h =
        (target_.bottom + (height * kFullProgress - target_.bottom) * q / kFullProgress - top) / kFullProgress;
    if (w == 0 || h == 0 || !picture) return;
    IRouteDrawingContext* context = canvas_->Lock();
    if (context != nullptr) {
        const ViewPoint centre{left + w * kFullProgress / 2, top + h * kFullProgress / 2};
        context->DrawBitmapScaled(centre, picture, w, h, 0);
        Present();
    }
    canvas_->Unlock();
}

template <class Round>
void AnimatedRouteCalculationDrawer::RunPhase(Round round) {
    const uint32_t start = platform::GetTickCount();
    int32_t step = 0;
    uint32_t elapsed = 0;
    do {
        // Steps follow the clock, not the number of rounds, so slow drawing skips steps instead of
        // lengthening the phase: 500 ms gives 25.
        step = static_cast<int32_t>(std::min(elapsed, kPhaseMs) * kFullProgress / kPhaseMs);
        round(step);
        if (manager_ != nullptr) manager_->OnMapViewChanged();
        platform::Sleep(kFrameWaitMs);
        // Unsigned subtraction stays correct when the tick counter wraps round to 0 during the
        // phase.
        elapsed = platform::GetTickCount() - start;
    } while (elapsed < kPhaseMs);
    // The loop ends once the time is up, so its last step is at most 1999 * 100 / 2000 = 99; the
    // end state is drawn here.
    if (step != kFullProgress) {
        round(kFullProgress);
        if (manager_ != nullptr) manager_->OnMapViewChanged();
    }
}

// Returns without animating when there is no map control, GPS manager or fix. The redraw comes
// first so that the visible area is read from an up-to-date map.
void AnimatedRouteCalculationDrawer::ZoomToPosition() {
    IMapControl* map = link_.GetMapControl();
    if (map == nullptr) return;
    map->Redraw(true);
    const GeoRect view = map->GetVisibleArea();
    IGPSManager* gps = GetGPSManager();
    if (gps == nullptr) return;
    PositionInfo position;
    gps->GetCurrentPosition(position);
    if (position.GetFixState() != PositionInfo::kFixStateFix) return;
    GeoRect area{position.longitude, position.latitude, position.longitude, position.latitude};
    area.Inflate(kPositionMargin, kPositionMargin);
    // The whole margin must lie in view, not just the position: longitude 10.0 needs the view to
    // span 9.9998 to 10.0002. Otherwise the frame would shrink toward a place off the screen.
    if (!(area.x0 >= view.x0 && area.x1 <= view.x1 && area.y0 >= view.y0 && area.y1 <= view.y1)) return;

    if (!HasCurrentBitmap()) TakeSnapshot(*map);
    int32_t width = 0;
    int32_t height = 0;
    if (const IBitmapContextFPtr size = map->LockMapBitmap()) {
        width = size->GetWidth();
        height = size->GetHeight();
    }
    map->UnlockMapBitmap();
    // The order matters: the canvas has to exist before ProjectTarget locks it, and the projection
    // has to happen before the map moves to the vehicle.
    if (!ProgressCanvas(*map) || !ProjectTarget(area, width, height)) return;

    // The step is reversed, so the frame starts at the canvas border and ends on the target.
    RunPhase([&](int32_t p) { DrawFrameRound(*map, width, height, kFullProgress - p); });

    // The map itself, then the map zoomed to the vehicle, grown out of the frame.
    {
        const IBitmapContextFPtr mapBitmap = map->LockMapBitmap();
        IBitmapContextFPtr picture;
        GetCurrentBitmap(picture);
        // Overwrites the last outline in the picture, leaving the plain map on view while the map
        // control is moved and redrawn.
        if (picture && mapBitmap) {
            (void)picture->Blit(*mapBitmap, 0, 0, width, height, 0, 0, width, height, 0.0f);
        }
        ReleaseCurrentBitmap();
        map->UnlockMapBitmap();
    }
    if (manager_ != nullptr) manager_->OnMapViewChanged();
    ShowOnMap(*map, area);
    map->Redraw(true);
    // A copy of the zoomed map: holding the map bitmap through the phase, while each round
    // locks the canvas, took the drawing thread's two locks in its opposite order.
    const IBitmapContextFPtr zoomed = CopyMapBitmap(*map);
    RunPhase([&](int32_t q) { DrawZoomRound(zoomed, width, height, q); });
}
