#include <gtest/gtest.h>

#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/render/map/NearestElementQuery.h"
#include "tests/engine/render/map/RenderMapFixture.h"
#include "tests/support/writers/ElementStoreWriter.h"

using namespace rendertest;

namespace {

// Degrees around a point given in file units (0.00001 degree).
GeoRect Around(int32_t x, int32_t y, int32_t half = 100) {
    return GeoRect{static_cast<float>((x - half) * 1e-5), static_cast<float>((y - half) * 1e-5),
                   static_cast<float>((x + half) * 1e-5), static_cast<float>((y + half) * 1e-5)};
}

testsupport::ElementDef PointOf(int32_t x, int32_t y, uint16_t code, uint8_t drawClass) {
    testsupport::ElementDef e = testsupport::PointElement(x, y, code);
    e.roadClass = drawClass;
    return e;
}

class NearestElementTest : public RenderMapFixture {};

TEST_F(NearestElementTest, PointsWinOverLinesMetAfterThem) {
    // A line through the centre after the point in store order is not taken any more.
    const int32_t late = map_.Add(testsupport::Polyline({{850000, 4950020}, {850100, 4950020}}, 3));
    ASSERT_TRUE(OpenMap());
    const IMapElementPtr found = render_->FindNearestElement(Around(850055, 4950020), 5.0f, 100);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->GetTypeCode(), 7);
    EXPECT_NE(found->GetId(), late);
    // Without points (type codes up to 6) the nearest line is found.
    const IMapElementPtr line = render_->FindNearestElement(Around(850055, 4950020), 5.0f, 6);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->GetId(), late);
}

TEST_F(NearestElementTest, ALineMetBeforeThePointKeepsItsPlaceWhenCloser) {
    ASSERT_TRUE(OpenMap());
    // On the street (first in store order), far from the point.
    const IMapElementPtr found = render_->FindNearestElement(Around(850180, 4950010, 200), 5.0f, 100);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->GetTypeCode(), 3);
}

TEST_F(NearestElementTest, NearTiesGoToTheGreaterDrawClass) {
    const int32_t low = map_.Add(PointOf(851000, 4951000, 20, 2));
    const int32_t high = map_.Add(PointOf(851000, 4951001, 20, 5));
    const int32_t equal = map_.Add(PointOf(851000, 4951000, 20, 5));
    ASSERT_TRUE(OpenMap());
    const IMapElementPtr found = render_->FindNearestElement(Around(851000, 4951000), 5.0f, 100);
    ASSERT_TRUE(found);
    // The later one of equal class does not replace the earlier.
    EXPECT_EQ(found->GetId(), high);
    EXPECT_NE(found->GetId(), low);
    EXPECT_NE(found->GetId(), equal);
}

TEST_F(NearestElementTest, TypesBeyondTheLimitOrInvisibleAndEmptyRectanglesGiveNothing) {
    ASSERT_TRUE(OpenMap());
    EXPECT_FALSE(render_->FindNearestElement(Around(850050, 4950020), 5.0f, 2));
    // At 200 m per pixel no class of the style is shown.
    EXPECT_FALSE(render_->FindNearestElement(Around(850050, 4950020), 200.0f, 100));
    EXPECT_FALSE(render_->FindNearestElement(Around(860000, 4960000), 5.0f, 100));
    render_->Close();
    EXPECT_FALSE(render_->FindNearestElement(Around(850050, 4950020), 5.0f, 100));
}

TEST(NearestElementQueryTest, ProjectionOntoASegment) {
    struct Case {
        GeoPointMicro p, a, b;
        uint64_t squared;
    };
    const Case cases[] = {
        {{5, 5}, {0, 0}, {10, 0}, 25},    // inside
        {{-3, 4}, {0, 0}, {10, 0}, 25},   // before A
        {{13, 4}, {0, 0}, {10, 0}, 25},   // past B
        {{3, 4}, {0, 0}, {0, 0}, 25},     // zero length
        {{0, 10}, {0, 0}, {10, 10}, 50},  // t = 0.5
    };
    for (const Case& c : cases)
        EXPECT_EQ(NearestElementQuery::SquaredDistanceToSegment(c.p, c.a, c.b), c.squared) << c.p.x << "," << c.p.y;
}

}  // namespace
