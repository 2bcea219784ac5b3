// The stroker's fast arcs against its general path: the same outlines, point for point.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "platform/gfx/Stroker.h"

using gfx::Point16;
using gfx::StrokeStyle;
using gfx::Stroker;

namespace stroker_test {

using Shapes = std::vector<std::vector<Point16>>;

Shapes Outline(const std::vector<Point16>& points, StrokeStyle style, bool general) {
    style.generalPathOnly = general;
    Shapes shapes;
    Stroker::Stroke(points.data(), points.size(), style,
                    [&](const Point16* p, size_t n) { shapes.emplace_back(p, p + n); });
    return shapes;
}

Point16 At(double x, double y) {
    return Point16{static_cast<int32_t>(std::llround(x * 65536)), static_cast<int32_t>(std::llround(y * 65536))};
}

TEST(StrokerTest, FastArcsGiveTheGeneralOutlinePointForPoint) {
    struct Case {
        std::string name;
        std::vector<Point16> points;
        StrokeStyle style;
    };
    std::vector<Case> cases;
    // Every count of arc steps (half widths from a third of a pixel to 300), lines in every
    // direction turning both ways, gently and back on themselves, on fractional points.
    for (double half : {0.3, 0.5, 1.0, 1.5, 2.75, 6.0, 13.3, 40.0, 120.0, 300.0})
        for (int k = 0; k < 16; ++k) {
            const double a = k * M_PI / 8 + (k % 3) * 0.11, turn = (k % 2 ? 1 : -1) * (0.3 + k * 0.19);
            std::vector<Point16> line;
            double x = 100.37, y = -50.81;
            for (int i = 0; i < 5; ++i) {
                line.push_back(At(x, y));
                x += (7 + 3 * i) * std::cos(a + i * turn);
                y += (7 + 3 * i) * std::sin(a + i * turn);
            }
            StrokeStyle style;
            style.halfWidth = style.endHalfWidth = static_cast<int32_t>(half * 65536);
            style.roundJoins = style.roundCaps = true;
            cases.push_back({"half " + std::to_string(half) + " dir " + std::to_string(k), line, style});
            style.closed = true;
            cases.push_back({"ring half " + std::to_string(half) + " dir " + std::to_string(k), line, style});
            // Two-point lines, even and tapered (caps of two radii).
            style.closed = false;
            cases.push_back({"segment half " + std::to_string(half) + " dir " + std::to_string(k),
                             {line[0], line[1]}, style});
            style.endHalfWidth = style.halfWidth / 3 + 1;
            cases.push_back({"tapered half " + std::to_string(half) + " dir " + std::to_string(k),
                             {line[0], line[1]}, style});
        }
    // Axis-aligned ends (exact normals) and a line that runs straight back over itself.
    StrokeStyle round;
    round.halfWidth = round.endHalfWidth = 3 << 16;
    round.roundJoins = round.roundCaps = true;
    cases.push_back({"axes", {At(0, 0), At(10, 0), At(10, 10), At(0, 10)}, round});
    cases.push_back({"back over itself", {At(0, 0), At(10, 0), At(0, 0)}, round});
    // Offsets beyond the 32-bit range, clamped one coordinate at a time.
    cases.push_back({"at the limits", {Point16{INT32_MIN, INT32_MIN}, Point16{INT32_MAX, INT32_MAX}}, round});
    cases.push_back({"near the top", {Point16{INT32_MAX - 100000, 5}, Point16{INT32_MAX - 100000, 900000}}, round});
    cases.push_back({"one end near the top", {Point16{5, INT32_MAX - 100000}, Point16{900000, 0}}, round});
    cases.push_back({"near the bottom", {Point16{INT32_MIN + 100000, INT32_MIN + 7}, Point16{0, INT32_MIN + 7}}, round});
    StrokeStyle huge = round;
    huge.halfWidth = huge.endHalfWidth = INT32_MAX;
    cases.push_back({"huge width", {At(0, 0), At(10, 3), At(2, 20)}, huge});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Shapes fast = Outline(c.points, c.style, false), general = Outline(c.points, c.style, true);
        ASSERT_FALSE(general.empty());
        EXPECT_EQ(fast, general);
    }
}

// A right-angle turn whose inner offsets meet exactly at the end of the shorter segment, or
// a 16.16 step before or past it: the meeting point is taken while it lies on both segments
// (ties included), else the inner side runs through the vertex.
TEST(StrokerTest, InnerJoinsMeetWhileTheSegmentsAreLongEnough) {
    constexpr int32_t kHalf = 3 << 16, kLong = 10 << 16;
    StrokeStyle style;
    style.halfWidth = style.endHalfWidth = kHalf;
    style.roundJoins = style.roundCaps = true;
    for (bool shortFirst : {true, false})
        for (int32_t past : {-1, 0, 1})
            for (bool general : {false, true}) {
                const int32_t first = shortFirst ? kHalf + past : kLong, second = shortFirst ? kLong : kHalf + past;
                // Along x, then turning left along y: the left side is the inner one.
                const Point16 corner{first, 0};
                const Shapes shapes = Outline({Point16{0, 0}, corner, Point16{first, second}}, style, general);
                ASSERT_EQ(shapes.size(), 1u);
                const std::vector<Point16>& outline = shapes[0];
                const auto has = [&](Point16 p) { return std::find(outline.begin(), outline.end(), p) != outline.end(); };
                SCOPED_TRACE(testing::Message() << "short first " << shortFirst << ", past " << past);
                EXPECT_EQ(has(Point16{first - kHalf, kHalf}), past >= 0);
                EXPECT_EQ(has(corner), past < 0);
            }
}

// No points: nothing to stroke, no shape (it once sized its normals for -1 segments).
TEST(StrokerTest, NoPointsGiveNoShape) {
    StrokeStyle style;
    style.roundCaps = true;
    for (bool general : {false, true}) EXPECT_TRUE(Outline({}, style, general).empty());
}

}  // namespace stroker_test
