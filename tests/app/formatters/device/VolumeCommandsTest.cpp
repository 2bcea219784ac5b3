/*
 * Runs the volume and mute commands to their end against fakes and compares one shared call log
 * with the expected list. Application, device and cue calls go into the same log, so the lists fix
 * their order across all three. The stored volume is checked separately, because it can differ
 * from the one the application fake holds.
 */
#include "app/formatters/device/VolumeCommands.h"

#include <gtest/gtest.h>

#include "tests/app/formatters/device/DeviceTestKit.h"

namespace {

using devicekit::CallLog;

constexpr const wchar_t* kVolumeKey = L"/Settings/Sound/Volume";

class VolumeCommandsTest : public devicekit::DeviceCommandsTest {
protected:
    void SetUp() override {
        DeviceCommandsTest::SetUp();
        LoadUserSettings("<Sound><Volume>30</Volume></Sound>\n");
    }
};

// The cue depends on the direction: 60 from 40 gives Cue(0), 20 from 40 gives Cue(1). An unchanged
// volume and a volume of 0 give none, and 0 also mutes.
TEST_F(VolumeCommandsTest, SetsStoresAndCuesTheVolume) {
    const struct {
        int32_t requested;
        int before;
        int32_t stored;
        CallLog calls;
    } cases[] = {
        // Above 100 keeps the volume the program had: applied again, unmuted, no cue.
        {150, 40, 40, {"App.SetVolume(40)", "Device.SetVolume(40)", "App.SetMute(0)", "Device.Mute(0)"}},
        {150, 0, 0, {"App.SetVolume(0)", "Device.SetVolume(0)", "App.SetMute(1)", "Device.Mute(1)"}},
        {0, 40, 0, {"App.SetVolume(0)", "Device.SetVolume(0)", "App.SetMute(1)", "Device.Mute(1)"}},
        {60, 40, 60, {"App.SetVolume(60)", "Device.SetVolume(60)", "App.SetMute(0)", "Device.Mute(0)", "Cue(0)"}},
        {20, 40, 20, {"App.SetVolume(20)", "Device.SetVolume(20)", "App.SetMute(0)", "Device.Mute(0)", "Cue(1)"}},
        {40, 40, 40, {"App.SetVolume(40)", "Device.SetVolume(40)", "App.SetMute(0)", "Device.Mute(0)"}},
        // Negative: nothing at all.
        {-1, 40, 30, {}},
    };
    for (const auto& c : cases) {
        // Each row starts from 30 again. Otherwise the row for -1 would find the 40 stored by the
        // row before it and could not show that nothing was written.
        ASSERT_TRUE(store->SetInt(SettingsStore::kUserSettings, kVolumeKey, 30));
        appFake->volume = c.before;
        log.clear();
        EXPECT_TRUE(RunToEnd(new CSetVolumeCmd(c.requested))) << c.requested;
        EXPECT_EQ(log, c.calls) << c.requested << " from " << c.before;
        EXPECT_EQ(StoredInt(kVolumeKey), c.stored) << c.requested << " from " << c.before;
    }
}

TEST_F(VolumeCommandsTest, DuringACallTheDeviceIsLeftAlone) {
    bluetooth->callActive = true;
    EXPECT_TRUE(RunToEnd(new CSetVolumeCmd(70)));
    EXPECT_EQ(log, (CallLog{"App.SetVolume(70)", "App.SetMute(0)", "Cue(0)"}));
    EXPECT_EQ(StoredInt(kVolumeKey), 70);
    log.clear();
    EXPECT_TRUE(RunToEnd(new CSetVolumeCmd(0)));
    EXPECT_EQ(log, (CallLog{"App.SetVolume(0)", "App.SetMute(1)"}));
    log.clear();
    appFake->volume = 40;
    EXPECT_TRUE(RunToEnd(new CSetMuteCmd(true)));
    // The muted volume is 0 because the command before stored 0; the application's 40 is not used.
    // Device.Mute is missing because of the call.
    EXPECT_EQ(log, (CallLog{"App.SetMute(1)", "Device.SetMutedVolume(0)"}));
}

// The muted volume comes from the settings, with 50 when none is stored. Device.Mute follows only
// when the application's volume is not 0, for muting and unmuting alike.
TEST_F(VolumeCommandsTest, MuteHandsTheStoredVolumeOverAndLeavesASilentDeviceAsItIs) {
    const struct {
        bool mute;
        int appVolume;
        const char* settings;
        CallLog calls;
    } cases[] = {
        {true, 0, "", {"App.SetMute(1)", "Device.SetMutedVolume(50)"}},
        {true, 0, "<Sound><Volume>30</Volume></Sound>", {"App.SetMute(1)", "Device.SetMutedVolume(30)"}},
        {true, 40, "<Sound><Volume>30</Volume></Sound>",
         {"App.SetMute(1)", "Device.SetMutedVolume(30)", "Device.Mute(1)"}},
        {false, 40, "", {"App.SetMute(0)", "Device.Mute(0)"}},
        {false, 0, "", {"App.SetMute(0)"}},
    };
    for (const auto& c : cases) {
        LoadUserSettings(c.settings);
        appFake->volume = c.appVolume;
        log.clear();
        EXPECT_TRUE(RunToEnd(new CSetMuteCmd(c.mute)));
        EXPECT_EQ(log, c.calls) << c.mute << " at " << c.appVolume << " with " << c.settings;
    }
}

TEST_F(VolumeCommandsTest, WithoutTheApplicationFunctionalityTheyOnlyLeave) {
    for (const bool core : {false, true}) {
        // The application functionality is absent in both rounds, with and without the core. The
        // commands must still finish, log nothing and leave the stored 30.
        UseComponents(core, false, true, true);
        log.clear();
        EXPECT_TRUE(RunToEnd(new CSetVolumeCmd(70)));
        EXPECT_TRUE(RunToEnd(new CSetMuteCmd(true)));
        EXPECT_TRUE(log.empty()) << core;
        EXPECT_EQ(StoredInt(kVolumeKey), 30);
    }
}

}  // namespace
