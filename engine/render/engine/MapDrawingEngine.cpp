/*
 * Renders the main map into one bitmap and keeps the state that a frame reads: options, view,
 * routes, traffic and POI choice. Setup makes the layer, view, bitmap and worker thread; before
 * it, Draw returns early. Draw clones the projection, lets the drawer call back through
 * MainMapDrawFilter for the overlays, and transfers the layer into the bitmap, which readers
 * borrow between AcquireBitmap and ReleaseBitmap. The state lock spans nearly the whole frame, so
 * setters that take it wait for the frame to end. The view, bitmap and route locks cover shorter
 * stretches and are taken after the state lock wherever both are held.
 */
#include "engine/render/engine/MapDrawingEngine.h"

#include <utility>

#include "engine/mapdb/database/MapDatabase.h"
#include "engine/render/control/MapViewSettings.h"
#include "engine/render/engine/DrawRequest.h"
#include "engine/render/engine/IMapDrawingSite.h"
#include "engine/render/engine/MainMapDrawFilter.h"
#include "engine/render/engine/MapOverlays.h"
#include "engine/render/engine/ViewController.h"
#include "engine/render/map/IMapLayer.h"
#include "engine/render/view/MapView.h"
#include "engine/tmc/icons/TmcEventIconStore.h"
#include "foundation/gfx/IBitmapContext.h"
#include "foundation/threads/MapDrawingLock.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/threads/Thread.h"

namespace {

// Street names are dropped beyond this scale once the user chose to see them.
constexpr int32_t kShownStreetNameLimit = 70;

}  // namespace

MapDrawingEngine::MapDrawingEngine(IMapDrawingSite* site, quor::IntfPtr<IRenderMap> mapDrawer,
                                   std::shared_ptr<IMapOverlayFactory> overlays)
    : drawer_(std::move(mapDrawer)), site_(site), overlays_(std::move(overlays)) {}

MapDrawingEngine::~MapDrawingEngine() {
    // The thread goes first, since its frames use the traffic items and the view released below.
    StopThread();
    ClearTraffic();
    controllersReady_ = false;
    for (ViewControllerPtr& controller : controllers_) controller = nullptr;
    if (view_) StopListening(*view_);
}

void MapDrawingEngine::StopThread() {
    if (!thread_) return;
    // A suspended thread waits on its run event and would never see the stop event.
    thread_->Resume();
    thread_->Stop();
}

MapDatabasePtr MapDrawingEngine::LevelDatabase() {
    return drawer_ ? drawer_->GetLevelDatabase(0.0f, nullptr) : MapDatabasePtr();
}

// Leaves bounds untouched and returns false when the drawer has no database to give.
bool MapDrawingEngine::WorldBounds(GeoRectMicro& bounds) {
    MapDatabasePtr database = LevelDatabase();
    if (!database) return false;
    bounds = database->GetBounds().ToMicroDegrees();
    return true;
}

bool MapDrawingEngine::Setup(int width, int height, IExternalSymbolPainter* externalPainter) {
    if (width < 1 || height < 1) return false;
    RecursiveLockGuard state(stateLock_);
    // A second set-up is refused before anything is replaced.
    {
        RecursiveLockGuard bitmap(bitmapLock_);
        if (bitmap_) return false;
    }
    options_ = CreateMapDrawOptions();
    if (!options_) return false;
    layer_ = CreateMapLayer();
    if (!layer_) return false;
    GeoRectMicro bounds;
    if (!WorldBounds(bounds)) return false;
    {
        RecursiveLockGuard view(viewLock_);
        // A set-up that failed at the bitmap leaves its view behind, and the engine must stop
        // listening to it before it is replaced.
        if (view_) StopListening(*view_);
        view_ = std::make_unique<MapView>(bounds);
        lastCenter_ = bounds.Center();
        view_->SetCenter(lastCenter_);
        view_->SetScale(kSetupScale);
        view_->SetScreenSize(width, height);
        ListenTo(*view_);
    }
    RecursiveLockGuard bitmap(bitmapLock_);
    bitmapValid_ = false;
    bitmap_ = CreateBitmapContext(width, height);
    if (!bitmap_) return false;
    width_ = width;
    height_ = height;
    externalPainter_ = externalPainter;
    // The factory is optional: without it DrawRoute and DrawVehicleSymbol find no painter and draw
    // nothing.
    if (overlays_) {
        vehicleSymbol_ = overlays_->MakeVehicleSymbol(*this, perspective_, externalPainter_);
        routeOverlay_ = overlays_->MakeRouteOverlay(*this, LevelDatabase());
    }
    static_cast<void>(InitControllers());
    // Comes last, when view, bitmap and overlays exist. A first frame on the new thread waits at
    // the state lock until this method returns.
    return CreateDrawingThread(animated_);
}

bool MapDrawingEngine::Resize(int width, int height) {
    // Held to the end, so no frame starts between the change of the bitmap and that of the view's
    // screen size.
    RecursiveLockGuard state(stateLock_);
    RecursiveLockGuard bitmap(bitmapLock_);
    if (!bitmap_) return false;
    // An unchanged size keeps the bitmap valid, so readers go on getting the last frame.
    if (width == width_ && height == height_) return true;
    // From here AcquireBitmap hands out nothing until a frame has been transferred again, even
    // when the old bitmap is kept.
    bitmapValid_ = false;
    // The old bitmap stays when no new one can be made, so frames keep a target of the
    // view's size.
    IBitmapContextFPtr resized = CreateBitmapContext(width, height);
    if (!resized) return false;
    bitmap_ = std::move(resized);
    RecursiveLockGuard view(viewLock_);
    if (view_) view_->SetScreenSize(width, height);
    width_ = width;
    height_ = height;
    return true;
}

void MapDrawingEngine::BeginMapChange() {
    RecursiveLockGuard state(stateLock_);
    mapChange_ = true;
}

void MapDrawingEngine::Draw(bool onDrawingThread) {
    if (!drawer_ || !drawer_->IsOpen()) {
        // A call that finds no open map clears the flag set by BeginMapChange, so that frames
        // resume once a map is open.
        mapChange_ = false;
        return;
    }
    if (mapChange_) return;
    // The filter reports this flag to the drawer, so a frame running on the other thread can be
    // given up instead of being waited for in full at the state lock.
    if (!onDrawingThread) cancel_ = true;
    stateLock_.Enter();
    bool stateHeld = true;
    std::unique_ptr<IProjection> projection;
    if (options_ && layer_) {
        RecursiveLockGuard view(viewLock_);
        // A clone lets the view lock go before the long drawing, so the view can move meanwhile
        // while this frame keeps one projection throughout.
        if (view_) projection = view_->GetProjection().Clone();
    }
    if (!projection) {
        stateLock_.Leave();
        return;
    }
    options_->labelPass = true;
    options_->drawComplete = true;
    // A layer that cannot begin the frame has nothing to draw into.
    if (layer_->BeginDraw(options_, ScreenRect{0, 0, width_, height_}, *projection, false) < 0) {
        stateLock_.Leave();
        return;
    }
    // Cleared only with the state lock held: done earlier, it would take back the cancellation of
    // a frame still running.
    cancel_ = false;
    bool drawn = false;
    {
        // Taken inside the state lock; code that needs both must keep this order or the two
        // threads can block each other.
        RecursiveLockGuard drawing(MapDrawingLock());
        MainMapDrawFilter filter(*this);
        drawn = drawer_->Draw(*layer_.Get(), static_cast<float>(projection->GetScale()), &filter);
    }
    if (drawn) {
        {
            RecursiveLockGuard bitmap(bitmapLock_);
            // Only a positive result marks the bitmap valid. After a failed draw or transfer the
            // flag keeps its value, so an earlier valid frame stays available.
            if (bitmap_ && layer_->EndDraw(*bitmap_) > 0) bitmapValid_ = true;
        }
        // The site hears only of frames made by the running worker. The state lock is released
        // first, so the site's handler can wait for another thread that needs it.
        if (onDrawingThread && thread_ && !thread_->IsSuspended()) {
            stateLock_.Leave();
            stateHeld = false;
            if (site_ != nullptr) site_->OnFrameReady();
        }
    }
    if (stateHeld) stateLock_.Leave();
}

void MapDrawingEngine::RequestRedraw() {
    if (!thread_) return;
    // Cancel before the wake: the other way round, the flag could abort the very frame being asked
    // for. The forced wake draws even if the view has not changed.
    cancel_ = true;
    thread_->Wake(true);
}

IBitmapContextFPtr MapDrawingEngine::AcquireBitmap() {
    // The lock is kept even when an empty pointer is returned, so every call needs its
    // ReleaseBitmap on the same thread. While it is held, Draw cannot transfer a new frame.
    bitmapLock_.Enter();
    return bitmapValid_ ? bitmap_ : IBitmapContextFPtr();
}

void MapDrawingEngine::ReleaseBitmap() { bitmapLock_.Leave(); }

void MapDrawingEngine::SuspendDrawing(bool suspend) {
    if (!thread_) return;
    if (suspend) {
        thread_->Suspend();
    } else {
        thread_->Resume();
    }
}

void MapDrawingEngine::LoadLandmarks(const wchar_t* path) {
    RecursiveLockGuard state(stateLock_);
    if (!drawer_ || !drawer_->IsOpen()) return;
    if (drawer_->HasLandmarks()) drawer_->ClearLandmarks();
    // The former landmarks are cleared by now, so a null path simply removes them and a failed
    // load does not bring them back.
    if (path != nullptr) static_cast<void>(drawer_->LoadLandmarks(path));
}

void MapDrawingEngine::SetStyleName(const wchar_t* name) {
    RecursiveLockGuard state(stateLock_);
    if (!options_) return;
    options_->ResetLabels();
    if (drawer_) static_cast<void>(drawer_->ApplyStyleSet(name));
}

void MapDrawingEngine::SetNightMode(bool night) {
    RecursiveLockGuard state(stateLock_);
    if (!options_) return;
    options_->ResetLabels();
    if (drawer_) static_cast<void>(drawer_->SetNightMode(static_cast<float>(GetScale()), night));
    if (layer_ && layer_->GetDrawOptions()) layer_->SetDayMode(!night);
}

void MapDrawingEngine::SetShowStreetNames(bool show) {
    RecursiveLockGuard state(stateLock_);
    if (!options_) return;
    options_->showStreetNames = show;
    // Set whichever way the switch goes, so hiding the names writes the limit of 70 too.
    options_->streetNameLimit = kShownStreetNameLimit;
    options_->ResetLabels();
}

bool MapDrawingEngine::GetShowStreetNames() {
    RecursiveLockGuard state(stateLock_);
    return options_ ? options_->showStreetNames : false;
}

void MapDrawingEngine::SetLabelFont(const platform::gdi::LogFont& font, uint32_t textColour, uint32_t haloColour) {
    RecursiveLockGuard state(stateLock_);
    if (!options_) return;
    options_->ResetLabels();
    options_->SetLabelFont(font, textColour, haloColour);
}

void MapDrawingEngine::GetLabelFont(platform::gdi::LogFont& font, uint32_t& textColour, uint32_t& haloColour) {
    RecursiveLockGuard state(stateLock_);
    // Without options the caller's three values stay as they were.
    if (options_) options_->GetLabelFont(font, textColour, haloColour);
}

void MapDrawingEngine::ResetLabels() {
    RecursiveLockGuard state(stateLock_);
    if (options_) options_->ResetLabels();
}

void MapDrawingEngine::DrawShape(const std::vector<GeoPoint>& points, uint16_t typeCode) {
    if (!drawer_) return;
    std::vector<GeoPointMicro> micro;
    micro.reserve(points.size());
    for (const GeoPoint& point : points) micro.push_back(GeoPointMicro::FromGeoPoint(point));
    static_cast<void>(drawer_->DrawShape(micro, typeCode));
}

void MapDrawingEngine::DrawElements(const std::vector<int32_t>& ids, uint32_t width, uint32_t colour) {
    if (!drawer_ || ids.empty()) return;
    static_cast<void>(drawer_->DrawElements(ids.data(), static_cast<int>(ids.size()), width, colour));
}

void MapDrawingEngine::SetVehicleSymbolVisible(bool visible) {
    RecursiveLockGuard state(stateLock_);
    vehicleVisible_ = visible;
}

bool MapDrawingEngine::IsVehicleSymbolVisible() {
    RecursiveLockGuard state(stateLock_);
    return vehicleVisible_;
}

void MapDrawingEngine::SetPOIVisibility(bool show, const std::set<uint32_t>& categories) {
    poisVisible_ = show;
    RecursiveLockGuard state(stateLock_);
    // An empty set means no selection by category: every POI type is shown while POIs are visible.
    poiCategories_ = categories;
}

void MapDrawingEngine::SetRouteList(const RouteDisplayListPtr& routes) {
    // The routes have their own lock, so a new list waits at most for a route being drawn, not for
    // the whole frame.
    RecursiveLockGuard route(routeLock_);
    routes_ = routes;
}

bool MapDrawingEngine::SetTrafficService(const quor::RefCntPtr<TmcMessageService>& service) {
    // Refused until the event icon store exists; the service then stays as it was.
    if (TmcEventIconStore::GetInstance() == nullptr) return false;
    RecursiveLockGuard state(stateLock_);
    if (service.Get() != traffic_.Get()) traffic_ = service;
    return true;
}

void MapDrawingEngine::ClearTraffic() {
    RecursiveLockGuard state(stateLock_);
    // The items go with the service, since AddTrafficItem and RemoveTrafficItem both refuse to
    // work without one.
    trafficItems_.clear();
    traffic_ = nullptr;
}

bool MapDrawingEngine::IsTrafficOn() {
    RecursiveLockGuard state(stateLock_);
    return static_cast<bool>(traffic_);
}

bool MapDrawingEngine::AddTrafficItem(int32_t messageId) {
    RecursiveLockGuard state(stateLock_);
    // One item per message: a second call with the same id returns false and keeps the first item.
    if (!traffic_ || !overlays_ || trafficItems_.count(messageId) != 0) return false;
    std::unique_ptr<ITrafficItem> item = overlays_->MakeTrafficItem(messageId, *this, LevelDatabase());
    if (!item) return false;
    trafficItems_.emplace(messageId, std::move(item));
    return true;
}

bool MapDrawingEngine::RemoveTrafficItem(int32_t messageId) {
    RecursiveLockGuard state(stateLock_);
    if (!traffic_) return false;
    return trafficItems_.erase(messageId) != 0;
}

quor::RefCntPtr<TmcMessageService> MapDrawingEngine::GetTrafficService() {
    RecursiveLockGuard state(stateLock_);
    return traffic_;
}

std::shared_ptr<const MapViewSettings> MapDrawingEngine::GetViewSettings() {
    if (site_ != nullptr) {
        // A site may answer null, in which case the shared defaults are used as well.
        if (std::shared_ptr<const MapViewSettings> settings = site_->GetViewSettings()) return settings;
    }
    // Without a site the follow controllers still need marker offsets.
    static const std::shared_ptr<const MapViewSettings> defaults = std::make_shared<const MapViewSettings>();
    return defaults;
}

void MapDrawingEngine::DrawRoute(IDrawingContext* context, bool afterClass) {
    RecursiveLockGuard route(routeLock_);
    // Both the painter and a route list are needed; a null list from SetRouteList thus hides the
    // route.
    if (!routeOverlay_ || !routes_) return;
    RouteDisplayListPtr routes = routes_;
    if (afterClass) {
        routeOverlay_->DrawAhead(context, routes, IRouteOverlay::kAheadStyle);
    } else {
        routeOverlay_->DrawWhole(context, routes, IRouteOverlay::kWholeStyle);
    }
}

void MapDrawingEngine::DrawTrafficItems(IDrawingContext* context, bool second) {
    RecursiveLockGuard state(stateLock_);
    const int flags = trafficFlags_;
    for (auto& [id, item] : trafficItems_) {
        // The filter calls the first pass before line classes that carry overlays and the second
        // once at the end of the frame, which puts decorations above all lines.
        if (second) {
            item->DrawDecorations(context, flags);
        } else {
            item->DrawLines(context, flags);
        }
    }
}

void MapDrawingEngine::DrawVehicleSymbol(IDrawingContext* context) {
    if (!vehicleSymbol_) return;
    // On the worker the symbol uses the request being processed, the same one the view was moved
    // for. In an animated record after two steps, that is predicted slot 2, not the matched
    // position.
    if (thread_ && thread_->GetThreadId() == platform::GetCurrentThreadId()) {
        const DrawRequest* request = thread_->GetCurrentRequest();
        if (request != nullptr && request->IsValid()) vehicleSymbol_->Draw(context, *request);
        return;
    }
    PositionInfo record;
    // Other threads cannot use the worker's request, which lives on its stack, so they ask the
    // site. The result can be dropped because IsValid checks the record's fix state below.
    if (site_ != nullptr) static_cast<void>(site_->GetCurrentPosition(record));
    PositionDrawRequest request(record);
    if (request.IsValid()) vehicleSymbol_->Draw(context, request);
}

bool MapDrawingEngine::AsksPoiTypes() {
    RecursiveLockGuard state(stateLock_);
    return !poisVisible_ || !poiCategories_.empty();
}

bool MapDrawingEngine::SkipsPoiType(uint32_t typeCode) {
    // Type codes from here up are POI categories.
    constexpr uint32_t kFirstPoiType = 200;
    if (typeCode < kFirstPoiType) return false;
    // Hidden POIs skip every category, whatever set was kept.
    if (!poisVisible_) return true;
    RecursiveLockGuard state(stateLock_);
    // With {200, 205} kept, 150 has already passed as no POI, 205 is drawn and 210 is skipped;
    // with an empty set 210 is drawn too.
    return !poiCategories_.empty() && poiCategories_.count(typeCode) == 0;
}
