#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/landmarks/LandmarkPrimitive.h"
#include "engine/render/landmarks/LandmarkRenderContext.h"
#include "engine/render/landmarks/LandmarkShading.h"
#include "engine/render/landmarks/TextureTable.h"
#include "platform/debug/DebugOutput.h"
#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitRenderState.h"
#include "platform/kit/KitTarget.h"
#include "platform/kit/KitTexture.h"
#include "platform/kit/KitTrace.h"
#include "tests/engine/render/landmarks/LandmarkTestSupport.h"

namespace {

using landmarktest::kOne;
using landmarktest::TracedBufferDraws;


// A 64 x 64 screen; the model's origin 100 pixels in front of the camera, axes as the
// camera's.
class ShadingTest : public ::testing::Test {
protected:
    ShadingTest() {
        context_.target = context_.target2 = &target_;
        context_.translation = FixVec3{0, 0, 100 * kOne};
        target_.Camera().Viewport(64, 64, 0, 0, 30 << 16, 30 << 16);
    }

    // A 20-pixel square facing the camera (-z): counter-clockwise seen from -z.
    LandmarkPrimitive Facing(uint16_t material, const std::vector<TexCoord>& uv = {}) const {
        const std::vector<FixVec3> v = {{-10 * kOne, -10 * kOne, 0},
                                        {-10 * kOne, 10 * kOne, 0},
                                        {10 * kOne, 10 * kOne, 0},
                                        {10 * kOne, -10 * kOne, 0}};
        return LandmarkPrimitive(0, material, v.data(), uv.empty() ? nullptr : uv.data(), v.size());
    }

    // Two textured materials (the second decides whether the model counts as textured).
    void UseTextures() {
        table_ = std::make_unique<TextureTable>(2);
        const uint32_t colours[4] = {0xF800, 0x07E0, 0x001F, 0xFFFF};
        for (size_t i = 0; i < 2; ++i)
            table_->Set(i, kit::KitTexture::CreateRamp(gfx::PixelFormat::RGB565, colours, 4), 0x1234, 7, 8);
        context_.textures = table_.get();
    }

    std::unique_ptr<kit::KitBitmap> bitmap_ = kit::KitBitmap::Create(gfx::PixelFormat::RGB565, 64, 64);
    kit::KitTarget target_{*bitmap_};
    LandmarkRenderContext context_;
    std::unique_ptr<TextureTable> table_;
};

TEST_F(ShadingTest, LightsAndShades) {
    EXPECT_EQ(ShadeFactor(LandmarkLight1()), 203);
    // Square to both lights: the two ambient terms alone.
    EXPECT_EQ(ShadeFactor(FixVec3{0, kOne, 0}), 152);
    EXPECT_EQ(ShadeRgb565(0xFFFF, 76), (9u << 11) | (18u << 5) | 9u);
    EXPECT_EQ(ShadeRgb565(0xFFFF, 256), 0xFFFF);
    EXPECT_EQ(FixDet2(2 * kOne, 3 * kOne, kOne, kOne), 5 * kOne / 16);
}

TEST_F(ShadingTest, PolygonsSeenFromBehindAreCulledAndEdgeOnOnesDrawn) {
    const LandmarkPrimitive square = Facing(0);
    struct Case {
        int32_t viewZ;
        size_t draws;
    } cases[] = {{-100 * kOne, 1}, {0, 1}, {-1, 1}, {1, 0}, {100 * kOne, 0}};
    for (const Case& c : cases) {
        context_.viewpoint = FixVec3{0, 0, c.viewZ};
        EXPECT_EQ(TracedBufferDraws([&] { square.Draw(context_); }).size(), c.draws) << c.viewZ;
    }
}

TEST_F(ShadingTest, UntexturedPolygonIsFilledInItsShadedColour) {
    const LandmarkPrimitive square = Facing(0);
    context_.viewpoint = FixVec3{0, 0, -100 * kOne};
    // No materials: grey 0x77 shaded.
    const std::vector<std::wstring> calls = TracedBufferDraws([&] { square.Draw(context_); });
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], L"DrawBuffer(4 vertices, 0x800004)");
    const uint32_t grey = ((0x77 >> 3) << 11) | ((0x77 >> 2) << 5) | (0x77 >> 3);
    const uint32_t shaded = ShadeRgb565(grey, ShadeFactor(square.Plane().normal));
    EXPECT_EQ(static_cast<uint32_t>(target_.GetState(kit::kStateColour)), shaded);
    EXPECT_EQ(bitmap_->Pixels().GetPixel(32, 32), shaded);
}

TEST_F(ShadingTest, TexturedQuadIsAFanOfTwoTriangles) {
    UseTextures();
    // v3 is off the affine map of the first triangle, so the last mapping tells which
    // triangle was drawn last.
    const LandmarkPrimitive square = Facing(0, {{0, 0}, {0, kOne}, {kOne, kOne}, {kOne / 4, 0}});
    context_.viewpoint = FixVec3{0, 0, -100 * kOne};
    const std::vector<std::wstring> calls = TracedBufferDraws([&] { square.Draw(context_); });
    EXPECT_EQ(calls, (std::vector<std::wstring>{L"DrawBuffer(3 vertices, 0x800004)",
                                                L"DrawBuffer(3 vertices, 0x800004)"}));
    EXPECT_EQ(target_.GetState(kit::kStateTexturing), 1);
    EXPECT_EQ(target_.GetState(kit::kStateMaterial1), 7);
    EXPECT_EQ(target_.GetState(kit::kStateMaterial2), 8);
    // The texel at the projected vertices 0 and 3 of triangle (0, 2, 3).
    const kit::KitCamera& camera = target_.Camera();
    auto texelU = [&](int32_t x, int32_t y, int32_t z) {
        int32_t sx = 0, sy = 0;
        EXPECT_TRUE(camera.Project(x, y, z, sx, sy));
        return target_.GetState(kit::kStateTexelU) + gfx::Mul16(sx, target_.GetState(kit::kStateDuDx)) +
               gfx::Mul16(sy, target_.GetState(kit::kStateDuDy));
    };
    const int32_t w = table_->Entry(0)->texture->Width();
    EXPECT_NEAR(texelU(-10 * kOne, -10 * kOne, 100 * kOne), 0, 2048);
    EXPECT_NEAR(texelU(10 * kOne, -10 * kOne, 100 * kOne), w * kOne / 4, 2048);
}

TEST_F(ShadingTest, ModesOneAndTwoDrawFlatWhateverTheTextures) {
    UseTextures();
    const LandmarkPrimitive square = Facing(0, {{0, 0}, {0, kOne}, {kOne, kOne}, {kOne, 0}});
    context_.viewpoint = FixVec3{0, 0, -100 * kOne};
    for (int32_t mode : {1, 2}) {
        context_.mode = mode;
        EXPECT_EQ(TracedBufferDraws([&] { square.Draw(context_); }),
                  (std::vector<std::wstring>{L"DrawBuffer(4 vertices, 0x800004)"}))
            << mode;
        EXPECT_EQ(target_.GetState(kit::kStateTexturing), 0);
        EXPECT_EQ(static_cast<uint32_t>(target_.GetState(kit::kStateColour)),
                  ShadeRgb565(0x1234, ShadeFactor(square.Plane().normal)));
    }
}

TEST_F(ShadingTest, MaterialPastTheTableIsDrawnFlatInGrey) {
    UseTextures();
    const LandmarkPrimitive square = Facing(9, {{0, 0}, {0, kOne}, {kOne, kOne}, {kOne, 0}});
    context_.viewpoint = FixVec3{0, 0, -100 * kOne};
    EXPECT_EQ(TracedBufferDraws([&] { square.Draw(context_); }),
              (std::vector<std::wstring>{L"DrawBuffer(4 vertices, 0x800004)"}));
    const uint32_t grey = ((0x77 >> 3) << 11) | ((0x77 >> 2) << 5) | (0x77 >> 3);
    EXPECT_EQ(static_cast<uint32_t>(target_.GetState(kit::kStateColour)),
              ShadeRgb565(grey, ShadeFactor(square.Plane().normal)));
}

TEST_F(ShadingTest, DegenerateScreenTriangleGetsZeroGradients) {
    UseTextures();
    const int32_t points[6] = {kOne, kOne, 2 * kOne, 2 * kOne, 3 * kOne, 3 * kOne};
    const int32_t uv[6] = {0, 0, kOne, 0, kOne, kOne};
    ComputeTextureGradients(target_, points, uv, *table_->Entry(0)->texture);
    for (int32_t state : {kit::kStateDuDx, kit::kStateDuDy, kit::kStateDvDx, kit::kStateDvDy})
        EXPECT_EQ(target_.GetState(state), 0);
    EXPECT_EQ(target_.GetState(kit::kStateTextureMode), kit::kTextureModeAffine);
}

}  // namespace
