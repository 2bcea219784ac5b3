/*
 * Switches to confirmation dialog 64 and checks the dialog that results: the label and command of
 * the start button, the option menus, the small map, and the way back when a part is missing. The
 * fixture writes the dialog files, puts a recording map engine in place and starts a fake core, so
 * the route and the last target come from the test. The action mode, the input mode and the
 * follow-up flags live in the dialog state stack, a shared instance that the loops release before
 * a case sets its own values. Commands and map calls are turned into text, so that a whole
 * expected sequence can be compared at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/controls/commands/CNavCloseRollMenuCommand.h"
#include "app/controls/commands/CNavOpenRollMenuCommand.h"
#include "app/controls/map/CNavMap.h"
#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/fillers/CZorvatConfirmationScreenFillerCmd.h"
#include "app/dialogs/navigation/CNavOpenAnimatePopupCommand.h"
#include "app/dialogs/navigation/CZorvatSwitchToConfirmationDialogCommand.h"
#include "app/formatters/map/MapScreenEngine.h"
#include "app/formatters/route/TargetPlaceCommands.h"
#include "app/shell/map/CMapControlManager.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUIText.h"
#include "tests/app/dialogs/navigation/NavigationSwitchFixture.h"
#include "tests/app/shell/controller/FakeTargets.h"
#include "tests/support/formatters/FakeCoreController.h"

namespace {

using testsupport::GuiComposite;
using testsupport::GuiControlChild;
using testsupport::GuiObjectDesc;
using testsupport::GuiPlain;

// The main map as the small map's set-up drives it, each call as text.
class RecordingView final : public MapViewControl {
public:
    // Calls with an empty body leave no trace, so the expected lists name only the calls that are
    // logged.
    void Redraw(bool) override {}
    void CenterOn(const GeoPoint&) override {}
    ScreenRect GetScreenRect() override { return {}; }
    void ShowScreenRect(const ScreenRect&) override {}
    void ShowStreetNames(bool on) override { Log("StreetNames", on); }
    void ShowTargetOnMap(const ITargetPtr& target, int selector) override {
        // The text also tells whether there was a target: "Target(6)" or "NoTarget(6)".
        calls.push_back(std::string(target ? "Target(" : "NoTarget(") + std::to_string(selector) + ")");
    }
    void SetOrientationMode(int mode) override { Log("Orientation", mode); }
    void SetTrackingMode(int mode) override { Log("Tracking", mode); }
    void SetContinuousDrawing(bool on) override { Log("Continuous", on); }
    void SetOverlayFlag(bool on) override { Log("Overlay", on); }
    void Set3DView(bool) override {}
    bool Is3DView() override { return false; }
    void SetRoutePlan(const IRouteManagerPtr&) override {}
    void ShowRoutePlan(bool, const ScreenRect*) override {}
    void ShowArea(const GeoRect&, const ScreenRect*) override {}
    void SetProjectionKind(bool) override {}
    void SetLayerMode(int) override {}
    void SetLayerCombination(int) override {}

    // Flags arrive here as numbers, so switching the street names on reads "StreetNames(1)".
    void Log(const char* name, int value) { calls.push_back(std::string(name) + "(" + std::to_string(value) + ")"); }
    std::vector<std::string> calls;
};

class RecordingEngine final : public MapScreenEngine {
public:
    // Points into the engine itself, so the engine must exist for as long as the override is set;
    // TearDown() removes the override before the fixture goes.
    MapViewControl* Map() override { return &view; }
    void SetSpeedDependentVolume(bool) override {}
    // Without Bluetooth the wizard's follow-up is a popup, which a test below relies on.
    bool HasBluetooth() override { return false; }
    bool GetRouteProgress(RouteProgress&) override { return false; }
    bool HasSchematicPicture(bool) override { return false; }
    std::vector<GeoResultPtr> SearchResults(const SearchBasePtr&) override { return {}; }

    RecordingView view;
};

class ConfirmationSwitchTest : public NavigationSwitchTest {
protected:
    void SetUp() override {
        NavigationSwitchTest::SetUp();
        upper::zorvatHandleConfirmationOptionsCmdFor.Fill([this](int32_t action, int32_t popup, int32_t trigger) {
            // The arguments become part of the name, so a check on "options 3 629 1127" covers the
            // action, the popup and the trigger.
            return static_cast<CGUICommand*>(probe.Make("options " + std::to_string(action) + " " +
                                                        std::to_string(popup) + " " + std::to_string(trigger)));
        });
        // Dialogs 143 and 63 hold one object each. Finding 640 and 631 inside screen 563 later
        // proves that both panels were put there.
        WriteDialogOf(143, {GuiPlain(0, 0, 10, 10, 640)});
        WriteDialogOf(63, {GuiPlain(0, 0, 10, 10, 631)});
        WriteConfirmation({});
        // Dialog 7 is the one the switch starts from, and the one to return to when it fails.
        ShowDialog(7);
        OverrideMapScreenEngineForTesting(&engine);
        core.Start();
        // Whatever the set-up logged must not count against a test.
        errors.Clear();
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp(), so the engine override is in place for as long
        // as the core runs.
        core.Stop();
        OverrideMapScreenEngineForTesting(std::nullopt);
        upper::zorvatHandleConfirmationOptionsCmdFor.Clear();
        NavigationSwitchTest::TearDown();
    }

    // Dialog 64: the screen 563 (with the destination's name), the map (20, 40, 160 x 80),
    // the start button and the two option buttons; `missing` left out.
    void WriteConfirmation(std::vector<int32_t> missing) {
        auto wanted = [&missing](int32_t id) { return std::find(missing.begin(), missing.end(), id) == missing.end(); };
        std::vector<GuiObjectDesc> parts;
        if (wanted(563)) {
            GuiObjectDesc screen = GuiComposite(0, 0, 480, 272, 563, {GuiPlain(10, 10, 100, 20, 576)});
            screen.focussable = false;
            parts.push_back(screen);
        }
        if (wanted(159)) {
            testsupport::NavMapDesc map;
            map.composite = GuiComposite(20, 40, 160, 80, 159);
            parts.push_back(GuiControlChild(map, &testsupport::WriteNavMapElement));
        }
        for (int32_t id : {504, 22, 41}) {
            if (wanted(id)) parts.push_back(GenericButton(id));
        }
        WriteDialogOf(64, std::move(parts));
    }
    void SwitchToConfirmation(int32_t trigger) {
        // The switch starts from the dialog that is in the tree. In a loop the second round
        // therefore goes from 64 to 64, unless the test removed that dialog.
        const int32_t from = Object(Handle(64)) ? 64 : (Object(Handle(7)) ? 7 : 8);
        // Created through the table of switch targets and not with new, so the entry for dialog 64
        // is tested as well.
        CGUICommand* command = ZorvatSwitchTargets().Create(64, from, trigger);
        ASSERT_NE(dynamic_cast<CZorvatSwitchToConfirmationDialogCommand*>(command), nullptr);
        Switch(command);
    }
    Strings OwnErrors() const {
        Strings own;
        for (const std::string& error : errors.Errors()) {
            // Drops the lines that start with "UpperClasses: ", so the tests judge only the other
            // errors.
            if (error.rfind("UpperClasses: ", 0) != 0) own.push_back(error);
        }
        return own;
    }
    CGUIButton* ButtonAt(int32_t id) { return dynamic_cast<CGUIButton*>(Object(id)); }
    static std::string Describe(CGUICommand* command) {
        if (auto* open = dynamic_cast<CNavOpenRollMenuCommand*>(command)) {
            // Gives, for example, "open 22>41 menu 605 fade 0 disable".
            return "open " + std::to_string(open->GetOldButtonId()) + ">" + std::to_string(open->GetNewButtonId()) +
                   " menu " + std::to_string(open->GetRollMenuId()) + " fade " +
                   std::to_string(open->GetFadeRectangleId()) + (open->GetParentDisable() ? " disable" : "");
        }
        if (dynamic_cast<CNavCloseRollMenuCommand*>(command)) return "close roll menu";
        if (dynamic_cast<CSetHomeFromLastTargetCmd*>(command)) return "home from last target";
        if (dynamic_cast<CNavOpenAnimatePopupCommand*>(command)) return "open popup";
        return NavigationSwitchTest::Describe(command);
    }
    int32_t StartLabel() { return ButtonAt(504)->GetLabel()->GetTextID(); }
    void GiveLastTarget() { ASSERT_TRUE(core.controller->SetLastTarget(MakeFakeTarget(L"T:9=Hauptstrasse"))); }
    // Presses the start button once the switch has run, and names what it queued.
    Strings PressStart() {
        // Lets the work queued by the switch run first, so that it is not mistaken for something
        // the button queued.
        Loop();
        ButtonAt(504)->GetCommand()->Do();
        Strings names;
        for (CGUICommand* command : Handler().GetCommands(CGUICommandHandler::Queue::Waiting)) {
            const std::string name = Describe(command);
            // Commands without a description of their own may also be waiting and are left out.
            if (name != "other") names.push_back(name);
        }
        return names;
    }

    RecordingEngine engine;
    testsupport::FakeCoreController core;
};

TEST_F(ConfirmationSwitchTest, StartButtonByTriggerAndActionMode) {
    struct Case {
        int32_t modeBefore;
        int32_t trigger;
        int32_t mode;
        int32_t label;
        std::string command;
    };
    // Some triggers set the action mode: 1127 gives 1, 1066 gives 2, and 1124 and 20 give 3.
    // Triggers 637 and 638 keep the mode found, so 4 stays 4. Label 130 goes with the triggers
    // that set a mode; with a kept mode the label depends on it: 107, 108 or 100.
    const Case cases[] = {
        {0, 1127, 1, 130, "options 3 629 1127"},    {1, 638, 1, 107, "options 3 629 638"},
        {0, 1066, 2, 130, "options 3 629 1066"},    {2, 637, 2, 108, "options 3 629 637"},
        {0, 1124, 3, 130, "home from last target"}, {0, 20, 3, 130, "home from last target"},
        {4, 637, 4, 100, "options 8 0 637"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.modeBefore) + " " + std::to_string(c.trigger));
        // A released stack starts afresh, so the mode set next is the only state carried into the
        // switch.
        CDialogStateStack::ReleaseInstance();
        ASSERT_TRUE(Stack()->SetTargetActionMode(c.modeBefore));
        errors.Clear();
        SwitchToConfirmation(c.trigger);
        ASSERT_FALSE(thrown);
        EXPECT_EQ(OwnErrors(), Strings{});
        EXPECT_EQ(Stack()->GetTargetActionMode(), c.mode);
        EXPECT_EQ(StartLabel(), c.label);
        EXPECT_EQ(Describe(ButtonAt(504)->GetCommand()), c.command);
        // Outside the stop and start modes the option menu is closed for good.
        EXPECT_EQ(ButtonAt(22)->IsGrayedOut(), c.mode > 2);
        EXPECT_EQ(ButtonAt(41)->IsInvisible(), c.mode > 2);
        // Button 22 stays greyed and 41 hidden, and neither keeps a command that could still run.
        if (c.mode > 2) {
            EXPECT_EQ(ButtonAt(22)->GetCommand(), nullptr);
            EXPECT_EQ(ButtonAt(41)->GetCommand(), nullptr);
        }
        // Runs what this case queued before the next one releases the stack.
        Loop();
    }
}

TEST_F(ConfirmationSwitchTest, HomeButtonsFollowUpIsChosenWhenTheDialogOpens) {
    struct Case {
        int32_t trigger;
        bool wizard;
        bool homeFromSettings;
        Strings pressed;
        bool homeFromSettingsAfter;
    };
    // Triggers 1124 and 1125 both lead to dialog 11, but 1124 sets the settings flag and 1125
    // clears it. Trigger 20 returns to dialog 3, and with the wizard flag set the popup is opened
    // instead.
    const Case cases[] = {
        {1124, false, false, {"nav 64>11 0"}, true},
        {20, false, false, {"zorvat 64>3 20"}, false},
        {1125, false, true, {"nav 64>11 0"}, false},
        {504, true, false, {"open popup"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trigger);
        CDialogStateStack::ReleaseInstance();
        Stack()->SetFollowUpFlagA(c.wizard).SetFollowUpFlagB(c.homeFromSettings);
        ASSERT_TRUE(Stack()->SetTargetActionMode(3));
        SwitchToConfirmation(c.trigger);
        ASSERT_FALSE(thrown);
        // The flags are read and changed now, not when the button is pressed.
        EXPECT_EQ(Stack()->GetFollowUpFlagB(), c.homeFromSettingsAfter);
        // Turned round before the press: a command that read the flag only now would take another
        // follow-up than the one expected.
        Stack()->SetFollowUpFlagB(!c.homeFromSettingsAfter);
        // Given only after the switch, so the home command has to read the last target when it is
        // pressed.
        GiveLastTarget();
        EXPECT_EQ(PressStart(), c.pressed);
        ITargetPtr home;
        // The press must also have stored a home target, not only queued the follow-up.
        EXPECT_TRUE(core.controller->GetHomeTarget(home));
        Loop();
    }
}

TEST_F(ConfirmationSwitchTest, WizardWithoutBluetoothOpensPopup1008) {
    CNavAnimatedPopup* popup = AddPopup(1008);
    ASSERT_NE(popup, nullptr);
    // Hidden first, so that its being visible at the end is the work of the command.
    popup->SetInvisible(true);
    Stack()->SetFollowUpFlagA(true);
    // No action mode is set here; trigger 20 brings mode 3 by itself, which gives the start button
    // its home command.
    SwitchToConfirmation(20);
    GiveLastTarget();
    EXPECT_EQ(PressStart(), Strings{"open popup"});
    // The press only queued the command, so the popup needs passes of the handler to appear.
    for (int i = 0; i < 5; ++i) Loop();
    EXPECT_FALSE(popup->IsInvisible());
}

TEST_F(ConfirmationSwitchTest, OptionMenusByActionModeInputModeAndRoute) {
    struct Case {
        int32_t action;
        int32_t input;
        bool route;
        int32_t menu;  // 0: no commands
    };
    // Input modes 0 and 1 have separate menus with and without a route, such as 605 and 599 for
    // action 0. Actions 1 and 2 share menu 629 for input modes 2 and 3. The input modes 4 and -1
    // have no menu, which the function reports as 0.
    const Case cases[] = {
        {0, 0, true, 586},  {0, 0, false, 580}, {0, 1, true, 605},  {0, 1, false, 599},
        {0, 2, true, 623},  {0, 3, false, 618}, {1, 0, false, 593}, {2, 1, true, 612},
        {1, 2, false, 629}, {2, 3, true, 629},  {0, 4, true, 0},    {2, -1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.action) + " " + std::to_string(c.input) + (c.route ? " route" : ""));
        EXPECT_EQ(CZorvatSwitchToConfirmationDialogCommand::OptionRollMenu(c.action, c.input, c.route), c.menu);
    }
    // Through the switch, with the route from the core.
    for (const Case& c : {cases[2], cases[3], cases[9], cases[10]}) {
        // The rows taken are 605 with a route, 599 without one, the shared menu 629, and one
        // without a menu.
        SCOPED_TRACE(std::to_string(c.action) + " " + std::to_string(c.input) + (c.route ? " route" : ""));
        CDialogStateStack::ReleaseInstance();
        ASSERT_TRUE(Stack()->SetTargetActionMode(c.action));
        ASSERT_TRUE(Stack()->SetTargetInputMode(c.input));
        // The switch is not told about the route; it has to ask the core whether guidance is
        // active.
        core.core->guidanceActive = c.route;
        // Trigger 637 keeps the action mode, so the one set above is the one that selects the
        // menu.
        SwitchToConfirmation(637);
        ASSERT_FALSE(thrown);
        if (c.menu == 0) {
            EXPECT_EQ(ButtonAt(22)->GetCommand(), nullptr);
            EXPECT_EQ(ButtonAt(41)->GetCommand(), nullptr);
            // Without a menu the button only lacks its command; it is not greyed as it is in
            // action modes above 2.
            EXPECT_FALSE(ButtonAt(22)->IsGrayedOut());
        } else {
            EXPECT_EQ(Describe(ButtonAt(22)->GetCommand()),
                      "open 22>41 menu " + std::to_string(c.menu) + " fade 0 disable");
            EXPECT_EQ(Describe(ButtonAt(41)->GetCommand()), "close roll menu");
        }
        Loop();
    }
}

TEST_F(ConfirmationSwitchTest, SmallMapIsSetUpAroundTheLastTarget) {
    CNavPictureAnimator* animation = AddWaitAnimation();
    // The first round has street names and a last target, the second has neither, so this one flag
    // stands for both.
    for (bool streetNames : {true, false}) {
        SCOPED_TRACE(streetNames);
        errors.Clear();
        // The store is a shared instance, so without a reset the second round would go on with the
        // settings of the first.
        SettingsStore::ResetInstanceForTesting();
        SettingsDocumentBodies bodies;
        if (streetNames) bodies.user = "<Display><StreetNames2D>1</StreetNames2D></Display>\n";
        WriteSettingsDocuments(device, L"\\Qelmo\\Settings", bodies);
        CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
        // The documents were written below this folder, so it has to be set before Load().
        store->SetBasePath(L"\\Qelmo\\");
        ASSERT_EQ(store->Load(), SettingsStore::kLoadOk);
        if (streetNames) GiveLastTarget();
        // Cleared right before the switch, so the list holds only the calls made by it.
        engine.view.calls.clear();
        SwitchToConfirmation(637);
        ASSERT_FALSE(thrown);
        EXPECT_EQ(OwnErrors(), Strings{});
        auto* map = dynamic_cast<CNavMap*>(Object(159));
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->GetMapMode(), 1);
        EXPECT_FALSE(map->IsFocussable());
        EXPECT_TRUE(map->IsDrawMapImage());
        EXPECT_TRUE(map->IsDisabled());
        EXPECT_EQ(map->GetTriggerID(), 637);
        Strings expected = {"Tracking(1)", "Orientation(0)", "Overlay(0)",
                            streetNames ? "StreetNames(1)" : "StreetNames(0)"};
        // Without a last target the set-up ends after the street names: no target is shown and
        // continuous drawing is not switched on.
        if (streetNames) expected.insert(expected.end(), {"Target(6)", "Continuous(1)"});
        EXPECT_EQ(engine.view.calls, expected);
        const ScreenRect rect = CMapControlManager::GetInstance()->GetMapRect();
        // The rectangle holds edges, not sizes: 20 + 160 = 180 on the right and 40 + 80 = 120 at
        // the bottom.
        EXPECT_EQ((std::vector<int32_t>{rect.left, rect.top, rect.right, rect.bottom}),
                  (std::vector<int32_t>{20, 40, 180, 120}));
        // The details and the status rows wait in the handler; the panels are in the screen.
        EXPECT_EQ(QueuedOf<CZorvatConfirmationScreenFillerCmd>().size(), 1u);
        EXPECT_NE(Object(563)->GetObjectByID(640), nullptr);
        EXPECT_NE(Object(563)->GetObjectByID(631), nullptr);
        EXPECT_TRUE(Stopped(animation));
        // Shown again so that the second round can see it being stopped.
        animation->SetInvisible(false);
        Loop();
        // Takes the last target away, which the second round needs to start without one.
        core.controller->SetLastTarget(nullptr);
    }
}

TEST_F(ConfirmationSwitchTest, MissingObjectsTakeTheUserBack) {
    CNavPictureAnimator* animation = AddWaitAnimation();
    SetStackCheck(1);
    for (int32_t missing : {563, 159, 504, 22, 41}) {
        SCOPED_TRACE(missing);
        CDialogStateStack::ReleaseInstance();
        WriteConfirmation({missing});
        // A dialog 64 left in the tree would become the source of the switch, and the message
        // below expects dialog 7.
        if (Object(Handle(64))) delete Object(Handle(64));
        if (Object(Handle(7)) == nullptr) ShowDialog(7);
        animation->SetInvisible(false);
        errors.Clear();
        // Trigger 20 leads to action mode 3, which closes the option buttons 22 and 41, yet a
        // dialog without either of them is still refused.
        SwitchToConfirmation(20);
        // Unlike the base switch command, this one handles the failure itself: it logs and goes
        // back.
        EXPECT_FALSE(thrown);
        ASSERT_FALSE(OwnErrors().empty());
        // Only the last line is compared, because the actual cause may have been logged before it.
        EXPECT_EQ(OwnErrors().back(),
                  "CZorvatSwitchToConfirmationDialogCommand::Do(): An Exception happened by trying to switchfrom "
                  "dialog with ID 7 to Confirmation dialog with trigger button ID 20.\n");
        // When another part is missing, screen 563 had been loaded, so this shows that the
        // incomplete dialog was removed again.
        EXPECT_EQ(Object(563), nullptr);
        EXPECT_TRUE(Stopped(animation));
        // The way back names no old dialog, as dialog 64 is already gone by then.
        EXPECT_EQ(Queued(), Strings{"nav -1>7 0"});
        for (int i = 0; i < 5; ++i) Loop();
        EXPECT_TRUE(IsLastChildOfRoot(Handle(7)));
        Loop();
    }
}

}  // namespace
