/*
 * Lets a component draw over the main map on a layer of its own, and holds the engine method that
 * makes such a surface. Drawing goes between Lock and Unlock; EndDraw then transfers the layer and
 * takes no engine lock itself.
 */
#include "engine/render/engine/MainDrawingSurface.h"

#include <utility>

#include "engine/render/engine/MapDrawingEngine.h"
#include "engine/render/map/IMapLayer.h"
#include "engine/render/view/MapView.h"
#include "foundation/errors/DebugTrace.h"

MainDrawingSurface::MainDrawingSurface(MapDrawingEngine& engine, quor::IntfPtr<IMapLayer> layer)
    : engine_(engine), layer_(std::move(layer)) {}

MainDrawingSurface::~MainDrawingSurface() = default;

int MainDrawingSurface::EndDraw(IBitmapContext& target) { return layer_->EndDraw(target); }

IDrawingContext* MainDrawingSurface::Lock() {
    // Stays held after the return, so the same thread must call Unlock once for each Lock.
    engine_.stateLock_.Enter();
    DebugTrace(L">>>>> Main DrawingSurface locked\n");
    return layer_->GetDrawingContext();
}

void MainDrawingSurface::Unlock() {
    engine_.stateLock_.Leave();
    DebugTrace(L"<<<<< Main DrawingSurface unlocked\n");
}

quor::IntfPtr<IDrawingSurface> MapDrawingEngine::CreateDrawingSurface(int width, int height) {
    if (width < 1 || height < 1) return nullptr;
    RecursiveLockGuard state(stateLock_);
    RecursiveLockGuard view(viewLock_);
    if (!view_) return nullptr;
    quor::IntfPtr<IMapLayer> layer = CreateMapLayer();
    MapDrawOptionsPtr options = CreateMapDrawOptions();
    if (!layer || !options) return nullptr;
    // The view lock is still held here because the projection is passed from the live view, not
    // from a clone.
    if (layer->BeginDraw(options, ScreenRect{0, 0, width, height}, view_->GetProjection(), false) < 0) return nullptr;
    quor::RefCntPtr<MainDrawingSurface> surface(new (std::nothrow) MainDrawingSurface(*this, layer));
    return quor::MakeIntfPtr<IDrawingSurface>(surface);
}
