#include "platform/kit/KitCamera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/gfx/Fixed16.h"
#include "platform/gfx/FixedTrig.h"
#include "platform/kit/KitMath.h"
#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitModes.h"
#include "platform/kit/KitTarget.h"
#include "platform/kit/KitVertexBuffer.h"
#include "tests/support/SurfaceArt.h"

using namespace kit;
using gfx::Mul16;

namespace {

// The renderer's camera set-up for a w x h view at view distance D pixels and a tilt.
struct ViewCamera {
    ViewCamera(int32_t w, int32_t h, int32_t distance, int32_t tiltDegrees) {
        const int32_t halfW = (w << 16) / 2, halfH = (h << 16) / 2;
        auto radians = [](double a) { return static_cast<int32_t>(static_cast<float>(a) * 65536.0f); };
        const int32_t ax = radians(std::atan2(halfW / 65536.0, distance));
        const int32_t ay = radians(std::atan2(halfH / 65536.0, distance));
        const int32_t fovX = gfx::Div16(2 * ax, gfx::kFixedDegree), fovY = gfx::Div16(2 * ay, gfx::kFixedDegree);
        camera.Perspective(1 << 16, 1 << 16, 1 << 16, 1 << 15, 1 << 15, 10 << 16, 2000 << 16, fovX);
        camera.Viewport(w, h, camera.NearDistance(), camera.ProjectionFactor(), fovX, fovY);
        depth = Mul16(camera.NearDistance(), camera.ProjectionFactor());
        rotation = KitMath::RotationFromAngles(-Mul16(tiltDegrees << 16, gfx::kFixedDegree), 0, 0);
        const KitVector back = KitMath::Apply(rotation, KitVector{-halfW, -halfH, 0});
        translation = KitVector{back[0], back[1], back[2] + depth};
    }
    bool Project(int32_t x, int32_t y, int32_t z, double& sx, double& sy) const {
        KitVertexBuffer buffer(3);
        if (!buffer.SetCount(1)) return false;
        buffer.Vertices()[0] = KitVertex{x, y, z};
        buffer.Transform(rotation, translation);
        int32_t px = 0, py = 0;
        if (!buffer.ProjectVertex(0, camera, px, py)) return false;
        sx = px / 65536.0;
        sy = py / 65536.0;
        return true;
    }
    KitCamera camera;
    int32_t depth = 0;
    KitMatrix rotation{};
    KitVector translation{};
};

}  // namespace

TEST(KitCameraTest, FlatOriginLandsWhereThePerspectiveProjectionTiltsIt) {
    const ViewCamera view(320, 240, 200, 30);
    // The distance travels through a field of view in 16.16 degrees (its half angle truncated
    // to 16.16 radians first), which costs it about 1/200 of a pixel.
    EXPECT_NEAR(view.depth / 65536.0, 200.0, 0.01);
    EXPECT_EQ(view.camera.FocalLength(), view.depth);
    double x = 0, y = 0;
    ASSERT_TRUE(view.Project(0, 0, 0, x, y));
    EXPECT_NEAR(x, 36.92, 0.05);
    EXPECT_NEAR(y, 40.06, 0.05);
    // The screen centre stays.
    ASSERT_TRUE(view.Project(160 << 16, 120 << 16, 0, x, y));
    EXPECT_NEAR(x, 160.0, 0.01);
    EXPECT_NEAR(y, 120.0, 0.01);
}

TEST(KitCameraTest, CubeTopShowsAboveItsBottom) {
    const ViewCamera view(320, 240, 200, 45);
    // A unit cube on the map at the screen centre; up is towards the viewer (-z).
    for (int32_t cx : {0, 1 << 16}) {
        for (int32_t cy : {0, 1 << 16}) {
            double bx, by, tx, ty;
            ASSERT_TRUE(view.Project((160 << 16) + cx, (120 << 16) + cy, 0, bx, by));
            ASSERT_TRUE(view.Project((160 << 16) + cx, (120 << 16) + cy, -(1 << 16), tx, ty));
            EXPECT_LT(ty, by);
        }
    }
}

TEST(KitCameraTest, BuffersThroughTheCameraAreCutAtNearAndProjected) {
    auto bitmap = KitBitmap::Create(gfx::PixelFormat::RGB565, 320, 240);
    KitTarget target(*bitmap);
    ViewCamera flat(320, 240, 200, 0);
    target.Camera() = flat.camera;
    ASSERT_TRUE(target.SetState(kStateColour, 0xF800));
    // Untilted, the camera shows flat pixels where they are.
    KitVertexBuffer square;
    ASSERT_TRUE(square.SetCount(4));
    const int32_t lo = 100 << 16, hi = 140 << 16;
    square.Vertices()[0] = {lo, lo, 0};
    square.Vertices()[1] = {hi, lo, 0};
    square.Vertices()[2] = {hi, hi, 0};
    square.Vertices()[3] = {lo, hi, 0};
    square.Commit();
    target.DrawBuffer(square, kModeFill | kModeCamera, flat.rotation, flat.translation);
    const int painted = testsupport::CountPixels(bitmap->Pixels(), 0xF800);
    EXPECT_NEAR(painted, 40 * 40, 90);
    EXPECT_EQ(bitmap->Pixels().GetPixel(120, 120), 0xF800u);
    EXPECT_EQ(bitmap->Pixels().GetPixel(90, 120), 0u);

    // Tilted 60 degrees, a long road reaching far behind the horizon and below the viewer:
    // only what lies between near and far shows, in the lower part of the screen.
    ViewCamera tilted(320, 240, 200, 60);
    target.Camera() = tilted.camera;
    target.Clear(0);
    KitVertexBuffer road;
    ASSERT_TRUE(road.SetCount(2));
    road.Vertices()[0] = {160 << 16, -(6000 << 16), 0};
    road.Vertices()[1] = {160 << 16, 3000 << 16, 0};
    road.Commit();
    ASSERT_TRUE(target.SetState(kStateLineWidth, 8 << 16));
    target.DrawBuffer(road, kModeOutline | kModeWidthFromState | kModeCamera, tilted.rotation, tilted.translation);
    EXPECT_EQ(bitmap->Pixels().GetPixel(160, 239), 0xF800u);
    EXPECT_EQ(bitmap->Pixels().GetPixel(160, 0), 0u);
    EXPECT_GT(testsupport::CountPixels(bitmap->Pixels(), 0xF800), 200);
    // The same as a hairline.
    target.Clear(0);
    target.DrawBuffer(road, kModeOutline | kModeCamera, tilted.rotation, tilted.translation);
    EXPECT_EQ(bitmap->Pixels().GetPixel(160, 239), 0xF800u);
}
