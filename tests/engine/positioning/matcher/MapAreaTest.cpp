// The map area: which elements a load takes, the pieces cut from them, the nearest list,
// the tunnel query and a load through the real map database.
#include "engine/positioning/matcher/MapArea.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/shared/MapHelpers.h"
#include "engine/positioning/matcher/MapDatabaseElementSource.h"
#include "foundation/sfs/SfsArchiveMount.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "tests/engine/positioning/matcher/MatcherTestSupport.h"
#include "tests/support/MatchMapFixture.h"
#include "tests/support/MiniMapFolder.h"
#include "tests/support/TempDeviceRoot.h"

namespace matcher_test {
namespace {

using testsupport::MatchMapFixture;

// An east-west road of two points, north metres north of the origin.
std::vector<GeoPoint> EastWest(float north, float halfLength = 50.0f) {
    // Both points share one northing and lie either side of the origin, so the origin's
    // perpendicular foot falls on the piece and its distance to the road is simply the absolute
    // value of north.
    return {Moved(kOrigin, -halfLength, north), Moved(kOrigin, halfLength, north)};
}

// A set folds the pieces of one road into a single id, so comparisons tell which roads were taken
// and not how many pieces each gave.
std::set<int32_t> Ids(const SegmentSource& source) {
    std::set<int32_t> ids;
    for (const RoadSegment& s : source.GetSegments()) ids.insert(s.id);
    return ids;
}

// GoogleTest builds a new fixture for each test, so roads added to map_ never reach the next one.
// none_ stays default-constructed and stands for "no earlier segment" in each Load call.
class MapAreaTest : public MetricTest {
protected:
    MatchMapFixture map_;
    RoadSegment none_;
};

TEST_F(MapAreaTest, LoadTakesRoadElementsOnly) {
    // 1001 and 1100 are the outermost codes that count as roads; 1000 and 1101 below sit one step
    // outside and must be left out.
    const int32_t first = map_.AddRoad(EastWest(10.0f), 0, 1001);
    const int32_t last = map_.AddRoad(EastWest(20.0f), 0, 1100);
    map_.AddElement(1000, EastWest(30.0f));
    map_.AddElement(1101, EastWest(35.0f));
    map_.AddElement(MatchMapFixture::kOtherCode, EastWest(40.0f));
    map_.AddElement(MatchMapFixture::kTunnelCode, EastWest(50.0f));
    map_.AddElement(MatchMapFixture::kTunnelCode2, EastWest(60.0f));
    const int32_t far = map_.AddRoad(EastWest(5000.0f));

    MapArea area(map_.Source());
    // 400 is the full side of the square, so it reaches 200 m each way from the fix: the roads at
    // 10 m and 20 m are inside, the one at 5000 m is not.
    ASSERT_TRUE(area.Load(none_, GeoPoint{}, At(kOrigin), 400, false, true));
    EXPECT_EQ(Ids(area), (std::set<int32_t>{first, last}));
    EXPECT_EQ(Ids(area).count(far), 0u);
    // The load set the bounds and the process-wide rectangle to the 400 m square.
    EXPECT_EQ(AreaMetric::Instance().GetRect(), area.GetBounds());
    EXPECT_EQ(area.GetBounds(), AreaBoundsAround(kOrigin, 200));

    // Nothing in a square without roads, and nothing without a source.
    MapArea elsewhere(map_.Source());
    // This square spans 1800 to 2200 m north, between the elements near the origin and the road at
    // 5000 m.
    EXPECT_FALSE(elsewhere.Load(none_, GeoPoint{}, At(Moved(kOrigin, 0.0f, 2000.0f)), 400, false, true));
    MapArea noSource(nullptr);
    EXPECT_FALSE(noSource.Load(none_, GeoPoint{}, At(kOrigin), 400, false, true));
}

TEST_F(MapAreaTest, NullFixFailsTheLoadAndKeepsTheRectangle) {
    map_.AddRoad(EastWest(10.0f));
    MapArea area(map_.Source());
    ASSERT_TRUE(area.Load(none_, GeoPoint{}, At(kOrigin), 400, false, true));
    // Both values are taken after a good load, so the checks below show that the failed one
    // changes neither.
    const GeoRect before = AreaMetric::Instance().GetRect();
    const int queries = map_.Queries().rectQueries;

    // The point need not be exactly zero to count as a null fix: half a degree on both axes is
    // still refused.
    EXPECT_FALSE(area.Load(none_, GeoPoint{}, At(GeoPoint{0.5f, 0.5f}), 400, false, true));
    // The pieces of the earlier load are dropped although its bounds stay, so an empty list can go
    // with a valid rectangle.
    EXPECT_TRUE(area.GetSegments().empty());
    EXPECT_EQ(AreaMetric::Instance().GetRect(), before);
    EXPECT_EQ(area.GetBounds(), before);
    // An unchanged query count shows that the fix is refused before the map is asked at all.
    EXPECT_EQ(map_.Queries().rectQueries, queries);
}

TEST_F(MapAreaTest, PiecesFollowThePointsWithTheOneWayCode) {
    const GeoPoint a = Moved(kOrigin, 0.0f, 10.0f);
    const GeoPoint b = Moved(kOrigin, 20.0f, 10.0f);
    const GeoPoint c = Moved(kOrigin, 40.0f, 10.0f);
    // Four points give three pieces, one per neighbouring pair. The repeated b is kept on purpose
    // to produce a piece whose start equals its end.
    const int32_t id = map_.AddRoad({a, b, b, c}, 3);
    map_.AddRoad({Moved(kOrigin, 5.0f, 5.0f)});  // a single point gives no piece
    map_.AddRoad({});
    MapArea area(map_.Source());
    ASSERT_TRUE(area.Load(none_, GeoPoint{}, At(kOrigin), 400, false, true));
    const std::vector<RoadSegment>& s = area.GetSegments();
    ASSERT_EQ(s.size(), 3u);
    // The last value is the number of the piece within its road and counts from 1, while the list
    // index counts from 0.
    EXPECT_TRUE(s[0].SameAs(RoadSegment{id, a, b, 3, 1}));
    EXPECT_TRUE(s[1].SameAs(RoadSegment{id, b, b, 3, 2}));  // equal points: a piece without length
    EXPECT_TRUE(s[2].SameAs(RoadSegment{id, b, c, 3, 3}));
    for (const RoadSegment& piece : s) EXPECT_EQ(piece.directionCode, 3);

    RoadSegment nearest;
    float distance = -1.0f;
    // Projecting onto the piece without length could divide zero by zero. Asking for all three
    // indexes covers that piece wherever the sorting puts it.
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(area.GetNearest(At(kOrigin), i, nearest, distance));
        EXPECT_FALSE(std::isnan(distance));
    }
}

TEST_F(MapAreaTest, AddPiecesBackwardsFromAnAnchorUpToALimit) {
    // No Load runs in this test, so the area used for measuring is set here.
    UseAreaAt(kOrigin);
    std::vector<GeoPoint> points;
    for (int i = 0; i <= 5; ++i) points.push_back(Moved(kOrigin, 30.0f * static_cast<float>(i), 0.0f));
    const int32_t id = map_.AddRoad(points, 1);
    MapArea area(map_.Source());
    const IMapElementPtr element = map_.Source()->GetElement(id);
    ASSERT_NE(element, nullptr);

    // Backwards: the one-way code flips and the pieces run from the last point.
    std::vector<RoadSegment> out;
    // The caller's list and the area's own list both receive the pieces, which is why both are
    // cleared before each later case that checks out.
    area.AddPieces(*element, true, SegmentSource::kNoLimit, nullptr, &out);
    ASSERT_EQ(out.size(), 5u);
    EXPECT_EQ(out[0].start, points[5]);
    EXPECT_EQ(out[0].end, points[4]);
    EXPECT_EQ(out[0].directionCode, 3);
    EXPECT_EQ(area.GetSegments().size(), 5u);

    // From the anchor's start point on.
    area.ClearSegments();
    out.clear();
    // The anchor is the second of five pieces. It is itself included, so pieces two to five come
    // out, four in all.
    const RoadSegment anchor{id, points[1], points[2], 1, 2};
    area.AddPieces(*element, false, SegmentSource::kNoLimit, &anchor, &out);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0].start, points[1]);

    // Stopping after the piece that takes the whole metres travelled past the limit.
    area.ClearSegments();
    out.clear();
    // After the first piece 30 m are travelled, which is not past 40; after the second it is 60,
    // so the walk stops there and keeps the piece that crossed the limit.
    area.AddPieces(*element, false, 40, nullptr, &out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].end, points[2]);
    area.ClearSegments();
    // A limit of 0 still yields one piece, because the check comes after the piece is added. The
    // output list is optional: with null the pieces go to the area alone.
    area.AddPieces(*element, false, 0, nullptr, nullptr);
    EXPECT_EQ(area.GetSegments().size(), 1u);

    // An anchor that never comes gives nothing.
    area.ClearSegments();
    // The end is a real point of the road but the start is not, so a match on the end alone must
    // not count as reaching the anchor.
    const RoadSegment elsewhere{id, Moved(kOrigin, 1.0f, 1.0f), points[1], 1, 1};
    area.AddPieces(*element, false, SegmentSource::kNoLimit, &elsewhere, nullptr);
    EXPECT_TRUE(area.GetSegments().empty());
}

TEST_F(MapAreaTest, NearestListInWholeMetres) {
    // Distances are cut to whole metres, not rounded: 12.4 and 12.9 both become 12, 3.5 becomes 3
    // and 40.5 becomes 40.
    const int32_t at124 = map_.AddRoad(EastWest(12.4f));
    const int32_t at129 = map_.AddRoad(EastWest(-12.9f));
    const int32_t at3 = map_.AddRoad(EastWest(3.5f));
    const int32_t at40 = map_.AddRoad(EastWest(40.5f));
    MapArea area(map_.Source());
    ASSERT_TRUE(area.Load(none_, GeoPoint{}, At(kOrigin), 400, false, true));

    struct Expected {
        std::set<int32_t> ids;
        float distance;
    };
    // The two roads at 12 m tie, so either id is accepted at index 1 and 2 and their order is left
    // open.
    const Expected order[] = {{{at3}, 3.0f}, {{at124, at129}, 12.0f}, {{at124, at129}, 12.0f}, {{at40}, 40.0f}};
    for (size_t i = 0; i < 4; ++i) {
        RoadSegment s;
        float d = 0.0f;
        ASSERT_TRUE(area.GetNearest(At(kOrigin), i, s, d)) << i;
        EXPECT_EQ(order[i].ids.count(s.id), 1u) << i;
        EXPECT_EQ(d, order[i].distance) << i;
    }
    RoadSegment s;
    float d = 0.0f;
    EXPECT_FALSE(area.GetNearest(At(kOrigin), 4, s, d));
}

TEST_F(MapAreaTest, IndexBeyondTheListIsNotFound) {
    std::vector<GeoPoint> points;
    // Sixteen points make fifteen pieces, so 14 is the last valid index and 15 the first one past
    // the end.
    for (int i = 0; i <= 15; ++i) points.push_back(Moved(kOrigin, 10.0f * static_cast<float>(i), 5.0f));
    map_.AddRoad(points);
    MapArea area(map_.Source());
    ASSERT_TRUE(area.Load(none_, GeoPoint{}, At(kOrigin), 400, false, true));
    ASSERT_EQ(area.GetSegments().size(), 15u);
    RoadSegment s;
    float d = 0.0f;
    EXPECT_TRUE(area.GetNearest(At(kOrigin), 14, s, d));
    EXPECT_FALSE(area.GetNearest(At(kOrigin), 15, s, d));
    EXPECT_FALSE(area.GetNearest(At(kOrigin), 20, s, d));
}

TEST_F(MapAreaTest, NearestListFollowsTheFixPosition) {
    const int32_t south = map_.AddRoad(EastWest(-10.0f));
    const int32_t north = map_.AddRoad(EastWest(30.5f));
    MapArea area(map_.Source());
    ASSERT_TRUE(area.Load(none_, GeoPoint{}, At(kOrigin), 400, false, true));
    RoadSegment s;
    float d = 0.0f;
    ASSERT_TRUE(area.GetNearest(At(kOrigin), 0, s, d));
    EXPECT_EQ(s.id, south);
    // The same loaded area is asked from 25 m further north. The southern road is now 35 m away
    // and the northern one 5.5 m, cut to 5, so the order must come from the position passed in and
    // not from the load or the previous query.
    ASSERT_TRUE(area.GetNearest(At(Moved(kOrigin, 0.0f, 25.0f)), 0, s, d));
    EXPECT_EQ(s.id, north);
    EXPECT_EQ(d, 5.0f);
}

TEST_F(MapAreaTest, DegenerateAreaStillMeasures) {
    // The diagonal runs through the origin, so even a rectangle shrunk to that point still touches
    // the road.
    map_.AddRoad({Moved(kOrigin, -10.0f, -10.0f), Moved(kOrigin, 10.0f, 10.0f)});
    MapArea area(map_.Source());
    // A square of side 1 has half size 0: the rectangle has no span.
    ASSERT_TRUE(area.Load(none_, GeoPoint{}, At(kOrigin), 1, false, true));
    const GeoRect r = AreaMetric::Instance().GetRect();
    EXPECT_EQ(r.x0, r.x1);
    RoadSegment s;
    float d = -1.0f;
    // The nearest point of the diagonal is the origin, 10 m away on each axis. The metre scale
    // therefore cannot depend on the span of the rectangle, which is zero here.
    ASSERT_TRUE(area.GetNearest(At(Moved(kOrigin, 10.0f, -10.0f)), 0, s, d));
    EXPECT_EQ(d, 14.0f);  // 10 x sqrt 2
}

TEST_F(MapAreaTest, TunnelNearby) {
    const GeoPoint p = Moved(kOrigin, 500.0f, 500.0f);
    MapArea area(map_.Source());
    map_.AddElement(MatchMapFixture::kOtherCode, {Moved(p, -5.0f, 3.0f), Moved(p, 5.0f, 3.0f)});
    map_.AddElement(1606, {Moved(p, -5.0f, 4.0f), Moved(p, 5.0f, 4.0f)});
    // A side of 20 reaches 10 m from p, so this tunnel at 15 m is too far, and the two nearer
    // elements do not have a tunnel code.
    map_.AddElement(MatchMapFixture::kTunnelCode2, {Moved(p, -5.0f, 15.0f), Moved(p, 5.0f, 15.0f)});
    const GeoRect bounds = area.GetBounds();
    EXPECT_FALSE(area.IsNearTunnel(p, 20));
    map_.AddElement(MatchMapFixture::kTunnelCode2, {Moved(p, -5.0f, 8.0f), Moved(p, 5.0f, 8.0f)});
    EXPECT_TRUE(MapArea(map_.Source()).IsNearTunnel(p, 20));
    // A side of 10 reaches only 5 m, short of the tunnel at 8 m.
    EXPECT_FALSE(MapArea(map_.Source()).IsNearTunnel(p, 10));
    // Centred 20 m north of p, the square covers 10 to 30 m and takes in the tunnel at 15 m.
    EXPECT_TRUE(MapArea(map_.Source()).IsNearTunnel(Moved(p, 0.0f, 20.0f), 20));
    // The tunnel query uses a square of its own and leaves the bounds of the loaded area alone.
    EXPECT_EQ(area.GetBounds(), bounds);
    EXPECT_FALSE(MapArea(nullptr).IsNearTunnel(p, 20));
}

// The same roads through the element store reader: the code ranges and the one-way bits.
TEST_F(MapAreaTest, LoadsThroughTheMapDatabase) {
    const GeoPoint centre{8.501f, 49.501f};
    const std::vector<GeoPoint> line = {{8.5005f, 49.5005f}, {8.5010f, 49.5005f}, {8.5015f, 49.5005f}};
    map_.AddRoad(line, 3, 1001);
    map_.AddRoad({{8.5005f, 49.5012f}, {8.5010f, 49.5012f}}, 1, 1100);
    map_.AddRoad({{8.5005f, 49.5014f}, {8.5010f, 49.5014f}}, 2, 1050);
    map_.AddElement(1101, {{8.5005f, 49.5008f}, {8.5010f, 49.5008f}});
    map_.AddElement(MatchMapFixture::kOtherCode, {{8.5005f, 49.5009f}, {8.5010f, 49.5009f}});
    map_.AddElement(MatchMapFixture::kTunnelCode2, {{8.5009f, 49.5010f}, {8.5011f, 49.5010f}});

    SfsModuleInit sfs;
    SfsModuleInit::ResetForTesting();
    {
        // The inner block destroys the area, the database and the folder before the archives are
        // unmounted below. The root is declared first and so goes last, after the database that
        // reads from it.
        TempDeviceRoot root;
        testsupport::MiniMapFolder folder;
        map_.WriteInto(folder);
        folder.WriteFolder(root, L"\\Card\\Maps");
        MapDatabase db(FileCache::Create(512));
        ASSERT_TRUE(db.Open(L"\\Card\\Maps\\europe.lvl", 0));

        MapArea area(IMapElementSourcePtr(new MapDatabaseElementSource(db)));
        ASSERT_TRUE(area.Load(none_, GeoPoint{}, At(centre), 400, false, true));
        std::vector<int32_t> codes;
        for (const RoadSegment& s : area.GetSegments()) codes.push_back(s.directionCode);
        // Pieces: two of the code-3 road, one each of the code-1 and two-way roads.
        std::multiset<int32_t> expected = {3, 3, 1, 2};
        // A multiset compares the codes with their counts but without relying on the order in
        // which the database returns the roads.
        EXPECT_EQ(std::multiset<int32_t>(codes.begin(), codes.end()), expected);
        bool startsAtFirstPoint = false;
        // Coordinates that went through the map files are compared within 1e-5 degrees, about a
        // metre of latitude, instead of exactly.
        for (const RoadSegment& s : area.GetSegments())
            startsAtFirstPoint |= std::fabs(s.start.x - line[0].x) < 1e-5f && std::fabs(s.start.y - line[0].y) < 1e-5f;
        EXPECT_TRUE(startsAtFirstPoint);
        EXPECT_TRUE(area.IsNearTunnel(GeoPoint{8.501f, 49.5010f}, 20));
        // 0.0005 degrees of latitude is about 55 m, well beyond the 10 m that a side of 20
        // reaches.
        EXPECT_FALSE(area.IsNearTunnel(GeoPoint{8.501f, 49.5005f}, 20));
        db.Close();
    }
    // The mount is shared, so an archive left in it would outlast this test.
    static_cast<void>(GetSharedArchiveMount()->UnmountAll());
}

}  // namespace
}  // namespace matcher_test
