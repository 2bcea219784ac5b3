/*
 * Checks the handle layer that finds a driver by name and passes control codes to it, using the
 * device info and backlight simulators as drivers. Each test installs the simulator it needs,
 * opens a handle by name and looks at the returned bytes, the returned count and the last error.
 * The installed drivers outlive a test body, so the fixture removes them afterwards.
 */
#include "platform/drivers/StreamDriver.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/ErrorCodes.h"
#include "platform/drivers/BacklightSimulator.h"
#include "platform/drivers/DeviceInfoSimulator.h"
#include "platform/files/File.h"

namespace platform {
namespace {

class StreamDriverTest : public testing::Test {
protected:
    // Both are removed whichever one a test installed. The first test expects no driver under
    // INF1: at its start, so a leftover one would break it.
    ~StreamDriverTest() override {
        DeviceInfoSimulator::Uninstall();
        BacklightSimulator::Uninstall();
    }
};

TEST_F(StreamDriverTest, OpenByNameWithoutRegardToCase) {
    EXPECT_EQ(StreamDriverHandle::Open(L"INF1:"), nullptr);
    // An unknown name and a driver that refuses to open both give null; only the last error tells
    // them apart.
    EXPECT_EQ(GetLastError(), kErrorFileNotFound);
    auto info = DeviceInfoSimulator::Install(DeviceProfile::Make(3, kFeatureBluetooth));
    EXPECT_NE(StreamDriverHandle::Open(L"inf1:"), nullptr);
    info->SetOpenFails(true);
    EXPECT_EQ(StreamDriverHandle::Open(L"INF1:"), nullptr);
    EXPECT_EQ(GetLastError(), kErrorGenFailure);
}

TEST_F(StreamDriverTest, DeviceInfoAnswersFromItsProfile) {
    DeviceInfoSimulator::Install(DeviceProfile::Make(3, kFeatureBluetooth | kFeatureTmc));
    auto handle = StreamDriverHandle::Open(kDeviceInfoDriverName);
    ASSERT_NE(handle, nullptr);
    uint32_t value = 0;
    uint32_t returned = 0;
    ASSERT_TRUE(handle->IoControl(kInfoGetVersion, nullptr, 0, &value, 4, &returned));
    EXPECT_EQ(returned, 4u);
    // The major number sits in the upper 16 bits: 0x00010002 shifted right by 16 is 1, which
    // leaves 2 in the lower half.
    EXPECT_EQ(value >> 16, 1u);
    EXPECT_EQ(value, 0x00010002u);
    ASSERT_TRUE(handle->IoControl(kInfoGetDeviceType, nullptr, 0, &value, 4));
    EXPECT_EQ(value, 3u);
    ASSERT_TRUE(handle->IoControl(kInfoGetFeatures, nullptr, 0, &value, 4));
    // The Bluetooth and TMC bits of the profile combined.
    EXPECT_EQ(value, 0x81u);
    uint8_t record[kDeviceRecordSize];
    ASSERT_TRUE(handle->IoControl(kInfoGetRecord, nullptr, 0, record, sizeof record, &returned));
    EXPECT_EQ(returned, kDeviceRecordSize);
    EXPECT_EQ(record[576], 2);
    EXPECT_EQ(record[577], 0);

    // Short buffers, null buffers and unknown codes fail cleanly.
    EXPECT_FALSE(handle->IoControl(kInfoGetRecord, nullptr, 0, record, sizeof record - 1, &returned));
    // One byte too few is enough to fail, and the returned count is set to 0 instead of keeping
    // the full record size from the call before.
    EXPECT_EQ(GetLastError(), kErrorInsufficientBuffer);
    EXPECT_EQ(returned, 0u);
    EXPECT_FALSE(handle->IoControl(kInfoGetDeviceType, nullptr, 0, nullptr, 4));
    // A null buffer with a stated length of 4 is an invalid parameter, not a buffer that is too
    // small.
    EXPECT_EQ(GetLastError(), kErrorInvalidParameter);
    EXPECT_FALSE(handle->IoControl(0x999, nullptr, 0, &value, 4));
    EXPECT_EQ(GetLastError(), kErrorNotSupported);
}

TEST_F(StreamDriverTest, BacklightRecordsCallsAndAnswersDayOrNight) {
    auto backlight = BacklightSimulator::Install();
    auto handle = StreamDriverHandle::Open(kBacklightDriverName);
    ASSERT_NE(handle, nullptr);
    const uint32_t level = 7;
    EXPECT_TRUE(handle->IoControl(kBacklightSetDayLevel, &level, 4, nullptr, 0));
    EXPECT_TRUE(handle->IoControl(kBacklightSetNightLevel, &level, 4, nullptr, 0));
    EXPECT_TRUE(handle->IoControl(kBacklightSetMode, &level, 4, nullptr, 0));
    // The level has to be a full 4-byte value; 2 bytes are refused.
    EXPECT_FALSE(handle->IoControl(kBacklightSetMode, &level, 2, nullptr, 0));

    const uint8_t request[kDayNightRequestSize] = {1, 2, 3};
    uint8_t answer = 0xFF;
    backlight->SetDayNightAnswer(0);
    ASSERT_TRUE(handle->IoControl(kBacklightDayNight, request, sizeof request, &answer, 1));
    EXPECT_EQ(answer, 0);
    // Without an answer set, the day/night request itself fails, although its input and output
    // sizes are right.
    backlight->SetDayNightAnswer(std::nullopt);
    EXPECT_FALSE(handle->IoControl(kBacklightDayNight, request, sizeof request, &answer, 1));
    EXPECT_FALSE(handle->IoControl(77, nullptr, 0, nullptr, 0));

    const auto calls = backlight->Calls();
    // Refused calls are recorded too: three accepted settings, the short one, two day/night
    // requests and the unknown code 77 make 7. Index 4 is therefore the first day/night request.
    ASSERT_EQ(calls.size(), 7u);
    EXPECT_EQ(calls[0].code, kBacklightSetDayLevel);
    EXPECT_EQ(calls[0].input, (std::vector<uint8_t>{7, 0, 0, 0}));
    EXPECT_EQ(calls[4].code, kBacklightDayNight);
    EXPECT_EQ(calls[4].input.size(), kDayNightRequestSize);
    backlight->ClearCalls();
    EXPECT_TRUE(backlight->Calls().empty());
}

// Removal only stops new opens by name. A handle opened earlier still reaches its driver, so its
// requests go on succeeding.
TEST_F(StreamDriverTest, OpenHandleKeepsItsDriverAfterRemoval) {
    BacklightSimulator::Install();
    auto handle = StreamDriverHandle::Open(kBacklightDriverName);
    ASSERT_NE(handle, nullptr);
    BacklightSimulator::Uninstall();
    EXPECT_EQ(StreamDriverHandle::Open(kBacklightDriverName), nullptr);
    const uint32_t input[2] = {50, 0};
    EXPECT_TRUE(handle->IoControl(kBacklightSetBrightness, input, sizeof input, nullptr, 0));
}

}  // namespace
}  // namespace platform
