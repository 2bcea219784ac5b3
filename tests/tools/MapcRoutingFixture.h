#pragma once
// Routes on compiled maps: the archive on a device root, the router service with the real
// route calculation behind it, and the source's segments by element id for checking items.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/routing/location/LinkPosition.h"
#include "engine/routing/result/RouteResult.h"
#include "engine/routing/service/RouterService.h"
#include "foundation/geo/GeoPoint.h"
#include "platform/time/Clock.h"
#include "tests/tools/MapcMapFixture.h"

namespace maptoolstest {

// One element of a calculated route: its link (the segment's element id) and where it begins.
struct RouteItem {
    int32_t linkId = 0;
    GeoPoint position;
    int32_t length = 0;
    int32_t sourceLinkId = 0;  // the link the search took: a merged link on an upper level
};

struct Route {
    int status = 0;
    int32_t length = 0;
    int32_t duration = 0;  // seconds
    std::vector<RouteItem> items;
};

// The source segments of a compiled map, keyed by element id.
struct SourceSegments {
    std::map<uint32_t, const mapc::Segment*> byId;
    std::unique_ptr<mapc::MapCollector> collector;
    const osmxml::Tags* TagsOf(uint32_t id) const;
};

// Re-reads the OSM source of a compiled map and ties its segments to the map's element ids.
std::unique_ptr<SourceSegments> ReadSource(std::unique_ptr<mapc::ByteSource> osm, const mapc::CompiledMap& map);

// The demo map's source segments, read once.
const SourceSegments& Source();
// Address positions of the region generator's manifest by "town|street|number".
const std::map<std::string, GeoPoint>& Addresses();

GeoPoint ToGeo(mapc::MicroPoint p);
std::string Tag(const osmxml::Tags& tags, const char* key);
// Whether a route item runs along its segment as drawn: it begins nearer the first point.
bool Forward(const mapc::Segment& s, GeoPoint begin);
// A point a third of the way into a segment from the given end.
GeoPoint Inside(const mapc::Segment& s, bool fromFirst);

// The demo region laid out scale x scale times (regiongen --scale), compiled.
std::unique_ptr<Compiled> CompileScaled(int scale, int levels, bool zones = false);
// The length of mapc's own shortest route between two graph nodes; 0 without one.
double PlainRouteMetres(const mapc::RoadGraph& g, int from, int to);
// A position at a graph node on one of its links (the segment table needs the link).
LinkPosition AtNode(const mapc::RoadGraph& g, int node);

class RoutingFixture : public MapDeviceFixture {
protected:
    // Writes the map's archive and opens the router service on it; with an opened map
    // database as its engine, the routes' items get their shapes and junction links.
    void OpenRouter(const mapc::CompiledMap& map, const std::wstring& archive = kArchive,
                    const MapDatabasePtr& engine = MapDatabasePtr());
    Route Calculate(GeoPoint from, GeoPoint to);
    // The router's own result, for what goes on to guidance.
    RouteResult CalculateResult(GeoPoint from, GeoPoint to);
    // No item runs against its source way's one-way direction; roundabouts and motorways
    // without oneway=no count as one-way.
    static void ExpectDirectionsKept(const Route& r, const SourceSegments& source);
    static bool Uses(const Route& r, const SourceSegments& source, const std::function<bool(const osmxml::Tags&)>& test);

    platform::VirtualClock clock_;
    RouterServicePtr router_;
};

}  // namespace maptoolstest
