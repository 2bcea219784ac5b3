// The schematic pictures' geometry: directions to points, the arc's chords and the arrow
// head.
#include "engine/render/schematic/SchematicGeometry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/gfx/Fixed16.h"

namespace {

struct ArcCase {
    int32_t from, to, mode;
    std::vector<ArcChord> first;  // the first chords
    ArcChord last;
    size_t count;
};

TEST(SchematicGeometryTest, ArcChordsRunTwoDegreesAndEndExactly) {
    const std::vector<ArcCase> cases = {
        // Ends exactly at 185: the last chord is shortened.
        {180, 185, 0, {{180, 182}, {182, 184}, {184, 185}}, {184, 185}, 3},
        // Roundabout with the direction flag (mode 1): down from the entry to the exit.
        {180, 90, 1, {{180, 178}, {178, 176}}, {92, 90}, 45},
        // Without the flag (mode 2): the start moves to -180 and the arc runs upwards.
        {180, 90, 2, {{-180, -178}, {-178, -176}}, {88, 90}, 135},
        // Mode 2 with equal angles: a full circle from -180.
        {180, 180, 2, {{-180, -178}}, {178, 180}, 180},
        // The circle of the roundabout: 180 down to -180.
        {180, -180, 0, {{180, 178}}, {-178, -180}, 180},
        // Mode 2 with an end not above the moved start runs downwards.
        {90, -300, 2, {{-270, -272}}, {-298, -300}, 15},
    };
    for (const ArcCase& c : cases) {
        std::vector<ArcChord> chords;
        SchematicArcChords(c.from, c.to, c.mode, chords);
        ASSERT_EQ(chords.size(), c.count) << c.from << " to " << c.to << " mode " << c.mode;
        for (size_t i = 0; i < c.first.size(); ++i) EXPECT_EQ(chords[i], c.first[i]) << c.from << " chord " << i;
        EXPECT_EQ(chords.back(), c.last) << c.from << " to " << c.to;
        for (size_t i = 1; i < chords.size(); ++i) EXPECT_EQ(chords[i].from, chords[i - 1].to);
    }
}

TEST(SchematicGeometryTest, EqualAnglesDrawNothingBelowModeTwo) {
    std::vector<ArcChord> chords{{1, 2}};
    SchematicArcChords(40, 40, 0, chords);
    EXPECT_TRUE(chords.empty());
    SchematicArcChords(-40, -40, 1, chords);
    EXPECT_TRUE(chords.empty());
}

// Within a pixel of the ideal point: the kit's radians are a truncated degree.
void ExpectNear(gfx::Point16 p, double x, double y) {
    EXPECT_NEAR(gfx::FixedToDouble(p.x), x, 0.6);
    EXPECT_NEAR(gfx::FixedToDouble(p.y), y, 0.6);
}

TEST(SchematicGeometryTest, DirectionsTurnClockwiseFromUp) {
    const gfx::Point16 c{gfx::ToFixed(32), gfx::ToFixed(32)};
    ExpectNear(SchematicPoint(c, 0, 20), 32, 12);
    ExpectNear(SchematicPoint(c, 90, 20), 52, 32);
    ExpectNear(SchematicPoint(c, 180, 20), 32, 52);
    ExpectNear(SchematicPoint(c, -90, 20), 12, 32);
    ExpectNear(SchematicPoint(c, -180, 20), 32, 52);
    // Only the low 16 bits of the radius count.
    EXPECT_EQ(SchematicPoint(c, 90, 0x10014), SchematicPoint(c, 90, 20));
}

TEST(SchematicGeometryTest, ArrowHeadTipWingsAndNotch) {
    const gfx::Point16 t{gfx::ToFixed(32), gfx::ToFixed(12)};
    const auto p = SchematicArrowHead(t, 0, 8);
    ExpectNear(p[3], 32, 4);   // tip, ahead (up)
    ExpectNear(p[0], 40, 20);  // wings behind and to the sides
    ExpectNear(p[2], 24, 20);
    ExpectNear(p[1], 32, 18);  // notch three quarters behind
    EXPECT_EQ(p[4], p[0]);
}

TEST(SchematicGeometryTest, UTurnGoesUpOneLegAndDownTheOther) {
    const gfx::Point16 c{gfx::ToFixed(32), gfx::ToFixed(32)};
    for (bool right : {false, true}) {
        const UTurnGeometry g = SchematicUTurn(c, 20, 11, right);
        EXPECT_LT(g.p2.y, g.p1.y) << right;  // up the first leg
        EXPECT_EQ(g.p4.x, g.p3.x);
        EXPECT_GT(g.p4.y, g.p3.y);  // down the second
        EXPECT_EQ(right, g.p3.x > c.x) << "comes down on the right for a right turn";
        EXPECT_EQ(g.arcCentre.y, g.p2.y);
        EXPECT_EQ(g.arcRadius, static_cast<int32_t>(std::abs(g.p2.x - c.x) >> 16));
        EXPECT_EQ(g.arcMode, right ? 2 : 1);
    }
}

}  // namespace
