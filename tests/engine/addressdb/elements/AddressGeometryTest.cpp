/*
 * Checks the conversion between degrees and metres around a reference point, and the small set and
 * scaling helpers beside it.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/addressdb/elements/AddressGeometry.h"

namespace {

TEST(AddressGeometryTest, LocalMetresRoundTripAroundTheReference) {
    const GeoPoint reference{13.4f, 52.5f};
    const std::vector<GeoPoint> points{{13.4f, 52.5f}, {13.41f, 52.5f}, {13.4f, 52.51f}};
    std::vector<LocalPoint> local;
    ToLocalMetres(reference, points, local);
    ASSERT_EQ(local.size(), 3u);
    EXPECT_FLOAT_EQ(local[0].first, 0.0f);
    // One hundredth of a degree: 1111 m north, scaled by cos(52.5) east.
    EXPECT_NEAR(local[2].second, 1111.33, 0.6);
    // About 676.5 m, as first is the distance east and second the distance north.
    EXPECT_NEAR(local[1].first, 1111.33 * 0.60876, 0.6);
    std::vector<GeoPoint> back;
    FromLocalMetres(reference, local, back);
    ASSERT_EQ(back.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(back[i].x, points[i].x, 2e-6) << i;
        EXPECT_NEAR(back[i].y, points[i].y, 2e-6) << i;
    }
}

// Latitudes must lie strictly between the poles: 95 is refused and so is exactly -90, where the
// cosine used for the east scale is 0. The functions report nothing, so a caller sees just its old
// output.
TEST(AddressGeometryTest, ReferenceOutsideTheLatitudesLeavesTheOutputAsItWas) {
    std::vector<LocalPoint> local{{1.0f, 2.0f}};
    ToLocalMetres({0.0f, 95.0f}, {{1.0f, 1.0f}}, local);
    ASSERT_EQ(local.size(), 1u);
    EXPECT_EQ(local[0], LocalPoint(1.0f, 2.0f));
    std::vector<GeoPoint> degrees{{3.0f, 4.0f}};
    FromLocalMetres({0.0f, -90.0f}, {{1.0f, 1.0f}}, degrees);
    ASSERT_EQ(degrees.size(), 1u);
    EXPECT_EQ(degrees[0], (GeoPoint{3.0f, 4.0f}));
}

TEST(AddressGeometryTest, SetFromListAndScaling) {
    // An empty list returns false and keeps the old 7, while a filled one replaces the contents
    // and drops the second 3.
    std::set<int32_t> set{7};
    EXPECT_FALSE(SetFromList({}, set));
    EXPECT_EQ(set, std::set<int32_t>{7});
    EXPECT_TRUE(SetFromList({3, 1, 3}, set));
    EXPECT_EQ(set, (std::set<int32_t>{1, 3}));
    EXPECT_EQ(ScaleDown({8.0f, -4.0f}, 4.0f), LocalPoint(2.0f, -1.0f));
    EXPECT_EQ(ScaleUp({2.0f, -1.0f}, 4.0f), LocalPoint(8.0f, -4.0f));
}

}  // namespace
