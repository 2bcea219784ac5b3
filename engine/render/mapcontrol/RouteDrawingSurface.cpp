/*
 * Adapts an engine drawing surface to the route drawing interfaces. One object plays both roles:
 * Lock returns the object itself as the context, and its drawing calls go to the context obtained
 * from the wrapped surface. Outside a lock, there is no context and these calls return false.
 */
#include "engine/render/mapcontrol/RouteDrawingSurface.h"

#include <utility>

#include "engine/render/canvas/IDrawingContext.h"
#include "engine/render/engine/MainDrawingSurface.h"
#include "foundation/pointers/RefCntPtr.h"

RouteDrawingSurface::RouteDrawingSurface(quor::IntfPtr<IDrawingSurface> surface) : surface_(std::move(surface)) {}

RouteDrawingSurface::~RouteDrawingSurface() = default;

// Takes over the surface; null in gives null out.
quor::IntfPtr<IRouteDrawingSurface> RouteDrawingSurface::Wrap(quor::IntfPtr<IDrawingSurface> surface) {
    if (!surface) return nullptr;
    quor::RefCntPtr<RouteDrawingSurface> adapter(new (std::nothrow) RouteDrawingSurface(std::move(surface)));
    return quor::MakeIntfPtr<IRouteDrawingSurface>(adapter);
}

bool RouteDrawingSurface::EndDraw(IBitmapContext& target) { return surface_->EndDraw(target) > 0; }

IRouteDrawingContext* RouteDrawingSurface::Lock() {
    IDrawingContext* context = surface_->Lock();
    // Only the outermost lock stores the context; nested ones share it. The depth grows even when
    // null is returned, so every Lock needs its Unlock.
    if (lockDepth_++ == 0) context_ = context;
    return context_ != nullptr ? this : nullptr;
}

void RouteDrawingSurface::Unlock() {
    // A surplus Unlock is ignored and does not reach the surface.
    if (lockDepth_ == 0) return;
    if (--lockDepth_ == 0) context_ = nullptr;
    surface_->Unlock();
}

bool RouteDrawingSurface::SetLineColor(uint32_t colour) {
    return context_ != nullptr && context_->SetLineColor(colour);
}

bool RouteDrawingSurface::SetLineWidth(int32_t width) { return context_ != nullptr && context_->SetLineWidth(width); }

bool RouteDrawingSurface::DrawPolyline(const ViewPoint* points, int32_t count, int32_t flags) {
    // A negative count would turn into a huge size_t below.
    if (context_ == nullptr || points == nullptr || count < 0) return false;
    context_->DrawPolyline(points, static_cast<size_t>(count), static_cast<uint32_t>(flags));
    return true;
}

bool RouteDrawingSurface::DrawBitmapScaled(const ViewPoint& centre, const IBitmapContextFPtr& image, int32_t width,
                                           int32_t height, int32_t mode) {
    return context_ != nullptr && context_->DrawBitmapScaled(centre, image, width, height, static_cast<float>(mode));
}

bool RouteDrawingSurface::ProjectPoint(const GeoPoint& point, ViewPoint& out) {
    return context_ != nullptr && context_->ProjectPoint(point, out, kProjectToScreen);
}
