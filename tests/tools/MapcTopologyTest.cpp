/*
 * Feeds small OSM documents, written as text by two helpers, through the collector and checks the
 * road segments that come out: where ways are cut, how long ways are divided and in which order
 * segments are stored. Rounding and line simplification are called directly with numbers instead.
 * Input coordinates count ten-millionths of a degree, while segment points count millionths. The
 * order test reads the demo region from the build folder, so that file must exist before it runs.
 */
#include <gtest/gtest.h>

#include "tests/tools/MapToolsFixture.h"

namespace {

// Gives count nodes with consecutive ids, each moved by dLat and dLon from the one before.
// Nodes(1, 3, 0, 1000) puts nodes 1, 2 and 3 at latitude 48 and longitudes 10.0000, 10.0001 and
// 10.0002.
std::string Nodes(int first, int count, int dLat, int dLon, int lat0 = 480000000, int lon0 = 100000000) {
    std::string out;
    for (int i = 0; i < count; ++i)
        out += "<node id='" + std::to_string(first + i) + "' lat='" + osmxml::FormatDegrees7(lat0 + i * dLat) + "' lon='" +
               osmxml::FormatDegrees7(lon0 + i * dLon) + "'/>";
    return out;
}

std::string Way(int id, std::vector<int> refs, const char* highway = "residential") {
    std::string out = "<way id='" + std::to_string(id) + "'>";
    for (int r : refs) out += "<nd ref='" + std::to_string(r) + "'/>";
    return out + "<tag k='highway' v='" + highway + "'/></way>";
}

TEST(MapcTopology, CutsAtSharedNodesOnly) {
    // Two ways crossing at node 2; the third way passes node 20, which nobody else uses.
    auto run = maptoolstest::CollectText("<osm>" + Nodes(1, 3, 0, 1000) + Nodes(11, 2, 1000, 0, 479990000, 100001000) +
                                         Nodes(20, 3, 1000, 1000, 470000000) + Way(100, {1, 2, 3}) + Way(101, {11, 2, 12}) +
                                         Way(102, {20, 21, 22}) + "</osm>");
    ASSERT_TRUE(run->ok);
    std::map<int64_t, int> perWay;
    for (const mapc::Segment& s : run->collector->segments) ++perWay[s.way];
    // Node 2 is inside both ways and cuts each in two: 1-2, 2-3, 11-2 and 2-12.
    EXPECT_EQ(perWay[100] + perWay[101], 4);
    EXPECT_EQ(perWay[102], 1);
}

TEST(MapcTopology, SplitsLongWaysIntoSegmentsSharingEnds) {
    std::vector<int> refs;
    for (int i = 0; i < 1200; ++i) refs.push_back(1 + i);
    auto run = maptoolstest::CollectText("<osm>" + Nodes(1, 1200, 10, 13) + Way(7, refs) + "</osm>");
    ASSERT_TRUE(run->ok);
    std::vector<mapc::Segment> segs = run->collector->segments;
    ASSERT_EQ(segs.size(), 3u);
    // Segments are stored along the curve, not along their way, so they are put back into part
    // order before neighbours are compared.
    std::sort(segs.begin(), segs.end(), [](const auto& a, const auto& b) { return a.part < b.part; });
    size_t total = 0;
    for (size_t i = 0; i < segs.size(); ++i) {
        EXPECT_LE(segs[i].points.size(), mapc::kMaxSegmentPoints);
        total += segs[i].points.size();
        if (i > 0) {
            EXPECT_EQ(segs[i].firstNode, segs[i - 1].lastNode);
            EXPECT_EQ(segs[i].points.front(), segs[i - 1].points.back());
        }
    }
    // Three segments have two joints, and the point at each joint is counted in both segments that
    // meet there.
    EXPECT_EQ(total, 1200u + 2);
    EXPECT_EQ(segs.front().firstNode, 1);
    EXPECT_EQ(segs.back().lastNode, 1200);
}

TEST(MapcTopology, RoundsToMillionthsHalfAwayFromZero) {
    // The halves are the critical inputs: 15 is 1.5 millionths and becomes 2, -15 becomes -2,
    // while 14 and -14 drop to 1 and -1.
    const std::pair<int32_t, int32_t> cases[] = {{15, 2}, {14, 1}, {-15, -2}, {-14, -1}, {1800000000, 180000000},
                                                 {-899999995, -90000000}, {0, 0}};
    for (const auto& [in, out] : cases) EXPECT_EQ(mapc::ToMicro(in), out) << in;
}

TEST(MapcTopology, OrderIsTheSameOnEveryRunAndFollowsTheCurve) {
    const std::string path = std::string(testsupport::BuildFolder()) + "/region/demo.osm";
    const std::string text = maptoolstest::ReadAll(path);
    ASSERT_FALSE(text.empty()) << path << " (built by the demo-region target)";
    auto a = maptoolstest::CollectText(text);
    auto b = maptoolstest::CollectText(text);
    ASSERT_TRUE(a->ok);
    const auto& sa = a->collector->segments;
    const auto& sb = b->collector->segments;
    ASSERT_EQ(sa.size(), sb.size());
    for (size_t i = 0; i < sa.size(); ++i) {
        EXPECT_EQ(sa[i].way, sb[i].way);
        EXPECT_EQ(sa[i].part, sb[i].part);
        if (i > 0) {
            // Equal keys are allowed, since two segments can share a centre; the way and part
            // comparisons above then check that such ties fall the same way in both runs.
            EXPECT_LE(mapc::HilbertKey(mapc::Centre(sa[i - 1].points)), mapc::HilbertKey(mapc::Centre(sa[i].points)));
        }
    }
}

TEST(MapcTopology, SimplifyKeepsEveryPointAtLevelZeroAndTheEndsAlways) {
    std::vector<mapc::MicroPoint> line;
    // Points 0 to 100 run east with the latitude alternating by one millionth. The point added
    // after them turns north-east, which makes line[100] the corner.
    for (int i = 0; i <= 100; ++i) line.push_back({48000000 + (i % 2), 10000000 + i * 10});
    line.push_back({48000500, 10001100});
    EXPECT_EQ(mapc::Simplify(line, 0), line);
    const auto coarse = mapc::Simplify(line, 1);
    ASSERT_EQ(coarse.size(), 3u);  // the 1-millionth wiggle goes, the corner stays
    EXPECT_EQ(coarse.front(), line.front());
    EXPECT_EQ(coarse[1], line[100]);
    EXPECT_EQ(coarse.back(), line.back());
}

}  // namespace
