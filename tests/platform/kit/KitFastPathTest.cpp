// The kit's fast paths against its general ones, pixel for pixel: the same strokes and fills
// drawn on two targets, one with the fast paths off.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitMath.h"
#include "platform/kit/KitModes.h"
#include "platform/kit/KitRenderState.h"
#include "platform/kit/KitTarget.h"
#include "platform/kit/KitVertexBuffer.h"

using gfx::Point16;
using namespace kit;

namespace {

constexpr int32_t kSize = 40;
constexpr uint32_t kRoad = 0x3A83, kGround = 0xE77E;

struct Shape {
    std::string name;
    std::vector<Point16> points;  // 16.16 pixels
    int32_t width;                // 16.16; 0 for a fill
    uint32_t mode;
};

constexpr uint32_t kStroke = kModeOutline | kModeWidthFromState | kModeRoundCaps | kModeRoundJoins;
constexpr uint32_t kAa = kModeAntiAliased;

Point16 P(double x, double y) {
    return Point16{static_cast<int32_t>(std::lround(x * 65536)), static_cast<int32_t>(std::lround(y * 65536))};
}

std::vector<Shape> Cases() {
    std::vector<Shape> cases;
    // Widths 1 to 3 in every octant (and on the axes and diagonals), whole and fractional ends.
    for (int w = 1; w <= 3; ++w)
        for (int k = 0; k < 16; ++k) {
            const double a = k * M_PI / 8 + (k % 2 ? 0.2 : 0);
            const double off = (k % 3) * 0.3;
            for (uint32_t aa : {kAa, 0u})
                cases.push_back({"w" + std::to_string(w) + " dir " + std::to_string(k) + (aa ? " aa" : ""),
                                 {P(20 + off, 20 - off), P(20 + off + 15 * std::cos(a), 20 - off - 15 * std::sin(a))},
                                 w << 16, kStroke | aa});
        }
    // Clipped ends: out of the frame on one side, on both, and far outside.
    for (int w = 1; w <= 3; ++w)
        for (uint32_t aa : {kAa, 0u}) {
            cases.push_back({"clipped one end", {P(-10, 5), P(25, 30)}, w << 16, kStroke | aa});
            cases.push_back({"clipped both ends", {P(-10.5, 50), P(52, -7)}, w << 16, kStroke | aa});
            cases.push_back({"far outside", {P(-30000, 10), P(30000, 12.5)}, w << 16, kStroke | aa});
            // Along the frame's edges.
            cases.push_back({"top edge", {P(0, 0), P(39, 0)}, w << 16, kStroke | aa});
            cases.push_back({"left edge", {P(0, 0), P(0, 39)}, w << 16, kStroke | aa});
            cases.push_back({"right and bottom edges", {P(39, 0), P(39, 39), P(0, 39)}, w << 16, kStroke | aa});
            // A polyline that turns back on itself, and a closed ring.
            cases.push_back({"zigzag", {P(3, 3), P(30, 8), P(5, 14), P(35, 20), P(4, 33)}, w << 16, kStroke | aa});
            cases.push_back({"ring", {P(8, 8), P(30, 9), P(28, 31), P(9, 29)}, w << 16, kStroke | kModeClose | aa});
            // Rows with several strokes far apart.
            cases.push_back({"spread", {P(1, 2), P(1, 37), P(20, 2), P(20, 37), P(38, 2), P(38, 37)}, w << 16, kStroke | aa});
        }
    // Fills: one-pixel polygons, a crossing one, and one over the frame's edges.
    for (uint32_t aa : {kAa, 0u}) {
        cases.push_back({"one pixel", {P(5, 5), P(6, 5), P(6, 6), P(5, 6)}, 0, kModeFill | aa});
        cases.push_back({"half pixel", {P(5.5, 5.5), P(6, 5.5), P(6, 6), P(5.5, 6)}, 0, kModeFill | aa});
        cases.push_back({"sliver", {P(2, 10), P(38, 10.3), P(2, 10.4)}, 0, kModeFill | aa});
        cases.push_back({"crossing", {P(2, 2), P(37, 37), P(37, 2), P(2, 37)}, 0, kModeFill | aa});
        cases.push_back({"over the edges", {P(-5, -5), P(45, -3), P(44, 45), P(-4, 44)}, 0, kModeFill | aa});
        cases.push_back({"star", {P(20, 1), P(25, 38), P(2, 12), P(38, 12), P(15, 38)}, 0, kModeFill | aa});
        // Bars of every width up to 24 pixels whose top and bottom rows are covered in part:
        // the rows between cells painted whole and blended at one coverage, every length.
        for (int n = 1; n <= 24; ++n)
            cases.push_back({"bar " + std::to_string(n),
                             {P(1.3, 5.6), P(1.3 + n + 0.4, 5.6), P(1.3 + n + 0.4, 9.2), P(1.3, 9.2)}, 0, kModeFill | aa});
    }
    return cases;
}

struct Target {
    explicit Target(bool general, int32_t size = kSize)
        : size(size), bitmap(KitBitmap::Create(gfx::PixelFormat::RGB565, size, size)), target(*bitmap) {
        target.UseGeneralPathsOnly(general);
        target.Clear(kGround);
    }
    void Draw(const Shape& s, const KitMatrix* rotation = nullptr, const KitVector* translation = nullptr) {
        ASSERT_TRUE(buffer.SetCount(s.points.size()));
        for (size_t i = 0; i < s.points.size(); ++i) buffer.Vertices()[i] = KitVertex{s.points[i].x, s.points[i].y, 0};
        buffer.Commit();
        ASSERT_TRUE(target.SetState(kStateColour, static_cast<int32_t>(kRoad)));
        ASSERT_TRUE(target.SetState(kStateLineWidth, s.width));
        if (rotation != nullptr)
            target.DrawBuffer(buffer, s.mode | kModeCamera, *rotation, *translation);
        else
            target.DrawBuffer(buffer, s.mode);
    }
    std::vector<uint16_t> Pixels() const {
        std::vector<uint16_t> out;
        for (int32_t y = 0; y < size; ++y)
            for (int32_t x = 0; x < size; ++x) out.push_back(static_cast<uint16_t>(bitmap->Pixels().GetPixel(x, y)));
        return out;
    }
    int32_t size;
    std::unique_ptr<KitBitmap> bitmap;
    KitTarget target;
    KitVertexBuffer buffer;
};

int Painted(const std::vector<uint16_t>& pixels) {
    int n = 0;
    for (uint16_t p : pixels) n += p != kGround ? 1 : 0;
    return n;
}

}  // namespace

TEST(KitFastPathTest, StrokesAndFillsMatchTheGeneralPathPixelForPixel) {
    for (const Shape& s : Cases()) {
        SCOPED_TRACE(s.name + (s.mode & kAa ? "" : " (no aa)"));
        Target fast(false), general(true);
        fast.Draw(s);
        general.Draw(s);
        const std::vector<uint16_t> a = fast.Pixels(), b = general.Pixels();
        // Without anti-aliasing a shape that holds no pixel centre paints nothing.
        if (s.mode & kAa) {
            EXPECT_GT(Painted(b), 0);
        }
        EXPECT_EQ(a, b);
    }
}

// The same shapes four times as large: boxes wider than a word of touched bits, where the
// solid sweep skips a row's untouched stretches instead of walking its cells.
TEST(KitFastPathTest, WideShapesMatchTheGeneralPathPixelForPixel) {
    for (Shape s : Cases()) {
        const auto times4 = [](int32_t v) {
            return static_cast<int32_t>(std::clamp<int64_t>(int64_t{v} * 4, INT32_MIN, INT32_MAX));
        };
        for (Point16& p : s.points) p = Point16{times4(p.x), times4(p.y)};
        SCOPED_TRACE(s.name + (s.mode & kAa ? "" : " (no aa)"));
        Target fast(false, 4 * kSize), general(true, 4 * kSize);
        fast.Draw(s);
        general.Draw(s);
        EXPECT_EQ(fast.Pixels(), general.Pixels());
    }
}

// The tilted view's path: the same shapes through the camera.
TEST(KitFastPathTest, CameraShapesMatchTheGeneralPathPixelForPixel) {
    // About 29 degrees, all in front; about 69 degrees, the far part cut at the near plane.
    const KitMatrix tilts[] = {KitMath::RotationFromAngles(-0x8000, 0, 0), KitMath::RotationFromAngles(-0x13333, 0, 0)};
    const KitVector shifts[] = {{-20 << 16, -10 << 16, 30 << 16}, {-20 << 16, -10 << 16, 12 << 16}};
    for (int pose = 0; pose < 2; ++pose) {
        int painted = 0;
        for (const Shape& s : Cases()) {
            SCOPED_TRACE(s.name + (s.mode & kAa ? "" : " (no aa)") + " pose " + std::to_string(pose));
            Target fast(false), general(true);
            for (Target* t : {&fast, &general}) {
                t->target.Camera().Viewport(kSize, kSize, 0, 0, 90 << 16, 90 << 16);
                t->Draw(s, &tilts[pose], &shifts[pose]);
            }
            EXPECT_EQ(fast.Pixels(), general.Pixels());
            painted += Painted(general.Pixels());
        }
        EXPECT_GT(painted, 500);
    }
}

// Bad input: a line of fifty thousand points, a polygon that crosses itself as often
// and points at the 32-bit limits are drawn or skipped, flat and through the camera, the
// fast paths again giving the general path's pixels.
TEST(KitFastPathTest, HugeAndWildBuffersDrawWithinTheBitmap) {
    std::vector<Shape> shapes;
    std::vector<Point16> zigzag;
    zigzag.reserve(50000);
    for (int i = 0; i < 50000; ++i) zigzag.push_back(P(2 + (i % 36) + (i % 7) * 0.1, 3 + ((i * 13) % 35) * 0.97));
    shapes.push_back({"50000 points", zigzag, 2 << 16, kStroke | kAa});
    shapes.push_back({"50000 points crossing", zigzag, 0, kModeFill | kAa});
    shapes.push_back({"at the limits",
                      {Point16{INT32_MIN, INT32_MIN}, Point16{INT32_MAX, INT32_MAX}, Point16{INT32_MIN, INT32_MAX}},
                      3 << 16, kStroke | kAa});
    shapes.push_back({"limits filled",
                      {Point16{INT32_MIN, 0}, Point16{INT32_MAX, 1 << 16}, Point16{0, INT32_MAX}}, 0, kModeFill | kAa});
    const KitMatrix tilt = KitMath::RotationFromAngles(-0x8000, 0, 0);
    const KitVector shift{-20 << 16, -10 << 16, 30 << 16};
    for (const Shape& s : shapes) {
        for (bool camera : {false, true}) {
            SCOPED_TRACE(s.name + (camera ? " through the camera" : ""));
            Target fast(false), general(true);
            for (Target* t : {&fast, &general}) {
                if (camera) {
                    t->target.Camera().Viewport(kSize, kSize, 0, 0, 90 << 16, 90 << 16);
                    t->Draw(s, &tilt, &shift);
                } else {
                    t->Draw(s);
                }
            }
            EXPECT_EQ(fast.Pixels(), general.Pixels());
            if (s.points.size() > 3 && !camera) {
                EXPECT_GT(Painted(general.Pixels()), 400);
            }
        }
    }
}
