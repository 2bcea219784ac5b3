/*
 * Compiles map sources, opens the router service on the packed result and turns its answers into
 * plain structures that tests can check against the OSM source. OpenRouter has to run before a
 * calculation, since it writes the archive and fills the router that CalculateResult uses;
 * Calculate then copies the elements out of that result. ReadSource collects the source anew and
 * ties its segments to the compiled element ids, which is how the direction and tag checks get
 * from a route item back to its way. The demo map's segments and addresses are built on first use
 * and then shared.
 */
#include "tests/tools/MapcRoutingFixture.h"

#include "foundation/geo/GeoDistance.h"
#include "tools/mapc/RouteReport.h"
#include "tools/regiongen/RegionGen.h"

namespace maptoolstest {

// x is the longitude and y the latitude, in degrees: lon 10001000 becomes x = 10.001. A float near
// 48 degrees has steps of about 0.000004 degree, so positions are good to roughly half a metre.
GeoPoint ToGeo(mapc::MicroPoint p) { return GeoPoint{static_cast<float>(p.lon / 1e6), static_cast<float>(p.lat / 1e6)}; }

// Goes from element id to segment to way. The result points into the collector and lives as long
// as it does; it is null for an unknown id or a way not among the road ways.
const osmxml::Tags* SourceSegments::TagsOf(uint32_t id) const {
    const auto it = byId.find(id);
    if (it == byId.end()) return nullptr;
    const auto way = collector->roadWays.find(it->second->way);
    return way == collector->roadWays.end() ? nullptr : &way->second.tags;
}

// An absent tag and one with an empty value give the same result.
std::string Tag(const osmxml::Tags& tags, const char* key) {
    const std::string* v = osmxml::FindTag(tags, key);
    return v ? *v : std::string();
}

// The comparison is strict, so a tie counts as not forward, as on a closed segment whose first and
// last points coincide.
bool Forward(const mapc::Segment& s, GeoPoint begin) {
    auto metres = [](GeoPoint a, GeoPoint b) { return GeoDistanceNear(a.x, a.y, b.x, b.y); };
    return metres(begin, ToGeo(s.points.front())) < metres(begin, ToGeo(s.points.back()));
}

// Only the first leg from the chosen end counts, not the segment's whole length; the segment needs
// at least two points.
GeoPoint Inside(const mapc::Segment& s, bool fromFirst) {
    const GeoPoint a = ToGeo(fromFirst ? s.points[0] : s.points.back());
    const GeoPoint b = ToGeo(fromFirst ? s.points[1] : s.points[s.points.size() - 2]);
    return GeoPoint{a.x + (b.x - a.x) / 3.0f, a.y + (b.y - a.y) / 3.0f};
}

std::unique_ptr<Compiled> CompileScaled(int scale, int levels, bool zones) {
    const std::string path = DataPath("region/demo.region");
    const std::string text = ReadAll(path);
    regiongen::RegionPlan plan;
    std::string error;
    // A parse error is recorded without stopping, since ADD_FAILURE does not return; the plan is
    // still generated and compiled.
    if (!regiongen::ParseRegion(text, path, plan, error)) ADD_FAILURE() << error;
    const std::string osm = osmxml::WriteOsmXml(regiongen::Generate(plan, scale).doc);
    return CompileSource(mapc::MemorySource(osm), "scale" + std::to_string(scale) + ".osm", text, path, levels, zones);
}

double PlainRouteMetres(const mapc::RoadGraph& g, int from, int to) {
    const auto steps = mapc::ShortestRoute(g, from, to);
    double metres = 0;
    if (steps)
        for (const mapc::RouteStep& s : *steps) metres += s.metres;
    return metres;
}

LinkPosition AtNode(const mapc::RoadGraph& g, int node) {
    LinkPosition p;
    p.matched = p.reference = ToGeo(g.nodes[static_cast<size_t>(node)]);
    // The last link open to cars wins. If the node has none, linkId keeps its default.
    for (const int link : g.linksAt[static_cast<size_t>(node)])
        if (!g.links[static_cast<size_t>(link)].carsForbidden) p.linkId = static_cast<int32_t>(g.links[static_cast<size_t>(link)].elementId);
    return p;
}

std::unique_ptr<SourceSegments> ReadSource(std::unique_ptr<mapc::ByteSource> osm, const mapc::CompiledMap& map) {
    auto out = std::make_unique<SourceSegments>();
    static mapc::NameEncoder names = Encoder();
    mapc::Diagnostics diag;
    // The collector sits on the heap because byId points into its segments; the pointers hold when
    // the SourceSegments changes hands.
    out->collector = std::make_unique<mapc::MapCollector>(Table(), names, "source.osm", diag);
    if (!mapc::ReadOsm(*osm, "source.osm", *out->collector, diag)) ADD_FAILURE() << "source unreadable";
    out->collector->Finish();
    // Segments and map ids are matched by index alone, so the source must be the one the map was
    // compiled from. Id 0 marks a segment without an element and is left out.
    const auto& segments = out->collector->segments;
    for (size_t i = 0; i < segments.size() && i < map.segmentIds.size(); ++i)
        if (map.segmentIds[i] != 0) out->byId[map.segmentIds[i]] = &segments[i];
    return out;
}

const SourceSegments& Source() {
    static const auto source = ReadSource(mapc::MemorySource(ReadAll(DemoOsmPath())), Demo().map);
    return *source;
}

const std::map<std::string, GeoPoint>& Addresses() {
    static const std::map<std::string, GeoPoint> out = [] {
        std::map<std::string, GeoPoint> a;
        for (const auto& r : ManifestRows(ReadAll(DemoManifestPath())))
            if (r.size() >= 6 && r[0] == "address") a[r[1] + "|" + r[2] + "|" + r[3]] = GeoPoint{std::stof(r[5]), std::stof(r[4])};
        return a;
    }();
    return out;
}

void RoutingFixture::OpenRouter(const mapc::CompiledMap& map, const std::wstring& archive, const MapDatabasePtr& engine) {
    root_.WriteFile(archive, mapc::PackMap(map));
    // The archive must be on the device root before OpenMap looks for it. A failed assertion
    // leaves only this method, and the calling test runs on.
    CreateRouterService(router_, engine);
    ASSERT_TRUE(router_);
    ASSERT_TRUE(router_->OpenMap(archive.c_str()));
}

RouteResult RoutingFixture::CalculateResult(GeoPoint from, GeoPoint to) {
    ILocationPartPtr start, destination;
    router_->CreateLocationAtPoint(start, &from, nullptr);
    router_->CreateLocationAtPoint(destination, &to, nullptr);
    RouteResult result;
    router_->CalculateBetween(result, start, destination, nullptr);
    return result;
}

Route RoutingFixture::Calculate(GeoPoint from, GeoPoint to) {
    const RouteResult result = CalculateResult(from, to);
    Route out;
    out.status = result.status;
    out.length = result.length;
    out.duration = result.duration;
    RouteIteratorPtr it = result.CreateIterator();
    // A result without an iterator, or with one that starts out invalid, gives no items; status,
    // length and duration are still set.
    for (bool more = it && it->IsValid(); more; more = it->Next()) {
        const RouteElement* e = it->Current();
        out.items.push_back({e->linkId, e->position, e->length, e->sourceLinkId});
    }
    return out;
}

void RoutingFixture::ExpectDirectionsKept(const Route& r, const SourceSegments& source) {
    for (const auto& item : r.items) {
        const osmxml::Tags* tags = source.TagsOf(static_cast<uint32_t>(item.linkId));
        // An item whose link has no source way ends the check here, which also keeps the lookup by
        // at() below from throwing.
        ASSERT_NE(tags, nullptr) << item.linkId;
        const mapc::Segment& s = *source.byId.at(static_cast<uint32_t>(item.linkId));
        const std::string oneway = Tag(*tags, "oneway");
        const bool forwardOnly = oneway == "yes" || Tag(*tags, "junction") == "roundabout" ||
                                 (Tag(*tags, "highway") == "motorway" && oneway != "no");
        if (forwardOnly) {
            EXPECT_TRUE(Forward(s, item.position)) << item.linkId;
        }
        // The value -1 means one-way against the drawn direction, so the item has to begin nearer
        // the last point.
        if (oneway == "-1") {
            EXPECT_FALSE(Forward(s, item.position)) << item.linkId;
        }
    }
}

bool RoutingFixture::Uses(const Route& r, const SourceSegments& source, const std::function<bool(const osmxml::Tags&)>& test) {
    for (const auto& item : r.items)
        if (const osmxml::Tags* t = source.TagsOf(static_cast<uint32_t>(item.linkId)); t && test(*t)) return true;
    return false;
}

}  // namespace maptoolstest
