#pragma once
// What the map screen's command, state and formatter tests share: a map view that records
// each call as text, an engine that hands it out with scripted route progress, pictures and
// search results, and a fixture over the route commands' kit with the display settings.
#include <string>
#include <vector>

#include "app/formatters/map/MapScreenEngine.h"
#include "tests/app/formatters/route/RouteTestKit.h"
#include "tests/app/shell/controller/FakeGpsPosition.h"

namespace maptest {

class RecordingMapView final : public MapViewControl {
public:
    void Redraw(bool immediate) override { Log("Redraw(" + std::to_string(immediate) + ")"); }
    void CenterOn(const GeoPoint& point) override;
    ScreenRect GetScreenRect() override { return screen; }
    void ShowScreenRect(const ScreenRect& rect) override;
    void ShowStreetNames(bool on) override { Log("StreetNames(" + std::to_string(on) + ")"); }
    void ShowTargetOnMap(const ITargetPtr& target, int selector) override;
    void SetOrientationMode(int mode) override { Log("Orientation(" + std::to_string(mode) + ")"); }
    void SetTrackingMode(int mode) override { Log("Tracking(" + std::to_string(mode) + ")"); }
    void SetContinuousDrawing(bool on) override { Log("Continuous(" + std::to_string(on) + ")"); }
    void SetOverlayFlag(bool on) override { Log("Overlay(" + std::to_string(on) + ")"); }
    void Set3DView(bool on) override {
        threeD = on;
        Log("3D(" + std::to_string(on) + ")");
    }
    bool Is3DView() override { return threeD; }
    void SetRoutePlan(const IRouteManagerPtr& plan) override { Log(plan ? "RoutePlan" : "RoutePlan(none)"); }
    void ShowRoutePlan(bool wholeRoute, const ScreenRect* rect) override;
    void ShowArea(const GeoRect& area, const ScreenRect* rect) override;
    void SetProjectionKind(bool perspective) override { Log("Projection(" + std::to_string(perspective) + ")"); }
    void SetLayerMode(int mode) override { Log("LayerMode(" + std::to_string(mode) + ")"); }
    void SetLayerCombination(int combination) override { Log("LayerCombination(" + std::to_string(combination) + ")"); }

    // Whether the call was made; the calls in order.
    bool Called(const std::string& call) const;
    void Log(const std::string& call) { calls.push_back(call); }

    std::vector<std::string> calls;
    bool threeD = false;
    ScreenRect screen{0, 0, 480, 272};
};

class TestMapScreenEngine final : public MapScreenEngine {
public:
    MapViewControl* Map() override { return hasMap ? &map : nullptr; }
    void SetSpeedDependentVolume(bool on) override { speedDependent.push_back(on); }
    bool HasBluetooth() override { return bluetooth; }
    bool GetRouteProgress(RouteProgress& out) override {
        if (!hasRoute) return false;
        out = progress;
        return true;
    }
    bool HasSchematicPicture(bool second) override { return second ? secondPicture : mainPicture; }
    std::vector<GeoResultPtr> SearchResults(const SearchBasePtr&) override { return results; }

    RecordingMapView map;
    bool hasMap = true;
    std::vector<bool> speedDependent;
    bool bluetooth = false;
    bool hasRoute = false;
    RouteProgress progress;
    bool mainPicture = false;
    bool secondPicture = false;
    std::vector<GeoResultPtr> results;
};

class MapKitTest : public routetest::RouteKitTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The route commands' defaults with these elements inside the user settings' Display,
    // further user elements and further application elements.
    void LoadUserSettings(const std::string& display, const std::string& userBody = "",
                          const std::string& applicationBody = "");
    void SetGuidance(bool active, bool blocked = false);
    // A position of the kind (2: a fix) as the GPS manager's current one; the handle stays.
    shelldevicetest::FakeGpsPositionPtr UsePosition(float longitude, float latitude, int kind = 2);
    void NoPosition();

    TestMapScreenEngine mapEngine;
    RecordingMapView& map = mapEngine.map;
};

}  // namespace maptest
