/*
 * Forwards the map manager's requests to the components of the navigation core and to the
 * application controller. Each call looks its component up anew through Core and the small helpers
 * at the end of the class, and gives a neutral answer when it is missing. The exceptions are the
 * bitmap and picture locks, which remember their provider until the release. ConnectListeners and
 * DisconnectListeners form a pair: the manager's address is the key under which its callbacks are
 * added and removed.
 */
#include "app/shell/map/RariDidMapCore.h"

#include "app/shell/controller/CNavAppController.h"
#include "app/shell/map/CMapControlManager.h"
#include "app/shell/map/CMapRouteCalculationDrawer.h"
#include "app/shell/map/IMapManagerCore.h"
#include "engine/mapdb/functionality/MapFunctionality.h"
#include "engine/render/mapcontrol/MapControlImpl.h"
#include "engine/render/schematic/ISchematicViewDrawer.h"
#include "engine/render/schematic/PictureSize.h"
#include "engine/routing/component/IAppFunctionality.h"
#include "engine/routing/component/RoutingImpl.h"
#include "engine/routing/display/ILaneInfoHolder.h"
#include "engine/routing/plan/IRouteManager.h"
#include "engine/routing/position/IGPSManager.h"
#include "engine/routing/position/PositionInfo.h"
#include "engine/routing/targets/ITarget.h"
#include "foundation/components/BluetoothAccess.h"
#include "foundation/components/FunctionListenerDelegate.h"
#include "navcore/core/RariDidCoreImpl.h"
#include "navcore/core/RariDidCoreLink.h"
#include "navcore/poiwarner/POIWarnerImpl.h"
#include "search/autozoom/ZoomStepTable.h"

namespace {

// The manager opens every map set and every POI overmap set it asks for: the functionality
// refuses (and for a map set, has already closed the old one) without a handler that allows.
class AllowingHandler final : public MapFunctionality::SelectHandler, public MapFunctionality::OvermapHandler {
public:
    bool Allow(const wchar_t*, int) override { return true; }
    bool Allow(const PoiOvermapEntryPtr&) override { return true; }
};

// The controller interface is a private base: only this class can hand itself out as one, which it
// does for the route calculation drawer.
class RariDidMapCore final : public IMapManagerCore, private INavAppController {
public:
    RariDidMapCore() = default;
    // hasGiven_ is set even for a null core. Such an adapter has no core at all and does not fall
    // back to the program's shared one.
    explicit RariDidMapCore(RariDidCoreImpl::Ptr core) : given_(std::move(core)), hasGiven_(true) {}

    bool CreateMapView(int32_t width, int32_t height, IExternalSymbolPainter* painter) override {
        // One of the two places that may create the map control; the other is ConnectListeners.
        // Other calls use View() without creation, so they do nothing before a view exists.
        MapControlImpl* view = View(true);
        if (view == nullptr || !view->Init(width, height, painter)) return false;
        // Set only after a successful Init; a failed one answers false and leaves the traffic
        // display alone.
        view->SetTrafficDisplay(true);
        return true;
    }
    bool ResizeMapView(int32_t width, int32_t height) override {
        MapControlImpl* view = View();
        return view != nullptr && view->Resize(width, height);
    }
    IBitmapContextFPtr LockMapBitmap() override {
        // The provider is stored so that the release reaches the very object that was locked, even
        // if the core has gone or changed in between. There is one slot, so each lock needs its
        // release before the next one.
        lockedView_ = Core() ? Core()->GetMapControl(false) : quor::IntfPtr<IMapControl>();
        return lockedView_ ? lockedView_->LockMapBitmap() : IBitmapContextFPtr();
    }
    void UnlockMapBitmap() override {
        // The unlock comes before the reference is dropped, as that reference may be the last one.
        // Without a stored view the call does nothing.
        if (lockedView_) lockedView_->UnlockMapBitmap();
        lockedView_ = nullptr;
    }
    void SetResolutionLimits(double minimum, double maximum) override {
        if (MapControlImpl* view = View()) view->SetScaleLimits(minimum, maximum);
    }
    double GetResolution() override {
        MapControlImpl* view = View();
        // Without a view the resolution is 0.0, which callers must not divide by or take for a
        // real scale.
        return view != nullptr ? view->GetScale() : 0.0;
    }
    void SetResolution(double resolution) override {
        if (MapControlImpl* view = View()) view->SetScale(resolution);
    }
    void SetStreetNamesVisible(bool visible) override {
        if (MapControlImpl* view = View()) view->SetStreetNamesVisible(visible);
    }
    bool AreStreetNamesVisible() override {
        MapControlImpl* view = View();
        return view != nullptr && view->AreStreetNamesVisible();
    }
    bool Is3DView() override {
        MapControlImpl* view = View();
        return view != nullptr && view->Is3DMode();
    }
    void Set3DView(bool on) override {
        if (MapControlImpl* view = View()) view->Set3DMode(on);
    }
    void SetAutoZoomMode(int mode) override {
        // The mode goes through unchanged as the view's follow mode, so kAutoZoomOff and
        // kAutoZoomOn have to keep the numbers that the view uses.
        if (MapControlImpl* view = View()) view->SetFollowMode(mode);
    }
    void SetAutoZoomTable(const ZoomStepTable& table) override {
        MapControlImpl* view = View();
        if (view == nullptr) return;
        // The smooth resolution serves the flat view, the step resolution the tilted one.
        AutoZoomTable entries;
        for (const ZoomStep& step : table.Steps()) {
            // The fields are filled by position, so swapping the two resolutions would still
            // compile and exchange the flat and the tilted zoom.
            entries.push_back(AutoZoomEntry{step.speed, step.smoothResolution, step.stepResolution, step.viewParameters});
        }
        static_cast<void>(view->SetAutoZoomTable(entries));
    }
    PositionArrowOffsets GetPositionArrowOffsets() override {
        MapControlImpl* view = View();
        // Without a view the struct's defaults are returned: the middle of the map in 2D, and 0.5
        // by 0.8 in 3D.
        if (view == nullptr) return {};
        const MapViewSettings& settings = view->GetViewSettingsRecord();
        return PositionArrowOffsets{settings.markerOffset2DX, settings.markerOffset2DY, settings.markerOffset3DX,
                                    settings.markerOffset3DY};
    }
    void SetPositionArrowOffsets(const PositionArrowOffsets& offsets) override {
        MapControlImpl* view = View();
        if (view == nullptr) return;
        // Works on a copy of the whole record and writes it back, so the settings other than the
        // four marker offsets keep their values.
        MapViewSettings settings = view->GetViewSettingsRecord();
        settings.markerOffset2DX = offsets.x2D;
        settings.markerOffset2DY = offsets.y2D;
        settings.markerOffset3DX = offsets.x3D;
        settings.markerOffset3DY = offsets.y3D;
        view->SetViewSettings(settings);
    }
    GeoRect GetVisibleGeoArea() override {
        MapControlImpl* view = View();
        return view != nullptr ? view->GetVisibleArea() : GeoRect{};
    }
    void ShowArea(const GeoRect& area) override {
        if (MapControlImpl* view = View()) view->ShowArea(area);
    }
    void SetPOIVisibility(bool show, const std::vector<GeoResultPtr>* categories) override {
        if (MapControlImpl* view = View()) view->SetPOIVisibility(show, categories);
    }
    bool ArePOIsVisible() override {
        MapControlImpl* view = View();
        return view != nullptr && view->ArePOIsVisible();
    }
    IMapElementPtr FindElementAt(ScreenPoint point) override {
        MapControlImpl* view = View();
        // The converted point is in map coordinates; the search itself does not work in pixels.
        return view != nullptr ? view->FindElementAt(view->ScreenToGeo(point)) : IMapElementPtr();
    }
    void Redraw(bool immediate) override {
        if (MapControlImpl* view = View()) view->Redraw(immediate);
    }
    void ClearSearchResult() override {
        // A null list with a count of 0 stands for no result and so clears the last one.
        if (MapControlImpl* view = View()) view->ShowSearchResult(nullptr, 0);
    }
    void SuspendDrawing(bool suspend) override {
        if (MapControlImpl* view = View()) view->SuspendDrawing(suspend);
    }
    MapListeners* GetMapListeners() override {
        MapControlImpl* view = View();
        // The address points into the view, so it is good only while the core keeps that view.
        return view != nullptr ? &view->GetMapListeners() : nullptr;
    }

    bool CreateSchematic(bool main, const PictureSize& size) override {
        const ISchematicViewDrawerPtr drawer = Drawer();
        // The flag picks one of two pictures of the same drawer. Without a drawer the answer is
        // false, as for a failed creation.
        return drawer && (main ? drawer->CreateMainPicture(size) : drawer->CreateSecondaryPicture(size));
    }
    bool ResizeSchematic(bool main, const PictureSize& size) override {
        const ISchematicViewDrawerPtr drawer = Drawer();
        return drawer && (main ? drawer->ResizeMainPicture(size) : drawer->ResizeSecondaryPicture(size));
    }
    IBitmapContextFPtr LockSchematic(bool main) override {
        // Slot 0 is for the main picture and slot 1 for the secondary one, so both can be locked
        // at the same time and released in either order.
        ISchematicViewDrawerPtr& locked = lockedDrawers_[main ? 0 : 1];
        locked = Drawer();
        if (!locked) return {};
        // The drawer stays stored even when the picture comes back empty, so the caller owes an
        // UnlockSchematic in that case too.
        return main ? locked->LockMainPicture() : locked->LockSecondaryPicture();
    }
    void UnlockSchematic(bool main) override {
        ISchematicViewDrawerPtr& locked = lockedDrawers_[main ? 0 : 1];
        // Covers a lock that found no drawer: nothing was entered, so nothing is left.
        if (!locked) return;
        if (main) {
            locked->UnlockMainPicture();
        } else {
            locked->UnlockSecondaryPicture();
        }
        // Dropped only after the unlock, and emptied so that a second release finds nothing to do.
        locked = nullptr;
    }
    void SetSchematicStyles(const SchematicStyle& primary, const SchematicStyle& secondary) override {
        if (const ISchematicViewDrawerPtr drawer = Drawer()) drawer->SetStyles(primary, secondary);
    }

    int32_t OpenMapSet(const std::wstring& path) override {
        MapFunctionality* functionality = Functionality();
        // A missing functionality answers 1, because 0 would tell the caller that the map set was
        // opened.
        return functionality != nullptr ? functionality->SelectMap(path.c_str(), &allowing_) : 1;
    }
    bool GetMapExtent(GeoRect& out) override {
        MapFunctionality* functionality = Functionality();
        // On false the caller's rectangle is left as it was.
        if (functionality == nullptr) return false;
        out = functionality->GetMapBounds();
        return true;
    }
    void GetMapNames(std::vector<std::wstring>& out) override {
        // Without the functionality the caller's list is not touched, so names already in it
        // remain.
        if (MapFunctionality* functionality = Functionality()) static_cast<void>(functionality->GetMapList(out));
    }
    void LoadPoiOvermaps() override {
        MapFunctionality* functionality = Functionality();
        if (functionality == nullptr) return;
        std::vector<PoiOvermapEntryPtr> entries;
        // Collects the overmaps and then activates the whole list. Neither result is checked, so
        // after a failed query the activation gets whatever the list holds.
        static_cast<void>(functionality->GetPoiOvermaps(entries, nullptr));
        static_cast<void>(functionality->ActivatePoiOvermaps(entries, &allowing_));
    }
    void UnloadPoiOvermaps() override {
        MapFunctionality* functionality = Functionality();
        if (functionality == nullptr) return;
        std::vector<PoiOvermapEntryPtr> entries;
        // Asks for the active overmaps rather than the full list, so only those are switched off.
        static_cast<void>(functionality->GetActivePoiOvermaps(entries));
        static_cast<void>(functionality->DeactivatePoiOvermaps(entries));
    }

    std::vector<GeoResultPtr> ParseCategories(const std::vector<std::wstring>& texts) override {
        std::vector<GeoResultPtr> categories;
        // One target serves as the parser for all texts; making it once also means that a core
        // that cannot supply one ends the call with an empty list.
        const ITargetPtr target = Core() ? Core()->CreateTarget() : ITargetPtr();
        if (!target) return categories;
        for (const std::wstring& text : texts) {
            // Skipped texts leave no gap: if the second of three names no category, the result has
            // two entries and the third text's category is at index 1. Callers cannot match
            // results to texts by index.
            if (!target->FromString(text)) continue;
            if (GeoResultPtr category = target->GetSearchResult(false)) categories.push_back(category);
        }
        return categories;
    }
    bool GetLaneInfo(LaneInfo& out) override {
        const quor::IntfPtr<IRouting> routing = Core() ? Core()->GetRouting(false) : quor::IntfPtr<IRouting>();
        ILaneInfoHolder* lanes = routing ? routing->GetLaneInfo() : nullptr;
        // The routing pointer is held until the end of the call, as the lane holder was obtained
        // from it. With no routing or no holder, out is not written.
        return lanes != nullptr && lanes->Get(out);
    }
    std::vector<RouteFlagTarget> GetRouteTargets() override {
        std::vector<RouteFlagTarget> targets;
        const CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
        const IRouteManagerPtr plan = controller ? controller->GetRouteManager() : IRouteManagerPtr();
        if (!plan) return targets;
        const int count = plan->GetCount();
        for (int i = 0; i < count; ++i) {
            const ITargetPtr target = plan->GetAt(static_cast<unsigned>(i));
            // A plan entry without a target still adds a default flag with hasPosition false. The
            // overlay picks its pictures by index, so leaving an entry out would shift the others:
            // without the last of three, the second would get the destination flag.
            RouteFlagTarget flag;
            if (target) {
                flag.type = target->GetKind();
                flag.hasPosition = target->GetPosition(&flag.position);
            }
            targets.push_back(flag);
        }
        return targets;
    }
    bool HasCurrentGpsPosition() override {
        const quor::IntfPtr<IGPSManager> gps = Core() ? Core()->GetGPSManager(false) : quor::IntfPtr<IGPSManager>();
        if (!gps) return false;
        PositionInfo position;
        gps->GetCurrentPosition(position);
        // Every fix state other than "no data" counts as a position here, so true says nothing
        // about the quality of the fix.
        return position.GetFixState() != PositionInfo::kFixStateNoData;
    }
    void PlaySignal(int32_t signal) override {
        const quor::IntfPtr<IAppFunctionality> app =
            Core() ? Core()->GetAppFunctionality() : quor::IntfPtr<IAppFunctionality>();
        if (app) app->PlayEventSound(signal);
    }

    void ClearCurrentRoute() override {
        // The controller is fetched for each call and the counted pointer holds it until the call
        // returns, so nothing here keeps it alive during shut-down.
        if (const CountedPtr<CNavAppController> controller = CNavAppController::GetInstance()) {
            controller->ClearCurrentRoute();
        }
    }
    void NotifyMapScaleChanged() override {
        if (const CountedPtr<CNavAppController> controller = CNavAppController::GetInstance()) {
            controller->NotifyMapScaleChanged();
        }
    }
    GeoPoint GetLastGpsPosition() override {
        // The start value is the answer when there is no controller. The call's own result is
        // dropped, so a caller cannot tell that case from a real position at 0, 0.
        GeoPoint last{0.0f, 0.0f};
        if (const CountedPtr<CNavAppController> controller = CNavAppController::GetInstance()) {
            static_cast<void>(controller->GetLastGpsPosition(last.x, last.y));
        }
        return last;
    }
    void ApplyPOIWarnerSettings() override {
        if (const CountedPtr<CNavAppController> controller = CNavAppController::GetInstance()) {
            static_cast<void>(controller->ApplyPOIWarnerSettings());
        }
    }
    bool IsCallActive() override {
        const CountedPtr<BluetoothAccess> bluetooth = GetBluetoothAccess();
        return bluetooth && bluetooth->IsCallActive();
    }

    void ConnectListeners(CMapControlManager& manager) override {
        // The callbacks capture this bare pointer, so the manager must call DisconnectListeners
        // before it is destroyed. Each component is tested separately, and a missing one costs
        // only its own listeners.
        CMapControlManager* m = &manager;
        // Made here when need be: the view is sized later, and a frame listener left out now
        // would never be there.
        if (MapControlImpl* view = View(true)) {
            static_cast<void>(view->GetFrameListeners().AddCall(m, [m] { m->OnMapViewChanged(); }));
        }
        if (RoutingImpl* routing = Routing()) {
            // The signpost arrives as a pointer that may be null; the manager takes a reference,
            // so null is filtered out here.
            static_cast<void>(routing->SignPostChanged().AddCall(m, [m](const SignPostInfo* info) {
                if (info != nullptr) m->SetSignPostInfo(*info);
            }));
            // The start of a recalculation is reported to the manager as the end of the route, and
            // its finish as the off-route case handled.
            static_cast<void>(routing->RecalculationStarted().AddCall(m, [m](int) { m->OnRouteEnded(); }));
            static_cast<void>(routing->RecalculationFinished().AddCall(m, [m] { m->OnOffRouteHandled(); }));
        }
        if (const ISchematicViewDrawerPtr drawer = Drawer()) {
            static_cast<void>(drawer->GetPictureListeners().AddCall(m, [m](int) { m->OnSchematicViewChanged(); }));
        }
        if (MapFunctionality* functionality = Functionality()) {
            // These two sources take delegate objects instead of plain calls. The delegate's
            // argument type is part of its identity, so the removal has to name the same type.
            static_cast<void>(functionality->GetMapChangedListeners().Add(
                MakeListenerDelegate<const wchar_t*>(m, [m](const wchar_t*) { m->OnMapOpened(); })));
            // Runs on the map-closed event, where the manager stores the area shown last.
            static_cast<void>(functionality->GetMapClosedListeners().Add(
                MakeListenerDelegate<std::nullptr_t>(m, [m](std::nullptr_t) { m->SaveLastVisibleArea(); })));
        }
        if (POIWarnerImpl* warner = Warner()) {
            static_cast<void>(warner->WarningListeners().AddCall(
                m, [m](WarningSetPtr warning) { m->OnPOIWarning(warning); }));
        }
    }
    void DisconnectListeners(CMapControlManager& manager) override {
        // Must mirror ConnectListeners: a listener added there without a removal here would go on
        // calling a manager that is gone.
        const void* m = &manager;
        // Looks the view up without creating it, so disconnecting does not bring a map control to
        // life.
        if (MapControlImpl* view = View()) view->GetFrameListeners().RemoveTarget(m);
        if (RoutingImpl* routing = Routing()) {
            routing->SignPostChanged().RemoveTarget(m);
            routing->RecalculationStarted().RemoveTarget(m);
            routing->RecalculationFinished().RemoveTarget(m);
        }
        if (const ISchematicViewDrawerPtr drawer = Drawer()) drawer->GetPictureListeners().RemoveTarget(m);
        if (MapFunctionality* functionality = Functionality()) {
            // The key is rebuilt from the address and the argument type, so the delegate made on
            // connecting need not be kept.
            functionality->GetMapChangedListeners().Remove(ListenerTargetKey<const wchar_t*>(m));
            functionality->GetMapClosedListeners().Remove(ListenerTargetKey<std::nullptr_t>(m));
        }
        if (POIWarnerImpl* warner = Warner()) warner->WarningListeners().RemoveTarget(m);
    }

    std::unique_ptr<IRouteCalculationDrawer> CreateRouteCalculationDrawer(CMapControlManager& manager) override {
        const RariDidCoreImpl::Ptr core = Core();
        if (!core) return nullptr;
        // This object is passed twice because it serves in two roles, one of them as the drawer's
        // controller. It passes itself as a bare pointer, so it has to outlive the drawer.
        return MakeMapRouteCalculationDrawer(core->LinkAs<RoutingCoreLink>(), manager, this, this);
    }

private:
    // The drawer's controller, asked for at each call: the drawer never keeps a controller
    // that the shut-down has let go.
    IRouteManagerPtr GetRouteManager() override {
        const CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
        return controller ? controller->GetRouteManager() : IRouteManagerPtr();
    }

    RariDidCoreImpl::Ptr Core() const {
        // A given core wins outright. Otherwise the shared instance is used, and HasInstance is
        // asked first so that GetInstance is called only when there is one.
        if (hasGiven_) return given_;
        return RariDidCoreImpl::HasInstance() ? RariDidCoreImpl::GetInstance() : RariDidCoreImpl::Ptr();
    }
    // The facade keeps its components while it is open, so a plain pointer serves the call.
    MapControlImpl* View(bool create = false) const {
        const RariDidCoreImpl::Ptr core = Core();
        // The cast gives null both for a missing control and for one of another class, so callers
        // treat the two alike.
        return core ? dynamic_cast<MapControlImpl*>(core->GetMapControl(create).Get()) : nullptr;
    }
    RoutingImpl* Routing() const {
        const RariDidCoreImpl::Ptr core = Core();
        // Asks without creation, so listeners are connected only to a routing component that
        // already exists.
        return core ? dynamic_cast<RoutingImpl*>(core->GetRouting(false).Get()) : nullptr;
    }
    POIWarnerImpl* Warner() const {
        const RariDidCoreImpl::Ptr core = Core();
        return core ? dynamic_cast<POIWarnerImpl*>(core->GetPOIWarner(false).Get()) : nullptr;
    }
    ISchematicViewDrawerPtr Drawer() const {
        const RariDidCoreImpl::Ptr core = Core();
        // Returns a counted pointer, unlike the plain ones above, so the lock slots can keep the
        // drawer past the call.
        return core ? core->GetSchematicViewDrawer() : ISchematicViewDrawerPtr();
    }
    MapFunctionality* Functionality() const {
        const RariDidCoreImpl::Ptr core = Core();
        return core ? core->GetMapFunctionality() : nullptr;
    }

    RariDidCoreImpl::Ptr given_;
    bool hasGiven_ = false;
    // A member rather than a local, so the address given to the functionality stays valid as long
    // as this adapter.
    AllowingHandler allowing_;
    // The providers whose lock a hand-over holds, kept until the matching release.
    quor::IntfPtr<IMapControl> lockedView_;
    ISchematicViewDrawerPtr lockedDrawers_[2];
};

}  // namespace

// Without a given core the adapter looks for the shared one at each call, so it can be made before
// that core exists.
std::shared_ptr<IMapManagerCore> CreateRariDidMapCore() { return std::make_shared<RariDidMapCore>(); }

// Bound to this core for good, and its reference keeps the core alive as long as the adapter.
std::shared_ptr<IMapManagerCore> CreateRariDidMapCore(RariDidCoreImpl::Ptr core) {
    return std::make_shared<RariDidMapCore>(std::move(core));
}
