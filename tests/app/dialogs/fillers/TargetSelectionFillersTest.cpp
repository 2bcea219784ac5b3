/*
 * Checks two fillers of the target selection menu: one sets the buttons and the home command from
 * a menu state, the other ungreys the whole dialog once a map is open. The menu tests go through
 * RunMenu, which blocks the input and then makes two passes, one for the filler and one for the
 * command that lifts the block. The result also depends on the simulated device, which has a TMC
 * receiver or not, and on the guidance flag of the fake core, so both have to be set before the
 * run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/dialogs/fillers/TargetSelectionFillers.h"
#include "app/dialogs/navigation/CNavSwitchDialogCommand.h"
#include "app/formatters/status/CEnterDestinationButtonFormatter.h"
#include "app/formatters/status/CMapAvailabilityFormatter.h"
#include "app/shell/UpperClasses.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUIEventHandler.h"
#include "libs/hwabstraction/LibraryLifetime.h"
#include "platform/drivers/DeviceInfoSimulator.h"
#include "tests/app/dialogs/fillers/FillerFixture.h"
#include "tests/support/ScriptedFormatter.h"
#include "tests/support/formatters/FakeCoreController.h"
#include "tests/support/gui/framework/CommandProbe.h"

namespace {

constexpr int32_t kDialog = 14;
constexpr int32_t kButtons[] = {21, 121, 5, 6, 647, 38, 39, 20};

// The menu formatter with scripted menu states (false once they run out).
class ScriptedMenuFormatter final : public CTargetSelectionMenuFormatter {
public:
    // Each call hands out the front state and removes it, so one state serves one run. An empty
    // list plays a formatter without data, the path that the failure test takes.
    bool GetMenuState(EnterDestinationState& state) override {
        if (states.empty()) return false;
        state = states.front();
        states.erase(states.begin());
        return true;
    }
    std::vector<EnterDestinationState> states;
};

// Dialog 8's menu (root object 14) with its buttons.
class TargetSelectionFillersTest : public fillertest::FillerTest {
protected:
    void SetUp() override {
        FillerTest::SetUp();
        app.Start();
        // The factory captures this, so TearDown has to clear it before the fixture goes away.
        upper::zorvatPressHomeButtonCommand.Fill([this] { return probe.Make("PressHome"); });
        dialog = Dialog(kDialog);
        for (int32_t id : kButtons) Button(dialog, id);
        UseTmcReceiver(true);
        // Comes last, so that messages logged during the setup do not count in tests that expect
        // an empty list.
        errors.Clear();
    }
    void TearDown() override {
        upper::zorvatPressHomeButtonCommand.Clear();
        FreeDLL();
        platform::DeviceInfoSimulator::Uninstall();
        FillerTest::TearDown();
        // Stopped last, so the core is still running while the base fixture tears down.
        app.Stop();
    }
    // Device type 1 has the receiver built in; type 3 without feature bits has none.
    static void UseTmcReceiver(bool present) {
        // The library is freed before the profile is swapped, the same order as in TearDown. A
        // test can therefore change the device after SetUp.
        FreeDLL();
        platform::DeviceInfoSimulator::Install(platform::DeviceProfile::Make(present ? 1 : 3, 0));
    }
    // The flags do not all point the same way: true in bytes 1, 2 and 8 hides or greys, while true
    // in bytes 6 and 7 keeps a button usable. State(true, true, false, false, true) thus hides
    // button 21 and greys 5, 647, 38 and 39.
    static EnterDestinationState State(bool hideVoice, bool gpsGrayed, bool favorites, bool recent,
                                       bool nearbyGrayed) {
        EnterDestinationState state;
        state.bytes[1] = hideVoice;
        state.bytes[2] = gpsGrayed;
        state.bytes[6] = favorites;
        state.bytes[7] = recent;
        state.bytes[8] = nearbyGrayed;
        return state;
    }
    // One run over the states; the input block is set before it.
    void RunMenu(std::vector<EnterDestinationState> states, int32_t target = kDialog) {
        // Blocking first gives the later checks their meaning: the input is free afterwards only
        // if the run has lifted the block.
        Events().SetInputBlocked(true);
        auto formatter = std::make_unique<ScriptedMenuFormatter>();
        formatter->states = std::move(states);
        Run(new CTargetSelectionFillerCmd(target, std::move(formatter)));
        // The lifting command runs in the next pass.
        Process();
    }
    // The lookup's result is dereferenced unchecked, so the id has to exist under the root.
    CGUIObject& Obj(int32_t id) { return *root->GetObjectByID(id); }
    CGUICommand* HomeCommand() { return dynamic_cast<CGUIButton&>(Obj(20)).GetCommand(); }

    testsupport::FakeCoreController app;
    testsupport::CommandProbe probe;
    CGUICompositeObject* dialog = nullptr;
};

TEST_F(TargetSelectionFillersTest, TheButtonsFollowTheMenuState) {
    // The two buttons react to opposite values of the first flag: true hides 21 and leaves 121,
    // false shows 121 and leaves 21. Starting with one visible and one not makes the change in
    // each run visible.
    Obj(21).SetInvisible(false);
    Obj(121).SetInvisible(true);
    RunMenu({State(true, true, false, false, true)});
    EXPECT_TRUE(Obj(21).IsInvisible());
    EXPECT_TRUE(Obj(121).IsInvisible()) << "left as it was";
    EXPECT_TRUE(Obj(5).IsGrayedOut());
    EXPECT_FALSE(Obj(6).IsGrayedOut()) << "with a TMC receiver untouched";
    EXPECT_TRUE(Obj(647).IsGrayedOut());
    EXPECT_TRUE(Obj(38).IsGrayedOut()) << "no favourites";
    EXPECT_TRUE(Obj(39).IsGrayedOut()) << "no recent destinations";
    EXPECT_FALSE(Events().IsInputBlocked());

    // Starts from the buttons greyed by the first run, so the checks show that the filler also
    // takes greying back.
    RunMenu({State(false, false, true, true, false)});
    EXPECT_TRUE(Obj(21).IsInvisible()) << "left as it was";
    EXPECT_FALSE(Obj(121).IsInvisible());
    EXPECT_FALSE(Obj(5).IsGrayedOut());
    EXPECT_FALSE(Obj(647).IsGrayedOut());
    EXPECT_FALSE(Obj(38).IsGrayedOut());
    EXPECT_FALSE(Obj(39).IsGrayedOut());
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(TargetSelectionFillersTest, WithoutAReceiverTheTmcButtonIsGrayedOnEveryRun) {
    UseTmcReceiver(false);
    for (int run = 0; run < 2; ++run) {
        // Ungreyed by hand before each run, so the second pass shows that the filler greys the
        // button anew and does not rely on the first.
        Obj(6).SetGrayedOut(false);
        RunMenu({State(false, false, true, true, false)});
        EXPECT_TRUE(Obj(6).IsGrayedOut());
    }
}

TEST_F(TargetSelectionFillersTest, TheHomeButtonLeadsToTheGuidanceOrToTheMap) {
    app.core->guidanceActive = true;
    RunMenu({State(false, false, true, true, false)});
    auto* press = dynamic_cast<testsupport::ProbeCommand*>(HomeCommand());
    ASSERT_NE(press, nullptr);
    EXPECT_EQ(press->Name(), "PressHome");

    // The next run replaces the command, after which press points to a deleted object; the last
    // check therefore asks the probe by name.
    app.core->guidanceActive = false;
    RunMenu({State(false, false, true, true, false)});
    auto* toMap = dynamic_cast<CNavSwitchDialogCommand*>(HomeCommand());
    ASSERT_NE(toMap, nullptr);
    // The switch starts from dialog id 8, not from the menu's root object 14.
    EXPECT_EQ(toMap->GetFromDialogId(), 8);
    EXPECT_EQ(toMap->GetTargetDialogId(), 3);
    EXPECT_EQ(toMap->GetTriggerObjectId(), 20);
    EXPECT_TRUE(toMap->GetCheckFlag());
    EXPECT_TRUE(probe.Deleted("PressHome")) << "the previous command went back to the handler";
}

TEST_F(TargetSelectionFillersTest, EveryFailureStillLiftsTheInputBlock) {
    struct Case {
        const char* name;
        bool withState;
        int32_t target;
        // 0 removes no button. With any other id the errors field is not read and the log is
        // checked piece by piece.
        int32_t missing;
        fillertest::Strings errors;
    } cases[] = {
        {"no menu state", false, kDialog, 0,
         {"CTargetSelectionFillerCmd::Do: GetData() call of formatter returned false!\n",
          "CTargetSelectionFillerCmd::Do: Caught an exception.\n"}},
        {"no dialog", true, 777, 0, {}},
        {"a button missing", true, kDialog, 647, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        errors.Clear();
        // The button is not restored, so this case has to stay the last one in the table.
        if (c.missing != 0) delete root->GetObjectByID(c.missing);
        RunMenu(c.withState ? std::vector<EnterDestinationState>{State(false, false, false, false, false)}
                            : std::vector<EnterDestinationState>{},
                c.target);
        EXPECT_FALSE(Events().IsInputBlocked());
        if (c.missing != 0) {
            ASSERT_EQ(errors.Errors().size(), 2u);
            EXPECT_NE(errors.Errors()[0].find("nearby button"), std::string::npos) << errors.Errors()[0];
            EXPECT_EQ(errors.Errors()[1], "CTargetSelectionFillerCmd::Do: Caught an exception.\n");
            // The state has no favourites, which would grey button 38 if the updates had gone on
            // past 647.
            EXPECT_FALSE(Obj(38).IsGrayedOut()) << "the updates end at the missing button";
        } else {
            // A missing dialog is silent, so its list is empty, while a missing menu state logs
            // the cause and the catch.
            EXPECT_EQ(errors.Errors(), c.errors);
        }
    }
}

TEST_F(TargetSelectionFillersTest, TheCheckMapFillerReleasesTheDialogOnceAMapIsOpen) {
    const struct {
        const char* name;
        bool mapOpen;
        bool release;
        bool grayedAfter;
    } cases[] = {
        {"open map, release", true, true, false},
        {"no map", false, true, true},
        {"open map, no release", true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Greyed anew in each pass, and button 38 with it; only an open map together with the
        // release flag takes this back.
        dialog->SetGrayedOut(true, true);
        MapAvailability maps;
        maps.mapOpen = c.mapOpen;
        auto formatter = std::make_unique<testsupport::ScriptedFormatter<MapAvailability>>();
        formatter->Push(maps);
        auto* filler = new CTargetSelectionCheckMapFillerCmd(kDialog, std::move(formatter), c.release);
        // Auto-update is on, so the check after the second pass shows that the filler leaves the
        // handler regardless of it.
        filler->SetAutoUpdate(true);
        Run(filler);
        EXPECT_EQ(dialog->IsGrayedOut(), c.grayedAfter);
        EXPECT_EQ(Obj(38).IsGrayedOut(), c.grayedAfter);
        Process();
        EXPECT_EQ(Handler().FindQueue(filler), CGUICommandHandler::Queue::None) << "it runs once";
    }
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(TargetSelectionFillersTest, TheCheckMapFillerNeedsItsFormatterAndItsDialog) {
    // The third filler omits the last argument and logs nothing although its dialog is missing
    // too, so three fillers leave two pairs of messages.
    CGUICommand* fillers[] = {
        new CTargetSelectionCheckMapFillerCmd(kDialog, nullptr, true),
        new CTargetSelectionCheckMapFillerCmd(777, std::make_unique<CMapAvailabilityFormatter>(), true),
        new CTargetSelectionCheckMapFillerCmd(777, std::make_unique<CMapAvailabilityFormatter>()),
    };
    for (CGUICommand* filler : fillers) {
        Run(filler);
        Process();
        EXPECT_EQ(Handler().FindQueue(filler), CGUICommandHandler::Queue::None) << "gone after a failure too";
    }
    const std::string caught = "An Exception is caught in CTargetSelectionCheckMapFillerCmd::Do: Something bad happened.\n";
    EXPECT_EQ(errors.Errors(), (fillertest::Strings{"CTargetSelectionCheckMapFillerCmd::Do: Formatter is NULL.\n", caught,
                                                    "CTargetSelectionCheckMapFillerCmd::Do: Dialog pointer is NULL.\n",
                                                    caught}));
}

}  // namespace
