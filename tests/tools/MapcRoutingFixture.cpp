#include "tests/tools/MapcRoutingFixture.h"

#include "foundation/sfs/SfsModuleInit.h"

namespace maptoolstest {

GeoPoint ToGeo(mapc::MicroPoint p) { return GeoPoint{static_cast<float>(p.lon / 1e6), static_cast<float>(p.lat / 1e6)}; }

const osmxml::Tags* SourceSegments::TagsOf(uint32_t id) const {
    const auto it = byId.find(id);
    if (it == byId.end()) return nullptr;
    const auto way = collector->roadWays.find(it->second->way);
    return way == collector->roadWays.end() ? nullptr : &way->second.tags;
}

std::unique_ptr<SourceSegments> ReadSource(const std::string& osm, const mapc::CompiledMap& map) {
    auto out = std::make_unique<SourceSegments>();
    static mapc::NameEncoder names = Encoder();
    mapc::Diagnostics diag;
    out->collector = std::make_unique<mapc::MapCollector>(Table(), names, "source.osm", diag);
    auto source = mapc::MemorySource(osm);
    if (!mapc::ReadOsm(*source, "source.osm", *out->collector, diag)) ADD_FAILURE() << "source unreadable";
    out->collector->Finish();
    const auto& segments = out->collector->segments;
    for (size_t i = 0; i < segments.size() && i < map.segmentIds.size(); ++i)
        if (map.segmentIds[i] != 0) out->byId[map.segmentIds[i]] = &segments[i];
    return out;
}

void RoutingFixture::OpenRouter(const mapc::CompiledMap& map, const std::wstring& archive) {
    root_.WriteFile(archive, mapc::PackMap(map));
    CreateRouterService(router_, MapDatabasePtr());
    ASSERT_TRUE(router_);
    ASSERT_TRUE(router_->OpenMap(archive.c_str()));
}

Route RoutingFixture::Calculate(GeoPoint from, GeoPoint to) {
    ILocationPartPtr start, destination;
    router_->CreateLocationAtPoint(start, &from, nullptr);
    router_->CreateLocationAtPoint(destination, &to, nullptr);
    RouteResult result;
    router_->CalculateBetween(result, start, destination, nullptr);
    Route out;
    out.status = result.status;
    out.length = result.length;
    RouteIteratorPtr it = result.CreateIterator();
    for (bool more = it && it->IsValid(); more; more = it->Next()) {
        const RouteElement* e = it->Current();
        out.items.push_back({e->linkId, e->position, e->length});
    }
    return out;
}

}  // namespace maptoolstest
