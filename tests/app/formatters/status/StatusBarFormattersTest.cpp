/*
 * Puts a fake or overridden source into a known state, calls a status bar formatter's GetData on a
 * record and compares the fields it wrote. Number fields are often preset to -9, which no row
 * expects, so a field left alone can be told from one written with 0. The sources are the
 * fixture's controller, store, bluetooth and app.core, or an Override...ForTesting hook that is
 * taken away again with std::nullopt. The second fixture starts and stops the Bluetooth stack
 * itself, because its two formatters answer differently while the stack is off.
 */
#include "app/formatters/status/StatusBarFormatters.h"

#include <gtest/gtest.h>

#include "app/formatters/status/CoreComponents.h"
#include "foundation/components/IPMPowerListener.h"
#include "foundation/localisation/CGUILocalisationHandler.h"
#include "libs/hwabstraction/BluetoothPhone.h"
#include "libs/hwabstraction/CNavTime.h"
#include "libs/hwabstraction/NavClock.h"
#include "platform/time/Clock.h"
#include "tests/support/DeviceFixture.h"
#include "tests/support/SettingsDocuments.h"
#include "tests/support/formatters/FakeStatusTmc.h"
#include "tests/support/formatters/FormatterKit.h"
#include "tests/support/writers/LanguageFileWriter.h"

namespace {

using testsupport::FakeStatusTmc;

class StatusBarTest : public testsupport::FormatterKitTest {
protected:
    // The documents go into the Settings folder, while the base path names the folder above it.
    // Load comes last because it needs both. A failed ASSERT leaves only this helper, so the
    // calling test would still run on.
    void LoadSettings(const SettingsDocumentBodies& bodies) {
        WriteSettingsDocuments(device, L"\\Qelmo\\Settings", bodies);
        store->SetBasePath(L"\\Qelmo\\");
        ASSERT_EQ(store->Load(), SettingsStore::kLoadOk);
    }
    // The formatter gets no power value as an argument; it finds the new one through the
    // controller, so one formatter can serve a whole table of cases.
    void SetPower(int32_t percent, int32_t state) {
        PowerStatus status;
        status.percent = percent;
        status.chargeState = state;
        controller->SetPowerStatus(status);
    }
    // Set to a fixed date by the clock test, so the expected text does not depend on when the test
    // runs.
    platform::VirtualClock clock;
};

TEST_F(StatusBarTest, BatteryIconFollowsPercentAndState) {
    // In state 0 the percentage picks the icon, and the rows sit on both sides of each limit: 67
    // gives 0, 66 gives 2, 34 still gives 2 and 33 gives 3. At 50 percent the states 1, 3, 4, 5
    // and 6 give 6, 5, 0, 2 and 3, so there the state decides. A percentage of -1 in state 7 gives
    // 6.
    const struct {
        int32_t percent, state, icon;
    } cases[] = {
        {100, 0, 0}, {67, 0, 0}, {66, 0, 2}, {34, 0, 2}, {33, 0, 3}, {0, 0, 3}, {-1, 7, 6}, {80, 2, 4},
        {50, 1, 6},  {50, 3, 5}, {50, 4, 0}, {50, 5, 2}, {50, 6, 3},
    };
    CStatusBatteryFormatter formatter;
    for (const auto& c : cases) {
        SetPower(c.percent, c.state);
        BatteryState data;
        data.iconState = -9;
        EXPECT_TRUE(formatter.GetData(data));
        EXPECT_EQ(data.iconState, c.icon) << c.percent << "," << c.state;
    }
}

TEST_F(StatusBarTest, BatteryLeavesTheRecordWhenThereIsNothingToShow) {
    CStatusBatteryFormatter formatter;
    BatteryState data;
    data.iconState = -9;
    // Above 100 percent GetData returns false, even in state 3, which has an icon of its own at 50
    // percent.
    for (int32_t state : {0, 3, 7}) {
        SetPower(101, state);
        EXPECT_FALSE(formatter.GetData(data));
    }
    // A true result does not promise a written field: state 7 at 50 percent and state 0 at -5
    // percent both return true and leave iconState alone. One record is used for all these calls,
    // so the single check for -9 covers the refused ones too.
    SetPower(50, 7);
    EXPECT_TRUE(formatter.GetData(data));
    SetPower(-5, 0);
    EXPECT_TRUE(formatter.GetData(data));
    EXPECT_EQ(data.iconState, -9);
    // A record of another type is answered with false.
    PhoneState other;
    EXPECT_FALSE(formatter.GetData(other));
}

TEST_F(StatusBarTest, TrafficIconFollowsTheStatusAndTheFilteredList) {
    // The test keeps its own reference, so it can change the fake between rows and read its masks
    // afterwards, while the formatter reaches the same object through the override.
    quor::RefCntPtr<FakeStatusTmc> tmc(new FakeStatusTmc());
    OverrideTmcManagerForTesting(quor::MakeIntfPtr<ITMCManager>(tmc));
    // A positive count outranks the state: {2, 12} gives icon 3, not the 2 that state 2 gives with
    // a count of -3. With 12 messages the icon is 4 if the list has entries and 3 if it answers 0
    // or -1. Without a positive count, states 1 and 2 give 1 and 2, and 0 and 7 give 5. The count
    // is copied as it is, even when negative.
    const struct {
        int32_t state, count;
        int listed;
        int32_t icon, messages;
    } cases[] = {
        {0, 0, -1, 5, 0}, {1, 0, -1, 1, 0}, {2, -3, -1, 2, -3}, {7, 0, -1, 5, 0},
        {0, 12, 0, 3, 12}, {0, 12, 2, 4, 12}, {2, 12, -1, 3, 12},
    };
    CStatusTMCFormatter formatter;
    for (const auto& c : cases) {
        tmc->status = TmcStatus{c.state, c.count};
        tmc->listed = c.listed;
        TmcState data;
        data.iconState = data.messageCount = -9;
        EXPECT_TRUE(formatter.GetData(data));
        EXPECT_EQ(data.iconState, c.icon) << c.state << "," << c.count << "," << c.listed;
        EXPECT_EQ(data.messageCount, c.messages) << c.state << "," << c.count;
    }
    // One entry for each of the three rows with 12 messages; the four rows with a count of 0 or -3
    // added none.
    EXPECT_EQ(tmc->masks, (std::vector<int>{1, 1, 1}));
    // Without a manager: as state 0.
    OverrideTmcManagerForTesting(quor::IntfPtr<ITMCManager>());
    TmcState none;
    EXPECT_TRUE(formatter.GetData(none));
    EXPECT_EQ(none.iconState, 5);
    // The empty pointer above was itself an override, meaning that there is no manager. Only
    // nullopt removes the override, so that later tests do not inherit it.
    OverrideTmcManagerForTesting(std::nullopt);
}

TEST_F(StatusBarTest, LogbookIconShowsRecording) {
    CStatusLogbookFormatter formatter;
    LogbookState data;
    // The field is the reverse of the override: true gives 0 and false gives 1.
    OverrideLogbookRecordingForTesting(true);
    EXPECT_TRUE(formatter.GetData(data));
    EXPECT_EQ(data.notRecording, 0);
    OverrideLogbookRecordingForTesting(false);
    EXPECT_TRUE(formatter.GetData(data));
    EXPECT_EQ(data.notRecording, 1);
    OverrideLogbookRecordingForTesting(std::nullopt);
    EXPECT_TRUE(formatter.GetData(data));  // no core: not recording
    EXPECT_EQ(data.notRecording, 1);
}

TEST_F(StatusBarTest, VolumeAndMuteComeFromTheCore) {
    CVolumeFormatter formatter;
    VolumeState data;
    app.core->volume = 70;
    app.core->muted = true;
    EXPECT_TRUE(formatter.GetData(data));
    EXPECT_EQ(data.volume, 70);
    EXPECT_TRUE(data.muted);
    // The -1 is neither raised to 0 nor turned into a false result, so whoever draws the volume
    // can meet it.
    app.core->volume = -1;  // the core is closed
    app.core->muted = false;
    EXPECT_TRUE(formatter.GetData(data));
    EXPECT_EQ(data.volume, -1);
    EXPECT_FALSE(data.muted);
}

TEST_F(StatusBarTest, AnUnnamedPhoneShowsTheNoNameText) {
    // The no-name text is looked up by its number, so a language must be loaded before GetData is
    // called.
    LoadLanguage(testsupport::LanguageFileWriter().NumberedLines("T", 1047));
    CStatusBluetoothDeviceFormatter formatter;
    PhoneState data;
    bluetooth->linkUp = true;
    EXPECT_TRUE(formatter.GetData(data));
    EXPECT_TRUE(data.connected);
    EXPECT_EQ(std::string(data.deviceName.GetUtf8()), Text(CStatusBluetoothDeviceFormatter::kNoNameTextId));
    // The name is shown even with the link down; connected follows linkUp alone. The single wide
    // character 00e9 arrives as the two UTF-8 bytes C3 A9.
    bluetooth->deviceName = L"Pixel \u00e9";
    bluetooth->linkUp = false;
    EXPECT_TRUE(formatter.GetData(data));
    EXPECT_FALSE(data.connected);
    EXPECT_STREQ(data.deviceName.GetUtf8(), "Pixel \xc3\xa9");
}

// Before a language is loaded (or with no localisation at all) the no-name text is the
// empty text every other text gives then, not the handler's exception.
TEST_F(StatusBarTest, AnUnnamedPhoneBeforeALanguageShowsAnEmptyName) {
    CStatusBluetoothDeviceFormatter formatter;
    bluetooth->linkUp = true;
    // The first pass keeps the handler but loads no language; the second deletes the handler as
    // well.
    for (const bool handler : {true, false}) {
        if (!handler) CGUILocalisationHandler::DeleteInstance();
        PhoneState data;
        // Preset so that the empty name at the end proves a write and not a field left alone.
        data.deviceName = CGUIString("stale");
        bool answered = false;
        EXPECT_NO_THROW(answered = formatter.GetData(data)) << handler;
        EXPECT_TRUE(answered) << handler;
        EXPECT_STREQ(data.deviceName.GetUtf8(), "") << handler;
    }
    // The second pass deleted the shared handler, so it is created again before the fixture is
    // torn down.
    CGUILocalisationHandler::CreateInstance();
}

TEST_F(StatusBarTest, TheClockFollowsTheTimeFormatUntilTheCacheIsReset) {
    platform::SystemTime at;
    at.year = 2024;
    at.month = 7;
    at.day = 1;
    at.hour = 14;
    at.minute = 5;
    ASSERT_TRUE(clock.SetDate(at));
    CTimeFormatter formatter;
    ClockState data;
    LoadSettings({.user = "<TimeFormat>1</TimeFormat>\n"});
    // Has to follow the load: an integer cached earlier would otherwise hide the 1 from the new
    // document.
    store->ResetCachedInt();
    CNavTime::set24Hours(true);
    EXPECT_TRUE(formatter.GetData(data));
    EXPECT_STREQ(data.timeText.GetUtf8(), "14:05");
    EXPECT_STREQ(data.amPmText.GetUtf8(), "");

    // The cached 1 holds until the store forgets it.
    ASSERT_TRUE(store->SetInt(SettingsStore::kUserSettings, L"/Settings/TimeFormat", 0));
    // The am/pm text stays empty although this flag now asks for 12 hours, so that text goes by
    // the cached setting. The time text is not checked in this mixed state.
    CNavTime::set24Hours(false);
    EXPECT_TRUE(formatter.GetData(data));
    EXPECT_STREQ(data.amPmText.GetUtf8(), "");
    store->ResetCachedInt();
    EXPECT_TRUE(formatter.GetData(data));
    // Both sources now say 12 hours: 14 - 12 = 2, written with two digits, and the afternoon gives
    // PM.
    EXPECT_STREQ(data.timeText.GetUtf8(), "02:05");
    EXPECT_STREQ(data.amPmText.GetUtf8(), "PM");
    // The flag is static and the cached integer lives in the store, so both are put back for the
    // tests that follow.
    CNavTime::set24Hours(true);
    store->ResetCachedInt();
}

// The icon and the map's phone button read the stack's state.
class BluetoothStatusTest : public DeviceFixture {
protected:
    // This body runs after the members icon and button are built and before SetUp installs the
    // fake.
    BluetoothStatusTest() { UseProfile(platform::DeviceProfile::Make(2, platform::kFeatureBluetooth)); }
    void SetUp() override { manager = FakeBluetoothAccess::Install(); }
    // The stack is stopped while the fake is still installed, and the test's own reference is
    // dropped before the fake goes. A test may have uninstalled the fake already, so Uninstall has
    // to accept a second call.
    void TearDown() override {
        StopBluetooth();
        manager = nullptr;
        FakeBluetoothAccess::Uninstall();
    }
    // Returns -9 if the formatter wrote nothing. The check is an EXPECT because a fatal ASSERT
    // cannot be used in a function that returns a value.
    int32_t Icon() {
        BluetoothState data;
        data.iconState = -9;
        EXPECT_TRUE(icon.GetData(data));
        return data.iconState;
    }
    int32_t Button() {
        MapPhoneButtonState data;
        data.state = -9;
        EXPECT_TRUE(button.GetData(data));
        return data.state;
    }
    CStatusBluetoothFormatter icon;
    CMapPhoneButtonFormatter button;
    CountedPtr<FakeBluetoothAccess> manager;
};

TEST_F(BluetoothStatusTest, IconAndButtonFollowTheFlags) {
    // With every flag set, the results are still those of a stopped stack, so the flags count only
    // once it runs.
    manager->callActive = manager->audioOnDevice = manager->connected = manager->preferenceFlag = true;
    EXPECT_EQ(Icon(), 0);  // the stack is off
    EXPECT_EQ(Button(), 1);
    StartBluetooth();
    ASSERT_TRUE(IsBluetoothRunning());
    // An active call comes first: with audio on the device it gives 5, without it 1, even though
    // preference and connected are set in that row. Without a call, the row with audio and
    // preference gives 2, connected alone gives 3 and no flag gives 4. The button is 0 only when
    // call and audio are both set.
    const struct {
        bool call, audio, preference, connected;
        int32_t icon, button;
    } cases[] = {
        {true, true, false, false, 5, 0},  {true, false, true, true, 1, 1}, {false, true, true, false, 2, 1},
        {false, false, false, true, 3, 1}, {false, false, false, false, 4, 1},
    };
    for (const auto& c : cases) {
        manager->callActive = c.call;
        manager->audioOnDevice = c.audio;
        manager->preferenceFlag = c.preference;
        manager->connected = c.connected;
        EXPECT_EQ(Icon(), c.icon) << c.call << c.audio << c.preference << c.connected;
        EXPECT_EQ(Button(), c.button) << c.call << c.audio;
    }
    // With the stack started but no access object left, the answers are the same as with the stack
    // off.
    FakeBluetoothAccess::Uninstall();
    EXPECT_EQ(Icon(), 0);
    EXPECT_EQ(Button(), 1);
}

}  // namespace
