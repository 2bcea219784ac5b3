// The simulated device's profile file: what each key gives and the lines it refuses.
#include "platform/drivers/DeviceProfileFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace platform;

// The first text covers a comment line and CRLF endings, the second spaces around the equals sign.
// A section without keys is valid and gives type 0 and no features.
TEST(DeviceProfileFile, KeysGiveTheTypeAndTheFeatureBits) {
    const struct {
        const char* text;
        uint32_t type;
        uint32_t features;
    } cases[] = {
        {"; demo\r\n[Device]\r\nType=2\r\nBluetooth=0\r\nPositionSensor=1\r\nTMC=1\r\n", 2,
         kFeaturePositionSensor | kFeatureTmc},
        {"[Device]\nType = 1\nBluetooth = 1\n", 1, kFeatureBluetooth},
        {"[Device]\n", 0, 0},
    };
    for (const auto& c : cases) {
        DeviceProfile profile;
        std::string error;
        ASSERT_TRUE(ParseDeviceProfile(c.text, profile, error)) << c.text << error;
        EXPECT_EQ(profile.deviceType, c.type) << c.text;
        EXPECT_EQ(profile.features, c.features) << c.text;
        // The program controls the backlight of the simulated device.
        EXPECT_EQ(profile.record[kRecordBacklightOffset], kRecordBacklightControlled) << c.text;
    }
}

TEST(DeviceProfileFile, RefusesWhatTheFormatDoesNotAllowAndKeepsTheProfile) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"Type=2\n", "line 1: key outside the [Device] section"},
        {"[Device]\nType=two\n", "line 2: bad number for Type"},
        {"[Device]\nType=-1\n", "line 2: bad number for Type"},
        {"[Device]\nType=99999999999\n", "line 2: bad number for Type"},
        {"[Device]\nBluetooth=2\n", "line 2: Bluetooth must be 0 or 1"},
        {"[Device]\nWifi=1\n", "line 2: unknown key Wifi"},
        {"[Device]\nType\n", "line 2: expected Key=Value"},
        {"[Phone]\n", "line 1: unknown section"},
        {"[Device]\n[Device]\n", "line 2: second [Device] section"},
        {"; nothing\n", "line 1: no [Device] section"},
    };
    for (const auto& c : cases) {
        // Type 7 appears in none of the texts, so finding it afterwards shows that a refused text
        // did not change the type, even when the error comes after a valid section line.
        DeviceProfile profile = DeviceProfile::Make(7, kFeatureTmc);
        std::string error;
        EXPECT_FALSE(ParseDeviceProfile(c.text, profile, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
        EXPECT_EQ(profile.deviceType, 7u) << c.text;
    }
    DeviceProfile profile;
    std::string error;
    // A file that cannot be opened is reported through the same error string, with the path but no
    // line number.
    EXPECT_FALSE(LoadDeviceProfile("/nonexistent/device.ini", profile, error));
    EXPECT_EQ(error, "cannot open /nonexistent/device.ini");
}

}  // namespace
