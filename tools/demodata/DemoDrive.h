#pragma once
// The demo drive: the route the program calculates from the demo start to the demo
// destination, walked at the speed profile of the demo source (the road classes' speeds,
// braking into and accelerating out of turns, a stand at the start) and written as the GPS
// log that demo mode replays.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/routing/result/RouteResult.h"
#include "foundation/geo/GeoPoint.h"
#include "tests/support/writers/NmeaLogWriter.h"
#include "tools/demodata/DemoSource.h"

namespace demodata {

class DemoCore;

// One straight piece of the route's shape and the class of the road it lies on.
struct DrivePiece {
    GeoPoint from, to;
    int roadClass = 0;
    int32_t linkId = 0;
};

// The route's items as pieces, in route order; empty for a route without items.
std::vector<DrivePiece> RoutePieces(const RouteResult& route);
// The link ids of the route's items in order.
std::vector<int32_t> RouteLinks(const RouteResult& route);

// The fixes of a drive along the pieces at 1 Hz: `standSeconds` standing at the first point,
// then at most each road class's speed, never changing speed faster than the turn
// acceleration, slowed to the slowest class speed at every turn of more than 30 degrees, and
// standing at the last point at the end. Times start at `startSecondsOfDay`.
std::vector<testsupport::TrackPoint> DriveAlong(const std::vector<DrivePiece>& pieces, const DemoSource& profile,
                                                double startSecondsOfDay);

// The route the program calculates from a position (a current-position target there) to the
// destination: the routing component's route plan calculation with the core's routing
// settings (DemoCore::UseProgramRoutingSettings). The destination's line of `file` is named
// in the error when there is no route.
RouteResult CalculateDemoRoute(DemoCore& core, GeoPoint from, const DemoPlace& destination, const std::string& file);

// The demo step of the GPS log: Drive1.nmea for the tree below `root`, with the routing
// choices of the settings documents in `settings` (data/settings).
void InstallDriveLog(const std::string& source, const std::string& root, const std::string& target,
                     const std::string& settings);

}  // namespace demodata
