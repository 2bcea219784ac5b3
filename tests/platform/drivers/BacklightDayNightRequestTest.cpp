/*
 * Sends day/night requests through an opened stream driver handle to an installed backlight
 * simulator, then reads back what the simulator decoded. One test varies the time offset and
 * buffer length, the other the open and close counts and a request that is too short. Each test
 * installs its own simulator first, because opening by name depends on it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/drivers/BacklightSimulator.h"

namespace {

using platform::BacklightSimulator;

class BacklightDayNightRequestTest : public ::testing::Test {
protected:
    void SetUp() override { backlight = BacklightSimulator::Install(); }
    void TearDown() override { BacklightSimulator::Uninstall(); }

    // Held so that a test can script answers and read the records; the handles reach the simulator
    // by driver name instead.
    std::shared_ptr<BacklightSimulator> backlight;
};

// Latitude -2, longitude 0x01020304, height -3, padding 0, then the offset and time words.
std::vector<uint8_t> Request(uint32_t timeOffset, size_t size) {
    // Values are little-endian: FE FF FF FF is -2 and FD FF is -3. Only the low byte of timeOffset
    // is stored, enough for offsets up to 255.
    std::vector<uint8_t> bytes = {0xFE, 0xFF, 0xFF, 0xFF, 0x04, 0x03, 0x02, 0x01, 0xFD, 0xFF, 0, 0,
                                  static_cast<uint8_t>(timeOffset), 0, 0, 0, 7, 0, 14, 0, 21, 0, 59, 0};
    // Shortening cuts from the end: size 16 drops the time words, size 23 only the last byte of
    // the fourth word.
    bytes.resize(size);
    return bytes;
}

TEST_F(BacklightDayNightRequestTest, DecodesTheRecordAndFollowsTheOffsetOnlyInsideTheBuffer) {
    // The time takes 8 bytes, so 16 + 8 = 24 just fits and 23 is one short. Offset 12 would fit
    // (12 + 8 = 20) but points back into the 16-byte fixed part, so it gives no time.
    const struct {
        uint32_t offset;
        size_t size;
        bool hasTime;
    } cases[] = {{16, 24, true}, {16, 16, false}, {16, 23, false}, {12, 24, false}, {200, 24, false}};
    for (const auto& c : cases) {
        // The simulator is shared by all cases, so without this the count of one request below
        // would fail from the second case on.
        backlight->ClearCalls();
        auto handle = platform::StreamDriverHandle::Open(platform::kBacklightDriverName);
        ASSERT_NE(handle, nullptr);
        const std::vector<uint8_t> bytes = Request(c.offset, c.size);
        uint8_t answer = 0xFF;
        backlight->SetDayNightAnswer(0);
        ASSERT_TRUE(handle->IoControl(platform::kBacklightDayNight, bytes.data(), static_cast<uint32_t>(bytes.size()),
                                      &answer, 1));
        EXPECT_EQ(answer, 0);
        const auto requests = backlight->DayNightRequests();
        ASSERT_EQ(requests.size(), 1u) << c.offset << "/" << c.size;
        EXPECT_EQ(requests[0].latitude, -2);
        EXPECT_EQ(requests[0].longitude, 0x01020304);
        EXPECT_EQ(requests[0].height, -3);
        EXPECT_EQ(requests[0].timeOffset, c.offset);
        ASSERT_EQ(requests[0].time.has_value(), c.hasTime) << c.offset << "/" << c.size;
        if (c.hasTime) {
            EXPECT_EQ(*requests[0].time, (std::array<uint16_t, 4>{7, 14, 21, 59}));
        }
    }
}

TEST_F(BacklightDayNightRequestTest, CountsOpensAndClosesAndKeepsShortRequestsOut) {
    backlight->SetOpenFails(true);
    EXPECT_EQ(platform::StreamDriverHandle::Open(platform::kBacklightDriverName), nullptr);
    backlight->SetOpenFails(false);
    {
        auto handle = platform::StreamDriverHandle::Open(platform::kBacklightDriverName);
        ASSERT_NE(handle, nullptr);
        // One byte less than the 16-byte fixed part: the call fails, the answer byte keeps its
        // 0xFF and no request is recorded.
        const std::vector<uint8_t> shortRequest(15, 0);
        uint8_t answer = 0xFF;
        EXPECT_FALSE(handle->IoControl(platform::kBacklightDayNight, shortRequest.data(), 15, &answer, 1));
        EXPECT_EQ(answer, 0xFF);
        EXPECT_EQ(backlight->CloseCount(), 0);
    }
    // The refused open counts as well, so one refused and one successful open give 2.
    EXPECT_EQ(backlight->OpenCount(), 2);
    // The refused open left no handle to close.
    EXPECT_EQ(backlight->CloseCount(), 1);
    EXPECT_TRUE(backlight->DayNightRequests().empty());
}

}  // namespace
