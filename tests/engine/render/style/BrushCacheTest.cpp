/*
 * Drives the brush cache through a factory that records its creations and can refuse them. One
 * test covers sharing and eviction by colour, the other covers retries on a virtual clock. The
 * recorded counts and times show which requests really tried to make a brush.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/style/BrushCache.h"
#include "platform/gdi/Gdi.h"
#include "platform/time/Clock.h"
#include "tests/engine/render/canvas/FailingGdiObjectFactory.h"
#include "tests/engine/render/canvas/VirtualClockRunner.h"

namespace {

using rendertest::FailingGdiObjectFactory;

TEST(BrushCacheTest, HoldsSixBrushesByColour) {
    FailingGdiObjectFactory factory;
    BrushCache cache(&factory);
    const GdiObjectRef red = cache.Get(0x0000FF);
    ASSERT_TRUE(red);
    EXPECT_EQ(cache.Get(0x0000FF).Get(), red.Get());
    for (uint32_t colour = 1; colour <= 6; ++colour) (void)cache.Get(colour);
    // Seven colours were asked for and six stay. Red is the oldest but survives because its
    // reference is still held.
    EXPECT_EQ(cache.Objects().Count(), 6u);
    EXPECT_EQ(cache.Get(0x0000FF).Get(), red.Get());  // held, so kept
    EXPECT_EQ(factory.brushes.size(), 7u);
}

TEST(BrushCacheTest, CreationFailingInARowPausesASecondAfterEvery101Failures) {
    platform::VirtualClock clock;
    FailingGdiObjectFactory factory(FailingGdiObjectFactory::kAlways);
    BrushCache cache(&factory);
    GdiObjectRef brush;
    rendertest::RunAdvancingClock(clock, 1000, [&] { brush = cache.Get(0x00FF00); });
    EXPECT_FALSE(brush);
    ASSERT_EQ(factory.times.size(), 303u);
    for (size_t i = 0; i < factory.times.size(); ++i) {
        // Attempts 0 to 100 fall at 0, 101 to 201 at 1000 and 202 to 302 at 2000.
        ASSERT_EQ(factory.times[i], 1000 * (i / 101)) << "attempt " << i + 1;
    }
    // Failing a while, then succeeding.
    FailingGdiObjectFactory flaky(150);
    cache.SetFactory(&flaky);
    rendertest::RunAdvancingClock(clock, 1000, [&] { brush = cache.Get(0x00FF00); });
    EXPECT_TRUE(brush);
    // 101 failures come at once, then 49 more and the success one second later.
    EXPECT_EQ(flaky.times.size(), 151u);
    EXPECT_EQ(flaky.times.back() - flaky.times.front(), 1000u);
    // flaky is destroyed before cache, so the cache must let go of it first.
    cache.SetFactory(nullptr);
}

}  // namespace
