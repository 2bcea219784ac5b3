#pragma once
// What the map screen's commands and formatters reach of the navigation core besides the
// controller and the map control manager: the map view (with the operations of the GUI's
// map control, not only the routing's view of it), the speed-dependent volume, the
// device's Bluetooth, the progress of the route being driven, the schematic pictures and
// the results of a search. The program's answers come from the core (never made here);
// tests put their own engine in place.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/routing/nearby/Forward.h"
#include "engine/routing/plan/Forward.h"
#include "engine/routing/targets/Forward.h"
#include "foundation/geo/GeoPoint.h"
#include "foundation/geo/GeoRect.h"
#include "foundation/geo/ScreenRect.h"
#include "foundation/pointers/CountedPtr.h"
#include "foundation/pointers/IntfPtr.h"

// The main map as the map screen's commands drive it. Tracking modes: 0 free, 1 follow,
// 2 follow with automatic zoom; orientation modes: 0 free, 1 north up, 2 driving direction.
class MapViewControl {
public:
    virtual ~MapViewControl() = default;
    // false: the drawing thread is asked for a new frame.
    virtual void Redraw(bool immediate) = 0;
    // Tracking and orientation 0 first.
    virtual void CenterOn(const GeoPoint& point) = 0;
    virtual ScreenRect GetScreenRect() = 0;
    // Tracking 0 and north up first.
    virtual void ShowScreenRect(const ScreenRect& rect) = 0;
    virtual void ShowStreetNames(bool on) = 0;
    // An empty target clears the mark and the route display.
    virtual void ShowTargetOnMap(const ITargetPtr& target, int selector) = 0;
    virtual void SetOrientationMode(int mode) = 0;
    virtual void SetTrackingMode(int mode) = 0;
    virtual void SetContinuousDrawing(bool on) = 0;
    // The vehicle's position marker on the map.
    virtual void SetOverlayFlag(bool on) = 0;
    virtual void Set3DView(bool on) = 0;
    virtual bool Is3DView() = 0;
    virtual void SetRoutePlan(const IRouteManagerPtr& plan) = 0;
    // The plan's bounding rectangle inside the screen rectangle (whole view when null).
    virtual void ShowRoutePlan(bool wholeRoute, const ScreenRect* screen) = 0;
    virtual void ShowArea(const GeoRect& area, const ScreenRect* screen) = 0;
    // True: the perspective projection; false: the flat one.
    virtual void SetProjectionKind(bool perspective) = 0;
    // The first overlay layer: 0 off, 1 and 2 its two variants; other values act as 0.
    virtual void SetLayerMode(int mode) = 0;
    // One of three fixed combinations (0 to 2) of the further overlay layers; other values act as 0.
    virtual void SetLayerCombination(int combination) = 0;
};

// The route being driven, as the trip and schematic displays read it.
struct RouteProgress {
    static constexpr int32_t kFinalAdvice = 11;

    int32_t remainingDistance = 0;  // metres
    int32_t remainingTime = 0;      // seconds
    int16_t hundredths = 0;
    int32_t schematicDistance = 0;  // metres to the manoeuvre shown
    // Kinds of the advice items ahead, the next one first.
    std::vector<int32_t> adviceKinds;
};

class MapScreenEngine {
public:
    virtual ~MapScreenEngine() = default;
    // Null while there is no map view.
    virtual MapViewControl* Map() = 0;
    virtual void SetSpeedDependentVolume(bool on) = 0;
    virtual bool HasBluetooth() = 0;
    // False without a current route.
    [[nodiscard]] virtual bool GetRouteProgress(RouteProgress& out) = 0;
    // Whether the schematic drawer has its main or its second picture.
    virtual bool HasSchematicPicture(bool second) = 0;
    // The results the search has found so far, in its order; empty without a search.
    virtual std::vector<GeoResultPtr> SearchResults(const SearchBasePtr& search) = 0;
};

MapScreenEngine& CurrentMapScreenEngine();
// Tests: this engine (not owned) in place of the program's; nullopt gives it back.
void OverrideMapScreenEngineForTesting(std::optional<MapScreenEngine*> engine);
