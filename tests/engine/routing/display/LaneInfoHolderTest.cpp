#include "engine/routing/display/LaneInfoHolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

LaneInfo Lanes(int32_t from, int32_t to, int count) {
    LaneInfo info{from, to, {}};
    for (int i = 0; i < count; ++i) info.lanes.push_back(LaneEntry{0, static_cast<uint8_t>(i % 2)});
    return info;
}

TEST(LaneInfoHolderTest, SetChangesOnlyOnANewFirstValue) {
    LaneInfoHolder holder;
    LaneInfo out = Lanes(5, 6, 3);
    EXPECT_FALSE(holder.Get(out));
    EXPECT_EQ(out, LaneInfo{});
    EXPECT_FALSE(holder.IsValid());

    // An empty one equals the fresh holder's value.
    EXPECT_FALSE(holder.Set(LaneInfo{}));

    EXPECT_TRUE(holder.Set(Lanes(5, 6, 3)));
    EXPECT_TRUE(holder.Get(out));
    EXPECT_EQ(out, Lanes(5, 6, 3));

    // Same first value: nothing changes, even though the rest differs.
    EXPECT_FALSE(holder.Set(Lanes(5, 9, 1)));
    EXPECT_TRUE(holder.Get(out));
    EXPECT_EQ(out, Lanes(5, 6, 3));

    // Stored without lanes, but not valid.
    EXPECT_TRUE(holder.Set(Lanes(7, 8, 0)));
    EXPECT_FALSE(holder.Get(out));
    EXPECT_EQ(out, Lanes(7, 8, 0));
    EXPECT_FALSE(holder.IsValid());

    EXPECT_TRUE(holder.Set(LaneInfo{}));
    EXPECT_FALSE(holder.Get(out));
    EXPECT_EQ(out, LaneInfo{});
}

TEST(LaneInfoHolderTest, ReadersNeverSeeAHalfWrittenValue) {
    LaneInfoHolder holder;
    std::atomic<bool> done{false};
    std::thread writer([&] {
        for (int32_t i = 0; i < 20000; ++i) static_cast<void>(holder.Set(Lanes(i, i + 1, 1 + i % 7)));
        done = true;
    });
    int reads = 0;
    while (!done || reads < 100) {
        LaneInfo out;
        static_cast<void>(holder.Get(out));
        ++reads;
        if (out.fromElement == -1) {
            ASSERT_EQ(out, LaneInfo{});
            continue;
        }
        ASSERT_EQ(out, Lanes(out.fromElement, out.fromElement + 1, 1 + out.fromElement % 7));
    }
    writer.join();
}

}  // namespace
