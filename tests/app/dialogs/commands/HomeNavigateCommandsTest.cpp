// The Home and Navigate buttons, the map's home symbol and the demo idle time: the questions
// they queue, the chains behind the answers, and the switches towards the start menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/controls/ControlCommandMaker.h"
#include "app/dialogs/commands/DemoFiles.h"
#include "app/dialogs/commands/HomeNavigateCommands.h"
#include "app/dialogs/navigation/CNavOpenAnimatePopupCommand.h"
#include "app/shell/CommandRemoval.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/controller/CDemoIdleTimer.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/map/CMapControlManager.h"
#include "foundation/settings/SettingsStore.h"
#include "gui/framework/CGUIText.h"
#include "tests/app/dialogs/commands/EraseCommandsFixture.h"
#include "tests/app/shell/controller/FakeCoreAccess.h"
#include "tests/app/shell/controller/FakeTargets.h"
#include "tests/support/SettingsDocuments.h"

namespace homenavigatetest {
namespace {

using erasecommandstest::Strings;

// Gives every test its own settings store and app controller, both held as singletons. core_ is
// only borrowed: the controller takes ownership of the fake core, and tests set guidanceActive
// through this pointer to pretend that a route is running.
class HomeNavigateTest : public erasecommandstest::EraseCommandsTest {
protected:
    void SetUp() override {
        EraseCommandsTest::SetUp();
        SettingsStore::ResetInstanceForTesting();
        CNavAppController::ResetForTesting();
        // The factory has to be in place before GetInstance below, because building the controller
        // is what calls it. It notes the raw pointer before the unique_ptr is handed over, and the
        // two asserts stop a test that would otherwise run without its fake core.
        CNavAppController::SetCoreAccessFactory([this] {
            auto core = std::make_unique<FakeCoreAccess>();
            core_ = core.get();
            return core;
        });
        ASSERT_TRUE(CNavAppController::GetInstance());
        ASSERT_NE(core_, nullptr);
    }
    void TearDown() override {
        CMapControlManager::ResetForTesting();
        CDemoIdleTimer::ReleaseInstance();
        // The controller goes first and the factory after it. The factory's lambda captures this
        // fixture, so it must not stay registered once the fixture is gone.
        CNavAppController::ResetForTesting();
        CNavAppController::SetCoreAccessFactory(nullptr);
        SettingsStore::ResetInstanceForTesting();
        EraseCommandsTest::TearDown();
    }

    // The settings documents with these bodies, loaded by a new store.
    void UseSettings(const SettingsDocumentBodies& bodies) {
        // The old store is dropped before the documents are written, so the store fetched
        // afterwards can only hold values from this call. The base path must be set before Load,
        // as the documents lie in the Settings folder below it. A failing assert ends only this
        // helper, and the calling test carries on.
        SettingsStore::ResetInstanceForTesting();
        WriteSettingsDocuments(device, L"\\Qelmo\\Settings", bodies);
        CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
        store->SetBasePath(L"\\Qelmo\\");
        ASSERT_EQ(store->Load(), SettingsStore::kLoadOk);
    }
    std::vector<CMessageBoxRequester*> Boxes() const { return WaitingOf<CMessageBoxRequester>(); }
    static std::string Message(CMessageBoxRequester* box) {
        return box->GetMessage() ? std::string(box->GetMessage()->GetTextString().GetUtf8()) : std::string("-");
    }
    // The chain stop -> delete plan (mode) -> what follows, named.
    static std::string Chain(CGUICommand* command) {
        // Each step is checked by its class before its follow-up is read, so an unexpected command
        // shows up by name in the failed comparison instead of crashing the test. A stop whose
        // follow-up is a delete in mode 1, itself followed by the home command, gives "stop,
        // delete plan 1, then navigate home".
        auto* stop = dynamic_cast<CStopNavigationCmd*>(command);
        if (stop == nullptr) return Name(command);
        auto* remove = dynamic_cast<CDeleteRoutePlanCmd*>(stop->GetFollowUp());
        if (remove == nullptr) return "stop, then " + Name(stop->GetFollowUp());
        const CGUICommand* last = remove->GetFollowUp();
        std::string lastName = dynamic_cast<const CZorvatNavigateHomeCmd*>(last) ? std::string("navigate home")
                                                                                 : Name(remove->GetFollowUp());
        return "stop, delete plan " + std::to_string(remove->GetMode()) + ", then " + lastName;
    }

    FakeCoreAccess* core_ = nullptr;
};

TEST_F(HomeNavigateTest, HomeButtonAsksEvenWithoutARouteAndYesStopsDeletesAndSwitchesToTheStartMenu) {
    // Both rounds expect the same box, which shows that the question does not depend on active
    // guidance.
    for (bool route : {false, true}) {
        SCOPED_TRACE(route);
        core_->guidanceActive = route;
        RunNow(new CZorvatPressHomeButtonCommand());
        const auto boxes = Boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(Message(boxes[0]), "T347");
        EXPECT_EQ(Chain(boxes[0]->GetLeftCommand()), "stop, delete plan 1, then nav 8>3 20");
        // The right button carries no command, so the chain hangs on the left answer alone.
        EXPECT_EQ(boxes[0]->GetRightCommand(), nullptr);
        // The box is still waiting in the handler. Left there, it would make the next round count
        // two boxes.
        RemoveFromCommandHandler(boxes[0]);
    }
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(HomeNavigateTest, NavigateButtonOnlyNotesABusyCalculationElseOpensTheNavigatePopup) {
    struct Case {
        bool calculating;
        bool ended;
        bool note;
    };
    // Either condition alone is enough for the note: a running calculation in the first row, an
    // ended route in the second. Only the last row, with neither set, opens the popup.
    for (const Case& c : {Case{true, false, true}, Case{false, true, true}, Case{false, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.calculating << c.ended);
        // A new manager for each row keeps the calculation started in the first row from leaking
        // into the later ones, as nothing here ends it.
        CMapControlManager::ResetForTesting();
        CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance();
        ASSERT_TRUE(manager);
        if (c.calculating) manager->OnRouteCalculationStarted();
        manager->SetRouteEnded(c.ended);
        RunNow(new CZorvatNavigateBtnCommand());
        const auto boxes = Boxes();
        const auto popups = WaitingOf<CNavOpenAnimatePopupCommand>();
        if (c.note) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(Message(boxes[0]), "T969");
            EXPECT_EQ(boxes[0]->GetLeftCommand(), nullptr);
            EXPECT_TRUE(popups.empty());
        } else {
            EXPECT_TRUE(boxes.empty());
            ASSERT_EQ(popups.size(), 1u);
            EXPECT_EQ(popups[0]->GetPopupId(), 673);
        }
        // At most one of the two lists has an entry, depending on the row. Emptying both gives the
        // next row a clean count.
        for (CGUICommand* command : boxes) RemoveFromCommandHandler(command);
        for (CGUICommand* command : popups) RemoveFromCommandHandler(command);
    }
}

TEST_F(HomeNavigateTest, MapHomeSymbolWithoutHomeOffersTheAddressInputOfTheChosenStyle) {
    struct Case {
        const char* style;
        std::string offered;
    };
    // Style 1 leads to "zorvat 3>67 20" and style 0 to "zorvat 3>7 20". The null row leaves the
    // element out of the user settings altogether and expects the same as 0, so 0 acts as the
    // default.
    const Case cases[] = {{"1", "zorvat 3>67 20"}, {"0", "zorvat 3>7 20"}, {nullptr, "zorvat 3>7 20"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offered);
        UseSettings({.user = c.style ? std::string("<Display><AddressInputStyle>") + c.style +
                                           "</AddressInputStyle></Display>\n"
                                     : std::string()});
        // No home target has been set on the controller in this test, which is what makes the
        // command ask instead of switching.
        RunNow(new CZorvatNavigateHomeCmd());
        const auto boxes = Boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(Message(boxes[0]), "T570\nT309");
        EXPECT_EQ(Name(boxes[0]->GetLeftCommand()), c.offered);
        EXPECT_EQ(boxes[0]->GetRightCommand(), nullptr);
        RemoveFromCommandHandler(boxes[0]);
    }
}

TEST_F(HomeNavigateTest, MapHomeSymbolWithARouteAsksFirstAndItsRepeatSwitchesHome) {
    // Without a home target the command would offer the address input, as in the test before, and
    // never reach the question about the running route.
    ASSERT_TRUE(CNavAppController::GetInstance()->SetHomeTarget(MakeFakeTarget()));
    core_->guidanceActive = true;
    RunNow(new CZorvatNavigateHomeCmd());
    auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(Message(boxes[0]), "T347");
    // The chain ends in the same command class that asked. Once stop and delete have run, that
    // second command finds no active guidance and goes straight home.
    EXPECT_EQ(Chain(boxes[0]->GetLeftCommand()), "stop, delete plan 1, then navigate home");
    // Removed so that the empty box list further down proves that the repeat did not ask again.
    RemoveFromCommandHandler(boxes[0]);
    // The repeat, once the navigation has stopped.
    core_->guidanceActive = false;
    // The test runs the repeat by hand with guidance switched off, rather than letting the chain
    // do it. The single waiting entry shows that neither a box nor another stop was queued next to
    // the switch.
    RunNow(new CZorvatNavigateHomeCmd());
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(Waiting(), Strings{"zorvat 3>3 20"});
}

TEST_F(HomeNavigateTest, DemoIdleTimeIsReadInSecondsWithNineHundredWhenAbsent) {
    struct Case {
        const char* seconds;
        uint32_t milliseconds;
    };
    // Seconds become milliseconds, so "60" gives 60 * 1000 = 60000. A missing or negative value
    // falls back to 900 seconds, while 0 is kept as it is. The largest int would overflow 32 bits:
    // plain wrapping would give 4294966296, but the result is held at 4294967000, the largest
    // whole number of seconds that fits.
    const Case cases[] = {{nullptr, 900000u}, {"60", 60000u}, {"0", 0u}, {"-5", 900000u},
                          {"2147483647", 4294967000u}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.milliseconds);
        UseSettings({.application = c.seconds ? std::string("<DemoMode><IdleTime>") + c.seconds +
                                                  "</IdleTime></DemoMode>\n"
                                            : std::string()});
        CDemoIdleTimer::ReleaseInstance();
        // The preset of 1 matches no row, so the value read at the end must have come from the
        // command. This matters most for the row that expects 0.
        CDemoIdleTimer::GetInstance()->SetTimeout(1);
        // The command is made through its slot, not with new, so the cast also proves that the
        // slot is filled and gives the right class.
        CGUICommand* command = upper::setDemoIdleTimeCmd.Create();
        ASSERT_NE(dynamic_cast<CSetDemoIdleTimeCmd*>(command), nullptr);
        RunNow(command);
        EXPECT_EQ(CDemoIdleTimer::GetInstance()->GetTimeout(), c.milliseconds);
    }
}

TEST_F(HomeNavigateTest, TheSlotsMakeTheButtonsAndRefuseNewerStreamVersions) {
    EXPECT_NE(dynamic_cast<CZorvatNavigateHomeCmd*>(ControlCommandMaker::MakeZorvatNavigateHomeCmd()), nullptr);
    struct Row {
        int32_t factoryId;
        std::string error;
    };
    // The messages are compared whole, including the newline. The first one names its class
    // without the leading C.
    const Row rows[] = {
        {100, "ZorvatPressHomeButtonCommand::ReadFromStream: Incompatible class version! Current version is 1, "
              "read version is 2.\n"},
        {124, "CZorvatNavigateBtnCommand::ReadFromStream: Incompatible class version! Current version is 1, "
              "read version is 2.\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.factoryId);
        // Version 1 is the current one and must be read without trouble. The same factory id is
        // streamed again below with version 2, which has to throw.
        CGUICommand* command = Stream({row.factoryId, [](testsupport::GuiStreamWriter& out) { out.Int(1, "Version"); }});
        EXPECT_TRUE(row.factoryId == 100 ? dynamic_cast<CZorvatPressHomeButtonCommand*>(command) != nullptr
                                         : dynamic_cast<CZorvatNavigateBtnCommand*>(command) != nullptr);
        // Cleared just before the failing read, so the count of 1 covers only the message of that
        // read.
        errors.Clear();
        Handler().RemoveCommand(command);
        EXPECT_ANY_THROW(Stream({row.factoryId, [](testsupport::GuiStreamWriter& out) { out.Int(2, "Version"); }}));
        EXPECT_EQ(std::count(errors.Errors().begin(), errors.Errors().end(), row.error), 1);
    }
}

}  // namespace
}  // namespace homenavigatetest

namespace homenavigatetest {
namespace {

// Two maps with different logs and destinations, so a lookup under the wrong key would return
// visibly wrong values.
constexpr const char* kDemoSettings =
    "<DemoMode><Map name=\"EuroTavo\"><GPSLogFile>demo1.log</GPSLogFile><Destination>T:9=Goal</Destination></Map>"
    "<Map name=\"AsiaTavo\"><GPSLogFile>asia.log</GPSLogFile><Destination>T:9=Asia</Destination></Map></DemoMode>\n";

TEST_F(HomeNavigateTest, DemoFilesAreFoundByTheMapsKeyInTheUserSettingsDemoFolder) {
    UseSettings({.application = kDemoSettings});
    const std::wstring demo = SettingsStore::GetInstance()->GetUserSettingsPath() + L"/Demo/";
    // The log must really exist, since the destination is only read after the file has been found.
    // Only demo1.log is written; asia.log is left out for the failing case below.
    device.WriteFile(demo + L"demo1.log", std::vector<uint8_t>{'$'});
    DemoFiles files;
    // The key is the file name after the last separator, up to and including "Tavo".
    // "EuroTavoWest.fsr" therefore gives "EuroTavo", which is the name of the first map in the
    // settings.
    ASSERT_TRUE(FindDemoFiles(L"\\SDMMC\\Maps\\EuroTavoWest.fsr", files));
    EXPECT_EQ(files.gpsLog, demo + L"demo1.log");
    EXPECT_EQ(files.destination, L"T:9=Goal");
    std::wstring key;
    // Forward slashes count as separators too.
    EXPECT_TRUE(DemoMapKey(L"/SDMMC/Maps/EuroTavoWest.fsr", key));
    EXPECT_EQ(key, L"EuroTavo");
    // A log missing from the folder: the destination is not read.
    DemoFiles asia;
    EXPECT_FALSE(FindDemoFiles(L"\\SDMMC\\Maps\\AsiaTavo.fsr", asia));
    // The path is filled in although the search failed, so callers have to go by the return value
    // and not by a non-empty gpsLog.
    EXPECT_EQ(asia.gpsLog, demo + L"asia.log");
    EXPECT_TRUE(asia.destination.empty());
    // No separator, no "Tavo", names that would change the node read.
    for (const wchar_t* bad : {L"EuroTavoWest.fsr", L"", L"\\SDMMC\\Maps\\Other.fsr", L"\\Maps\\Euro'Tavo.fsr", L"\\Maps\\Euro[1]Tavo.fsr",
                               L"\\Maps\\Euro@Tavo.fsr"}) {
        SCOPED_TRACE(std::wstring(bad).size());
        DemoFiles none;
        EXPECT_FALSE(FindDemoFiles(bad, none));
        // Unlike with the missing log, nothing is filled in here, because no usable key was found
        // to look up a log name.
        EXPECT_TRUE(none.gpsLog.empty());
    }
    // A key that does not fit the settings key's buffer.
    EXPECT_FALSE(DemoMapKey(L"\\Maps\\" + std::wstring(300, L'x') + L"Tavo.fsr", key));
}

}  // namespace
}  // namespace homenavigatetest
