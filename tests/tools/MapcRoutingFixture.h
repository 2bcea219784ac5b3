#pragma once
// Routes on compiled maps: the archive on a device root, the router service with the real
// route calculation behind it, and the source's segments by element id for checking items.
#include <map>
#include <memory>
#include <string>
#include <vector>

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
};

struct Route {
    int status = 0;
    int32_t length = 0;
    std::vector<RouteItem> items;
};

// The source segments of a compiled map, keyed by element id.
struct SourceSegments {
    std::map<uint32_t, const mapc::Segment*> byId;
    std::unique_ptr<mapc::MapCollector> collector;
    const osmxml::Tags* TagsOf(uint32_t id) const;
};

// Re-reads the OSM text of a compiled map and ties its segments to the map's element ids.
std::unique_ptr<SourceSegments> ReadSource(const std::string& osm, const mapc::CompiledMap& map);

GeoPoint ToGeo(mapc::MicroPoint p);

class RoutingFixture : public MapDeviceFixture {
protected:
    // Writes the map's archive and opens the router service on it.
    void OpenRouter(const mapc::CompiledMap& map, const std::wstring& archive = kArchive);
    Route Calculate(GeoPoint from, GeoPoint to);

    platform::VirtualClock clock_;
    RouterServicePtr router_;
};

}  // namespace maptoolstest
