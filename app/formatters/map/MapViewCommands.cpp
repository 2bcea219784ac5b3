/*
 * Changes the map through the map control of the current map screen engine and the map control
 * manager, both fetched anew for each run. The work of a command sits in a lambda under RunCaught,
 * so an early return leaves only the lambda and the removal after it is still reached. The mode
 * command picks one of three views, and each view ends by recording its mode with SetMapViewMode.
 * The navigation view and the 3-D toggle share ApplyMapViewLook for orientation, street names and
 * tracking. A missing map, manager or controller skips the steps that need it.
 */
#include "app/formatters/map/MapViewCommands.h"

#include <memory>

#include "app/formatters/base/CaughtRun.h"
#include "app/formatters/map/MapScreenEngine.h"
#include "app/formatters/map/MapSettings.h"
#include "app/formatters/map/MapViewMode.h"
#include "app/formatters/route/RouteMessages.h"
#include "app/formatters/status/CoreComponents.h"
#include "app/formatters/status/GpsPositionSource.h"
#include "app/shell/CommandRemoval.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/map/CMapControlManager.h"
#include "engine/routing/position/IGPSPosition.h"
#include "engine/routing/targets/ITarget.h"

namespace {

constexpr const wchar_t* kStandardViewKey = L"/Settings/Display/StandardView";
constexpr const wchar_t* kOrientationKey = L"/Settings/Map/Orientation";
constexpr const wchar_t* kStreetNames2DKey = L"/Settings/Display/StreetNames2D";
constexpr const wchar_t* kStreetNames3DKey = L"/Settings/Display/StreetNames3D";
constexpr const wchar_t* kAutoZoom2DKey = L"/Settings/AutoZoom/AutoZoom2D";
constexpr const wchar_t* kAutoZoom3DKey = L"/Settings/AutoZoom/AutoZoom3D";
constexpr const wchar_t* kSpeedDependentKey = L"/Settings/Sound/SpeedDependent";
// A value of the stored setting, not a mode of the map control, although both use 1 for north up.
// ApplyMapViewLook translates from one to the other.
constexpr int32_t kNorthUpSetting = 1;
constexpr int kOrientationFree = 0;
constexpr int kOrientationNorthUp = 1;
constexpr int kOrientationDriving = 2;
constexpr int kTrackingFree = 0;
constexpr int kTrackingFollow = 1;
constexpr int kTrackingAutoZoom = 2;
constexpr int kAnyTargetKind = 6;

MapViewControl* CurrentMapView() { return CurrentMapScreenEngine().Map(); }

void RedrawMapView() {
    if (MapViewControl* map = CurrentMapView()) map->Redraw(false);
}

bool MapGuidanceActive() { return CurrentRoutingFlags().guidanceActive; }

// Rebuilds the whole navigation display. With guidance active it reads the route, sign post and
// speed limit and sets the same values again; without guidance the three stay in their initial
// state, and setting them clears what an earlier route left behind.
void ShowNavigationView() {
    CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance();
    std::shared_ptr<RouteResult> route;
    SignPostInfo signPost;
    SpeedLimitState speedLimit;
    const bool guidance = MapGuidanceActive();
    if (guidance) {
        if (controller) static_cast<void>(controller->GetCurrentRoute(route));
        if (manager) {
            static_cast<void>(manager->GetSignPostInfo(signPost));
            manager->GetSpeedLimitInfo(speedLimit);
        }
    }
    // Runs without guidance too: the null route is then what takes the old one away.
    if (controller) controller->SetCurrentRoute(route);
    if (manager) {
        manager->SetSignPostInfo(signPost);
        manager->SetSpeedLimitInfo(speedLimit.info);
        manager->OnMapViewChanged();
    }
    MapViewControl* map = CurrentMapView();
    // The calculation's view without a route took the route off the map, and it may have
    // come after the calculation ended: the route guided along goes on the map again.
    if (map != nullptr && guidance && controller) map->SetRoutePlan(controller->GetRouteManager());
    if (map != nullptr) {
        map->SetContinuousDrawing(true);
        // The perspective comes from the stored setting, so a change made by CToggle3DViewCmd,
        // which doesn't write that setting, ends here.
        map->Set3DView(UserSettingBool(kStandardViewKey, false));
        // The look follows the perspective the map reports back, not the setting that was asked
        // for.
        ApplyMapViewLook(map->Is3DView());
    }
    if (manager) manager->SetLaneInfoVisible(false);
    CurrentMapScreenEngine().SetSpeedDependentVolume(UserSettingInt(kSpeedDependentKey, 0) != 0);
    if (manager) {
        manager->ApplyStandardView();
        if (CurrentMapScreenEngine().HasBluetooth()) static_cast<void>(manager->ApplyInCallSettings());
    }
    // Comes after the view, look and manager settings, so that one redraw covers them all.
    if (map != nullptr) map->Redraw(false);
    SetMapViewMode(mapviewmode::kNavigation);
}

// Plain map view (with a route) or the map without one: north up, free, flat.
void ShowFlatMap(MapViewControl* map) {
    // Lets the callers pass the map on unchecked.
    if (map == nullptr) return;
    map->SetOrientationMode(kOrientationNorthUp);
    map->SetTrackingMode(kTrackingFree);
    map->Set3DView(false);
}

void ShowPlainMap() {
    MapViewControl* map = CurrentMapView();
    // Under guidance continuous drawing stays as it is, because the route is still being followed
    // behind the plain view.
    if (map != nullptr && !MapGuidanceActive()) map->SetContinuousDrawing(false);
    ShowFlatMap(map);
    if (map != nullptr) map->ShowStreetNames(UserSettingBool(kStreetNames2DKey, false));
    if (CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance()) manager->SetLaneInfoVisible(false);
    if (map != nullptr) map->Redraw(false);
    SetMapViewMode(mapviewmode::kPlainMap);
}

// Passes a null target before flattening the map. Unlike the other two views it leaves the street
// names and continuous drawing alone and requests no redraw itself.
void ShowMapWithoutRoute() {
    MapViewControl* map = CurrentMapView();
    if (map != nullptr) map->ShowTargetOnMap(nullptr, 0);
    ShowFlatMap(map);
    if (CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance()) manager->SetLaneInfoVisible(false);
    SetMapViewMode(mapviewmode::kWithoutRoute);
}

}  // namespace

// Sets neither the perspective nor a redraw; the caller does both. Each perspective has its own
// street name and auto zoom settings, so the caller must pass the one the map will end up with.
void ApplyMapViewLook(bool threeD) {
    MapViewControl* map = CurrentMapView();
    if (map == nullptr) return;
    bool autoZoom = true;
    if (threeD) {
        map->SetOrientationMode(kOrientationDriving);
        map->ShowStreetNames(UserSettingBool(kStreetNames3DKey, false));
        autoZoom = UserSettingBool(kAutoZoom3DKey, true);
    } else {
        // Setting 1 gives north up. Any other value gives the driving direction, as does a missing
        // setting, whose default here is 2.
        const bool northUp = UserSettingInt(kOrientationKey, kOrientationDriving) == kNorthUpSetting;
        map->SetOrientationMode(northUp ? kOrientationNorthUp : kOrientationDriving);
        map->ShowStreetNames(UserSettingBool(kStreetNames2DKey, false));
        autoZoom = UserSettingBool(kAutoZoom2DKey, true);
    }
    // Auto zoom on gives tracking mode 2, off gives 1. Mode 0, free, is left to the flat views.
    map->SetTrackingMode(autoZoom ? kTrackingAutoZoom : kTrackingFollow);
}

void CAdjustMapViewCmd::Do() {
    RunCaught("CAdjustMapViewCmd", [this] {
        switch (mode_) {
            case mapviewmode::kNavigation:
                ShowNavigationView();
                break;
            case mapviewmode::kPlainMap:
                ShowPlainMap();
                break;
            case mapviewmode::kWithoutRoute:
                ShowMapWithoutRoute();
                break;
            default:
                break;
        }
    });
    RemoveFromCommandHandler(this);
}

void CToggle3DViewCmd::Do() {
    RunCaught("CToggle3DViewCmd", [this] {
        MapViewControl* map = CurrentMapView();
        if (map == nullptr) return;
        // With an explicit wish the current state doesn't matter: asking for 3-D twice stays in
        // 3-D. Without one, a flat map gives true and a 3-D map false.
        const bool threeD = explicit_ ? wanted_ : !map->Is3DView();
        map->Set3DView(threeD);
        ApplyMapViewLook(threeD);
        // The look's orientation and tracking can undo the perspective; set it last again.
        map->Set3DView(threeD);
        map->Redraw(false);
    });
    RemoveFromCommandHandler(this);
}

void CCenterOnGpsPositionCmd::Do() {
    RunCaught("CCenterOnGpsPositionCmd", [] {
        quor::IntfPtr<IGPSPosition> position = CurrentGpsPosition();
        MapViewControl* map = CurrentMapView();
        // Without a position or its data the map stays where it is, and nothing is redrawn.
        if (!position || map == nullptr) return;
        const GPSPositionData* data = position->GetData();
        if (data == nullptr) return;
        // GeoPoint takes the longitude first.
        map->CenterOn(GeoPoint{data->longitude, data->latitude});
        map->ShowScreenRect(map->GetScreenRect());
        map->Redraw(false);
    });
    RemoveFromCommandHandler(this);
}

void CShowRoutePlanOverviewCmd::Do() {
    RunCaught("CShowRoutePlanOverviewCmd", [] {
        MapViewControl* map = CurrentMapView();
        if (map == nullptr) return;
        IRouteManagerPtr plan;
        if (CountedPtr<CNavAppController> controller = CNavAppController::GetInstance()) {
            controller->GetRouteManager(plan);
        }
        // Without a controller the plan is still null here and is handed over as such.
        map->SetRoutePlan(plan);
        ScreenRect rect;
        if (CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance()) rect = manager->GetMapRect();
        // A rectangle without width or height, or with its edges swapped, counts as none: left 10
        // and right 10 is empty. The map then gets a null pointer in place of a useless area.
        const bool empty = rect.right <= rect.left || rect.bottom <= rect.top;
        // The first argument is true only while no guidance is active.
        map->ShowRoutePlan(!MapGuidanceActive(), empty ? nullptr : &rect);
        map->Redraw(false);
    });
    RemoveFromCommandHandler(this);
}

void CNextZoomLevelCmd::Do() {
    RunCaught("CNextZoomLevelCmd", [] {
        if (CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance()) {
            // The result is dropped, so the map is redrawn whether or not the step succeeded, and
            // even without a manager.
            static_cast<void>(manager->StepResolutionUp());
        }
        RedrawMapView();
    });
    RemoveFromCommandHandler(this);
}

void CPreviousZoomLevelCmd::Do() {
    RunCaught("CPreviousZoomLevelCmd", [] {
        if (CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance()) {
            static_cast<void>(manager->StepResolutionDown());
        }
        RedrawMapView();
    });
    RemoveFromCommandHandler(this);
}

void CShowMapAreaCmd::Do() {
    RunCaught("CShowMapAreaCmd", [this] {
        MapViewControl* map = CurrentMapView();
        if (map == nullptr) return;
        // The edges go to the map unchanged, in the order in which the constructor took them.
        map->ShowScreenRect(ScreenRect{left_, top_, right_, bottom_});
        map->Redraw(false);
    });
    RemoveFromCommandHandler(this);
}

void CShowLastTargetOnMapCmd::Do() {
    RunCaught("CShowLastTargetOnMapCmd", [] {
        ITargetPtr target;
        CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
        // No controller, a failed query and a null target all lead to the same message box. A
        // missing map further down shows no box.
        if (!controller || !controller->GetLastTarget(target) || !target) {
            QueueOneButtonBox(kNoLastTargetText, route_message::kOkButton);
            return;
        }
        if (MapViewControl* map = CurrentMapView()) {
            map->ShowTargetOnMap(target, kAnyTargetKind);
            map->Redraw(false);
        }
    });
    RemoveFromCommandHandler(this);
}

bool CMapCenterPointFormatter::GetData(FormatterRecord& record) {
    auto* data = dynamic_cast<MapCenterPointData*>(&record);
    if (data == nullptr) return false;
    // Cleared first, so a reused record can't keep an old true when a later step fails; x and y do
    // keep their old values then.
    data->valid = false;
    CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance();
    if (!manager) return false;
    ScreenPoint centre{0, 0};
    manager->GetCenterPoint(centre);
    // Only both coordinates at zero mean that there is no centre: (0, 120) is accepted. The point
    // starts at (0, 0), so a call that leaves it unwritten fails here as well.
    if (centre.x == 0 && centre.y == 0) return false;
    data->x = centre.x;
    data->y = centre.y;
    data->valid = true;
    return true;
}
