/*
 * Drives the main settings page as a user would and checks what reaches the store, the engine, the
 * backlight driver and the command queue. The fixture puts fakes behind the page, Load writes the
 * settings documents, Open makes a page with its rows, and Choose changes one row and passes it
 * on. Effects are read from the shared call list, from the backlight simulator and from the
 * waiting commands. Those commands are not run here, so their counts add up over a whole test.
 */
#include "app/dialogs/settings/CMainSettingsPage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/dialogs/commands/CHandleSettingOptionsCommands.h"
#include "app/dialogs/commands/CSetMenuAnimationPropertyCmd.h"
#include "app/dialogs/navigation/CNavSwitchDialogCommand.h"
#include "app/dialogs/navigation/ZorvatSwitchDialogCommand.h"
#include "app/dialogs/settings/CPoiSettingsPage.h"
#include "app/dialogs/settings/CTmcSettingsPage.h"
#include "app/dialogs/settings/EditionRegistration.h"
#include "app/formatters/map/CEditionObjectFactory.h"
#include "app/formatters/device/CUpdateDayNightModeCmd.h"
#include "app/formatters/device/VolumeCommands.h"
#include "foundation/settings/CEntryRepresentation.h"
#include "foundation/settings/CSelectEntry.h"
#include "gui/framework/CGUICommandHandler.h"
#include "platform/drivers/BacklightSimulator.h"
#include "tests/app/dialogs/settings/FakeSettingsPageEngine.h"
#include "tests/app/dialogs/settings/SettingsPagesFixture.h"

namespace settingstest {
namespace mainpage {
namespace {

// These are entry ids, by which rows are looked up, and not positions in the rows list.
constexpr int kMainVolumeRow = 749;
constexpr int kMainLanguageRow = 623;
constexpr int kMainBrightnessRow = 754;
constexpr int kMainDayRow = 220;
constexpr int kMainNightRow = 221;

// Builds the display part of a user document. The levels are stored values counted from 1, while
// the rows count options from 0, so stored 5 is row index 4. The address input style is always
// stored as 1, which the action item test relies on as its starting point.
std::string Levels(int day, int night, int mode) {
    return "<Display><Brightness>" + std::to_string(mode) + "</Brightness><BrightnessDay>" + std::to_string(day) +
           "</BrightnessDay><BrightnessNight>" + std::to_string(night) + "</BrightnessNight><AddressInputStyle>1"
           "</AddressInputStyle></Display>";
}

// The driver calls as (code, 32-bit input).
std::vector<std::pair<uint32_t, uint32_t>> BacklightCalls(const platform::BacklightSimulator& driver) {
    std::vector<std::pair<uint32_t, uint32_t>> calls;
    for (const auto& call : driver.Calls()) {
        uint32_t value = 0;
        // The first byte is the lowest, so the bytes 5, 0, 0, 0 read as 5. A shorter input leaves
        // the upper bits zero, and bytes after the fourth are ignored.
        for (size_t i = 0; i < call.input.size() && i < 4; ++i) value |= uint32_t{call.input[i]} << (8 * i);
        calls.emplace_back(call.code, value);
    }
    return calls;
}

// Puts the fake engine, the fake speech output and a recording host behind the page. Tests call
// Load, then Open, then Choose or Save, since the rows are built from the loaded documents.
class MainSettingsPageTest : public SettingsPagesTest {
protected:
    void SetUp() override {
        SettingsPagesTest::SetUp();
        CGUICommandHandler::CreateInstance();
        OverrideSettingsPageEngineForTesting(&engine);
        engine.speech = &speech;
        // The host takes ownership of the parts, and the raw pointer is kept so that a test can
        // still change them, such as the device type. It is valid only while the host lives.
        auto owned = std::make_unique<RecordingParts>(calls);
        parts = owned.get();
        host = std::make_shared<SettingsStoreHost>(std::move(owned));
        SettingsStore::SetHost(host);
    }
    void TearDown() override {
        // The page goes first, while the engine, the command handler and the store it worked with
        // are still in place.
        page.reset();
        platform::BacklightSimulator::Uninstall();
        OverrideSettingsPageEngineForTesting(std::nullopt);
        CGUICommandHandler::DeleteInstance();
        // These flags are static and would carry over into the next test. TakePageRefresh is
        // called only to use up a refresh that is still pending.
        SettingsStore::SetVolumeZeroFlag(false);
        SettingsStore::SetMuteFlag(false);
        SettingsStore::TakePageRefresh();
        SettingsStore::SetLanguageAppliedFlag(false);
        SettingsPagesTest::TearDown();
    }
    void InstallArchives(size_t count) {
        // Archives are installed in table order, so a count of 3 means the first three languages.
        // A count beyond the table is cut to its size. Nothing is put between the folder and the
        // archive name, so the name has to bring its own separator, and the content is a mere
        // placeholder.
        for (size_t i = 0; i < count && i < CMainSettingsPage::kVoiceLanguages.size(); ++i) {
            root.WriteFile(std::wstring(L"\\Qelmo\\sound") + CMainSettingsPage::kVoiceLanguages[i].archive, std::string("x"));
        }
    }
    void Load(const std::string& user = Levels(5, 3, 0), const std::string& application = "") {
        // Language 2 and distance unit 1 are fixed here, which is why tests using this helper
        // expect German and SetImperialUnits(1).
        LoadDocuments({.application = application, .user = user, .language = "<Language>2</Language><DistanceUnit>1</DistanceUnit>\n"});
    }
    void Open() {
        // The new page is constructed before the old one is destroyed, because the right side of
        // the assignment runs first.
        page = std::make_unique<CMainSettingsPage>();
        ASSERT_TRUE(page->BuildRows(rows));
        // Whatever BuildRows caused is dropped, so after Open the list holds only what the first
        // UpdateRows did. A failed ASSERT above leaves just this helper, not the test.
        calls.clear();
        EXPECT_TRUE(page->UpdateRows(rows));
    }
    // The user changes a row: the choice goes to the page and the rows are rebuilt.
    void Choose(int entryId, int index) {
        // Setting the index changes only the row; ApplyRows carries it to the page. The rebuilt
        // rows then show what the page made of the choice. The call list is not cleared here, so
        // tests that compare it clear it themselves.
        SetSingleIndex(entryId, index);
        ASSERT_TRUE(page->ApplyRows(rows));
        ASSERT_TRUE(page->BuildRows(rows));
        EXPECT_TRUE(page->UpdateRows(rows));
    }
    bool HasRow(int entryId) const {
        for (const auto& row : rows) {
            // The list may hold null rows, which are skipped.
            if (row && row->GetEntryId() == entryId) return true;
        }
        return false;
    }
    template <class Command>
    std::vector<Command*> Queued() {
        std::vector<Command*> found;
        for (CGUICommand* command : CGUICommandHandler::GetInstance()->GetCommands(CGUICommandHandler::Queue::Waiting)) {
            // The cast also finds commands of derived classes. The pointers still belong to the
            // handler.
            if (auto* typed = dynamic_cast<Command*>(command)) found.push_back(typed);
        }
        return found;
    }
    std::vector<int> SwitchesTo(int target) {
        // Returns the trigger ids in queue order, so the size of the result also tells how often
        // the target was requested.
        std::vector<int> triggers;
        for (auto* command : Queued<CNavSwitchDialogCommand>()) {
            if (command->GetTargetDialogId() == target) triggers.push_back(command->GetTriggerObjectId());
        }
        return triggers;
    }

    // Must stay declared before the engine, the speech output and the host, which refer to it:
    // members are constructed in this order and destroyed in reverse.
    PageCalls calls;
    FakeSettingsPageEngine engine{calls};
    FakePageSpeech speech{calls};
    RecordingParts* parts = nullptr;
    std::shared_ptr<SettingsStoreHost> host;
    std::unique_ptr<CMainSettingsPage> page;
};

// A plain device has 28 rows. Map data, Bluetooth and a suitable overmap with a named category
// bring the count to 33, and losing that overmap removes the warner rows again.
TEST_F(MainSettingsPageTest, RowsFollowTheInstalledArchivesAndTheDevice) {
    InstallArchives(20);
    Load();
    Open();
    const auto* languages = dynamic_cast<const CTextNumberListRepresentation*>(Row(kMainLanguageRow).GetRepresentation().Get());
    ASSERT_NE(languages, nullptr);
    ASSERT_EQ(languages->Texts().size(), 20u);
    EXPECT_EQ(GUIStringToWString(languages->Texts().front()), Text(602));  // English
    EXPECT_EQ(GUIStringToWString(languages->Texts().back()), Text(618));   // Flemish
    EXPECT_EQ(languages->Numbers().front(), 576);
    EXPECT_EQ(SingleIndex(kMainLanguageRow), 4);  // German, language 2
    EXPECT_EQ(store->GetPendingLanguage(), 2);
    EXPECT_EQ(rows.size(), 28u);
    EXPECT_FALSE(HasRow(0));
    EXPECT_FALSE(HasRow(820));
    EXPECT_FALSE(HasRow(758));

    // The optional rows.
    engine.mapDataFlag = 1;
    engine.bluetooth = true;
    // Only the second entry is of type 1, given by the last argument, so it alone may appear in
    // the search below.
    engine.overmaps = {std::make_shared<PoiOvermapEntry>(L"\\poi\\a.ovm", 1, 2),
                       std::make_shared<PoiOvermapEntry>(L"\\poi\\cams.ovm", 2, 1)};
    engine.AddCategory(L"Camera");
    // A category without a name must not become an option, so two categories give one text in the
    // warner row.
    engine.AddCategory(L"");
    Open();
    EXPECT_EQ(rows.size(), 33u);
    EXPECT_EQ(GUIStringToWString(Row(0).GetLabel()), Text(856));
    EXPECT_EQ(GUIStringToWString(Row(642).GetLabel()), Text(208));
    ASSERT_TRUE(HasRow(820));
    ASSERT_TRUE(HasRow(758));
    const auto* warner = dynamic_cast<const CTextNumberListRepresentation*>(Row(666).GetRepresentation().Get());
    ASSERT_NE(warner, nullptr);
    EXPECT_EQ(warner->Texts().size(), 1u);
    // The first Open had no overmaps and did not search, so the one recorded search belongs to the
    // second.
    ASSERT_EQ(engine.searches.size(), 1u);
    ASSERT_EQ(engine.searches[0].dataSets.size(), 1u);
    EXPECT_EQ(engine.searches[0].dataSets[0]->GetPath(), L"\\poi\\cams.ovm");
    EXPECT_EQ(engine.searches[0].mainDataPosition, -1);

    // Without a type-1 overmap there are no POI warner rows.
    engine.overmaps.pop_back();
    Open();
    EXPECT_FALSE(HasRow(820));
    EXPECT_FALSE(HasRow(666));
}

// With all archives German sits at index 4. Only the first three are installed here, so the stored
// language has no option and the row falls back to index 0.
TEST_F(MainSettingsPageTest, LanguageRowOffersOnlyInstalledArchives) {
    InstallArchives(3);
    Load(Levels(5, 3, 0), "<SoundPath></SoundPath>\n");
    Open();
    const auto* languages = dynamic_cast<const CTextNumberListRepresentation*>(Row(kMainLanguageRow).GetRepresentation().Get());
    ASSERT_NE(languages, nullptr);
    EXPECT_EQ(languages->Texts().size(), 3u);
    EXPECT_EQ(SingleIndex(kMainLanguageRow), 0);  // German is not installed: the first one
}

TEST_F(MainSettingsPageTest, NoArchivesGiveALanguageRowWithoutOptionsThatWritesNothing) {
    Load();
    Open();
    const auto* languages = dynamic_cast<const CTextNumberListRepresentation*>(Row(kMainLanguageRow).GetRepresentation().Get());
    ASSERT_NE(languages, nullptr);
    EXPECT_TRUE(languages->Texts().empty());
    // Save succeeds although no language can be chosen, and the stored language 2 must survive it.
    EXPECT_TRUE(page->Save());
    int32_t language = 0;
    ASSERT_TRUE(store->GetInt(SettingsStore::kUserSettingsLanguage, L"/Settings/Language", language));
    EXPECT_EQ(language, 2);
}

// Opening the page shows and stores the current volume but queues no volume command; that takes a
// change of the row.
TEST_F(MainSettingsPageTest, VolumeShowsItsLevelAndOnlyAUsersChoiceApplies) {
    struct Case {
        int volume;
        int level;
        bool zero;
    };
    // The levels go up in steps of 12 from level 0 at 12, so 60 is level 4 and 96 is level 7.
    // Volumes beyond either end take the end level, such as 5 with level 0 and 100 with level 7.
    // Only a volume of exactly 0 sets the zero flag.
    const Case cases[] = {{60, 4, false}, {0, 0, true}, {100, 7, false}, {5, 0, false}, {12, 0, false}, {96, 7, false}};
    Load();
    for (const Case& c : cases) {
        speech.volume = c.volume;
        Open();
        EXPECT_EQ(SingleIndex(kMainVolumeRow), c.level) << c.volume;
        EXPECT_EQ(SettingsStore::IsVolumeZeroFlag(), c.zero) << c.volume;
        EXPECT_TRUE(page->UpdateRows(rows));
        EXPECT_TRUE(Queued<CSetVolumeCmd>().empty()) << c.volume;
        int32_t stored = -1;
        store->GetInt(SettingsStore::kUserSettings, L"/Settings/Sound/Volume", stored);
        // The volume is stored as it was read and not rounded to its level: 5 stays 5 although
        // level 0 stands for 12. The start value -1 would show that nothing had been stored.
        EXPECT_EQ(stored, c.volume);
    }

    speech.volume = 60;
    Open();
    Choose(kMainVolumeRow, 7);
    ASSERT_EQ(Queued<CSetVolumeCmd>().size(), 1u);
    // Level 7 is sent as (7 + 1) * 12 = 96. Updating the rows again without a new choice must not
    // queue a second command.
    EXPECT_EQ(Queued<CSetVolumeCmd>()[0]->GetVolume(), 96);
    EXPECT_TRUE(page->UpdateRows(rows));
    EXPECT_EQ(Queued<CSetVolumeCmd>().size(), 1u);

    // While the zero flag is set a level change applies nothing.
    speech.volume = 0;
    Open();
    Choose(kMainVolumeRow, 5);
    // The one command is still that of the earlier choice, as the queue is never emptied in this
    // test.
    EXPECT_EQ(Queued<CSetVolumeCmd>().size(), 1u);
}

// A mode change sends the day level, the night level and then the mode to the driver. Modes 0 and
// 1 also set the device brightness from the day or the night level, at ten per level.
TEST_F(MainSettingsPageTest, BacklightModeAndLevelsReachTheDriverAndTheDevice) {
    auto backlight = platform::BacklightSimulator::Install();
    Load(Levels(5, 3, 0));
    Open();
    Choose(kMainBrightnessRow, 2);
    using Codes = std::vector<std::pair<uint32_t, uint32_t>>;
    // Code 32771 carries the day level and 32772 the night level. Code 32770 gets 1 for mode 2 and
    // 0 for the other two modes.
    EXPECT_EQ(BacklightCalls(*backlight), (Codes{{32771, 5}, {32772, 3}, {32770, 1}}));
    EXPECT_TRUE(Queued<CUpdateDayNightModeCmd>().empty());

    backlight->ClearCalls();
    Choose(kMainBrightnessRow, 0);
    EXPECT_EQ(BacklightCalls(*backlight), (Codes{{32771, 5}, {32772, 3}, {32770, 0}}));
    // The list was not cleared since Open, so this also shows that mode 2 set no brightness
    // itself. Day level 5 gives 50.
    EXPECT_EQ(calls, PageCalls{"SetBrightness(50,100)"});

    backlight->ClearCalls();
    calls.clear();
    Choose(kMainBrightnessRow, 1);
    EXPECT_EQ(BacklightCalls(*backlight), (Codes{{32771, 5}, {32772, 3}, {32770, 0}}));
    // Mode 1 uses the night level, so 3 gives 30.
    EXPECT_EQ(calls, PageCalls{"SetBrightness(30,100)"});
    // A day level applies at once, also in night mode.
    calls.clear();
    Choose(kMainDayRow, 7);
    // Row index 7 is stored level 8 and gives 80, although mode 1 is still active. Below, night
    // index 0 is level 1 and gives 10.
    EXPECT_EQ(calls, PageCalls{"SetBrightness(80,100)"});
    calls.clear();
    Choose(kMainNightRow, 0);
    EXPECT_EQ(calls, PageCalls{"SetBrightness(10,100)"});

    // Device type 3 follows day and night through the command.
    parts->deviceType = 3;
    backlight->ClearCalls();
    Choose(kMainBrightnessRow, 2);
    // On this device type mode 2 sends no 32770 call and queues the day and night command instead.
    // The levels 8 and 1 are those chosen above.
    EXPECT_EQ(BacklightCalls(*backlight), (Codes{{32771, 8}, {32772, 1}}));
    EXPECT_EQ(Queued<CUpdateDayNightModeCmd>().size(), 1u);

    // Without the driver only the mode is recorded.
    platform::BacklightSimulator::Uninstall();
    calls.clear();
    Choose(kMainBrightnessRow, 0);
    // No brightness is set without the driver, neither on the change to mode 0 nor when the same
    // mode is chosen again.
    EXPECT_TRUE(calls.empty());
    Choose(kMainBrightnessRow, 0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(MainSettingsPageTest, MissingBacklightLevelsLeaveTheFieldsAsRead) {
    auto backlight = platform::BacklightSimulator::Install();
    Load("<Display><Brightness>2</Brightness></Display>\n");
    Open();
    EXPECT_TRUE(calls.empty());  // the shown levels count as applied
    Choose(kMainBrightnessRow, 0);
    using Codes = std::vector<std::pair<uint32_t, uint32_t>>;
    // The document has no levels, yet both are sent as 1, the first option of each row. In mode 0
    // the day level then gives 1 * 10 = 10.
    EXPECT_EQ(BacklightCalls(*backlight), (Codes{{32771, 1}, {32772, 1}, {32770, 0}}));
    EXPECT_EQ(calls, PageCalls{"SetBrightness(10,100)"});
}

// An action row queues its command when its value differs from the last one the page saw. A new
// page starts at index 0, so choosing 1 and then 0 makes two changes and two commands.
TEST_F(MainSettingsPageTest, ActionItemsQueueTheirCommandOncePerChange) {
    engine.overmaps = {std::make_shared<PoiOvermapEntry>(L"\\poi\\cams.ovm", 2, 1)};
    engine.bluetooth = true;
    Load();
    Open();
    EXPECT_TRUE(CGUICommandHandler::GetInstance()->GetCommands(CGUICommandHandler::Queue::Waiting).empty());

    // Address input: the style row's index decides the switch type (stored 1: index 0).
    Choose(757, 1);
    Choose(757, 0);
    EXPECT_EQ(SwitchesTo(67), (std::vector<int>{1124, 1124}));
    // Changing the style row queues no switch itself. It redirects the next change of row 757 from
    // dialog 67 to dialog 7.
    Choose(756, 1);
    Choose(757, 1);
    EXPECT_EQ(SwitchesTo(7), std::vector<int>{1124});

    for (int label : {577, 761, 579}) Choose(label, 1);
    std::vector<int> options;
    for (auto* command : Queued<CHandleSettingOptionsCommands>()) options.push_back(command->GetOption());
    // The options follow the order of the choices: row 577 gives 0, row 761 gives 1 and row 579
    // gives 2.
    EXPECT_EQ(options, (std::vector<int>{0, 1, 2}));

    Choose(759, 1);
    EXPECT_EQ(SwitchesTo(55), std::vector<int>{0});
    Choose(820, 1);
    EXPECT_EQ(SwitchesTo(76), std::vector<int>{946});
    Choose(758, 1);
    EXPECT_EQ(SwitchesTo(88), std::vector<int>{1124});
    for (auto* command : Queued<CNavSwitchDialogCommand>()) {
        EXPECT_EQ(command->GetFromDialogId(), 11);
        EXPECT_TRUE(command->GetCheckFlag());
    }
    EXPECT_EQ(Queued<ZorvatSwitchDialogCommand>().size(), 2u);

    // A fresh page starts from true again: its first value 1 queues nothing.
    const size_t before = CGUICommandHandler::GetInstance()->GetCommands(CGUICommandHandler::Queue::Waiting).size();
    Open();
    Choose(759, 0);
    EXPECT_EQ(CGUICommandHandler::GetInstance()->GetCommands(CGUICommandHandler::Queue::Waiting).size(), before);
    Choose(759, 1);
    EXPECT_EQ(SwitchesTo(55).size(), 2u);
}

TEST_F(MainSettingsPageTest, TheStoreMakesThePagesThroughTheHostAndTheEditionFactory) {
    Load();
    // The factory is shared, so the test starts from an empty one and registers the edition's
    // objects before it asks the store for a page.
    CEditionObjectFactory::ResetForTesting();
    RegisterEditionObjects();
    ASSERT_TRUE(store->SelectSettingsPage(2));
    EXPECT_NE(dynamic_cast<CMainSettingsPage*>(store->GetSettingsPage().Get()), nullptr);
    ASSERT_TRUE(store->SelectSettingsPage(4));
    EXPECT_NE(dynamic_cast<CPoiSettingsPage*>(store->GetSettingsPage().Get()), nullptr);
    ASSERT_TRUE(store->SelectSettingsPage(5));
    EXPECT_NE(dynamic_cast<CTmcSettingsPage*>(store->GetSettingsPage().Get()), nullptr);
    UnregisterEditionObjects();
    CEditionObjectFactory::ResetForTesting();
}

TEST_F(MainSettingsPageTest, TheMuteStateComesFromSpeechOutput) {
    Load();
    speech.muted = true;
    Open();
    EXPECT_TRUE(SettingsStore::IsMuteFlag());
    // Without speech output the page counts as not muted, shows level 0 and sets the zero flag,
    // just as for a volume of 0.
    engine.speech = nullptr;
    Open();
    EXPECT_FALSE(SettingsStore::IsMuteFlag());
    EXPECT_EQ(SingleIndex(kMainVolumeRow), 0);
    EXPECT_TRUE(SettingsStore::IsVolumeZeroFlag());
}

// A result of true does not mean that anything happened: command 17 returns it too, without asking
// for a refresh. Command 642 stores the shown mark and requests one.
TEST_F(MainSettingsPageTest, HandleCommandMarksTheInformationShown) {
    Load();
    Open();
    EXPECT_TRUE(page->HandleCommand(17));
    EXPECT_FALSE(SettingsStore::TakePageRefresh());
    EXPECT_TRUE(page->HandleCommand(642));
    int32_t shown = 0;
    ASSERT_TRUE(store->GetInt(SettingsStore::kUserSettings, L"/Settings/InfoShown", shown));
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(SettingsStore::TakePageRefresh());
}

// Save applies the settings in a fixed order, which the comparison of the whole list checks, and
// writes them so that a new store can read them back. The second half repeats this with most keys
// missing.
TEST_F(MainSettingsPageTest, SaveAppliesEverySetting) {
    auto backlight = platform::BacklightSimulator::Install();
    const std::string user = "<Sound><SpeedDependent>2</SpeedDependent><DelayedVoice>1</DelayedVoice></Sound>"
                             "<AutoZoom><AutoZoom2D>0</AutoZoom2D><AutoZoom3D>1</AutoZoom3D></AutoZoom>"
                             "<TimeFormat>0</TimeFormat><MenueAnmiation>1</MenueAnmiation>" +
                             Levels(5, 3, 0) + "\n";
    const std::string application = "<Sound><SpeedDependent ID=\"2\">0-0,50-10</SpeedDependent></Sound>\n";
    Load(user, application);
    speech.volume = 80;
    Open();
    calls.clear();
    EXPECT_TRUE(page->Save());
    // With speed-dependent volume on, the table is passed on and the volume of 80 is replaced by
    // 60, both for speech and in the store. Distance unit 1 becomes SetImperialUnits(1), day level
    // 5 becomes brightness 50, and the flat map view gives layer combination 1.
    EXPECT_EQ(calls, (PageCalls{"SetAutoVolume(1)", "SetAutoVolumeTable", "SpeechVolume(60)", "SetVolume(60)",
                                "SetImperialUnits(1)", "SetLanguage(2)", "SetDelayedVoice(1)", "ApplyAutoZoomSettings",
                                "SetLayerCombination(1)", "SetBrightness(50,100)", "Set24Hours(0)",
                                "ApplyPOIWarnerSettings", "LoadFavoritePOIs"}));
    int32_t volume = 0;
    ASSERT_TRUE(store->GetInt(SettingsStore::kUserSettings, L"/Settings/Sound/Volume", volume));
    EXPECT_EQ(volume, 60);
    EXPECT_EQ(Queued<CUpdateDayNightModeCmd>().size(), 1u);
    ASSERT_EQ(Queued<CSetMenuAnimationPropertyCmd>().size(), 1u);
    EXPECT_TRUE(Queued<CSetMenuAnimationPropertyCmd>()[0]->IsMenuAnimation());

    // Saved: a fresh store reads what the page wrote.
    store = nullptr;
    SettingsStore::ResetInstanceForTesting();
    store = SettingsStore::GetInstance();
    store->SetBasePath(L"\\Qelmo\\");
    ASSERT_EQ(store->Load(), SettingsStore::kLoadOk);
    int32_t zoom = 0;
    ASSERT_TRUE(store->GetInt(SettingsStore::kUserSettings, L"/Settings/AutoZoom/ZoomFactor", zoom));
    // The zoom factor was in none of the documents this test wrote, so finding it proves that the
    // page saved it.
    EXPECT_EQ(zoom, 1);

    // Speed-independent volume, the 3-D view and the defaults of missing keys (the time
    // format row writes its first option before it is read).
    LoadDocuments({.user = Levels(5, 3, 0) + "\n", .language = "<Language>2</Language>\n"});
    engine.view3D = true;
    // The first Save left 60 in the fake, so the volume has to be set again.
    speech.volume = 80;
    Open();
    calls.clear();
    EXPECT_TRUE(page->Save());
    // Without the speed-dependent key there is no table and no volume call, so 80 stays. The
    // missing distance unit and delayed voice count as 0, and the 3-D view changes the layer
    // combination to 2.
    EXPECT_EQ(calls, (PageCalls{"SetAutoVolume(0)", "SetImperialUnits(0)", "SetLanguage(2)", "SetDelayedVoice(0)",
                                "ApplyAutoZoomSettings", "SetLayerCombination(2)", "SetBrightness(50,100)",
                                "Set24Hours(0)", "ApplyPOIWarnerSettings", "LoadFavoritePOIs"}));
}

}  // namespace
}  // namespace mainpage
}  // namespace settingstest
