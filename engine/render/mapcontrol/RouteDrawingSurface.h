#pragma once
// The main drawing surface as routing's pictures call it: routing may not see the renderer's
// classes, so it declares the few operations it draws with and this adapter forwards them to
// the surface and its drawing context.
#include "engine/routing/component/IRouteDrawingContext.h"
#include "engine/routing/component/IRouteDrawingSurface.h"
#include "foundation/pointers/IntfPtr.h"

class IDrawingContext;
class IDrawingSurface;

class RouteDrawingSurface final : public IRouteDrawingSurface, private IRouteDrawingContext {
public:
    explicit RouteDrawingSurface(quor::IntfPtr<IDrawingSurface> surface);
    ~RouteDrawingSurface() override;

    // Null for an empty surface.
    static quor::IntfPtr<IRouteDrawingSurface> Wrap(quor::IntfPtr<IDrawingSurface> surface);

    bool EndDraw(IBitmapContext& target) override;
    IRouteDrawingContext* Lock() override;
    void Unlock() override;

private:
    bool SetLineColor(uint32_t colour) override;
    bool SetLineWidth(int32_t width) override;
    bool DrawPolyline(const ViewPoint* points, int32_t count, int32_t flags) override;
    bool DrawBitmapScaled(const ViewPoint& centre, const IBitmapContextFPtr& image, int32_t width, int32_t height,
                          int32_t mode) override;
    bool ProjectPoint(const GeoPoint& point, ViewPoint& out) override;
    IDrawingContext* GetRendererContext() override { return context_; }

    quor::IntfPtr<IDrawingSurface> surface_;
    // The surface's context between the outermost Lock and its Unlock; the surface's lock
    // keeps every other thread out meanwhile.
    IDrawingContext* context_ = nullptr;
    int lockDepth_ = 0;
};
