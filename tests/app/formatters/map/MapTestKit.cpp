/*
 * Writes the recording view's calls as text and sets up the global overrides that the map tests
 * run on. Tests change the overrides through the helpers here and then compare the recorded texts
 * exactly, so a change to a text format has to be followed in their expected strings.
 */
#include "tests/app/formatters/map/MapTestKit.h"

#include <algorithm>
#include <cstdio>

#include "app/formatters/map/MapViewMode.h"
#include "app/formatters/status/CoreComponents.h"
#include "app/formatters/status/GpsPositionSource.h"

namespace maptest {

namespace {

std::string RectText(const ScreenRect& rect) {
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + "," + std::to_string(rect.right) + "," +
           std::to_string(rect.bottom);
}

}  // namespace

void RecordingMapView::CenterOn(const GeoPoint& point) {
    char text[64];
    // Two decimals keep the text short and stable; points that differ by less than that look the
    // same in the log.
    std::snprintf(text, sizeof text, "CenterOn(%.2f,%.2f)", point.x, point.y);
    Log(text);
}

void RecordingMapView::ShowScreenRect(const ScreenRect& rect) { Log("ShowScreenRect(" + RectText(rect) + ")"); }

void RecordingMapView::ShowTargetOnMap(const ITargetPtr& target, int selector) {
    Log(std::string("ShowTarget(") + (target ? "target" : "none") + "," + std::to_string(selector) + ")");
}

void RecordingMapView::ShowRoutePlan(bool wholeRoute, const ScreenRect* rect) {
    Log("ShowRoutePlan(" + std::to_string(wholeRoute) + "," + (rect != nullptr ? RectText(*rect) : "none") + ")");
}

// Only the screen rectangle is recorded; the geographic area cannot be checked through the log.
void RecordingMapView::ShowArea(const GeoRect&, const ScreenRect* rect) {
    Log(std::string("ShowArea(") + (rect != nullptr ? RectText(*rect) : "none") + ")");
}

bool RecordingMapView::Called(const std::string& call) const {
    // Compares the whole text, arguments included; a bare method name does not match.
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

void MapKitTest::SetUp() {
    RouteKitTest::SetUp();
    ResetMapViewMode();
    // The engine is a member of the fixture, so this pointer has to be withdrawn before the
    // fixture is destroyed.
    OverrideMapScreenEngineForTesting(&mapEngine);
    OverrideRoutingFlagsForTesting(RoutingFlags{});
    // An empty pointer means that there is no traffic manager, whereas the nullopt in the
    // tear-down lifts the override itself.
    OverrideTmcManagerForTesting(quor::IntfPtr<ITMCManager>());
}

void MapKitTest::TearDown() {
    OverrideTmcManagerForTesting(std::nullopt);
    OverrideRoutingFlagsForTesting(std::nullopt);
    OverrideMapScreenEngineForTesting(std::nullopt);
    ResetMapViewMode();
    RouteKitTest::TearDown();
}

void MapKitTest::LoadUserSettings(const std::string& display, const std::string& userBody,
                                  const std::string& applicationBody) {
    SettingsDocumentBodies bodies = DefaultSettings();
    const std::string displayEnd = "</AddressInputStyle></Display>";
    // The new elements go just before the end of Display. The defaults must contain exactly this
    // ending: if it is not found, replace throws std::out_of_range.
    bodies.user.replace(bodies.user.find(displayEnd), displayEnd.size(),
                        "</AddressInputStyle>" + display + "</Display>");
    bodies.user += userBody;
    bodies.application += applicationBody;
    LoadSettings(bodies);
}

void MapKitTest::SetGuidance(bool active, bool blocked) {
    // Starts from fresh flags, so SetGuidance(true) also clears a block set by an earlier call.
    RoutingFlags flags;
    flags.guidanceActive = active;
    flags.routeBlocked = blocked;
    OverrideRoutingFlagsForTesting(flags);
}

shelldevicetest::FakeGpsPositionPtr MapKitTest::UsePosition(float longitude, float latitude, int kind) {
    shelldevicetest::FakeGpsPositionPtr position = shelldevicetest::MakeFix(longitude, latitude, 0, kind);
    OverrideGpsPositionForTesting(shelldevicetest::AsPosition(position));
    // The returned handle shares the object with the override, so a test can still change the
    // current position, as with UsePosition(11.0f, 48.0f)->data.speed = 100.
    return position;
}

// Installs an empty position, which is an answer of its own: there is no position.
void MapKitTest::NoPosition() { OverrideGpsPositionForTesting(quor::IntfPtr<IGPSPosition>()); }

}  // namespace maptest
