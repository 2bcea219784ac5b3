/*
 * Checks volume, muting and the radio mute line, the first two through the level that the platform
 * ends up with. The steps of the first test share one state: the current volume, whether it is
 * muted, and the level that unmuting brings back. Each expected value builds on the steps before
 * it, so their order matters.
 */
#include "libs/hwabstraction/DeviceSound.h"

#include <gtest/gtest.h>

#include "platform/audio/DeviceVolume.h"
#include "tests/support/DeviceFixture.h"

namespace {

class DeviceSoundTest : public DeviceFixture {};

// Scales percent to the platform's 16-bit range and rounds down: 30 gives 30 * 65535 / 100 =
// 19660.
uint16_t Level(unsigned percent) { return static_cast<uint16_t>(percent * 0xFFFFu / 100); }

TEST_F(DeviceSoundTest, VolumeAndMutingInSequence) {
    // Setting 0 while muted keeps the level to return to, so unmuting gives 30 again.
    // SetMutedVolume replaces that level, whether it is called before or during muting.
    struct Step {
        const char* what;
        void (*action)();
        unsigned expectedPercent;
    } const steps[] = {
        {"SetVolume(80)", [] { EXPECT_TRUE(SetVolume(80)); }, 80},
        {"Mute(true)", [] { EXPECT_TRUE(Mute(true)); }, 0},
        {"Mute(true) again", [] { EXPECT_TRUE(Mute(true)); }, 0},
        {"Mute(false)", [] { EXPECT_TRUE(Mute(false)); }, 80},
        {"SetVolume(150)", [] { EXPECT_TRUE(SetVolume(150)); }, 100},
        {"Mute(true), SetVolume(30)", [] { Mute(true), SetVolume(30); }, 30},
        {"Mute(false) when not muted", [] { EXPECT_TRUE(Mute(false)); }, 30},
        {"Mute(true), SetVolume(0)", [] { Mute(true), SetVolume(0); }, 0},
        {"Mute(false) after SetVolume(0) while muted", [] { Mute(false); }, 30},
        {"SetMutedVolume(50), Mute(true), Mute(false)", [] { SetMutedVolume(50), Mute(true), Mute(false); }, 50},
        {"Mute(true), SetMutedVolume(20), Mute(false)", [] { Mute(true), SetMutedVolume(20), Mute(false); }, 20},
        {"mark cleared: Mute(true), Mute(false)", [] { Mute(true), Mute(false); }, 20},
        {"SetMutedVolume(300) clamps", [] { SetMutedVolume(300), Mute(true), Mute(false); }, 100},
    };
    for (const auto& step : steps) {
        step.action();
        EXPECT_EQ(platform::GetDeviceVolume(), Level(step.expectedPercent)) << step.what;
    }
}

TEST_F(DeviceSoundTest, VolumeAboveZeroEndsMuting) {
    ASSERT_TRUE(SetVolume(40));
    ASSERT_TRUE(Mute(true));
    ASSERT_TRUE(SetVolume(60));
    // No longer muted: unmuting must not bring back the level from before.
    ASSERT_TRUE(Mute(false));
    EXPECT_EQ(platform::GetDeviceVolume(), Level(60));
}

TEST_F(DeviceSoundTest, RadioLine) {
    EXPECT_FALSE(IsRadioMuted());
    MuteRadio(true);
    EXPECT_TRUE(IsRadioMuted());
    MuteRadio(false);
    EXPECT_FALSE(IsRadioMuted());
}

}  // namespace
