/*
 * Tests what the settings store does beyond holding values: applying brightness, volume, language
 * and tuner mode, keeping the current settings page, queueing update commands and passing on
 * traffic notifications. A recording host and a backlight simulator take the place of the device,
 * and most cases load a document, clear the recordings, make one call and compare the exact list
 * of calls. The current page and the command lists are reached through the store instance, while
 * the changed, refresh, mute, volume and language flags are static and outlive it. The traffic
 * cases also cover notifications from another thread and listeners that go away while a
 * notification is being delivered.
 */
#include <gtest/gtest.h>

#include <cwchar>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "foundation/settings/CSettingsListEntry.h"
#include "foundation/settings/ParseHexColour.h"
#include "foundation/settings/SettingsStore.h"
#include "foundation/settings/SettingsStoreHost.h"
#include "platform/drivers/BacklightSimulator.h"
#include "tests/support/FakeBluetoothAccess.h"
#include "tests/support/RecordingSettingsHost.h"
#include "tests/support/SettingsDocuments.h"
#include "tests/support/TempDeviceRoot.h"
#include "tests/support/TestSettingsPages.h"

namespace {

using Calls = std::vector<std::string>;
using Queued = std::vector<std::pair<CGUICommand*, bool>>;

// The store looks for its documents in the Settings folder below this path, and file names
// starting with ".\" are resolved against it.
constexpr wchar_t kServicesBase[] = L"\\Qelmo\\";

// The driver calls as (code, 32-bit input).
std::vector<std::pair<uint32_t, uint32_t>> DriverCalls(const platform::BacklightSimulator& driver) {
    std::vector<std::pair<uint32_t, uint32_t>> calls;
    for (const auto& call : driver.Calls()) {
        uint32_t value = 0;
        // Puts the input together with its lowest byte first: 07 00 00 00 gives 7. The cast to 32
        // bits comes before the shift, so a high top byte does not run into the sign of an int.
        for (size_t i = 0; i < call.input.size() && i < 4; ++i) value |= uint32_t{call.input[i]} << (8 * i);
        // An input that is not exactly four bytes is reported as 0xDEAD, which none of the cases
        // expects, so a wrong size fails the comparison.
        calls.emplace_back(call.code, call.input.size() == 4 ? value : 0xDEADu);
    }
    return calls;
}

// Connects a fresh store to a recording host and a simulated backlight driver. Nothing is loaded
// here; a case calls Load with the documents it needs, or leaves the store empty on purpose.
class SettingsStoreServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        SettingsStore::ResetInstanceForTesting();
        store = SettingsStore::GetInstance();
        store->SetBasePath(kServicesBase);
        SettingsStore::SetHost(host);
        // Page types 2, 3 and 5 get a creator and others get none, which the page selection case
        // relies on. The type is captured by value because the creator runs after the loop has
        // ended.
        for (int type : {2, 3, 5}) {
            host->SetPageCreator(type, [type] { return CountedPtr<CSettingsPage>(new TestSettingsPage(type)); });
        }
        backlight = platform::BacklightSimulator::Install();
    }
    // Resetting the instance does not reset the static flags, so each one is cleared here;
    // otherwise a mute or changed flag would carry over into the next case.
    void TearDown() override {
        platform::BacklightSimulator::Uninstall();
        FakeBluetoothAccess::Uninstall();
        SettingsStore::SetHost(nullptr);
        store = nullptr;
        SettingsStore::ResetInstanceForTesting();
        SettingsStore::ClearSettingsChanged();
        // Taking the refresh request is what clears it.
        SettingsStore::TakePageRefresh();
        SettingsStore::SetMuteFlag(false);
        SettingsStore::SetVolumeZeroFlag(false);
        SettingsStore::SetLanguageAppliedFlag(false);
    }

    // The user's settings hold `userBody`; the application settings `applicationBody`.
    void Load(const std::string& userBody, const std::string& applicationBody = "",
              const std::string& languageBody = "<Language>2</Language>\n") {
        // Writes all three documents anew, so a case may call Load several times and no value from
        // an earlier call remains in the files.
        WriteSettingsDocuments(root, L"\\Qelmo\\Settings",
                               {.application = applicationBody, .user = userBody, .language = languageBody});
        ASSERT_EQ(store->Load(), SettingsStore::kLoadOk);
    }

    TempDeviceRoot root;
    std::shared_ptr<RecordingSettingsHost> host = std::make_shared<RecordingSettingsHost>();
    std::shared_ptr<platform::BacklightSimulator> backlight;
    CountedPtr<SettingsStore> store;
};

TEST_F(SettingsStoreServicesTest, BrightnessGoesToTheDriverAndTheBacklight) {
    using platform::kBacklightSetDayLevel;
    using platform::kBacklightSetMode;
    using platform::kBacklightSetNightLevel;
    // Brightness 0 shows the day level and 1 the night level, as ten times the level out of 100:
    // day 5 gives SetBrightness(50,100). Missing levels default to 7 by day and 0 by night. Both
    // levels go to the driver in each case, and the mode follows them.
    struct Case {
        std::string display;
        unsigned deviceType;
        std::vector<std::pair<uint32_t, uint32_t>> driver;
        Calls calls;
        Queued queued;
    };
    // The command is compared by address and not run.
    CGUICommand* dayNight = host->dayNightCommand;
    const Case cases[] = {
        {"<Brightness>1</Brightness>",
         1,
         {{kBacklightSetDayLevel, 7}, {kBacklightSetNightLevel, 0}, {kBacklightSetMode, 0}},
         {"SetBrightness(0,100)"},
         {}},
        {"<Brightness>0</Brightness><BrightnessDay>5</BrightnessDay><BrightnessNight>2</BrightnessNight>",
         1,
         {{kBacklightSetDayLevel, 5}, {kBacklightSetNightLevel, 2}, {kBacklightSetMode, 0}},
         {"SetBrightness(50,100)"},
         {}},
        {"<Brightness>1</Brightness><BrightnessNight>3</BrightnessNight>",
         3,
         {{kBacklightSetDayLevel, 7}, {kBacklightSetNightLevel, 3}, {kBacklightSetMode, 0}},
         {"SetBrightness(30,100)"},
         {}},
        {"", 3, {{kBacklightSetDayLevel, 7}, {kBacklightSetNightLevel, 0}}, {}, {{dayNight, true}}},
        {"<Brightness>2</Brightness>",
         1,
         {{kBacklightSetDayLevel, 7}, {kBacklightSetNightLevel, 0}, {kBacklightSetMode, 1}},
         {},
         {}},
    };
    // The recordings are cleared after Load, so just the calls of ApplyBrightness are compared.
    // With no Brightness stored, device type 3 gets the two levels but no mode, and the day/night
    // command is queued instead.
    for (const Case& test : cases) {
        Load("<Display>" + test.display + "</Display>\n");
        host->deviceType = test.deviceType;
        host->Clear();
        backlight->ClearCalls();
        store->ApplyBrightness();
        EXPECT_EQ(DriverCalls(*backlight), test.driver) << test.display;
        EXPECT_EQ(host->Calls(), test.calls) << test.display;
        EXPECT_EQ(host->Queued(), test.queued) << test.display;
    }

    // Without the driver nothing is sent and nothing is set.
    platform::BacklightSimulator::Uninstall();
    host->Clear();
    store->ApplyBrightness();
    EXPECT_TRUE(host->Calls().empty());
    EXPECT_TRUE(host->Queued().empty());
}

TEST_F(SettingsStoreServicesTest, DeviceSettingsApplyTheBacklightOnlyWhereTheRecordSaysSo) {
    Load("<Display><Brightness>0</Brightness></Display>\n");
    // 0x0102 has the low byte 2 but must not count as 2, so the whole word has to be compared.
    for (uint16_t word : {uint16_t{2}, uint16_t{1}, uint16_t{0x0102}}) {
        host->backlightWord = word;
        host->Clear();
        backlight->ClearCalls();
        SettingsStore::ClearSettingsChanged();
        store->ApplyDeviceSettings(false);
        // The changed flag is set whether or not the backlight was applied.
        EXPECT_TRUE(SettingsStore::IsSettingsChanged());
        // The three driver calls are the day level, the night level and the mode.
        EXPECT_EQ(backlight->Calls().size(), word == 2 ? 3u : 0u) << word;
        // 70 is the default day level 7 times ten, since the document stores no BrightnessDay.
        EXPECT_EQ(host->Calls(), (word == 2 ? Calls{"GetProcessorInfo", "SetBrightness(70,100)"}
                                            : Calls{"GetProcessorInfo"}));
    }
}

TEST_F(SettingsStoreServicesTest, MainSettingsApplyVolumeMuteAndLanguage) {
    Load("<Sound><Volume>6</Volume></Sound>\n");
    // Keeps the brightness calls out of the expected lists.
    host->backlightWord = 0;
    // Volume and mute are applied while the page of type 2 is the current one, so it has to be
    // selected first.
    ASSERT_TRUE(store->SelectSettingsPage(2));
    SettingsStore::SetMuteFlag(true);
    // Differs from the stored language 2 that Load writes by default, so there is something to
    // switch.
    store->SetPendingLanguage(3);
    auto bluetooth = FakeBluetoothAccess::Install();

    host->Clear();
    store->ApplyDeviceSettings(true);
    // The order is part of the check: language first, then both volumes, then both mutes.
    EXPECT_EQ(host->Calls(), (Calls{"GetProcessorInfo", "SelectLanguage(3)", "SetSpeechVolume(6)", "SetVolume(6)",
                                    "SetSpeechMute(1)", "Mute(1)"}));
    int32_t language = 0;
    EXPECT_TRUE(store->GetInt(2, L"/Settings/Language", language));
    // The switch is also written to the store, which is why the next call finds nothing left to
    // do.
    EXPECT_EQ(language, 3);
    EXPECT_TRUE(SettingsStore::IsLanguageAppliedFlag());

    // A call keeps the loudspeaker's volume; the pending language is now the stored one.
    bluetooth->callActive = true;
    SettingsStore::SetMuteFlag(false);
    SettingsStore::SetLanguageAppliedFlag(false);
    host->Clear();
    store->ApplyDeviceSettings(true);
    // SetVolume is missing because of the active call, while the speech volume is still set.
    // SelectLanguage is missing because 3 is now both pending and stored, yet the applied flag is
    // raised again.
    EXPECT_EQ(host->Calls(), (Calls{"GetProcessorInfo", "SetSpeechVolume(6)", "SetSpeechMute(0)", "Mute(0)"}));
    EXPECT_TRUE(SettingsStore::IsLanguageAppliedFlag());

    // No Bluetooth access: no call; no volume stored: 0; without the flag no language.
    FakeBluetoothAccess::Uninstall();
    Load("");
    // The device settings call above marked the settings as changed, which lets the same page type
    // be selected again.
    ASSERT_TRUE(store->SelectSettingsPage(2));
    host->Clear();
    store->ApplyDeviceSettings(false);
    EXPECT_EQ(host->Calls(),
              (Calls{"GetProcessorInfo", "SetSpeechVolume(0)", "SetVolume(0)", "SetSpeechMute(0)", "Mute(0)"}));
}

TEST_F(SettingsStoreServicesTest, LanguageIsStoredAndSwitched) {
    Load("");
    // With false the language passed in is the one used.
    store->ApplyLanguage(5, false);
    EXPECT_EQ(host->Calls(), (Calls{"SelectLanguage(5)"}));
    int32_t language = 0;
    EXPECT_TRUE(store->GetInt(2, L"/Settings/Language", language));
    EXPECT_EQ(language, 5);

    // The pending language equal to the stored one changes nothing but the flag.
    store->SetPendingLanguage(5);
    host->Clear();
    // With true the pending language counts and the 9 is ignored; if the argument were used,
    // SelectLanguage(9) would show up.
    store->ApplyLanguage(9, true);
    EXPECT_TRUE(host->Calls().empty());
    EXPECT_TRUE(SettingsStore::IsLanguageAppliedFlag());
}

TEST_F(SettingsStoreServicesTest, TrafficPageAppliesTheScanMode) {
    // Only scan value 1 passes on the current station, 9 here; 0 and 2 pass -1. An unlisted value
    // such as 3 and a missing one both leave the tuner alone.
    struct Case {
        const char* scan;  // null: no stored value
        Calls calls;
    };
    const Case cases[] = {
        {"0", {"ControlTuner(81,1,-1)"}},
        {"1", {"ControlTuner(80,1,9)"}},
        {"2", {"ControlTuner(0,1,-1)"}},
        {"3", {}},
        {nullptr, {}},
    };
    host->backlightWord = 0;
    host->currentStation = 9;
    for (const Case& test : cases) {
        Load(test.scan ? std::string("<TMC><RadioStationScan>") + test.scan + "</RadioStationScan></TMC>\n" : "");
        // Selecting answers false when a page of this type is already current, and that is fine
        // here too, so either outcome is accepted.
        ASSERT_TRUE(store->SelectSettingsPage(5) || store->GetSettingsPage()->GetPageType() == 5);
        host->Clear();
        store->ApplyDeviceSettings(false);
        // The processor query comes first in each run, and the tuner call, if there is one,
        // follows it.
        Calls expected{"GetProcessorInfo"};
        expected.insert(expected.end(), test.calls.begin(), test.calls.end());
        EXPECT_EQ(host->Calls(), expected) << (test.scan ? test.scan : "none");
    }
    host->Clear();
    // The station goes straight into the tuner call, whatever scan mode is stored.
    store->SelectTrafficStation(17);
    EXPECT_EQ(host->Calls(), (Calls{"ControlTuner(17,1,-1)"}));
}

TEST_F(SettingsStoreServicesTest, SelectingPagesKeepsTheCurrentOneUnlessSettingsChanged) {
    Load("");
    EXPECT_FALSE(store->GetSettingsPage());
    EXPECT_TRUE(store->SelectSettingsPage(3));
    // Holding on to the first page keeps it alive, so a new page can't get the same address and
    // the later EXPECT_NE is meaningful.
    const CountedPtr<CSettingsPage> first = store->GetSettingsPage();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetPageType(), 3);

    // False means that the current page was kept; the same object is still there, with any edits
    // made on it.
    EXPECT_FALSE(store->SelectSettingsPage(3));
    EXPECT_EQ(store->GetSettingsPage(), first);

    SettingsStore::MarkSettingsChanged();
    // A change makes even the same type worth building again, and the selection uses up the
    // changed flag.
    EXPECT_TRUE(store->SelectSettingsPage(3));
    EXPECT_FALSE(SettingsStore::IsSettingsChanged());
    ASSERT_TRUE(store->GetSettingsPage());
    EXPECT_NE(store->GetSettingsPage(), first);

    // Types without a page (6, 7, unknown) and no host at all leave no page.
    for (int type : {6, 7, 42}) {
        // The answer is true although no page results, so callers have to test the page itself
        // before using it.
        EXPECT_TRUE(store->SelectSettingsPage(type)) << type;
        EXPECT_FALSE(store->GetSettingsPage()) << type;
    }
    SettingsStore::SetHost(nullptr);
    EXPECT_TRUE(store->SelectSettingsPage(3));
    EXPECT_FALSE(store->GetSettingsPage());
}

TEST_F(SettingsStoreServicesTest, UpdateSettingsPageRebuildsOnlyAfterAChange) {
    Load("<Test><Int>1</Int></Test>\n");
    // Replaces the plain creator for type 3 with one whose item loads its value from the store at
    // creation. A page made later therefore shows later values, and an old one does not.
    host->SetPageCreator(3, [] {
        CountedPtr<TestSettingsPage> page(new TestSettingsPage(3));
        page->Add(MakeTestIntItem(L"/Settings/Test/Int", TestIntOptions({L"a", L"b"})))->GetValueHandler().Load();
        return CountedPtr<CSettingsPage>(page);
    });
    SettingsRowList rows;
    EXPECT_FALSE(store->UpdateSettingsPage(rows));  // no change, no page
    SettingsStore::MarkSettingsChanged();
    EXPECT_FALSE(store->UpdateSettingsPage(rows));  // a change but no page
    ASSERT_TRUE(store->SelectSettingsPage(3));
    const CountedPtr<CSettingsPage> first = store->GetSettingsPage();

    // Selecting the page has used up the change marked above, so there is nothing to rebuild and
    // the rows stay untouched.
    EXPECT_FALSE(store->UpdateSettingsPage(rows));
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(store->GetSettingsPage(), first);

    // Writing to the store does not raise the changed flag for this purpose; the next line does so
    // explicitly.
    ASSERT_TRUE(store->SetInt(1, L"/Settings/Test/Int", 0));
    SettingsStore::MarkSettingsChanged();
    // The current page was loaded with 1. Only a page built anew can show the 0 just stored, which
    // the last line checks in its row.
    EXPECT_TRUE(store->UpdateSettingsPage(rows));
    EXPECT_FALSE(SettingsStore::IsSettingsChanged());
    EXPECT_NE(store->GetSettingsPage(), first);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(static_cast<const CSingleSelectEntry&>(*rows[0]->GetSelectEntry()).GetIndex(), 0);
}

TEST_F(SettingsStoreServicesTest, UpdateCommandListsQueueInOrder) {
    CGUICommand* a = RecordingSettingsHost::Token(1);
    CGUICommand* b = RecordingSettingsHost::Token(2);
    CGUICommand* c = RecordingSettingsHost::Token(3);

    EXPECT_FALSE(store->AddUpdateCommand(1, nullptr));
    EXPECT_FALSE(store->AddUpdateCommand(2, nullptr));
    // Lists 1 and 2 are the only ones there are; the numbers on either side of them and a negative
    // one are refused.
    for (int list : {0, 3, -1}) EXPECT_FALSE(store->AddUpdateCommand(list, a)) << list;
    EXPECT_TRUE(host->Queued().empty());

    EXPECT_TRUE(store->AddUpdateCommand(2, c));
    // A command added to list 2 is queued straight away, while one added to list 1 waits for
    // QueueUpdateCommands.
    EXPECT_EQ(host->Queued(), (Queued{{c, false}}));  // at once
    EXPECT_TRUE(store->AddUpdateCommand(1, a));
    EXPECT_TRUE(store->AddUpdateCommand(1, b));
    // The same command may stand in a list more than once, and each occurrence is queued.
    EXPECT_TRUE(store->AddUpdateCommand(1, a));
    EXPECT_TRUE(store->AddUpdateCommand(2, a));
    // Drops what the additions to list 2 have queued, so that the next check sees list 1 alone.
    host->Clear();
    store->QueueUpdateCommands();
    EXPECT_EQ(host->Queued(), (Queued{{a, false}, {b, false}, {a, false}}));

    // List 1 first, then list 2; one occurrence at a time.
    EXPECT_TRUE(store->RemoveUpdateCommand(a));
    // The two removals take both occurrences from list 1 and leave b there. The one in list 2
    // stays until the third removal, after which a fourth finds nothing and answers false.
    EXPECT_TRUE(store->RemoveUpdateCommand(a));
    host->Clear();
    store->QueueUpdateCommands();
    EXPECT_EQ(host->Queued(), (Queued{{b, false}}));
    host->Clear();
    store->QueueTrafficUpdateCommands();
    EXPECT_EQ(host->Queued(), (Queued{{c, false}, {a, false}}));
    EXPECT_TRUE(store->RemoveUpdateCommand(a));
    EXPECT_FALSE(store->RemoveUpdateCommand(a));
    EXPECT_FALSE(store->RemoveUpdateCommand(nullptr));

    // Without a host nothing is queued, the lists stay.
    SettingsStore::SetHost(nullptr);
    // The addition still succeeds without a host to queue the command, and the removal below
    // proves that it was kept.
    EXPECT_TRUE(store->AddUpdateCommand(2, b));
    store->QueueUpdateCommands();
    EXPECT_TRUE(store->RemoveUpdateCommand(b));
}

TEST_F(SettingsStoreServicesTest, TrafficNotificationsQueueTheTrafficListOnly) {
    CGUICommand* settingsCommand = RecordingSettingsHost::Token(1);
    CGUICommand* trafficCommand = RecordingSettingsHost::Token(2);
    ASSERT_TRUE(store->AddUpdateCommand(1, settingsCommand));
    ASSERT_TRUE(store->AddUpdateCommand(2, trafficCommand));
    ASSERT_TRUE(store->RegisterTrafficListener());
    host->Clear();

    // Notifies from a second thread while this one changes list 1 and takes the refresh flag, so
    // the store has to guard its lists and flags against both.
    std::thread manager([this] {
        for (int i = 0; i < 3; ++i) {
            host->NotifyTraffic();
            SettingsStore::RequestPageRefresh();
        }
    });
    // The GUI thread works the lists and the flags meanwhile.
    int refreshes = 0;
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(store->AddUpdateCommand(1, settingsCommand));
        ASSERT_TRUE(store->RemoveUpdateCommand(settingsCommand));
        if (SettingsStore::TakePageRefresh()) ++refreshes;
    }
    manager.join();
    // Picks up a request that came in after the loop's last look at the flag. The join before it
    // makes sure that no more can follow.
    if (SettingsStore::TakePageRefresh()) ++refreshes;
    // The request is a flag and not a counter: three requests may merge into one take, but at
    // least one must be seen and there can't be more than three.
    EXPECT_GE(refreshes, 1);
    EXPECT_LE(refreshes, 3);
    // One traffic command for each notification and none from list 1, although that list was being
    // changed meanwhile.
    EXPECT_EQ(host->Queued(), (Queued(3, {trafficCommand, false})));

    // Releasing the store takes its listener off the manager's list.
    EXPECT_EQ(host->TrafficListenerCount(), 1u);
    // The fixture's handle has to go as well, because the listener is taken off when the store
    // itself is released.
    store = nullptr;
    SettingsStore::ResetInstanceForTesting();
    EXPECT_EQ(host->TrafficListenerCount(), 0u);
}

TEST_F(SettingsStoreServicesTest, UnregisteringDuringANotificationWaitsForItsEnd) {
    CGUICommand* trafficCommand = RecordingSettingsHost::Token(2);
    ASSERT_TRUE(store->AddUpdateCommand(2, trafficCommand));
    size_t countDuring = 0;
    int token = 0;
    // Registered before the store's listener, so it runs first and unregisters the store while the
    // walk is still under way. The address of the local token serves as its identity.
    ASSERT_TRUE(host->AddTrafficListener(&token, [&] {
        store->UnregisterTrafficListener(store.Get());
        countDuring = host->TrafficListenerCount();
    }));
    ASSERT_TRUE(store->RegisterTrafficListener());
    host->Clear();

    host->NotifyTraffic();
    // The two are this listener and the store's; the removal takes effect once the walk has ended.
    EXPECT_EQ(countDuring, 2u);  // still listed while the walk runs ...
    EXPECT_EQ(host->Queued(), (Queued{{trafficCommand, false}}));  // ... and reached by it
    EXPECT_EQ(host->TrafficListenerCount(), 1u);
    host->Clear();
    // A second notification no longer reaches the store, so nothing is queued.
    host->NotifyTraffic();
    EXPECT_TRUE(host->Queued().empty());
    // The delegate refers to local variables by reference, so it must be taken off before they go
    // out of scope.
    host->RemoveTrafficListeners(&token);
}

TEST_F(SettingsStoreServicesTest, AStoreGoneDuringANotificationIsNotReached) {
    ASSERT_TRUE(store->AddUpdateCommand(2, RecordingSettingsHost::Token(2)));
    int token = 0;
    // Listed before the store's: the store goes while the walk still has its delegate ahead.
    ASSERT_TRUE(host->AddTrafficListener(&token, [this] {
        // Both steps are needed: while the fixture still held its handle, the reset alone would
        // not let the store go.
        store = nullptr;
        SettingsStore::ResetInstanceForTesting();
    }));
    ASSERT_TRUE(store->RegisterTrafficListener());
    host->Clear();
    host->NotifyTraffic();
    // The store's delegate is still ahead in the walk but must notice that its store is gone and
    // queue nothing.
    EXPECT_TRUE(host->Queued().empty());
    EXPECT_EQ(host->TrafficListenerCount(), 1u);
    host->RemoveTrafficListeners(&token);
}

TEST_F(SettingsStoreServicesTest, CachedIntKeepsTheFirstReadUntilReset) {
    Load("<TimeFormat>1</TimeFormat><DateFormat>4</DateFormat>\n");
    int32_t value = -5;
    EXPECT_TRUE(store->GetCachedInt(1, L"/Settings/TimeFormat", value));
    EXPECT_EQ(value, 1);
    // There is one cached value for all keys: DateFormat holds 4, but the 1 read first for
    // TimeFormat is returned. Callers have to reset the cache before they ask for another key.
    EXPECT_TRUE(store->GetCachedInt(1, L"/Settings/DateFormat", value));
    EXPECT_EQ(value, 1);
    store->ResetCachedInt();
    EXPECT_TRUE(store->GetCachedInt(1, L"/Settings/DateFormat", value));
    EXPECT_EQ(value, 4);

    // A failed read keeps the caller's value, which then stays cached.
    store->ResetCachedInt();
    value = 12;
    EXPECT_FALSE(store->GetCachedInt(1, L"/Settings/Missing", value));
    EXPECT_EQ(value, 12);
    value = 0;
    // The cache is filled with 12 by the failed read, so this call answers true with a value that
    // TimeFormat never held.
    EXPECT_TRUE(store->GetCachedInt(1, L"/Settings/TimeFormat", value));
    EXPECT_EQ(value, 12);
}

// The pairs are read from left to right and placed from the lowest byte up: "0A0B0C" gives 0x0A |
// 0x0B << 8 | 0x0C << 16 = 0x0C0B0A. The text must be exactly six hex digits; anything else is
// refused.
TEST_F(SettingsStoreServicesTest, HexColoursPutTheFirstPairLowest) {
    struct Case {
        const wchar_t* text;
        bool parses;
        int32_t value;
    };
    const Case cases[] = {
        {L"0A0B0C", true, 0x0C0B0A}, {L"ffffff", true, 0xFFFFFF}, {L"000000", true, 0},
        {L"0A0B0", false, 77},       {L"0A0B0C0", false, 77},     {L"", false, 77},
        {L"0A0BzC", false, 77},      {L"GG0000", false, 77},
    };
    for (const Case& test : cases) {
        // Starts at 77 so that a refused text can be seen to leave the caller's value alone.
        int32_t value = 77;
        // The length identifies the case in a failure message, since a narrow stream does not
        // print wide text as characters.
        EXPECT_EQ(ParseHexColour(test.text, value), test.parses) << static_cast<int>(wcslen(test.text));
        EXPECT_EQ(value, test.value);
    }
}

TEST_F(SettingsStoreServicesTest, DisclaimerTextComesFromTheNamedFile) {
    root.WriteFile(L"\\Qelmo\\Disc.txt", "Drive carefully.");
    root.WriteFile(L"\\Card\\Legal.txt", "Card text");
    struct Case {
        std::string entry;  // the DisclaimerInfoFile element, or none
        std::string text;
    };
    // A name starting with ".\" is looked up below the base path, so ".\Disc.txt" becomes
    // \Qelmo\Disc.txt, while a full path is used as it is. Failures of any kind listed here give
    // an empty text, so a caller can't tell a missing entry from an unreadable file.
    const Case cases[] = {
        {"<DisclaimerInfoFile>.\\Disc.txt</DisclaimerInfoFile>", "Drive carefully."},
        {"<DisclaimerInfoFile>\\Card\\Legal.txt</DisclaimerInfoFile>", "Card text"},
        {"<DisclaimerInfoFile></DisclaimerInfoFile>", ""},
        {"", ""},
        {"<DisclaimerInfoFile>.\\Missing.txt</DisclaimerInfoFile>", ""},
        {"<DisclaimerInfoFile>\\Card</DisclaimerInfoFile>", ""},  // a folder
    };
    for (const Case& test : cases) {
        Load("", test.entry + "\n");
        EXPECT_EQ(std::string(store->GetDisclaimerText().GetUtf8()), test.text) << test.entry;
    }
}

TEST_F(SettingsStoreServicesTest, FlagsAreProcessWide) {
    EXPECT_FALSE(SettingsStore::TakePageRefresh());
    SettingsStore::RequestPageRefresh();
    EXPECT_TRUE(SettingsStore::TakePageRefresh());
    // The first take has used up the request, so one request causes one refresh.
    EXPECT_FALSE(SettingsStore::TakePageRefresh());

    SettingsStore::SetVolumeZeroFlag(true);
    SettingsStore::SetMuteFlag(true);
    // A second store, made directly and not through GetInstance, sees the flags set before it
    // existed.
    SettingsStore other;
    EXPECT_TRUE(other.IsVolumeZeroFlag());
    EXPECT_TRUE(other.IsMuteFlag());
    SettingsStore::SetVolumeZeroFlag(false);
    EXPECT_FALSE(SettingsStore::IsVolumeZeroFlag());
}

TEST_F(SettingsStoreServicesTest, WithoutDocumentsOrHostTheServicesDoNothing) {
    // Nothing loaded: reads fall back to their defaults, writes fail quietly.
    SettingsStore::SetHost(nullptr);
    // The record that would ask for the backlight comes from the host, so without a host the
    // driver stays untouched, as checked below.
    store->ApplyDeviceSettings(true);
    store->ApplyLanguage(4, false);
    store->ApplyTrafficScanMode();
    // The flag is raised even though the language could neither be stored nor selected.
    EXPECT_TRUE(SettingsStore::IsLanguageAppliedFlag());
    // Listeners are kept by the host, so registering has nowhere to go and answers false.
    EXPECT_FALSE(store->RegisterTrafficListener());
    EXPECT_EQ(std::string(store->GetDisclaimerText().GetUtf8()), "");
    EXPECT_TRUE(backlight->Calls().empty());  // the record is not there to say so
    store->ApplyBrightness();
    // With nothing stored the levels default to 7 and 0, and the mode sent is 1, the same as for a
    // stored Brightness of 2. The driver is reached without the host.
    EXPECT_EQ(DriverCalls(*backlight), (std::vector<std::pair<uint32_t, uint32_t>>{
                                           {platform::kBacklightSetDayLevel, 7},
                                           {platform::kBacklightSetNightLevel, 0},
                                           {platform::kBacklightSetMode, 1}}));
}

}  // namespace
