/*
 * Tests what the root state does when it is left for the map and when it is entered. Leaving for
 * some map dialogs depends on a home target: without one a message box takes the place of the
 * transition. The first enter checks the map and voice archive set in the controller and logs a
 * popup or box accordingly. Box buttons are tried by running the commands collected in
 * boxCommands.
 */
#include "app/shell/states/CRootDialogState.h"

#include <gtest/gtest.h>

#include "platform/windows/AppManagerSimulator.h"
#include "platform/windows/Window.h"
#include "tests/app/shell/states/StateClassesFixture.h"

namespace stateclassestest {
namespace {

class RootDialogStateTest : public StateClassesTest {
protected:
    // Read whenever the settings are built, so a test has to fill user before it calls Start
    // again.
    SettingsDocumentBodies Bodies() override { return {.user = user}; }
    std::string user;
};

TEST_F(RootDialogStateTest, TheMapDialogsThatNeedAHomeAskForItAndStayAtTheRoot) {
    struct Case {
        int32_t dialog;
        bool addressInputStyle;
        std::string inputSwitch;
    };
    // The style setting turns the target from 7 to 67 for dialog 20 only; dialog 973 goes to 7
    // even with the style on. The leading -1 is the current type, as nothing has been entered.
    for (const Case& c :
         {Case{20, false, "direct switch -1,7,20,none,check"}, Case{20, true, "direct switch -1,67,20,none,check"},
          Case{973, true, "direct switch -1,7,973,none,check"}}) {
        Stop();
        user = c.addressInputStyle ? "<Display><AddressInputStyle>1</AddressInputStyle></Display>" : "";
        Start(device, Bodies());
        log.clear();
        boxCommands.clear();

        ASSERT_TRUE(Stack().PushState(3, c.dialog));
        ASSERT_TRUE(RunQueue());
        EXPECT_EQ(Types(), std::vector<int32_t>{8}) << c.dialog;
        EXPECT_FALSE(Stack().GetPendingState());
        // The box is the whole log: no switch may have started before a button is chosen.
        EXPECT_EQ(log, std::vector<std::string>{"box T570\nT309|T113|T29"}) << c.dialog;
        // The first button's command is the switch to the address input.
        ASSERT_EQ(boxCommands.size(), 1u);
        ASSERT_NE(boxCommands[0], nullptr);
        boxCommands[0]->Do();
        EXPECT_EQ(log.back(), c.inputSwitch) << c.dialog;
    }
}

TEST_F(RootDialogStateTest, WithAHomeTheMapIsEnteredAndTheSelectedResultDialogTakesItFirst) {
    ASSERT_TRUE(controller->SetHomeTarget(MakeFakeTarget(L"T:9=Home")));
    Enter(3, 20);
    EXPECT_EQ(Types(), (std::vector<int32_t>{8, 3}));
    EXPECT_TRUE(Commands().empty());

    // Back to the root first, so that the second push is again handed over by the root.
    Stack().GoBack();
    ASSERT_TRUE(RunQueue());
    log.clear();
    Enter(3, 505);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "CUseSelectedResultAsTargetCmd");
    EXPECT_EQ(Types(), (std::vector<int32_t>{8, 3}));
}

TEST_F(RootDialogStateTest, ANewRootBecomesTheOnlyState) {
    ASSERT_TRUE(controller->SetHomeTarget(MakeFakeTarget(L"T:9=Home")));
    Enter(3, 20);
    Enter(30, 1);
    Enter(8, 2);
    EXPECT_EQ(Types(), std::vector<int32_t>{8});
    // The first root had dialog id 0, so 2 shows that the new root replaced it.
    EXPECT_EQ(At(0)->GetDialogId(), 2);
}

struct FirstEnterCase {
    const char* name;
    bool usable;
    int32_t candidates;
    std::wstring unusable;
    std::vector<std::string> commands;
    bool posted;
    // Defaulted so that rows without a voice problem can leave it out.
    std::wstring unusableVoice = L"";
};

class RootFirstEnterTest : public RootDialogStateTest, public ::testing::WithParamInterface<FirstEnterCase> {};

TEST_P(RootFirstEnterTest, ChecksTheMapOnTheFirstEnterOnly) {
    const FirstEnterCase& c = GetParam();
    // Provides the window whose message queue is read below, so it must exist before the enter
    // posts to it.
    platform::AppManagerSimulator appManager;
    controller->SetMapUsable(c.usable);
    controller->SetMapCandidateCount(c.candidates);
    controller->SetUnusableMapName(c.unusable);
    controller->SetUnusableVoiceArchive(c.unusableVoice);

    ASSERT_TRUE(At(0)->Enter());
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(Commands(), c.commands);
    EXPECT_TRUE(controller->AreDebugKeysConnected());
    platform::Message m;
    std::vector<uint32_t> posted;
    while (platform::PeekMessage(&m, appManager.Window())) posted.push_back(m.message);
    EXPECT_EQ(posted, c.posted ? std::vector<uint32_t>{5034} : std::vector<uint32_t>{});
    // With two or more candidates a load popup appears instead of a box, so there is no button to
    // try.
    if (!c.usable && c.candidates <= 1) {
        // The message box's only button ends the program.
        ASSERT_EQ(boxCommands.size(), 1u);
        ASSERT_NE(boxCommands[0], nullptr);
        boxCommands[0]->Do();
        EXPECT_EQ(log.back(), "CNavQuitProgramCommand");
    }

    // The controller still reports the same map, so an empty log now proves that the check ran
    // once.
    log.clear();
    ASSERT_TRUE(At(0)->Enter());
    ASSERT_TRUE(RunQueue());
    EXPECT_TRUE(Commands().empty());
}

// The map decides first: a usable one opens the popup and posts the message, two candidates lead
// to the load popup, none to T597 and one to T598. The box shows only the last part of the path,
// so \Card\Maps\Europe.map becomes Europe.map. The voice archive is reported only beside a usable
// map; in the last row the map's box stands alone.
INSTANTIATE_TEST_SUITE_P(
    Maps, RootFirstEnterTest,
    ::testing::Values(
        FirstEnterCase{"Usable", true, 1, L"", {"CNavOpenAnimatePopupCommand(1128,0,1)"}, true},
        FirstEnterCase{
            "TwoCandidatesNoneUsable", false, 2, L"\\Maps\\a.map", {"CNavLoadPopupCmd(119,14,2,0,command)"}, false},
        FirstEnterCase{"NoMap", false, 0, L"", {"box T597|T357"}, false},
        FirstEnterCase{"OneUnusable", false, 1, L"\\Card\\Maps\\Europe.map", {"box T598\n' Europe.map '|T357"}, false},
        // A failed voice archive is shown on top of the main menu; the program goes on.
        FirstEnterCase{"UsableWithoutVoice",
                       true,
                       1,
                       L"",
                       {"CNavOpenAnimatePopupCommand(1128,0,1)", "box T598\n' english_sound.sfs '|T357"},
                       true,
                       L"\\Qelmo\\sound\\english_sound.sfs"},
        FirstEnterCase{"UnusableMapAndVoice", false, 1, L"\\Card\\Maps\\Europe.map",
                       {"box T598\n' Europe.map '|T357"}, false, L"\\Qelmo\\sound"}),
    [](const ::testing::TestParamInfo<FirstEnterCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace stateclassestest
