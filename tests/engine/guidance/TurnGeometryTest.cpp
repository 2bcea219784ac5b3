/*
 * The turn functions are checked on their own: the signed angle between an arriving and a leaving
 * segment, the sector code and side word for an angle, the plain direction word, and the fork
 * marks packed into an item's bits. Angles are in degrees, positive to the right and negative to
 * the left. Outputs are written only when there is a result, so the tests fill them beforehand
 * with values they can recognise.
 */
#include "engine/guidance/analyser/TurnGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(TurnGeometryTest, TurnAngleAndSideWord) {
    struct Case {
        GeoPoint p4;
        float angle;
        const wchar_t* word;
    };
    // Points are longitude, then latitude, so the arriving segment runs due north. Leaving to a
    // greater longitude is therefore a right turn of 90 degrees.
    const GeoPoint p1{10.0f, 50.0f};
    const GeoPoint p2{10.0f, 50.001f};
    for (const Case& c : {Case{{10.001f, 50.001f}, 90.0f, L"Right"}, Case{{9.999f, 50.001f}, -90.0f, L"Left"}}) {
        float angle = 0.0f;
        std::wstring word = L"before";
        ASSERT_TRUE(ComputeTurnAngle(p1, p2, p2, c.p4, angle, word));
        // The tolerance is needed because floats near 50 lie about 0.000004 apart, which is
        // noticeable on a segment of only 0.001 degrees.
        EXPECT_NEAR(angle, c.angle, 0.5f);
        EXPECT_EQ(word, c.word);
    }
}

TEST(TurnGeometryTest, OppositeSegmentsGiveAHalfTurnAndStraightKeepsTheWord) {
    float angle = 0.0f;
    std::wstring word = L"kept";
    ASSERT_TRUE(ComputeTurnAngle({10.0f, 50.0f}, {10.0f, 50.001f}, {10.0f, 50.001f}, {10.0f, 50.0f}, angle, word));
    // Either sign is accepted, since a half turn has no side.
    EXPECT_EQ(std::fabs(angle), 180.0f);
    word = L"kept";
    // Going straight on writes the angle but not the word, so a caller has to preset the word or
    // it keeps an old one.
    ASSERT_TRUE(ComputeTurnAngle({10.0f, 50.0f}, {10.0f, 50.001f}, {10.0f, 50.001f}, {10.0f, 50.002f}, angle, word));
    EXPECT_EQ(angle, 0.0f);
    EXPECT_EQ(word, L"kept");
}

TEST(TurnGeometryTest, SixthDecimalIsCutAway) {
    // The arriving segment differs from a plain northward one only in the sixth decimal.
    float exact = 0.0f;
    float shifted = 0.0f;
    std::wstring word;
    const GeoPoint p4{10.003f, 50.003f};
    ASSERT_TRUE(ComputeTurnAngle({10.0f, 50.0f}, {10.0f, 50.002f}, {10.0f, 50.002f}, p4, exact, word));
    // Cut to five decimals, 10.000004 becomes 10.00000 and both calls see the same segment.
    // Without the cut the arriving direction would differ slightly and the exact comparison would
    // fail.
    ASSERT_TRUE(ComputeTurnAngle({10.000004f, 50.0f}, {10.0f, 50.002f}, {10.0f, 50.002f}, p4, shifted, word));
    EXPECT_EQ(exact, shifted);
}

TEST(TurnGeometryTest, SegmentsWithoutLengthFailInsteadOfGivingNaN) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        GeoPoint a, b, c, d;
    };
    // A segment without length has no direction. In the third row it gets that way only through
    // the cut, so the length has to be tested after it. NaN and infinity must be refused as well:
    // a NaN angle would make every later range comparison false.
    const Case cases[] = {
        {{10.0f, 50.0f}, {10.0f, 50.0f}, {10.0f, 50.0f}, {10.0f, 50.001f}},          // arriving has no length
        {{10.0f, 50.0f}, {10.0f, 50.001f}, {10.0f, 50.001f}, {10.0f, 50.001f}},      // leaving has no length
        {{10.0f, 50.0f}, {10.000001f, 50.000001f}, {10.0f, 50.0f}, {10.0f, 50.1f}},  // equal once cut
        {{nan, 50.0f}, {10.0f, 50.001f}, {10.0f, 50.001f}, {10.0f, 50.002f}},
        {{10.0f, 50.0f}, {inf, 50.001f}, {10.0f, 50.001f}, {10.0f, 50.002f}},
    };
    for (const Case& c : cases) {
        float angle = 7.0f;
        std::wstring word = L"kept";
        EXPECT_FALSE(ComputeTurnAngle(c.a, c.b, c.c, c.d, angle, word));
        // A failed call leaves both outputs as they were, so the return value is the only sign of
        // failure.
        EXPECT_EQ(angle, 7.0f);
        EXPECT_EQ(word, L"kept");
    }
}

SectorBounds Bounds() {
    SectorBounds b;
    // The left sectors hold the end nearer to zero first, so their numbers fall instead of rise.
    // Gaps remain between the sectors, for instance from 10 to 20 and from 165 to 170. Return is
    // meant from outside: it covers angles beyond 170 on either side.
    b.sectors[SectorBounds::StraightAhead] = {-10.0f, 10.0f};
    b.sectors[SectorBounds::SlightRight] = {20.0f, 45.0f};
    b.sectors[SectorBounds::ToTheRight] = {46.0f, 120.0f};
    b.sectors[SectorBounds::HardRight] = {121.0f, 165.0f};
    b.sectors[SectorBounds::HardLeft] = {-121.0f, -165.0f};
    b.sectors[SectorBounds::ToTheLeft] = {-46.0f, -120.0f};
    b.sectors[SectorBounds::SlightLeft] = {-20.0f, -45.0f};
    b.sectors[SectorBounds::Return] = {-170.0f, 170.0f};
    return b;
}

TEST(TurnGeometryTest, SectorTable) {
    struct Case {
        float angle;
        const wchar_t* side;
        bool uTurn;
        int code;
        const wchar_t* word;
    };
    // The limit itself belongs to the sector, as 10.0 shows. An angle in a gap gives -1 and leaves
    // the word alone: 169 is past HardRight but short of Return. The flag turns the hard sectors
    // into a U-turn, so 150 gives 8 instead of 7.
    const Case cases[] = {
        {10.0f, L"Right", false, 3, L"StraightAhead"},
        {10.5f, L"Right", false, -1, L"unchanged"},  // falls through to the gap below SlightRight
        {175.0f, L"Right", false, 8, L"UTurn"},
        {-180.0f, L"Left", false, 8, L"UTurn"},
        {169.0f, L"Right", false, -1, L"unchanged"},
        {30.0f, L"Right", false, 6, L"SlightRight"},
        {-30.0f, L"Left", false, 4, L"SlightLeft"},
        {90.0f, L"Right", false, 2, L"Right"},
        {-90.0f, L"Left", false, 1, L"Left"},
        {150.0f, L"Right", false, 7, L"HardRight"},
        {-150.0f, L"Left", false, 5, L"HardLeft"},
        {150.0f, L"Right", true, 8, L"UTurn"},
        {-150.0f, L"Left", true, 8, L"UTurn"},
        {30.0f, L"Left", false, 6, L"SlightLeft"},  // the word comes from the side, not the sector
    };
    const SectorBounds bounds = Bounds();
    for (const Case& c : cases) {
        std::wstring word = L"unchanged";
        EXPECT_EQ(ClassifySector(bounds, c.angle, c.side, c.uTurn, word), c.code) << c.angle;
        EXPECT_EQ(word, c.word) << c.angle;
    }
}

TEST(TurnGeometryTest, DirectionByAngle) {
    // Exactly 5 degrees still counts as straight on, to both sides.
    EXPECT_EQ(GetDirectionByAngle(5.0f), L"StraightAhead");
    EXPECT_EQ(GetDirectionByAngle(-5.0f), L"StraightAhead");
    EXPECT_EQ(GetDirectionByAngle(5.01f), L"Right");
    EXPECT_EQ(GetDirectionByAngle(-5.01f), L"Left");
}

TEST(TurnGeometryTest, ForkMarks) {
    // The two codes sit in the same item bits, one from bit 12 and one from bit 20. The last
    // argument of the mark tests picks the second of them.
    const auto bifurcation = [](uint32_t code) { return code << 12; };
    const auto priority = [](uint32_t code) { return code << 20; };
    EXPECT_TRUE(HasForkMark2(bifurcation(2), true, false));
    // The extra bit 16 cancels the mark that code 2 alone would give.
    EXPECT_FALSE(HasForkMark2(bifurcation(2 | 16), true, false));
    // The second argument decides which code counts: 2 when it is true, 32 when it is false.
    EXPECT_TRUE(HasForkMark2(bifurcation(32), false, false));
    EXPECT_FALSE(HasForkMark2(bifurcation(32), true, false));
    EXPECT_TRUE(HasForkMark4(bifurcation(64), false, false));
    EXPECT_FALSE(HasForkMark4(bifurcation(2), false, false));
    EXPECT_TRUE(HasForkMark2(priority(2), true, true));
    EXPECT_FALSE(HasForkMark2(bifurcation(2), true, true));
    EXPECT_TRUE(RouteItemBits::IsShortConnector(RouteItemBits::PluralJunction));
    // A further flag is enough to end the match, so testing the junction bit alone would not do.
    EXPECT_FALSE(RouteItemBits::IsShortConnector(RouteItemBits::PluralJunction | RouteItemBits::PartOfIntersection));
}

}  // namespace
