/*
 * Spaces arrows along a screen polyline and builds the outline of a single arrow. The placing
 * works in fractional pixels and hands whole pixels to the callback; the outline takes whole
 * pixels and returns hundredths.
 */
#include "engine/render/overlays/TrafficArrows.h"

#include <algorithm>
#include <cmath>

namespace {

// Arrow measures in hundredths of a pixel.
constexpr double kShaftLength = 3200.0;
constexpr double kShaftHalfWidth = 400.0;
constexpr double kBarbStep = 800.0;
constexpr double kHeadLength = 2800.0;
constexpr double kHeadAngle = 3.14159 / 10;  // 18 degrees

struct DoublePoint {
    double x;
    double y;
};

// The offset is cut towards zero to whole hundredths before it is added.
ViewPoint ArrowOffset(ViewPoint p, double length, double dx, double dy) {
    return ViewPoint{p.x + static_cast<int32_t>(length * dx), p.y + static_cast<int32_t>(length * dy)};
}

}  // namespace

bool PlaceTrafficArrows(const std::vector<ScreenPoint>& line,
                        const std::function<void(ScreenPoint, ScreenPoint)>& draw) {
    if (line.size() < 2) return false;
    bool placed = false;
    // Distance covered since the last tip, carried across corners so that the spacing follows the
    // line and not its segments.
    double carry = 0.0;
    DoublePoint prev{static_cast<double>(line[0].x), static_cast<double>(line[0].y)};
    for (size_t i = 1; i < line.size();) {
        const DoublePoint p{static_cast<double>(line[i].x), static_cast<double>(line[i].y)};
        const double len = std::hypot(p.x - prev.x, p.y - prev.y);
        // For points (0,0), (50,0), (100,0) the first segment leaves carry at 50, and the second
        // puts a tip 10 further on at (60,0). The remaining 40 are too short for another. Exactly
        // 60 left over places none either.
        if (len + carry <= kTrafficArrowSpacing) {
            carry += len;
            prev = p;
            ++i;
            continue;
        }
        // len > 0 here: carry never exceeds the spacing.
        const double t = std::min((kTrafficArrowSpacing - carry) / len, 1.0);
        const DoublePoint tip{prev.x + t * (p.x - prev.x), prev.y + t * (p.y - prev.y)};
        draw(ScreenPoint{static_cast<int32_t>(std::lround(prev.x)), static_cast<int32_t>(std::lround(prev.y))},
             ScreenPoint{static_cast<int32_t>(std::lround(tip.x)), static_cast<int32_t>(std::lround(tip.y))});
        placed = true;
        carry = 0.0;
        // The index stays put, so a long segment is measured again from this tip and can take more
        // arrows. The unrounded tip is kept so that rounding errors don't add up.
        prev = tip;
    }
    return placed;
}

// Only the direction comes from `from`; the size is fixed. For an arrow pointing right at pixel
// (100,0) the tip is (10000,0), the tail (6800,0), p0 (6800,400), p1 (7600,400) and p2 (7338,865),
// with p4 to p6 mirrored below.
std::vector<ViewPoint> TrafficArrowOutline(ScreenPoint from, ScreenPoint to, bool doubleHead) {
    const ViewPoint tip{to.x * 100, to.y * 100};
    const double m = std::atan2(static_cast<double>(to.y - from.y), static_cast<double>(to.x - from.x));
    const double dx = std::cos(m), dy = std::sin(m);
    const double nx = -std::sin(m), ny = std::cos(m);
    const double leftX = std::cos(m - kHeadAngle), leftY = std::sin(m - kHeadAngle);
    const double rightX = std::cos(m + kHeadAngle), rightY = std::sin(m + kHeadAngle);

    const ViewPoint tail = ArrowOffset(tip, -kShaftLength, dx, dy);
    const ViewPoint p0 = ArrowOffset(tail, kShaftHalfWidth, nx, ny);
    const ViewPoint p1 = ArrowOffset(p0, kBarbStep, dx, dy);
    const ViewPoint p2 = ArrowOffset(tip, -kHeadLength, leftX, leftY);
    const ViewPoint p4 = ArrowOffset(tip, -kHeadLength, rightX, rightY);
    const ViewPoint p6 = ArrowOffset(tail, -kShaftHalfWidth, nx, ny);
    const ViewPoint p5 = ArrowOffset(p6, kBarbStep, dx, dy);
    std::vector<ViewPoint> outline{p0, p1, p2, tip, p4, p5, p6};
    // The outline goes on from p6, so the barb on that side comes first. In the example above,
    // back is (4400,0) with barbs at (7062,-865) and (7062,865).
    if (doubleHead) {
        const ViewPoint middle{(p1.x + p5.x) / 2, (p1.y + p5.y) / 2};
        const ViewPoint back = ArrowOffset(middle, -kShaftLength, dx, dy);
        outline.push_back(ArrowOffset(back, kHeadLength, leftX, leftY));
        outline.push_back(back);
        outline.push_back(ArrowOffset(back, kHeadLength, rightX, rightY));
    }
    return outline;
}
