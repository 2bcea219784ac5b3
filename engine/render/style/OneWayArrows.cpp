/*
 * Chooses which segments of a projected line carry a direction arrow and builds each arrow's
 * outline. ArrowSegments works on points in hundredths of a pixel and yields segment indexes;
 * ArrowShape takes one segment's ends in whole pixels, so coordinates need converting between the
 * two. They share no state.
 */
#include "engine/render/style/OneWayArrows.h"

#include <cmath>
#include <cstdint>

#include "engine/render/view/ScreenRounding.h"
#include "platform/gfx/Fixed16.h"
#include "platform/gfx/FixedTrig.h"

namespace {

constexpr int64_t kArrowSpacing = 6000000;
constexpr int32_t kArrowHalfAngle = 20588;  // 18 degrees in 16.16 radians
constexpr int32_t kTail = 20;
constexpr int32_t kShaftEnd = 10;
constexpr int32_t kHead = 12;
constexpr int32_t kShaftHalf = 2;

// The midpoint of two pixel values: their sum kept to 16 bits, halved, in 16.16.
int32_t Mid(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<int16_t>(a + b)) * (gfx::kFixedOne / 2); }

}  // namespace

std::vector<size_t> ArrowSegments(const std::vector<ScreenPoint>& points) {
    std::vector<size_t> out;
    int64_t sum = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        const int64_t dx = int64_t{points[i].x} - points[i - 1].x;
        const int64_t dy = int64_t{points[i].y} - points[i - 1].y;
        // Squares are added without a root, so short pieces spread the arrows out: one segment of
        // 2,450 units gives 6,002,500 and earns an arrow alone, while pieces of 775 units give
        // 600,625 each and need ten.
        sum += dx * dx + dy * dy;
        if (sum >= kArrowSpacing) {
            out.push_back(i);
            sum = 0;
        }
    }
    return out;
}

std::array<kit::KitVertex, 7> ArrowShape(platform::gdi::Point from, platform::gdi::Point to, bool forward) {
    const int32_t mx = Mid(from.x, to.x), my = Mid(from.y, to.y);
    const double radians = std::atan2(static_cast<double>(to.y - from.y), static_cast<double>(to.x - from.x));
    const int32_t theta = TruncToInt32(radians * gfx::kFixedOne);
    const int32_t dx = gfx::FixedCos(theta), dy = gfx::FixedSin(theta);
    const int32_t nx = -dy, ny = dx;
    // The offsets below are negated, so the corner at theta minus the half angle lands on the +n
    // side, beside the +n shaft corner. Swapping the two would make the outline cross itself.
    const int32_t lx = gfx::FixedCos(theta - kArrowHalfAngle), ly = gfx::FixedSin(theta - kArrowHalfAngle);
    const int32_t rx = gfx::FixedCos(theta + kArrowHalfAngle), ry = gfx::FixedSin(theta + kArrowHalfAngle);
    // Offsets from the tip; the backward arrow is the same shape turned about the tip.
    const int32_t ox[7] = {-kTail * dx + kShaftHalf * nx, -kShaftEnd * dx + kShaftHalf * nx, -kHead * lx, 0,
                           -kHead * rx, -kShaftEnd * dx - kShaftHalf * nx, -kTail * dx - kShaftHalf * nx};
    const int32_t oy[7] = {-kTail * dy + kShaftHalf * ny, -kShaftEnd * dy + kShaftHalf * ny, -kHead * ly, 0,
                           -kHead * ry, -kShaftEnd * dy - kShaftHalf * ny, -kTail * dy - kShaftHalf * ny};
    std::array<kit::KitVertex, 7> out;
    for (size_t i = 0; i < out.size(); ++i) {
        // The tip's offset is 0, so it stays put: from (0, 0) to (100, 0) it is at x = 50 either
        // way, with the tail at 30 or 70.
        const int32_t sign = forward ? 1 : -1;
        out[i] = kit::KitVertex{mx + sign * ox[i], my + sign * oy[i], 0};
    }
    return out;
}
