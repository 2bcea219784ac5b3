/*
 * Checks that a lane connectivity record turns its list text into one bit mask per lane, rejects
 * malformed lists and keeps its handle count right across threads. The cases share one set of
 * fields, three lanes leading to two, and differ in the list text given to Create. A bad text
 * still yields a record, which then answers false to IsValid.
 */
#include "foundation/records/LaneConnectivityRecord.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

LaneConnectivityFields ThreeToTwo() {
    LaneConnectivityFields f;
    f.fromId = 100;
    f.toId = 200;
    f.span = -3;
    f.fromLaneCount = 3;
    f.toLaneCount = 2;
    // 0xFE07 & 0x1FF leaves 0x007, one bit for each of the three lanes.
    f.fromLaneMask = 0xFE07;  // only the low 9 bits count
    f.toLaneMask = 0x0003;
    return f;
}

TEST(LaneConnectivityRecordTest, AccessorsAndConnections) {
    // In each pair the lane left of the slash gets bit (right lane - 1): 2/1 and 2/2 give lane 2
    // the mask 0b01 | 0b10 = 0b11.
    const LaneConnectivityRecordPtr r = LaneConnectivityRecord::Create(ThreeToTwo(), "|LAC|1/1;2/1;2/2;3/2");
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->IsValid());
    EXPECT_EQ(r.ToId(), 200u);
    EXPECT_EQ(r.Span(), -3);
    EXPECT_EQ(r.FromLaneCount(), 3);
    EXPECT_EQ(r.ToLaneCount(), 2);
    EXPECT_EQ(r.FromLaneMask(), 0x007u);
    EXPECT_EQ(r.ToLaneMask(), 0x003u);
    const uint32_t expected[] = {0, 0b01, 0b11, 0b10, 0, 0, 0, 0, 0, 0, 0};  // lanes 0 to 10
    for (int lane = 0; lane <= 10; ++lane) EXPECT_EQ(r.Connections(lane), expected[lane]) << lane;
    EXPECT_EQ(LaneConnectivityRecordPtr().Connections(1), 0u);
}

TEST(LaneConnectivityRecordTest, BadTextsLeaveTheRecordInvalid) {
    // Lanes count from 1 up to the counts in the fields, so 4/1 exceeds the three lanes on the
    // left and 1/3 the two on the right.
    const char* bad[] = {"", "LAC|1/1", "|LAC|4/1", "|LAC|1/3", "|LAC|0/1", "|LAC|1-1", "|LAC|1/1,2/2", "|LAC|1/", "|LAC|12/1"};
    for (const char* text : bad) {
        EXPECT_FALSE(LaneConnectivityRecord::Create(ThreeToTwo(), text)->IsValid()) << text;
    }
    // A trailing separator and an empty list are fine.
    EXPECT_TRUE(LaneConnectivityRecord::Create(ThreeToTwo(), "|LAC|1/2;")->IsValid());
    EXPECT_TRUE(LaneConnectivityRecord::Create(ThreeToTwo(), "|LAC|")->IsValid());
}

TEST(LaneConnectivityRecordTest, HandlesCountAcrossThreads) {
    LaneConnectivityRecordPtr r = LaneConnectivityRecord::Create(ThreeToTwo(), "|LAC|1/1");
    EXPECT_EQ(r.UseCount(), 1);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // Capturing by value gives each thread its own handle, so four threads change the shared
        // count at once. A lost update would leave it at something other than 1 after the joins.
        threads.emplace_back([r] {
            for (int i = 0; i < 1000; ++i) {
                LaneConnectivityRecordPtr copy = r;
                LaneConnectivityRecordPtr moved = std::move(copy);
            }
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(r.UseCount(), 1);
    LaneConnectivityRecordPtr other = r;
    EXPECT_EQ(r.UseCount(), 2);
    other = LaneConnectivityRecordPtr();
    EXPECT_EQ(r.UseCount(), 1);
}

}  // namespace
