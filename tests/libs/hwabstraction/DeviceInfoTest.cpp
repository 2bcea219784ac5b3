/*
 * Checks the device type, the feature flags and the processor record that the library reports for
 * a profile placed in a simulated info driver. The library reads the driver once and keeps the
 * result, so a changed profile shows only after a restart: SetProfile needs a FreeDLL before the
 * next query, while UseProfile can be followed by queries directly. Without usable driver data the
 * type is 65535 and the feature queries answer false.
 */
#include "libs/hwabstraction/DeviceInfo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

#include "libs/hwabstraction/LibraryLifetime.h"
#include "tests/support/DeviceFixture.h"

namespace {

using platform::DeviceProfile;

class DeviceInfoTest : public DeviceFixture {};

TEST_F(DeviceInfoTest, UnknownDeviceWithoutInfoDriver) {
    RemoveDeviceInfo();
    EXPECT_EQ(GetDeviceType(), 65535u);
    EXPECT_FALSE(HasBluetooth());
    EXPECT_FALSE(HasTMC());
    EXPECT_FALSE(HasPosSensor());
    _PROCESSOR_INFO info;
    // The 0xAA fill makes a write visible: the call fails, yet byte 576 must come back as 0.
    std::memset(&info, 0xAA, sizeof info);
    EXPECT_FALSE(GetProcessorInfo(&info));
    EXPECT_EQ(info.bytes[576], 0);
}

TEST_F(DeviceInfoTest, DriverThatCannotOpenOrIsTooNewLeavesDeviceUnknown) {
    DeviceInfo().SetOpenFails(true);
    FreeDLL();
    EXPECT_EQ(GetDeviceType(), 65535u);

    DeviceInfo().SetOpenFails(false);
    DeviceProfile newer = DeviceProfile::Make(3, platform::kFeatureBluetooth);
    // Type 3 and the Bluetooth bit are valid here, so only the version can make the device
    // unknown.
    newer.version = 0x00020000;
    UseProfile(newer);
    EXPECT_EQ(GetDeviceType(), 65535u);
    EXPECT_FALSE(HasBluetooth());
}

TEST_F(DeviceInfoTest, TypeAndFeatureBits) {
    // Type 1 has TMC without a feature bit, type 3 needs bit 7 for it. Bit 0 gives Bluetooth and
    // bit 1 the position sensor.
    struct Case {
        uint32_t type;
        uint32_t features;
        bool tmc;
        bool bluetooth;
        bool positionSensor;
    } const cases[] = {
        {1, 0, true, false, false},
        {3, 1u << 7, true, false, false},
        {2, 1u << 0, false, true, false},
        {2, 1u << 1, false, false, true},
        {3, 0, false, false, false},
    };
    for (const auto& c : cases) {
        UseProfile(DeviceProfile::Make(c.type, c.features));
        SCOPED_TRACE(testing::Message() << "type " << c.type << " features " << c.features);
        EXPECT_EQ(GetDeviceType(), c.type);
        EXPECT_EQ(HasTMC(), c.tmc);
        EXPECT_EQ(HasBluetooth(), c.bluetooth);
        EXPECT_EQ(HasPosSensor(), c.positionSensor);
    }
}

TEST_F(DeviceInfoTest, ProcessorInfoFillsTheWholeRecord) {
    DeviceProfile profile = DeviceProfile::Make(3, 0);
    profile.record[0] = 0x11;
    UseProfile(profile);
    _PROCESSOR_INFO info;
    std::memset(&info, 0xAA, sizeof info);
    ASSERT_TRUE(GetProcessorInfo(&info));
    for (size_t i = 0; i < sizeof info.bytes; ++i) {
        // Both positions are checked on their own below; an 0xAA left anywhere else would be a
        // byte the call did not write.
        if (i == 0 || i == 576) continue;
        ASSERT_EQ(info.bytes[i], 0) << "byte " << i;
    }
    EXPECT_EQ(info.bytes[0], 0x11);
    uint16_t mark = 0;
    std::memcpy(&mark, info.bytes + 576, 2);
    EXPECT_EQ(mark, 2);
    EXPECT_FALSE(GetProcessorInfo(nullptr));
}

TEST_F(DeviceInfoTest, FreeDllMakesTheNextCallReadTheDriverAgain) {
    UseProfile(DeviceProfile::Make(1, 0));
    EXPECT_EQ(GetDeviceType(), 1u);
    DeviceInfo().SetProfile(DeviceProfile::Make(3, 0));
    EXPECT_EQ(GetDeviceType(), 1u);  // read once, at start
    FreeDLL();
    EXPECT_EQ(GetDeviceType(), 3u);
}

TEST_F(DeviceInfoTest, ConcurrentFirstUseReadsTheDriverOnce) {
    UseProfile(DeviceProfile::Make(3, 0));
    // Taken after UseProfile, so only opens caused by the threads are counted.
    const int before = DeviceInfo().OpenCount();
    std::vector<unsigned> seen(8);
    std::vector<std::thread> threads;
    // Each thread writes its own slot, and the slots are read only after the joins, so they need
    // no lock.
    for (auto& slot : seen) threads.emplace_back([&slot] { slot = GetDeviceType(); });
    for (auto& t : threads) t.join();
    for (unsigned type : seen) EXPECT_EQ(type, 3u);
    EXPECT_EQ(DeviceInfo().OpenCount(), before + 1);
}

}  // namespace
