#include <gtest/gtest.h>

#include <cmath>

#include "engine/mapdb/network/RoutingNetwork.h"
#include "foundation/errors/ErrorInfo.h"
#include "tests/tools/MapcRoutingFixture.h"

namespace {

using maptoolstest::Demo;
using maptoolstest::ManifestRows;

// Address positions of the region generator's manifest by "town|street|number".
std::map<std::string, GeoPoint> Addresses() {
    std::map<std::string, GeoPoint> out;
    for (const auto& r : ManifestRows(maptoolstest::ReadAll(maptoolstest::DemoManifestPath())))
        if (r.size() >= 6 && r[0] == "address")
            out[r[1] + "|" + r[2] + "|" + r[3]] = GeoPoint{std::stof(r[5]), std::stof(r[4])};
    return out;
}

class MapcRoutes : public maptoolstest::RoutingFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(Demo().map.ok);
        ASSERT_EQ(Demo().diag.errors, 0u);
    }
};

TEST_F(MapcRoutes, Smoke) {
    OpenRouter(Demo().map);
    const auto a = Addresses();
    const auto r = Calculate(a.at("Lindenau|Lindenstraße|1"), a.at("Birkenfeld|Lärchenring|5"));
    EXPECT_EQ(r.status, RouteResult::kRouteAvailable);
    EXPECT_GT(r.length, 0);
    for (const auto& i : r.items) std::printf("%d %f %f %d\n", i.linkId, i.position.x, i.position.y, i.length);
}

}  // namespace
