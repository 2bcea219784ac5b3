/*
 * Checks the memory of ids already warned about in its two modes: a ring of four ids, and a map
 * whose entries expire after the configured hold time. Configure switches the mode and empties the
 * ring, so an id added before it is unknown afterwards. The virtual clock lets the expiry be
 * checked to the millisecond.
 */
#include <gtest/gtest.h>

#include "engine/routing/poiwarner/POIWarnedMemory.h"
#include "platform/time/Clock.h"

namespace {

TEST(POIWarnedMemory, SimpleModeKeepsTheLastFour) {
    POIWarnedMemory memory;
    EXPECT_TRUE(memory.IsSimple());
    EXPECT_TRUE(memory.WasWarned(-1));
    for (const int32_t id : {1, 2, 3, 4}) memory.AddWarned(id);
    EXPECT_TRUE(memory.WasWarned(1));
    memory.AddWarned(5);
    EXPECT_FALSE(memory.WasWarned(1));
    for (const int32_t id : {2, 3, 4, 5}) EXPECT_TRUE(memory.WasWarned(id));
    // The id -1 takes no place in the ring; otherwise it would push out 2, now the oldest.
    memory.AddWarned(-1);
    EXPECT_TRUE(memory.WasWarned(2));
}

TEST(POIWarnedMemory, MapModeForgetsAfterTheHoldTime) {
    platform::VirtualClock clock;
    POIWarnedMemory memory;
    memory.AddWarned(9);
    memory.Configure(false, 5000);
    EXPECT_FALSE(memory.IsSimple());
    EXPECT_FALSE(memory.WasWarned(9));  // the ring was cleared
    EXPECT_TRUE(memory.WasWarned(-1));

    memory.AddWarned(7);
    clock.Advance(3000);
    memory.AddWarned(7);  // already there: keeps its time
    memory.AddWarned(8);
    // 3000 + 1999 = 4999 is still below 5000; one more millisecond reaches it and 7 is forgotten.
    clock.Advance(1999);
    EXPECT_TRUE(memory.WasWarned(7));
    clock.Advance(1);
    EXPECT_FALSE(memory.WasWarned(7));
    EXPECT_TRUE(memory.WasWarned(8));
    clock.Advance(3000);
    EXPECT_FALSE(memory.WasWarned(8));
}

TEST(POIWarnedMemory, ShortHoldTimesAreNotTaken) {
    POIWarnedMemory memory;
    memory.Configure(false, 1000);
    EXPECT_EQ(memory.GetHoldTime(), POIWarnedMemory::kDefaultHoldMs);
    memory.Configure(false, 1001);
    EXPECT_EQ(memory.GetHoldTime(), 1001u);
    memory.Configure(true, 0);
    EXPECT_EQ(memory.GetHoldTime(), 1001u);
    EXPECT_TRUE(memory.IsSimple());
}

}  // namespace
