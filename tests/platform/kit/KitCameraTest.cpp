#include "platform/kit/KitCamera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/gfx/Fixed16.h"
#include "platform/gfx/FixedTrig.h"
#include "platform/kit/KitMath.h"
#include "platform/kit/KitVertexBuffer.h"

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
