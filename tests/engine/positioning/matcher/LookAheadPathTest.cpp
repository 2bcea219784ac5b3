// Look-ahead paths: how far and through which nodes they reach, when they are kept and
// when rebuilt, and bad road graphs.
#include <gtest/gtest.h>

#include <vector>

#include "engine/positioning/matcher/MapArea.h"
#include "engine/positioning/matcher/MatcherGeometry.h"
#include "tests/engine/positioning/matcher/MatcherTestSupport.h"
#include "tests/support/MatchMapFixture.h"

namespace matcher_test {
namespace {

using testsupport::MatchMapFixture;

// Points every step metres from (e0, n0) to (e1, n1).
std::vector<GeoPoint> Line(float e0, float n0, float e1, float n1, int pieces = 1) {
    std::vector<GeoPoint> points;
    for (int i = 0; i <= pieces; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(pieces);
        points.push_back(P(e0 + (e1 - e0) * t, n0 + (n1 - n0) * t));
    }
    return points;
}

RoadSegment Piece(int32_t id, GeoPoint start, GeoPoint end) { return RoadSegment{id, start, end, 0, 1}; }

std::vector<int32_t> LastIds(const MapArea& area) {
    std::vector<int32_t> ids;
    for (const LookAheadPath& path : area.GetPaths()) ids.push_back(path.empty() ? -1 : path.back().id);
    return ids;
}

// The vehicle drives east on A towards (0, 0); a bend node 40 m on (B to C), then a
// crossing at 70 m with roads on east (D), north (E) and south (F).
class LookAheadPathTest : public MetricTest {
protected:
    LookAheadPathTest() {
        a_ = map_.AddRoad(Line(-100, 0, 0, 0));
        b_ = map_.AddRoad(Line(0, 0, 40, 0));
        c_ = map_.AddRoad(Line(40, 0, 70, 0));
        d_ = map_.AddRoad(Line(70, 0, 200, 0, 13));
        e_ = map_.AddRoad(Line(70, 0, 70, 150, 15));
        f_ = map_.AddRoad(Line(70, -150, 70, 0, 15));
        UseAreaAt(kOrigin);
    }

    // Loads the area at the fix with the anchor on A's piece and the previous match there.
    bool LoadOnA(MapArea& area, float fixEast = -10.0f, int speed = 50) {
        MatchedPosition cur = At(P(fixEast, 0));
        cur.fix.speed = static_cast<int16_t>(speed);
        return area.Load(Piece(a_, P(-100, 0), P(0, 0)), P(fixEast, 0), cur, 400, false, true);
    }

    MatchMapFixture map_;
    int32_t a_ = 0, b_ = 0, c_ = 0, d_ = 0, e_ = 0, f_ = 0;
};

TEST_F(LookAheadPathTest, BendUsesNoLevelCrossingDoes) {
    MapArea area(map_.Source(), map_.Graph());
    ASSERT_TRUE(LoadOnA(area));
    // 10 m left on A, 40 and 30 m to the crossing, then each way on until 100 m.
    ASSERT_EQ(LastIds(area), (std::vector<int32_t>{d_, e_, f_}));
    const LookAheadPath& east = area.GetPaths()[0];
    EXPECT_EQ(east.front().id, a_);
    EXPECT_EQ(east.front().start, P(-100, 0));
    // Of D (pieces of 10 m), pieces are taken until more than 20 m are covered.
    EXPECT_EQ(east.back().end, P(100, 0));
    // The path pieces are candidates of the area too, and they export as point pairs.
    EXPECT_TRUE(area.IsOnPath(Piece(c_, P(70, 0), P(40, 0))));
    EXPECT_FALSE(area.IsOnPath(Piece(c_, P(70, 0), P(41, 0))));
    std::vector<std::vector<GeoPoint>> exported;
    area.ExportPaths(exported);
    ASSERT_EQ(exported.size(), 3u);
    EXPECT_EQ(exported[0].size(), 2 * east.size());
    EXPECT_EQ(exported[0][1], east.front().end);

    // With depth as the only limit: one level is used by the crossing alone, so every
    // branch ends on the crossing's outgoing element (a level used at the bend would end
    // them at the crossing; none used there would run into the dead ends and fail).
    IMapElementPtr elementA = map_.Source()->GetElement(a_);
    area.BuildPaths(Piece(a_, P(-100, 0), P(0, 0)), ElementChainEntry{true, elementA, 10}, 1000, 1);
    EXPECT_EQ(LastIds(area), (std::vector<int32_t>{d_, e_, f_}));
}

TEST_F(LookAheadPathTest, LinksOfKindThreeAreNotFollowed) {
    map_.SetLinkKind(e_, MapArea::kUnfollowedLinkKind);
    map_.SetLinkKind(f_, 2);
    MapArea area(map_.Source(), map_.Graph());
    ASSERT_TRUE(LoadOnA(area));
    EXPECT_EQ(LastIds(area), (std::vector<int32_t>{d_, f_}));
}

TEST_F(LookAheadPathTest, NoPathsWithoutGraphAnchorOrInPedestrianMode) {
    MapArea noGraph(map_.Source());
    ASSERT_TRUE(LoadOnA(noGraph));
    EXPECT_FALSE(noGraph.HasPaths());

    MapArea area(map_.Source(), map_.Graph());
    ASSERT_TRUE(area.Load(RoadSegment{}, P(-10, 0), At(P(-10, 0)), 400, false, true));
    EXPECT_FALSE(area.HasPaths());
    ASSERT_TRUE(area.Load(Piece(a_, P(-100, 0), P(0, 0)), P(-10, 0), At(P(-10, 0)), 400, true, true));
    EXPECT_FALSE(area.HasPaths());
    ASSERT_TRUE(area.Load(Piece(a_, P(-100, 0), P(0, 0)), P(-10, 0), At(P(-10, 0)), 400, false, false));
    EXPECT_FALSE(area.HasPaths());
}

TEST_F(LookAheadPathTest, FailuresDiscardEveryPath) {
    struct Case {
        const char* what;
        void (*spoil)(MatchMapFixture&, int32_t d, int32_t e);
    };
    const Case cases[] = {
        {"element gone since the area load", [](MatchMapFixture& m, int32_t, int32_t e) { m.LoseOnLookup(e); }},
        {"anchor element gone", [](MatchMapFixture& m, int32_t, int32_t) { m.LoseOnLookup(1); }},
        // D ends after 30 m at a node without further roads.
        // A road of 10 m from the crossing to a node without further roads.
        {"dead end", [](MatchMapFixture& m, int32_t, int32_t) { m.AddRoad({P(70, 0), P(70.0f, -10.0f)}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MatchMapFixture map;
        const int32_t a = map.AddRoad(Line(-100, 0, 0, 0));
        map.AddRoad(Line(0, 0, 40, 0));
        map.AddRoad(Line(40, 0, 70, 0));
        const int32_t d = map.AddRoad(Line(70, 0, 200, 0, 13));
        const int32_t e = map.AddRoad(Line(70, 0, 70, 150, 15));
        const MatchedPosition cur = At(P(-10, 0));
        MapArea sound(map.Source(), map.Graph());
        ASSERT_TRUE(sound.Load(Piece(a, P(-100, 0), P(0, 0)), P(-10, 0), cur, 400, false, true));
        ASSERT_TRUE(sound.HasPaths());
        c.spoil(map, d, e);
        MapArea area(map.Source(), map.Graph());
        ASSERT_TRUE(area.Load(Piece(a, P(-100, 0), P(0, 0)), P(-10, 0), cur, 400, false, true));
        EXPECT_FALSE(area.HasPaths());
    }
}

TEST_F(LookAheadPathTest, ShortElementsInCircleOrLineEndExploration) {
    // Two pieces of half a metre between the same two bend nodes: the chain would go round
    // without the distance or the depth ever growing.
    {
        MatchMapFixture map;
        const int32_t r1 = map.AddRoad({P(0, 0), P(0.5f, 0)});
        map.AddRoad({P(0.5f, 0), P(0.25f, 0.3f), P(0, 0)});
        MapArea area(map.Source(), map.Graph());
        area.BuildPaths(Piece(r1, P(0, 0), P(0.5f, 0)), ElementChainEntry{true, map.Source()->GetElement(r1), 0},
                        100, 2);
        ASSERT_EQ(area.GetPaths().size(), 1u);
        EXPECT_EQ(area.GetPaths()[0].back().id, r1 + 1);
    }
    // A long line of such pieces: the chain stops growing at its cap.
    {
        MatchMapFixture map;
        for (int i = 0; i < 100; ++i) map.AddRoad({P(0.5f * static_cast<float>(i), 0), P(0.5f * static_cast<float>(i + 1), 0)});
        MapArea area(map.Source(), map.Graph());
        area.BuildPaths(Piece(1, P(0, 0), P(0.5f, 0)), ElementChainEntry{true, map.Source()->GetElement(1), 0}, 100, 2);
        ASSERT_EQ(area.GetPaths().size(), 1u);
        EXPECT_EQ(area.GetPaths()[0].size(), MapArea::kMaxChain);
    }
}

TEST_F(LookAheadPathTest, KeptWhileTheirEndsAreFarEnoughAheadElseRebuilt) {
    // Only the east path: it ends at 100 m; the vehicle is now on C, 50 m before that end.
    map_.SetLinkKind(e_, MapArea::kUnfollowedLinkKind);
    map_.SetLinkKind(f_, MapArea::kUnfollowedLinkKind);
    struct Case {
        int speed;
        bool rebuilt;
    };
    // 20 m/s: 50 m is not more than three seconds ahead.
    const Case cases[] = {{36, false}, {72, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        MapArea area(map_.Source(), map_.Graph());
        ASSERT_TRUE(LoadOnA(area));
        ASSERT_EQ(area.GetPaths().size(), 1u);
        ASSERT_EQ(area.GetPaths()[0].back().end, P(100, 0));
        const int lookups = map_.Queries().elementLookups;
        MatchedPosition cur = At(P(50, 0));
        cur.fix.speed = static_cast<int16_t>(c.speed);
        ASSERT_TRUE(area.Load(Piece(c_, P(40, 0), P(70, 0)), P(50, 0), cur, 400, false, true));
        EXPECT_EQ(map_.Queries().elementLookups > lookups, c.rebuilt);
        ASSERT_TRUE(area.HasPaths());
        EXPECT_EQ(area.GetPaths()[0].front().id, c.rebuilt ? c_ : a_);
        if (!c.rebuilt) {
            // The kept paths' pieces are candidates again, beside the loaded ones.
            size_t aPieces = 0;
            for (const RoadSegment& s : area.GetSegments()) aPieces += s.id == a_ ? 1 : 0;
            EXPECT_EQ(aPieces, 2u);
        }
    }
}

TEST(LookAheadGeometryTest, RemainingLengthAndNearestPiece) {
    const std::vector<GeoPoint> line{P(0, 0), P(100, 0), P(100, 50)};
    EXPECT_EQ(NearestPiece(P(20, 3), line), 1u);
    EXPECT_EQ(NearestPiece(P(103, 20), line), 2u);
    EXPECT_EQ(NearestPiece(P(0, 0), {P(0, 0)}), 0u);
    EXPECT_NEAR(RemainingLength(P(20, 3), line), 130.0, 0.5);
    EXPECT_NEAR(RemainingLength(P(-10, 0), line), 150.0, 0.5);
}

}  // namespace
}  // namespace matcher_test
