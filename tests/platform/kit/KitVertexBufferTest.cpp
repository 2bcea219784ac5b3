#include "platform/kit/KitVertexBuffer.h"

#include <gtest/gtest.h>

#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitCamera.h"
#include "platform/kit/KitModes.h"
#include "platform/kit/KitTarget.h"
#include "tests/support/SurfaceArt.h"

using namespace kit;

TEST(KitVertexBufferTest, GrowsPastItsFirstRoomAndKeepsVertices) {
    KitVertexBuffer buffer;
    EXPECT_EQ(buffer.Capacity(), 1024u);
    ASSERT_TRUE(buffer.SetCount(1024));
    for (int32_t i = 0; i < 1024; ++i) buffer.Vertices()[i] = KitVertex{i, -i, 0};
    ASSERT_TRUE(buffer.SetCount(5000));
    EXPECT_GE(buffer.Capacity(), 5000u);
    for (int32_t i = 0; i < 1024; ++i) ASSERT_EQ(buffer.Vertices()[i].y, -i);

    // 5,000 vertices walking round the square (2, 2)-(12, 12): exactly its 100 pixels.
    for (int32_t i = 0; i < 5000; ++i) {
        const int32_t side = i / 1250, along = (i % 1250) * (10 << 16) / 1250;
        const int32_t lo = 2 << 16, hi = 12 << 16;
        KitVertex v;
        switch (side) {
            case 0: v = {lo + along, lo, 0}; break;
            case 1: v = {hi, lo + along, 0}; break;
            case 2: v = {hi - along, hi, 0}; break;
            default: v = {lo, hi - along, 0}; break;
        }
        buffer.Vertices()[i] = v;
    }
    buffer.Commit();
    auto bitmap = KitBitmap::Create(gfx::PixelFormat::RGB565, 16, 16);
    KitTarget target(*bitmap);
    ASSERT_TRUE(target.SetState(kStateColour, 0xF800));
    target.DrawBuffer(buffer, kModeFill);
    EXPECT_EQ(testsupport::CountPixels(bitmap->Pixels(), 0xF800), 100);
    EXPECT_EQ(bitmap->Pixels().GetPixel(2, 2), 0xF800u);
    EXPECT_EQ(bitmap->Pixels().GetPixel(12, 11), 0u);
}

TEST(KitVertexBufferTest, TransformIsRotationTimesVertexPlusTranslation) {
    struct Case {
        KitMatrix m;
        KitVector t;
        KitVertex v;
        KitVertex expected;
    };
    const int32_t one = 1 << 16;
    const Case cases[] = {
        {KitMath::Identity(), {one, 2 * one, 3 * one}, {5 * one, 6 * one, 7 * one}, {6 * one, 8 * one, 10 * one}},
        // Row-major: row 0 is (0, 1, 0), so x' = y.
        {{0, one, 0, -one, 0, 0, 0, 0, one}, {0, 0, 0}, {3 * one, 4 * one, 5 * one}, {4 * one, -3 * one, 5 * one}},
        {{one / 2, 0, 0, 0, 2 * one, 0, one, 0, one}, {-one, 0, one / 4}, {one, one, one}, {-one / 2, 2 * one, 2 * one + one / 4}},
    };
    for (const Case& c : cases) {
        KitVertexBuffer buffer(3);
        ASSERT_TRUE(buffer.SetCount(1));
        buffer.Vertices()[0] = c.v;
        buffer.Transform(c.m, c.t);
        const KitVertex& out = buffer.Transformed()[0];
        EXPECT_EQ(out.x, c.expected.x);
        EXPECT_EQ(out.y, c.expected.y);
        EXPECT_EQ(out.z, c.expected.z);
    }
}

TEST(KitVertexBufferTest, ProjectionOnlyWithinTheDepthRange) {
    KitCamera camera;
    camera.Perspective(1 << 16, 1 << 16, 1 << 16, 1 << 15, 1 << 15, 10 << 16, 2000 << 16, 90 << 16);
    camera.Viewport(320, 240, 0, 0, 90 << 16, 75 << 16);
    struct Case {
        int32_t z;
        bool visible;
    };
    const Case cases[] = {{(10 << 16) - 1, false}, {10 << 16, true}, {500 << 16, true}, {2000 << 16, true},
                          {(2000 << 16) + 1, false}, {-(50 << 16), false}};
    for (const Case& c : cases) {
        KitVertexBuffer buffer(3);
        ASSERT_TRUE(buffer.SetCount(1));
        buffer.Vertices()[0] = KitVertex{0, 0, c.z};
        buffer.Transform(KitMath::Identity(), KitVector{0, 0, 0});
        int32_t x = 0, y = 0;
        EXPECT_EQ(buffer.ProjectVertex(0, camera, x, y), c.visible) << c.z;
        if (c.visible) {
            EXPECT_EQ(x, 160 << 16);
            EXPECT_EQ(y, 120 << 16);
        }
    }
}
