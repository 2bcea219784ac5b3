/*
 * Steers one frame of the main map through callbacks from the map drawer. Each class key is split
 * into shape class and draw class, which decide whether POI types are asked for and whether the
 * route and traffic lines go in at that point. The engine supplies the overlays and the owning
 * site is told of each step; a new filter is needed per frame because the end-of-frame flag is not
 * reset.
 */
#include "engine/render/engine/MainMapDrawFilter.h"

#include "engine/render/engine/IMapDrawingSite.h"
#include "engine/render/engine/MapDrawingEngine.h"
#include "engine/render/map/IMapLayer.h"

namespace {

constexpr uint32_t kPointShapes = 0;
constexpr uint32_t kLineShapes = 1;
constexpr uint32_t kEndShapes = 3;

// The high half is the shape class, the low half the draw class: 0x00010002 gives 1 and 2.
uint32_t ShapeClassOfKey(uint32_t classKey) { return classKey >> 16; }
uint32_t DrawClassOfKey(uint32_t classKey) { return classKey & 0xFFFF; }
// Line classes with a draw class carry the route and the traffic lines (the middle
// pseudo-key included).
bool CarriesOverlays(uint32_t classKey) {
    return ShapeClassOfKey(classKey) == kLineShapes && DrawClassOfKey(classKey) != 0;
}

}  // namespace

uint32_t MainMapDrawFilter::OnBeginDraw(IMapLayer&, DrawFilter*) {
    return DrawFilter::kWantEndDraw | DrawFilter::kAnnounceClasses;
}

uint32_t MainMapDrawFilter::OnBeginClass(IMapLayer& target, uint32_t classKey, uint32_t*) {
    uint32_t answer = DrawFilter::kWantEndClass;
    IDrawingContext* context = target.GetDrawingContext();
    const uint32_t shapes = ShapeClassOfKey(classKey);
    // Types are asked for only when some POI could be hidden, which spares OnElementType calls
    // otherwise.
    if ((shapes == kPointShapes || shapes == kEndShapes) && engine_.AsksPoiTypes()) {
        answer |= DrawFilter::kAskElementType;
    } else if (CarriesOverlays(classKey)) {
        if (engine_.IsTrafficOn()) engine_.DrawTrafficItems(context, false);
        // Without a site the route goes below the class. OnEndClass tests the opposite condition,
        // so a class gets the route from one side only.
        if (engine_.site_ == nullptr || !engine_.site_->IsRouteOnTop()) engine_.DrawRoute(context, false);
    }
    if (engine_.site_ != nullptr) engine_.site_->OnBeginClass(context, shapes, DrawClassOfKey(classKey));
    return answer;
}

uint32_t MainMapDrawFilter::OnElementType(IMapLayer&, uint32_t typeCode) {
    return engine_.SkipsPoiType(typeCode) ? DrawFilter::kSkipElement : 0;
}

uint32_t MainMapDrawFilter::OnElement(IMapLayer&, const IMapElementPtr&) { return 0; }

void MainMapDrawFilter::OnEndClass(IMapLayer& target, uint32_t classKey) {
    IDrawingContext* context = target.GetDrawingContext();
    if (CarriesOverlays(classKey) && engine_.site_ != nullptr && engine_.site_->IsRouteOnTop()) {
        engine_.DrawRoute(context, true);
    }
    if (engine_.site_ != nullptr) {
        static_cast<void>(engine_.site_->OnEndClass(context, ShapeClassOfKey(classKey), DrawClassOfKey(classKey)));
    }
}

void MainMapDrawFilter::OnEndDraw(IMapLayer& target) {
    // The map drawer may end a frame more than once; the overlays go on top once.
    if (endDrawDone_) return;
    IDrawingContext* context = target.GetDrawingContext();
    if (engine_.IsTrafficOn()) engine_.DrawTrafficItems(context, true);
    if (engine_.IsVehicleSymbolVisible()) engine_.DrawVehicleSymbol(context);
    if (engine_.site_ != nullptr) static_cast<void>(engine_.site_->OnEndDraw(context));
    endDrawDone_ = true;
}

bool MainMapDrawFilter::IsCancelled() { return engine_.cancel_.load(); }
