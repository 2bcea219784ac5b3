// The traffic popup handlers: the receiver status popup's seek, OK and cancel, the
// information selection, and the message detail popup's show-on-map test against the map
// rectangle, rerouting choices, showing on the map and confirming.
#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/controls/buttons/CNavGenericButton.h"
#include "app/controls/buttons/CNavGenericButtonToggle.h"
#include "app/controls/lists/CNavScrollableList.h"
#include "app/controls/settings/CNavSettingsControl.h"
#include "app/dialogs/commands/CNavDestroyPopupCmd.h"
#include "app/dialogs/fillers/TMCMessageFillers.h"
#include "app/dialogs/fillers/TMCStatusPopupFillers.h"
#include "app/dialogs/navigation/CNavHandleTMCDetailPopupCmd.h"
#include "app/dialogs/navigation/CNavSwitchDialogCommand.h"
#include "app/dialogs/navigation/TMCPopupHandlers.h"
#include "app/formatters/base/SettingsCommands.h"
#include "app/formatters/base/SettingsUpdates.h"
#include "app/formatters/input/CTmcStationScanCmd.h"
#include "app/formatters/route/SettingsApplyCommands.h"
#include "app/formatters/status/CoreComponents.h"
#include "app/formatters/traffic/CTMCMessageCountFormatter.h"
#include "app/formatters/traffic/CTMCMessageDetailFormatter.h"
#include "app/formatters/traffic/CTMCMessageListFormatter.h"
#include "app/formatters/traffic/CTunerInfoFormatter.h"
#include "app/formatters/traffic/TrafficCommands.h"
#include "app/shell/CStopFillerUpdatesCmd.h"
#include "engine/tmc/ITMCMessage.h"
#include "foundation/pointers/RefCntPtr.h"
#include "foundation/geo/GeoRect.h"
#include "foundation/strings/CGUIString.h"
#include "tests/app/dialogs/navigation/PopupHandlerFixture.h"
#include "tests/support/formatters/FakeCoreController.h"
#include "tests/support/formatters/FakeStatusTmc.h"

namespace trafficpopupstest {

// An arbitrary ID given to the handlers, so that a test can tell a fade object that was passed on
// from one that was dropped and became 0.
constexpr int32_t kFade = 7;
// For rectangles with an unusable corner: an ordered comparison with NaN is false.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Shared checks for the popup handlers. The tests run a handler's Do() directly and then read the
// commands it left waiting, by type and position; the commands themselves mostly do not run.
class TrafficPopupTest : public PopupHandlerTest {
protected:
    // No follow-up: these popups close without one.
    static void ExpectDestroy(CGUICommand* command, int32_t popup, int32_t fade) {
        // Checks the popup and the fade object; the lines below add that no follow-up is attached.
        ExpectDestroyOf(command, popup, fade);
        auto* destroy = dynamic_cast<CNavDestroyPopupCmd*>(command);
        // A wrong command type makes the cast null, and this keeps the check from dereferencing
        // it.
        if (destroy) {
            EXPECT_EQ(destroy->GetFollowUp(), nullptr);
        }
    }
    // The catch path's last words and its one close command.
    void ExpectCaught(const std::string& message, const std::string& caught, int32_t popup, int32_t fade) {
        // Two messages are expected: the specific one anywhere in the log, and the one from the
        // catch block as the last.
        EXPECT_TRUE(Logged(message));
        EXPECT_EQ(errors.Last(), caught);
        const std::vector<CGUICommand*> waiting = WaitingNow();
        // Asserted before the element is used. A size of 1 also proves that the failed handler
        // queued none of its normal work, just the closing of the popup.
        ASSERT_EQ(waiting.size(), 1u);
        ExpectDestroy(waiting[0], popup, fade);
    }
};

// The status popup (121).

class StatusPopupTest : public TrafficPopupTest {
protected:
    // Builds what the handler looks up by ID: the buttons 483, 484, 479 and 480 and the settings
    // controls 485 and 486. They are attached to the dialog and later found through Object(id), so
    // the fixture keeps no pointers to them.
    void SetUp() override {
        TrafficPopupTest::SetUp();
        for (int32_t id : {483, 484, 479, 480}) AddButton(dialog, id);
        for (int32_t id : {485, 486}) {
            new CNavSettingsControl(0, 0, 300 << 16, 30 << 16, 200 << 16, CGUIString("s"), dialog, id, nullptr);
        }
    }
};

TEST_F(StatusPopupTest, InitialisingWiresSeekOkAndCancelAndFollowsTheTrafficSettings) {
    (new CNavHandleTMCStatusPopupCmd(0, 1011, kFade))->Do();
    // Action 0 has wired the popup. The two seek buttons differ in the direction: 0 for 479 and 1
    // for 480.
    for (const auto& [id, direction] : {std::pair{479, 0}, std::pair{480, 1}}) {
        auto* seek = dynamic_cast<CTmcStationScanCmd*>(CommandOf(Object(id)));
        ASSERT_NE(seek, nullptr) << id;
        EXPECT_EQ(seek->GetDirection(), direction);
    }
    // The OK and cancel buttons get further handlers of the same class, with the action as the
    // difference. The settings dialog and the fade object are handed on, because those handlers
    // need them when the popup closes.
    for (const auto& [id, action] : {std::pair{483, 2}, std::pair{484, 1}}) {
        auto* handler = dynamic_cast<CNavHandleTMCStatusPopupCmd*>(CommandOf(Object(id)));
        ASSERT_NE(handler, nullptr) << id;
        EXPECT_EQ(handler->GetAction(), action);
        EXPECT_EQ(handler->GetSettingsDialogId(), 1011);
        EXPECT_EQ(handler->GetFadeObjectId(), kFade);
    }
    // Both settings controls are told which settings dialog they belong to.
    for (int32_t id : {485, 486}) {
        EXPECT_EQ(dynamic_cast<CNavSettingsControl*>(Object(id))->GetParentDialog(), 1011);
    }
    // The settings store's traffic list (2), as the device edition's popup uses it.
    const std::vector<CSettingsPageUpdateCmd*> updates = WaitingOf<CSettingsPageUpdateCmd>();
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(CSettingsPageUpdateCmd::kEvent, 2);
    auto* filler = dynamic_cast<CTMCStatusPopupFillerCmd*>(updates[0]->GetFiller());
    ASSERT_NE(filler, nullptr);
    EXPECT_EQ(filler->GetTargetID(), 477);
    auto* formatter = dynamic_cast<CTunerInfoFormatter*>(filler->GetFormatter());
    ASSERT_NE(formatter, nullptr);
    EXPECT_EQ(formatter->GetPageType(), 5);
    // The update command is the only one waiting, so initialising does not also queue a filler of
    // its own.
    EXPECT_EQ(WaitingNow().size(), 1u);
}

// The first of the three commands depends on the action: OK applies the page, cancel restores it.
// The updates of object 477, which initialising set up, are stopped before the popup is destroyed,
// so none of them is left aiming at a closed popup.
TEST_F(StatusPopupTest, OkAppliesAndCancelRestoresThePageThenTheStatusStopsAndThePopupCloses) {
    for (int32_t action : {CNavHandleTMCStatusPopupCmd::kOk, CNavHandleTMCStatusPopupCmd::kCancel}) {
        SCOPED_TRACE(action);
        // Empties the queue of the round before, so that the positions 0 to 2 belong to this
        // action.
        Handler().Process();
        (new CNavHandleTMCStatusPopupCmd(action, 1011, kFade))->Do();
        const std::vector<CGUICommand*> waiting = WaitingNow();
        ASSERT_EQ(waiting.size(), 3u);
        if (action == CNavHandleTMCStatusPopupCmd::kOk) {
            EXPECT_NE(dynamic_cast<CApplySettingsPageCmd*>(waiting[0]), nullptr);
        } else {
            EXPECT_NE(dynamic_cast<CRestoreSettingsCmd*>(waiting[0]), nullptr);
        }
        auto* stop = dynamic_cast<CStopFillerUpdatesCmd*>(waiting[1]);
        ASSERT_NE(stop, nullptr);
        EXPECT_EQ(stop->GetObjectID(), 477);
        ExpectDestroy(waiting[2], 121, kFade);
    }
}

TEST_F(StatusPopupTest, UnknownActionsDoNothingAndAMissingControlEndsInTheCatchPath) {
    (new CNavHandleTMCStatusPopupCmd(3, 1011, kFade))->Do();
    EXPECT_TRUE(WaitingNow().empty());
    EXPECT_EQ(CommandOf(Object(479)), nullptr);

    // One missing control is enough. The handler takes the catch path and queues neither the
    // restore nor the stop command that this action would normally lead to.
    delete Object(486);
    auto* handler = new CNavHandleTMCStatusPopupCmd(2, 1011, kFade);
    // Set to false first, so the check after Do() shows that the handler switched it back on even
    // though it failed.
    handler->SetExecuteOnce(false);
    handler->Do();
    EXPECT_TRUE(handler->IsExecuteOnce());
    ExpectCaught("CNavHandleTMCStatusPopupCmd::Do: One of the pointers is NULL.\n",
                 "CNavHandleTMCStatusPopupCmd::Do(): Something bad happens by executingthis command with given ID "
                 "2 .\n",
                 121, kFade);
}

// The information selection popup (123): one toggle entry per filter in list 433.

class InformationSelectionTest : public TrafficPopupTest {
protected:
    // Builds the popup with five filters and initialises it once, so that the close button already
    // has its command when a test starts. The queue and the log are then emptied, so tests see
    // just their own traces.
    void SetUp() override {
        TrafficPopupTest::SetUp();
        close = AddButton(dialog, 434);
        AddButton(dialog, 435);
        list = new CNavScrollableList(0, 30 << 16, 300 << 16, 200 << 16, 0, dialog, 433, true, 0, false, false, false);
        for (int i = 0; i < 5; ++i) {
            // Created without a parent, since AddEntry puts it into the list.
            auto* entry = new CNavGenericButtonToggle(0, 0, 0, 0, 200 << 16, 30 << 16, CGUIString("f"), CGUIString(""),
                                                      nullptr, 0, nullptr);
            list->AddEntry(entry, -1, 0);
            // The position in this vector is the filter's number: choosing filters[2] is expected
            // to give list mode 2.
            filters.push_back(entry);
        }
        // Wired as initialising wires it.
        (new CNavHandleTMCInformationSelectionPopupCmd(0, kFade))->Do();
        Handler().Process();
        errors.Clear();
    }
    CGUIButton* close = nullptr;
    CNavScrollableList* list = nullptr;
    std::vector<CNavGenericButtonToggle*> filters;
    void TearDown() override {
        // Drops the plain pointers before the base fixture takes the dialog down.
        filters.clear();
        TrafficPopupTest::TearDown();
    }
};

TEST_F(InformationSelectionTest, InitialisingWiresCloseAndOkAndFillsThePopup) {
    (new CNavHandleTMCInformationSelectionPopupCmd(0, kFade))->Do();
    // Button 434 closes with action 2 and button 435 confirms with action 1. Running the
    // initialisation a second time wires them again.
    for (const auto& [id, action] : {std::pair{434, 2}, std::pair{435, 1}}) {
        auto* handler = dynamic_cast<CNavHandleTMCInformationSelectionPopupCmd*>(CommandOf(Object(id)));
        ASSERT_NE(handler, nullptr) << id;
        EXPECT_EQ(handler->GetAction(), action);
        EXPECT_EQ(handler->GetFadeObjectId(), kFade);
    }
    const std::vector<CTMCInformationSelectionFillerCmd*> fillers = WaitingOf<CTMCInformationSelectionFillerCmd>();
    ASSERT_EQ(fillers.size(), 1u);
    // The root object of popup 123 in the dialog table.
    EXPECT_EQ(fillers[0]->GetTargetID(), 1123);
    EXPECT_NE(dynamic_cast<CTMCMessageCountFormatter*>(fillers[0]->GetFormatter()), nullptr);
}

// With filters 2 and 4 chosen, the queue holds the mode command for 2, the refill of 441 and the
// close button's command; 4 is ignored. With none chosen the mode command is missing and the list
// is refilled in the mode it already has.
TEST_F(InformationSelectionTest, OkSelectsTheFirstChosenFilterRefillsTheListAndClosesThroughTheCloseButton) {
    const struct {
        std::vector<int> chosen;
        int32_t mode;  // -1: none selected
    } cases[] = {{{}, -1}, {{2}, 2}, {{2, 4}, 2}, {{0}, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // Taken down and built again by hand, so each case starts with unchosen filters and an
        // empty queue. The calls stay balanced with those the test framework makes before and
        // after the test.
        TearDown();
        SetUp();
        for (int i : c.chosen) filters[static_cast<size_t>(i)]->SetToggled(true);
        (new CNavHandleTMCInformationSelectionPopupCmd(1, kFade))->Do();
        const std::vector<CGUICommand*> waiting = WaitingNow();
        // Walks through the queue, because the refill is at position 1 or 0 depending on whether a
        // mode command comes before it.
        size_t next = 0;
        if (c.mode >= 0) {
            ASSERT_EQ(waiting.size(), 3u);
            auto* select = dynamic_cast<CSetTMCListModeCmd*>(waiting[next++]);
            ASSERT_NE(select, nullptr);
            EXPECT_EQ(select->GetMode(), c.mode);
        } else {
            ASSERT_EQ(waiting.size(), 2u);
        }
        auto* refill = dynamic_cast<CZorvatTMCDialogFillerCmd*>(waiting[next++]);
        ASSERT_NE(refill, nullptr);
        EXPECT_EQ(refill->GetTargetID(), 441);
        EXPECT_NE(dynamic_cast<CTMCMessageListFormatter*>(refill->GetFormatter()), nullptr);
        // The close button's own command, which closes the popup when it runs.
        EXPECT_EQ(waiting[next], close->GetCommand());
    }
    // Runs the close command itself, as the queue would. The destroy command it adds is the last
    // one waiting and carries the fade object given at initialisation.
    close->GetCommand()->Do();
    ExpectDestroy(WaitingNow().back(), 123, kFade);
}

TEST_F(InformationSelectionTest, UnknownActionsDoNothing) {
    for (int32_t action : {3, -1}) (new CNavHandleTMCInformationSelectionPopupCmd(action, kFade))->Do();
    EXPECT_TRUE(WaitingNow().empty());
    EXPECT_TRUE(errors.Errors().empty());
}

// On failure the popup still closes, but with 0 as the fade object and not the one the handler was
// given.
TEST_F(InformationSelectionTest, AMissingListEndsInTheCatchPathWithoutFade) {
    delete list;
    (new CNavHandleTMCInformationSelectionPopupCmd(1, kFade))->Do();
    ExpectCaught("CNavHandleTMCInformationSelectionPopupCmd::Do: One of the pointers is NULL.\n",
                 "CNavHandleTMCInformationSelectionPopupCmd::Do(): Caught an exception while executing this command "
                 "with given ID 1 .\n",
                 123, 0);
}

// The detail popup (122).

class RectMessage final : public ITMCMessage {
public:
    // The four values are west, south, east and north, the same order as the map's bounds. The
    // other answers of the message are fixed.
    RectMessage(int32_t id, std::array<float, 4> rect) : id_(id), rect_(rect) {}
    void GetLocationRect(float out[4]) const override {
        for (size_t i = 0; i < 4; ++i) out[i] = rect_[i];
    }
    int32_t GetId() const override { return id_; }
    bool IsOnRoute() const override { return true; }
    int GetAvoidKind() const override { return 0; }

private:
    int32_t id_;
    std::array<float, 4> rect_;
};

// Messages by ID with their rectangles; the IDs asked for are kept.
class RectTmc final : public testsupport::FakeStatusTmc {
public:
    // Notes the ID before the lookup, so a request for an unknown message is recorded too. An
    // unknown ID returns false and leaves out untouched; a known one gives a new message, held by
    // the reference.
    bool GetMessage(int32_t key, TmcMessageRef& out) override {
        asked.push_back(key);
        const auto found = rects.find(key);
        if (found == rects.end()) return false;
        out = TmcMessageRef(new RectMessage(key, found->second));
        return true;
    }
    std::map<int32_t, std::array<float, 4>> rects;
    std::vector<int32_t> asked;
};

// Fixture for the detail popup, with a fake core that supplies the map's bounds and a fake message
// manager in place of the real one. The handler is driven through Run with an action and a message
// ID.
class DetailPopupTest : public TrafficPopupTest {
protected:
    void SetUp() override {
        TrafficPopupTest::SetUp();
        // Started before the core is used in the next statement.
        app.Start();
        // West, south, east, north.
        app.core->mapBounds = GeoRect{0.0f, 40.0f, 20.0f, 60.0f};
        messages = quor::RefCntPtr<RectTmc>(new RectTmc());
        // Measured against the map from 0 to 20 and 40 to 60: 7 lies inside, 8 sticks out at the
        // north-east corner, 9 has a NaN, 10 has its corners swapped, 11 equals the map, and 12
        // begins at -1, just west of it.
        messages->rects = {{7, {11.0f, 48.0f, 11.5f, 48.5f}},  {8, {19.0f, 59.0f, 21.0f, 61.0f}},
                           {9, {kNaN, 48.0f, 11.5f, 48.5f}},    {10, {12.0f, 49.0f, 11.0f, 48.0f}},
                           {11, {0.0f, 40.0f, 20.0f, 60.0f}},   {12, {-1.0f, 45.0f, 5.0f, 50.0f}}};
        OverrideTmcManagerForTesting(quor::MakeIntfPtr<ITMCManager>(messages));
        showInMap = AddButton(dialog, 458);
        rerouting = new CNavGenericButtonToggle(0, 0, 0, 0, 40 << 16, 20 << 16, CGUIString("r"), CGUIString(""), dialog,
                                                991, nullptr);
        AddButton(dialog, 455);
        new CGUICompositeObject(0, 0, 200 << 16, 100 << 16, dialog, 448);
    }
    void TearDown() override {
        // The override is global, so it is lifted before the fake manager is released; otherwise
        // the next test could still find it.
        OverrideTmcManagerForTesting(std::nullopt);
        messages = nullptr;
        app.Stop();
        TrafficPopupTest::TearDown();
    }
    // Runs one handler directly, past the queue, so the waiting commands afterwards are those it
    // made.
    static void Run(int32_t action, int32_t id) { (new CNavHandleTMCDetailPopupCmd(action, id))->Do(); }
    static CTMCDetailFillerCmd* OnlyDetailFiller() {
        // Expects the queue to hold one detail filler. It returns null when there is none, so the
        // caller can assert on it instead of reading an empty vector.
        const std::vector<CTMCDetailFillerCmd*> fillers = WaitingOf<CTMCDetailFillerCmd>();
        EXPECT_EQ(fillers.size(), 1u);
        return fillers.empty() ? nullptr : fillers.back();
    }

    testsupport::FakeCoreController app;
    quor::RefCntPtr<RectTmc> messages;
    CNavGenericButton* showInMap = nullptr;
    CNavGenericButtonToggle* rerouting = nullptr;
};

TEST_F(DetailPopupTest, FillingOffersShowOnMapOnlyForAMessageInsideTheMap) {
    // The expected value is whether the button stays usable. ID 0 means no lookup, and 55 is
    // looked up but unknown; without a rectangle to judge, both leave the button enabled.
    const struct {
        int32_t id;
        bool inUse;
    } cases[] = {{7, true}, {11, true}, {8, false}, {12, false}, {9, false}, {10, false}, {0, true}, {55, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Handler().Process();
        // The button is shared by all rounds, so the state left by the last message is undone
        // first.
        showInMap->SetDisabled(false);
        showInMap->SetGrayedOut(false);
        // Cleared after the queue has been processed, so that just the lookups made by Run count.
        messages->asked.clear();
        Run(0, c.id);
        // Message ID 0 is never looked up.
        EXPECT_EQ(messages->asked, c.id == 0 ? std::vector<int32_t>{} : std::vector<int32_t>{c.id});
        EXPECT_EQ(showInMap->IsDisabled(), !c.inUse);
        EXPECT_EQ(showInMap->IsGrayedOut(), !c.inUse);
        EXPECT_FALSE(showInMap->IsInvisible());
        // Greyed or not, the button shows the message on the map.
        auto* show = dynamic_cast<CNavHandleTMCDetailPopupCmd*>(showInMap->GetCommand());
        ASSERT_NE(show, nullptr);
        EXPECT_EQ(show->GetAction(), 6);
        EXPECT_EQ(show->GetMessageId(), c.id);
        CTMCDetailFillerCmd* filler = OnlyDetailFiller();
        ASSERT_NE(filler, nullptr);
        EXPECT_EQ(filler->GetTargetID(), 448);
        auto* formatter = dynamic_cast<CTMCMessageDetailFormatter*>(filler->GetFormatter());
        ASSERT_NE(formatter, nullptr);
        EXPECT_EQ(formatter->GetKey(), static_cast<uint32_t>(c.id));
        // False for plain viewing; the decision variant in the next test sets it.
        EXPECT_FALSE(formatter->GetFlag());
    }
}

// Action 1 hides the button without looking at the map. Message 8 lies partly outside and would
// disable the button under action 0, yet here the button stays enabled, no message is looked up,
// and the command from the earlier run for message 7 is kept.
TEST_F(DetailPopupTest, FillingForADecisionHidesShowOnMapAndKeepsItsCommand) {
    Run(0, 7);
    CGUICommand* before = showInMap->GetCommand();
    Handler().Process();
    messages->asked.clear();
    Run(1, 8);
    EXPECT_TRUE(showInMap->IsInvisible());
    EXPECT_FALSE(showInMap->IsDisabled());
    EXPECT_EQ(showInMap->GetCommand(), before);
    EXPECT_TRUE(messages->asked.empty());
    CTMCDetailFillerCmd* filler = OnlyDetailFiller();
    ASSERT_NE(filler, nullptr);
    auto* formatter = dynamic_cast<CTMCMessageDetailFormatter*>(filler->GetFormatter());
    ASSERT_NE(formatter, nullptr);
    EXPECT_EQ(formatter->GetKey(), 8u);
    EXPECT_TRUE(formatter->GetFlag());
}

// Actions 2 and 4 avoid the message, 3 and 5 do not. 2 and 3 refill the message list 441, while 4
// and 5 refresh the map and finish with the command that applies the changes.
TEST_F(DetailPopupTest, ReroutingChoicesSetTheAvoidStateAndRefreshTheListOrTheMap) {
    const struct {
        int32_t action;
        bool avoid;
        bool map;
    } cases[] = {{2, true, false}, {3, false, false}, {4, true, true}, {5, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        Handler().Process();
        // An avoid that took effect leaves the rerouting's own commands waiting.
        const std::vector<CGUICommand*> before = WaitingNow();
        Run(c.action, 7);
        const std::vector<CGUICommand*> waiting = WaitingSince(before);
        ASSERT_GE(waiting.size(), 2u);
        auto* toggle = dynamic_cast<CToggleTMCMessageCmd*>(waiting.front());
        ASSERT_NE(toggle, nullptr);
        EXPECT_EQ(toggle->GetKey(), 7u);
        EXPECT_EQ(toggle->IsAvoid(), c.avoid);
        EXPECT_TRUE(toggle->IsCompare());
        if (c.map) {
            // The map's fillers first, then the route around the changed choices.
            EXPECT_NE(dynamic_cast<CApplyTMCChangesCmd*>(waiting.back()), nullptr);
            EXPECT_GT(waiting.size(), 2u);
            EXPECT_TRUE(WaitingOf<CZorvatTMCDialogFillerCmd>().empty());
        } else {
            ASSERT_EQ(waiting.size(), 2u);
            auto* refill = dynamic_cast<CZorvatTMCDialogFillerCmd*>(waiting[1]);
            ASSERT_NE(refill, nullptr);
            EXPECT_EQ(refill->GetTargetID(), 441);
            EXPECT_NE(dynamic_cast<CTMCMessageListFormatter*>(refill->GetFormatter()), nullptr);
        }
    }
    Handler().Process();
    // Action 9 applies the changes without toggling a message.
    Run(9, 7);
    EXPECT_NE(dynamic_cast<CApplyTMCChangesCmd*>(WaitingNow().back()), nullptr);
    EXPECT_TRUE(WaitingOf<CToggleTMCMessageCmd>().empty());
}

// The message to show is set before the switch to the map is queued. The other way round, the map
// could open before it knows which message is meant.
TEST_F(DetailPopupTest, ShowOnMapRemembersTheMessageThenSwitchesFromTheTrafficDialogToTheMap) {
    Run(6, 7);
    const std::vector<CGUICommand*> waiting = WaitingNow();
    ASSERT_EQ(waiting.size(), 2u);
    auto* remember = dynamic_cast<CSetTmcMessageToShowCmd*>(waiting[0]);
    ASSERT_NE(remember, nullptr);
    EXPECT_EQ(remember->GetKey(), 7u);
    auto* change = dynamic_cast<CNavSwitchDialogCommand*>(waiting[1]);
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->GetFromDialogId(), 12);
    EXPECT_EQ(change->GetTargetDialogId(), 3);
    // The trigger is the popup's own button for showing the message on the map.
    EXPECT_EQ(change->GetTriggerObjectId(), 458);
    EXPECT_TRUE(change->GetCheckFlag());
}

// The confirm actions do not change the message themselves. They read the toggle and queue a
// second handler with one of the actions 2 to 5: 7 leads to 2 or 3 and so to the list, 8 leads to
// 4 or 5 and so to the map. The popup's closing is queued behind it.
TEST_F(DetailPopupTest, ConfirmHandsTheReroutingChoiceOnAndCloses) {
    const struct {
        int32_t action;
        bool checked;
        int32_t choice;
    } cases[] = {{7, true, 2}, {7, false, 3}, {8, true, 4}, {8, false, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.action) + (c.checked ? " checked" : " unchecked"));
        rerouting->SetToggled(c.checked);
        // The queue is not emptied between the rounds, so the commands of earlier cases are set
        // aside.
        const std::vector<CGUICommand*> before = WaitingNow();
        Run(c.action, 7);
        const std::vector<CGUICommand*> waiting = WaitingSince(before);
        ASSERT_EQ(waiting.size(), 2u);
        auto* next = dynamic_cast<CNavHandleTMCDetailPopupCmd*>(waiting[0]);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->GetAction(), c.choice);
        EXPECT_EQ(next->GetMessageId(), 7);
        ExpectDestroy(waiting[1], 122, 0);
    }
}

// Unlike the two popups above, this handler lets the exception leave Do() and queues no closing
// command. Each case pairs a missing object with an action that needs it: the toggle with 7, the
// confirm button with 8 and the map button with 0.
TEST_F(DetailPopupTest, MissingNamedObjectsLeaveDoWithTheirNameAndThePopupOpen) {
    const struct {
        int32_t removed;
        int32_t action;
        std::string name;
    } cases[] = {{991, 7, "(button for rerouting choice) is NULL"},
                 {455, 8, "(confirm button in TMC detail popup) is NULL"},
                 {458, 0, "(button 'show in map') is NULL"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A full rebuild per case, so that just one object is missing at a time.
        TearDown();
        SetUp();
        errors.Clear();
        delete Object(c.removed);
        auto* handler = new CNavHandleTMCDetailPopupCmd(c.action, 7);
        EXPECT_ANY_THROW(handler->Do());
        EXPECT_NE(errors.Last().find(c.name), std::string::npos) << errors.Last();
        EXPECT_TRUE(WaitingNow().empty());
    }
}

TEST_F(DetailPopupTest, UnknownActionsDoNothing) {
    // The values directly next to the handled range of 0 to 9.
    for (int32_t action : {10, -1}) Run(action, 7);
    EXPECT_TRUE(WaitingNow().empty());
    EXPECT_TRUE(errors.Errors().empty());
}

// Checks the comparison by itself, without a popup. The map's own rectangle and a single point
// count as inside, while 20.1 against the east edge at 20 does not. The NaN cases demand that
// being inside is proved by comparisons that hold: a test that merely looked for a corner outside
// would accept NaN, because no comparison with it is true.
TEST(TMCRectInsideMap, EdgesCountAsInsideNaNAndInvertedCornersNever) {
    const GeoRect map{0.0f, 40.0f, 20.0f, 60.0f};
    const struct {
        std::array<float, 4> rect;
        bool inside;
    } cases[] = {{{0.0f, 40.0f, 20.0f, 60.0f}, true},      {{5.0f, 45.0f, 5.0f, 45.0f}, true},
                 {{-0.1f, 45.0f, 5.0f, 50.0f}, false},    {{5.0f, 45.0f, 20.1f, 50.0f}, false},
                 {{5.0f, 39.9f, 6.0f, 50.0f}, false},     {{5.0f, 45.0f, 6.0f, 60.5f}, false},
                 {{6.0f, 45.0f, 5.0f, 50.0f}, false},     {{5.0f, 50.0f, 6.0f, 45.0f}, false},
                 {{kNaN, 45.0f, 6.0f, 50.0f}, false},     {{5.0f, 45.0f, 6.0f, kNaN}, false}};
    for (const auto& c : cases) {
        const float rect[4] = {c.rect[0], c.rect[1], c.rect[2], c.rect[3]};
        EXPECT_EQ(IsTMCRectInsideMap(rect, map), c.inside) << c.rect[0] << " " << c.rect[1] << " " << c.rect[2] << " "
                                                           << c.rect[3];
    }
    // Well inside the usual map, so the false result below comes from the NaN in the map's bounds
    // alone.
    const float inside[4] = {5.0f, 45.0f, 6.0f, 50.0f};
    EXPECT_FALSE(IsTMCRectInsideMap(inside, GeoRect{kNaN, 40.0f, 20.0f, 60.0f}));
}

}  // namespace trafficpopupstest
