// Routes on compiled maps between points picked on the map, against the level-0 optimum:
// the demo map over one, two and four levels, the West Oakland extract, the demo region laid
// out 4 x 4 times; and searches over the upper levels against level 0 alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/mapdb/network/RoutingNetwork.h"
#include "engine/routing/search/RouteCalculator.h"
#include "engine/routing/search/RouteSearchParams.h"
#include "engine/routing/search/RouteStatus.h"
#include "foundation/geo/GeoDistance.h"
#include "tests/tools/MapcRouteMeasure.h"
#include "tools/mapc/LevelStage.h"

namespace {
namespace routequality {

using namespace maptoolstest::routemeasure;

// Twenty addresses spread over the demo region.
std::vector<GeoPoint> TwentyAddresses() {
    std::vector<GeoPoint> points;
    const auto& all = maptoolstest::Addresses();
    const size_t step = std::max<size_t>(1, all.size() / 20);
    size_t k = 0;
    for (const auto& [key, p] : all)
        if (k++ % step == 0 && points.size() < 20) points.push_back(p);
    return points;
}

const maptoolstest::Compiled& DemoTwoLevels() {
    static const std::unique_ptr<maptoolstest::Compiled> demo = maptoolstest::CompileDemo(2);
    return *demo;
}

class MapcRouteQuality : public RouteMeasure, public testing::WithParamInterface<int> {};

TEST_P(MapcRouteQuality, RoutesAreOptimalMeasureTheirEndsAndDrawWithoutGaps) {
    const int levels = GetParam();
    const maptoolstest::Compiled& c = levels == 1   ? maptoolstest::Demo()
                                      : levels == 2 ? DemoTwoLevels()
                                                    : maptoolstest::DemoLevels();
    ASSERT_TRUE(c.map.ok);
    Open(c, levels == 1 ? kArchive : kLevelsArchive);
    ASSERT_EQ(net_->GetLevelCount(), levels);
    const std::vector<GeoPoint> points = TwentyAddresses();
    ASSERT_EQ(points.size(), 20u);
    for (const int type : {RouteSearchParams::kShortest, RouteSearchParams::kFastest}) {
        SCOPED_TRACE(type);
        Figures f;
        Measure(points, type, f);
        ExpectMeasured(f, "demo", levels, type);
        if (type == RouteSearchParams::kShortest) {
            // The search measures the parts of its end links in the graph's 5 m steps.
            EXPECT_LE(f.worstExcess, 10.0);
        } else {
            // The search weighs distance in as well: not the quickest to the second.
            EXPECT_LE(f.Median(), 1.03);
            EXPECT_LE(f.Worst(), 1.15);
        }
    }
}

// The West Oakland extract (secondary and residential streets: one road level): twenty
// streets spread over it, routed between a third of the way into their first segments.
class MapcOaklandRoutes : public RouteMeasure {};

TEST_F(MapcOaklandRoutes, StayNearTheOptimumMeasureTheirEndsAndDrawWithoutGaps) {
    MAPTOOLS_EXTRACT(path, maptoolstest::kOakland);
    std::string error;
    const std::string desc = maptoolstest::DataPath("region/tests/oakland.desc");
    const auto c = maptoolstest::CompileSource(mapc::OpenOsmInput(path, error), path, maptoolstest::ReadAll(desc), desc);
    ASSERT_TRUE(c->map.ok) << error;
    const auto source = maptoolstest::ReadSource(mapc::OpenOsmInput(path, error), c->map);
    Open(*c, kArchive);
    std::vector<const mapc::Segment*> streets;
    for (const auto& [id, s] : source->byId) {
        const osmxml::Tags* t = source->TagsOf(id);
        if (t && maptoolstest::Tag(*t, "highway") == "residential" && !maptoolstest::Tag(*t, "name").empty())
            streets.push_back(s);
    }
    ASSERT_GE(streets.size(), 20u);
    std::vector<GeoPoint> points;
    for (size_t k = 0; k < 20; ++k) points.push_back(maptoolstest::Inside(*streets[k * streets.size() / 20], true));
    for (const int type : {RouteSearchParams::kShortest, RouteSearchParams::kFastest}) {
        SCOPED_TRACE(type);
        Figures f;
        Measure(points, type, f);
        ExpectMeasured(f, "Oakland", 1, type);
        EXPECT_LE(f.Median(), 1.03);
        EXPECT_LE(f.Worst(), 1.15);
        if (type == RouteSearchParams::kShortest) {
            EXPECT_LE(f.worstExcess, 10.0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, MapcRouteQuality, testing::Values(1, 2, 4));

// The demo region laid out 4 x 4 times over three road levels: eight streets spread over it,
// routed between a third of the way into their first segments, some of the routes over the
// motorways' merged links, both ways. (Over two levels, main roads only, nearly every search
// here falls back to level 0; the scale test below counts them.)
class MapcScaledRouteQuality : public RouteMeasure {};

TEST_F(MapcScaledRouteQuality, RoutesOverTheUpperLevelsStayNearTheOptimumAndDrawWithoutGaps) {
    const int levels = 3;
    const std::unique_ptr<maptoolstest::Compiled> c = maptoolstest::CompileScaled(4, levels);
    ASSERT_TRUE(c->map.ok);
    Open(*c, kLevelsArchive);
    ASSERT_EQ(net_->GetLevelCount(), levels);
    const mapc::RoadGraph& g = *c->map.roadGraph;
    std::vector<const mapc::RoadLink*> streets;
    for (const mapc::RoadLink& l : g.links)
        if (!l.carsForbidden && l.code > 1030 && l.code != 1100 && l.metres > 60 && l.points.size() >= 2) streets.push_back(&l);
    ASSERT_GE(streets.size(), 8u);
    std::vector<GeoPoint> points;
    for (size_t k = 0; k < 8; ++k) {
        const mapc::RoadLink& l = *streets[(k * 7919) % streets.size()];
        const GeoPoint a = maptoolstest::ToGeo(l.points[0]), b = maptoolstest::ToGeo(l.points[1]);
        points.push_back(GeoPoint{a.x + (b.x - a.x) / 3.0f, a.y + (b.y - a.y) / 3.0f});
    }
    for (const int type : {RouteSearchParams::kShortest, RouteSearchParams::kFastest}) {
        SCOPED_TRACE(type);
        Figures f;
        Measure(points, type, f);
        ExpectMeasured(f, "demo x 4", levels, type);
        EXPECT_LE(f.Median(), 1.03);
        EXPECT_LE(f.Worst(), 1.15);
    }
}

// The demo region laid out 4 x 4 times with two and with four road levels: routes between
// graph nodes across it, searched over the levels, against the same search over level 0
// alone (the same files under a description of one level), shortest and quickest. Where the
// destination side's top level runs empty before it reaches the start's entry (the level's
// roads in pieces) the search falls back to the level below; the figures say how many
// routes were found above level 0.
class MapcRouteLevelsScale : public maptoolstest::RoutingFixture, public testing::WithParamInterface<int> {};

TEST_P(MapcRouteLevelsScale, RoutesOverTheUpperLevelsStayNearTheLevelZeroOptimum) {
    const int levels = GetParam();
    const std::unique_ptr<maptoolstest::Compiled> c = maptoolstest::CompileScaled(4, levels);
    ASSERT_TRUE(c->map.ok);
    WriteFolder(c->map);
    std::string rd;
    for (const auto& [name, bytes] : c->map.files)
        if (name == c->desc.mapId + ".rd") rd.assign(bytes.begin(), bytes.end());
    root_.WriteFile(std::wstring(kFolder) + L"\\Plain.rd", mapc::LevelZeroDescription(std::vector<uint8_t>(rd.begin(), rd.end())));
    const std::wstring mapId(c->desc.mapId.begin(), c->desc.mapId.end());
    const auto upper = OpenRoutingDatabase(std::wstring(kFolder) + L"\\" + mapId + L".rd", nullptr);
    const auto plain = OpenRoutingDatabase(std::wstring(kFolder) + L"\\Plain.rd", nullptr);
    ASSERT_NE(upper, nullptr);
    ASSERT_NE(plain, nullptr);
    ASSERT_EQ(upper->GetLevelCount(), levels);
    const mapc::RoadGraph& g = *c->map.roadGraph;
    const size_t n = g.nodes.size();
    for (const int type : {RouteSearchParams::kShortest, RouteSearchParams::kFastest}) {
        SCOPED_TRACE(type);
        std::vector<double> ratios;
        int above = 0;
        for (size_t k = 0; k < 24; ++k) {
            const int a = static_cast<int>((k * 7919) % n), b = static_cast<int>((k * 104729 + n / 2) % n);
            if (GeoDistanceNear(maptoolstest::ToGeo(g.nodes[static_cast<size_t>(a)]).x, maptoolstest::ToGeo(g.nodes[static_cast<size_t>(a)]).y,
                                maptoolstest::ToGeo(g.nodes[static_cast<size_t>(b)]).x, maptoolstest::ToGeo(g.nodes[static_cast<size_t>(b)]).y) < 5000.0)
                continue;
            double found[2] = {};
            for (int side = 0; side < 2; ++side) {
                RouteCalculator calc;
                calc.SetMapDatabase(side == 0 ? plain : upper);
                calc.GetParams()->routeType = type;
                calc.GetParams()->BuildSpeedTable();
                ASSERT_EQ(calc.Calculate(maptoolstest::AtNode(g, a), maptoolstest::AtNode(g, b), RouteCalcRequest{}),
                          searchstatus::kRouteFound);
                found[side] = type == RouteSearchParams::kShortest ? calc.GetLength() : calc.GetTravelTime();
                if (side == 1 && calc.GetSearchLevel() > 0) ++above;
            }
            ratios.push_back(found[1] / found[0]);
        }
        ASSERT_GE(ratios.size(), 10u);
        std::sort(ratios.begin(), ratios.end());
        std::printf("scale 4, levels %d, %s: %zu routes (%d above level 0), to level 0 median %.4f worst %.4f\n", levels,
                    type == RouteSearchParams::kShortest ? "shortest" : "quickest", ratios.size(), above, ratios[ratios.size() / 2],
                    ratios.back());
        EXPECT_LE(ratios[ratios.size() / 2], 1.03);
        EXPECT_LE(ratios.back(), 1.15);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, MapcRouteLevelsScale, testing::Values(2, 4));

}  // namespace routequality
}  // namespace
