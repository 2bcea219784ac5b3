#include "foundation/threads/CGUISemaphore.h"

#include <gtest/gtest.h>

#include "platform/time/Clock.h"
#include "tests/platform/threads/LambdaThread.h"

namespace {
constexpr int kLongWait = 300000;  // only ever passed virtually
}

TEST(CGUISemaphoreTest, OneCountSharedByName) {
    CGUISemaphore queue, sameName, other;
    ASSERT_TRUE(queue.Create("QueueSemaphore"));
    ASSERT_TRUE(sameName.Create("QueueSemaphore"));
    ASSERT_TRUE(other.Create("GfxWrapeGMLSemaphore"));

    EXPECT_TRUE(queue.Wait(0));
    EXPECT_FALSE(sameName.Wait(0));
    EXPECT_TRUE(other.Wait(0));
    EXPECT_TRUE(sameName.Release());
    EXPECT_FALSE(queue.Release()) << "maximum count is 1";
    EXPECT_TRUE(queue.Wait(0));
    EXPECT_TRUE(queue.Release());
    EXPECT_TRUE(other.Release());

    queue.Close();
    EXPECT_FALSE(queue.Wait(0));
    EXPECT_FALSE(queue.Release());
    queue.Close();
    EXPECT_TRUE(sameName.Wait(0)) << "the name lives on while another holder keeps it";
    EXPECT_TRUE(sameName.Release());
}

TEST(CGUISemaphoreTest, WaitEndsOnReleaseOrTimeOut) {
    platform::VirtualClock clock;
    CGUISemaphore holder, waiter;
    ASSERT_TRUE(holder.Create("WaitSemaphore"));
    ASSERT_TRUE(waiter.Create("WaitSemaphore"));
    ASSERT_TRUE(holder.Wait(0));

    platform::test::LambdaThread timesOut([&] { return waiter.Wait(50) ? 1u : 0u; });
    ASSERT_TRUE(clock.WaitForWaiters(1));
    clock.Advance(50);
    EXPECT_EQ(timesOut.Join(), 0u);

    platform::test::LambdaThread released([&] { return waiter.Wait(kLongWait) ? 1u : 0u; });
    ASSERT_TRUE(clock.WaitForWaiters(1));
    EXPECT_TRUE(holder.Release());
    EXPECT_EQ(released.Join(), 1u);
    EXPECT_EQ(clock.Now(), 50u);
}
