// The compass rose: its strokes through the projection, and the pixels they leave.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/map/CompassRose.h"
#include "platform/gdi/Gdi.h"
#include "tests/engine/render/canvas/CanvasFixture.h"
#include "tests/engine/render/canvas/TestProjection.h"
#include "tests/platform/gdi/GdiTestCanvas.h"

namespace {

namespace gdi = platform::gdi;
using Stroke = std::vector<gdi::Point>;
using Pairs = std::vector<std::pair<int32_t, int32_t>>;

// Pairs compare with == and are printed by gtest when a check fails.
Pairs Of(const Stroke& stroke) {
    Pairs out;
    for (const gdi::Point p : stroke) out.emplace_back(p.x, p.y);
    return out;
}

// Positions in the list that CompassRoseStrokes returns; the circle is the last of twelve. A
// change in the order of the strokes has to be followed here.
constexpr size_t kNorthTick = 0, kLetterN = 1, kEastTick = 2, kCircle = 11;

bool Has(const Stroke& stroke, gdi::Point p) {
    return std::any_of(stroke.begin(), stroke.end(), [&](gdi::Point q) { return q.x == p.x && q.y == p.y; });
}

TEST(CompassRoseTest, FlatRoseAtRotationZero) {
    const auto projection = rendertest::FlatProjection(320, 240);
    // A size of 320 by 240 puts the centre at (245, 165), 75 pixels in from the right and bottom
    // edges. The ticks run from 50 to 70 pixels away from it: north from 165 - 50 = 115 up to 165
    // - 70 = 95.
    const std::vector<Stroke> strokes = CompassRoseStrokes({320, 240}, 0.0, *projection);
    // Ticks, N, E and its bar, S, W, two arrowhead strokes and the circle.
    ASSERT_EQ(strokes.size(), 12u);
    EXPECT_EQ(Of(strokes[kNorthTick]), (Pairs{{245, 115}, {245, 95}}));
    EXPECT_EQ(Of(strokes[kEastTick]), (Pairs{{295, 165}, {315, 165}}));
    const Stroke& n = strokes[kLetterN];
    ASSERT_EQ(n.size(), 5u);
    // The letter is a box 10 wide and 20 high, starting 5 pixels inside the inner end of its tick.
    for (const gdi::Point p : n) {
        EXPECT_TRUE(p.x == 240 || p.x == 250) << p.x;
        EXPECT_TRUE(p.y == 120 || p.y == 140) << p.y;
    }
    // One open polyline of 360 points through the four ends of the ticks.
    const Stroke& circle = strokes[kCircle];
    ASSERT_EQ(circle.size(), 360u);
    EXPECT_EQ(Of(circle).front(), std::make_pair(245, 95));
    EXPECT_NE(Of(circle).back(), Of(circle).front());
    for (const gdi::Point p : {gdi::Point{245, 95}, {315, 165}, {245, 235}, {175, 165}}) EXPECT_TRUE(Has(circle, p));
}

TEST(CompassRoseTest, RotationTurnsTheLettersWithTheRose) {
    const auto projection = rendertest::FlatProjection(320, 240);
    // A quarter turn brings the north tick to where the east tick was. The N lies on its side with
    // it: its rows 120 to 140, 45 to 25 above the centre, become columns 290 to 270.
    const std::vector<Stroke> strokes = CompassRoseStrokes({320, 240}, 90.0, *projection);
    EXPECT_EQ(Of(strokes[kNorthTick]), (Pairs{{295, 165}, {315, 165}}));
    for (const gdi::Point p : strokes[kLetterN]) {
        EXPECT_GE(p.x, 270);
        EXPECT_LE(p.x, 290);
        EXPECT_GE(p.y, 160);
        EXPECT_LE(p.y, 170);
    }
}

TEST(CompassRoseTest, TiltedRoseLiesOnTheGroundUnderTheScreenCentre) {
    rendertest::ScreenBinding screen;
    const auto projection = rendertest::TiltedProjection(320, 240, 40);
    const std::vector<Stroke> strokes = CompassRoseStrokes({320, 240}, 0.0, *projection);
    const Stroke& circle = strokes[kCircle];
    const auto [left, right] = std::minmax_element(circle.begin(), circle.end(),
                                                   [](gdi::Point a, gdi::Point b) { return a.x < b.x; });
    const auto [top, bottom] = std::minmax_element(circle.begin(), circle.end(),
                                                   [](gdi::Point a, gdi::Point b) { return a.y < b.y; });
    // Whatever the anchor, around the screen centre, and flattened into an ellipse.
    EXPECT_NEAR((left->x + right->x) / 2, 160, 2);
    // Only the width is checked for being centred. Vertically the circle just has to reach both
    // sides of row 120, the middle of the screen.
    EXPECT_LT(bottom->y - top->y, right->x - left->x);
    EXPECT_LT(top->y, 120);
    EXPECT_GT(bottom->y, 120);
}

TEST(CompassRoseTest, DrawsBlackStrokesAndRestoresThePen) {
    gditest::TestCanvas canvas{330, 250};
    const gdi::Rect all{0, 0, 330, 250};
    (void)gdi::FillRect(canvas.dc, &all, static_cast<gdi::HBRUSH>(gdi::GetStockObject(gdi::kWhiteBrush)));
    // The spot must be white beforehand, or finding it black later would prove nothing.
    ASSERT_EQ(canvas.At(245, 105), 0xFFFF);
    // The pen and the object count are taken after the fill and just before the drawing, so a
    // difference afterwards can only come from the rose: a pen left selected or an object not
    // deleted.
    const gdi::HGDIOBJ before = gdi::GetCurrentObject(canvas.dc, gdi::kObjPen);
    const gdi::GdiCounts objects = gdi::LiveGdiObjects();
    DrawCompassRose(canvas.dc, {320, 240}, 0.0, *rendertest::FlatProjection(320, 240));
    EXPECT_EQ(gdi::GetCurrentObject(canvas.dc, gdi::kObjPen), before);
    EXPECT_EQ(gdi::LiveGdiObjects(), objects);
    // The middle of the north tick, the middle of the east tick, and the circle's west and south
    // ends.
    for (const gdi::Point p : {gdi::Point{245, 105}, {305, 165}, {175, 165}, {245, 235}})
        EXPECT_EQ(canvas.At(p.x, p.y), 0) << p.x << "," << p.y;
}

}  // namespace
