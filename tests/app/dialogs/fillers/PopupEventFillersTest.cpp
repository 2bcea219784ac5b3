/*
 * Checks fillers that act on popups when something happens: pressing a call popup's buttons by
 * mode, waiting for a GPS fix, setting a title and hiding the language button. Most tests run a
 * filler and then look at which commands are queued, using probe commands that record their runs
 * and deletions by name. Ownership is the common concern: a queued button command still belongs to
 * its button, a command may delete the popup it was started from, and a GPS watcher and its done
 * command can go in either order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/dialogs/commands/CQueueCommandCmd.h"
#include "app/dialogs/fillers/CWaitForGPSFillerCmd.h"
#include "app/dialogs/fillers/CZorvatEventActionFillerCmd.h"
#include "app/dialogs/fillers/PopupLabelFillers.h"
#include "app/dialogs/navigation/CNavCheckGPSSignalDoneCmd.h"
#include "app/formatters/map/MapStatusFormatters.h"
#include "app/formatters/search/CFastAccessPopupTitleFormatter.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/controller/CStatusGPSFormatter.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUITextField.h"
#include "tests/app/dialogs/fillers/MapScreenFixture.h"

namespace popupeventfillerstest {

using mapscreentest::MapScreenTest;
using Names = std::vector<std::string>;

// Widget sizes are passed scaled by 65536, so 40 px becomes 2621440.
constexpr int32_t PopupPx(int32_t value) { return value << 16; }

// A formatter whose answer is fixed (the language filler reads no record).
class AnswerFormatter final : public CFormatter {
public:
    explicit AnswerFormatter(bool answer) : answer_(answer) {}
    // The record is left untouched, so this formatter suits just those fillers that look at the
    // return value alone.
    bool GetData(FormatterRecord&) override { return answer_; }

private:
    bool answer_;
};

StatusGPSRecord GpsStatus(int32_t state) {
    StatusGPSRecord record;
    record.state = state;
    return record;
}

class PopupEventFillersTest : public MapScreenTest {
protected:
    void SetUp() override {
        MapScreenTest::SetUp();
        // Both slots get functions that make named probes in place of real commands, so a test can
        // read the arguments from the queue. The functions capture this fixture, which is why
        // TearDown has to clear them before the fixture goes away.
        upper::zorvatBluetoothEndCallCommand.Fill(
            [this](int32_t mode) -> CGUICommand* { return probe.Make("end call " + std::to_string(mode)); });
        upper::navDestroyPopupCmdFor.Fill(
            [this](int32_t popup, CGUIObject* object, bool flag, CGUICommand* followUp) -> CGUICommand* {
                // Each optional argument adds a word when it is given. A plain "destroy 36"
                // therefore also proves that no object, no flag and no follow-up was passed.
                return probe.Make("destroy " + std::to_string(popup) + (object ? " object" : "") +
                                  (flag ? " keyboard" : "") + (followUp ? " follow-up" : ""));
            });
    }
    void TearDown() override {
        upper::zorvatBluetoothEndCallCommand.Clear();
        upper::navDestroyPopupCmdFor.Clear();
        MapScreenTest::TearDown();
    }
    CGUICompositeObject* Composite(int32_t id, CGUICompositeObject* parent = nullptr) {
        auto* composite = new CGUICompositeObject(0, 0, PopupPx(200), PopupPx(100),
                                                  parent ? parent : root.get(), id);
        composite->SetDisabled(false);
        return composite;
    }
    CGUIButton* PlainButton(CGUICompositeObject* parent, int32_t id, CGUICommand* command) {
        return new CGUIButton(0, 0, PopupPx(40), PopupPx(20), CGUIString("b"), parent, id, command);
    }
    // Runs what waits: the queued button commands belong to their buttons and stay.
    static void ClearQueue() { Pump(); }
};

// --- event actions ---

class EventActionFillerTest : public PopupEventFillersTest {
protected:
    void SetUp() override {
        PopupEventFillersTest::SetUp();
        // Buttons 785 and 799 have commands of their own to post. 793 and 718 are plain objects
        // without commands, which the filler can just find or miss.
        popup = Composite(784);
        PlainButton(popup, 785, probe.Make("accept"));
        callButton = PlainButton(popup, 799, probe.Make("call"));
        AddPlain(793, popup);
        AddPlain(718, popup);
    }
    void Act(int32_t mode, CGUICommand* command = nullptr, int32_t target = 784) {
        RunOnce(new CZorvatEventActionFillerCmd(target, mode, command));
    }
    CGUICompositeObject* popup = nullptr;
    CGUIButton* callButton = nullptr;
};

TEST_F(EventActionFillerTest, ModesPostTheButtonsCommandOrEndTheCall) {
    struct Case {
        int32_t mode;
        Names queued;
    };
    // Modes 2 and 4 both end the call with the argument 2, so that number is not simply the mode.
    // Modes 0 and 7 lie outside the handled values and queue nothing.
    const std::vector<Case> cases = {
        {1, {"accept"}}, {2, {"end call 2"}}, {3, {"call"}}, {4, {"end call 2"}}, {0, {}}, {7, {}},
    };
    for (const Case& c : cases) {
        Act(c.mode);
        EXPECT_EQ(Queued(), c.queued) << c.mode;
        ClearQueue();
    }
    // Without their objects nothing is queued; without the target nothing at all.
    for (int32_t id : {785, 793, 799, 718}) Remove(id);
    // A command is passed in each time, so the empty queue for mode 5 shows that it needs its
    // objects, not merely that it had nothing to post.
    for (int32_t mode = 1; mode <= 5; ++mode) {
        Act(mode, probe.Make("mode 5 command"));
        EXPECT_EQ(Queued(), Names{}) << mode;
    }
    Act(1, nullptr, 788);
    EXPECT_EQ(Queued(), Names{});
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(EventActionFillerTest, ModeSixClosesTheActiveCallPopupWhenItIsUp) {
    // The first run finds no active call popup and must stay quiet; the second differs only in
    // that the popup now exists.
    Act(6);
    EXPECT_EQ(Queued(), Names{});
    Composite(CZorvatEventActionFillerCmd::kActiveCallPopup);
    Act(6);
    EXPECT_EQ(Queued(), Names{"destroy 36"});
}

TEST_F(EventActionFillerTest, ModeFiveForwardsFromTheButtonAndTheCommandMayDeleteThePopup) {
    testsupport::ProbeCommand* ender = probe.Make("end popup");
    // Mode 5 does two things with the command: it queues it at once, and it replaces the call
    // button's own command, which is deleted, with a forwarder that will queue the same command on
    // a click.
    Act(5, ender);
    EXPECT_EQ(Queued(), Names{"end popup"});
    auto* forwarder = dynamic_cast<CQueueCommandCmd*>(callButton->GetCommand());
    ASSERT_NE(forwarder, nullptr);
    EXPECT_EQ(forwarder->GetCommand(), ender);
    EXPECT_TRUE(probe.Deleted("call"));
    Pump();
    // The command has run once but must stay alive, because the button's forwarder still points to
    // it.
    EXPECT_FALSE(probe.Deleted("end popup"));

    // A later click still ends the popup, which goes with its button inside that run.
    ender->OnRun([this](testsupport::ProbeCommand&) { Remove(784); });
    ASSERT_TRUE(callButton->DoClick(0, 0));
    Pump();
    // One run came from the filler's own posting, the other from the click.
    EXPECT_EQ(probe.Runs("end popup"), 2);
    EXPECT_EQ(Object(784), nullptr);
    EXPECT_FALSE(probe.Deleted("end popup"));
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(EventActionFillerTest, ModeFiveQueuedCommandDeletingThePopupDeletesNothingTwice) {
    testsupport::ProbeCommand* ender = probe.Make("end popup");
    // Here the popup goes during the first, directly queued run, without a click. The forwarder on
    // button 799 is destroyed with it and must again leave the running command alone.
    ender->OnRun([this](testsupport::ProbeCommand&) { Remove(784); });
    Act(5, ender);
    Pump();
    EXPECT_EQ(probe.Runs("end popup"), 1);
    EXPECT_EQ(Object(799), nullptr);
    EXPECT_FALSE(probe.Deleted("end popup"));
}

// --- GPS wait ---

class WaitForGpsFillerTest : public PopupEventFillersTest {
protected:
    void SetUp() override {
        PopupEventFillersTest::SetUp();
        // 562: two plain children, then child 2 holding a group with the button first.
        popup = Composite(562);
        AddPlain(0, popup);
        AddPlain(0, popup);
        holder = Composite(0, popup);
        PlainButton(Composite(0, holder), 563, probe.Make("ok"));
        owner = probe.Make("owner");
        done = new CNavCheckGPSSignalDoneCmd(owner);
    }
    void TearDown() override {
        // Each test leaves done alive, since it is removed here. Tests that need to remove a done
        // command create one of their own.
        CGUICommand* command = done;
        Handler().RemoveCommand(command);
        PopupEventFillersTest::TearDown();
    }
    void Wait(int32_t state, CNavCheckGPSSignalDoneCmd* doneCommand) {
        RunOnce(new CWaitForGPSFillerCmd(562, Scripted(GpsStatus(state)), doneCommand));
    }
    CGUICompositeObject* popup = nullptr;
    CGUICompositeObject* holder = nullptr;
    testsupport::ProbeCommand* owner = nullptr;
    CNavCheckGPSSignalDoneCmd* done = nullptr;
};

TEST_F(WaitForGpsFillerTest, EitherFixKindPressesTheButtonOtherStatesWait) {
    // One done command serves all three states, as none of them may mark it; a mark set by mistake
    // would also show up in the later rounds.
    for (int32_t state : {0, 1, 3}) {
        Wait(state, done);
        EXPECT_EQ(Queued(), Names{}) << state;
        EXPECT_FALSE(done->IsGPSFound());
    }
    for (int32_t state : {CStatusGPSFormatter::kFix, CStatusGPSFormatter::kBetterFix}) {
        // A new done command is made for each kind of fix, because one already marked as found
        // would pass the second round whatever the filler did.
        CNavCheckGPSSignalDoneCmd* fresh = new CNavCheckGPSSignalDoneCmd(nullptr);
        Wait(state, fresh);
        EXPECT_TRUE(fresh->IsGPSFound()) << state;
        EXPECT_EQ(Queued(), Names{"ok"}) << state;
        ClearQueue();
        CGUICommand* command = fresh;
        Handler().RemoveCommand(command);
    }
    // Without a done command the button is pressed all the same.
    Wait(CStatusGPSFormatter::kBetterFix, nullptr);
    EXPECT_EQ(Queued(), Names{"ok"});
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(WaitForGpsFillerTest, APopupWithoutItsButtonIsLeftSilently) {
    delete holder;
    // The plain object takes the place of the deleted holder as child 2, so the position is filled
    // but has no children to search.
    AddPlain(0, popup);
    Wait(CStatusGPSFormatter::kFix, done);
    EXPECT_EQ(Queued(), Names{});
    // The state was a fix, yet the done command is not told: without a button to press, the filler
    // does neither.
    EXPECT_FALSE(done->IsGPSFound());
    // Child 2 without children.
    Remove(562);
    popup = Composite(562);
    AddPlain(0, popup);
    AddPlain(0, popup);
    Composite(0, popup);
    Wait(CStatusGPSFormatter::kFix, done);
    EXPECT_EQ(Queued(), Names{});
    EXPECT_FALSE(done->IsGPSFound());
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(WaitForGpsFillerTest, AWatcherWhoseBoxWentNeverReachesItsDoneCommandOrALaterBox) {
    auto* gone = new CNavCheckGPSSignalDoneCmd(probe.Make("old owner"));
    auto formatter = std::make_unique<testsupport::ScriptedFormatter<StatusGPSRecord>>();
    // The fix stays available however often it is read, so if the watcher keeps quiet below, it is
    // not for lack of data.
    formatter->SetSticky(GpsStatus(CStatusGPSFormatter::kFix));
    auto* watcher = new CWaitForGPSFillerCmd(562, std::move(formatter), gone);
    watcher->SetAutoUpdate(true);
    // The old box went with its done command; 562 is another box now.
    CGUICommand* command = gone;
    Handler().RemoveCommand(command);
    // Removing the done command clears the watcher's pointer to it, so the watcher is not left
    // pointing at a deleted object.
    EXPECT_EQ(watcher->GetDoneCommand(), nullptr);
    RunOnce(watcher);
    // This differs from a watcher created with no done command, which does press the button. One
    // that had a done command and lost it belongs to a box that is gone, so it must not press the
    // button of the new 562.
    EXPECT_EQ(Queued(), Names{});
    // The watcher was set to update itself, yet after this run it is in none of the handler's
    // queues: it has ended for good.
    EXPECT_EQ(Handler().FindQueue(watcher), CGUICommandHandler::Queue::None);
    // A watcher that goes first leaves its done command nothing to tell.
    auto* second = new CWaitForGPSFillerCmd(562, Scripted(GpsStatus(0)), done);
    // State 0 is no fix, so this watcher ends without touching done. TearDown then removes done
    // after its watcher, the reverse of the order above.
    RunOnce(second);
    EXPECT_EQ(Handler().FindQueue(second), CGUICommandHandler::Queue::None);
}

// --- title and language button ---

TEST_F(PopupEventFillersTest, TitleTakesTheCategoryNameOrKeepsItsText) {
    auto* title = new CGUITextField(0, 0, PopupPx(100), PopupPx(20), CGUIString("old"), root.get(),
                                    CFastAccessPopupTitleFillerCmd::kTitleObject, 0);
    FavoritePoiTitle named;
    named.text = CGUIString("Fuel:");
    RunOnce(new CFastAccessPopupTitleFillerCmd(495, Scripted(named)));
    EXPECT_EQ(LabelOf(495), "Fuel:");
    // No category search is current: the formatter has nothing.
    title->SetLabelText(CGUIString("old"));
    RunOnce(new CFastAccessPopupTitleFillerCmd(495, std::make_unique<CFastAccessPopupTitleFormatter>()));
    EXPECT_EQ(LabelOf(495), "old");
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(PopupEventFillersTest, TitleThatIsNoTextFieldIsLoggedAndTheFillerRunsOnce) {
    // The title's id belongs to an object that is no text field, so the filler finds it but cannot
    // use it.
    AddPlain(495);
    FavoritePoiTitle named;
    named.text = CGUIString("Fuel:");
    // Kept for updates and run at every pass until the failure.
    auto* filler = new CFastAccessPopupTitleFillerCmd(495, Scripted(named));
    filler->SetAutoUpdate(true);
    filler->SetExecuteOnce(false);
    RunOnce(filler);
    EXPECT_EQ(errors.Errors(), (Names{"CFastAccessPopupTitleFillerCmd::Do: The Title pointer is NULL. \n",
                                      "CFastAccessPopupTitleFillerCmd::Do: Something bad happened. \n"}));
    // The flag was set to false above, so the failure turned it on. Without this a filler kept for
    // updates would log the same two lines at every pass.
    EXPECT_TRUE(filler->IsExecuteOnce());
}

TEST_F(PopupEventFillersTest, LanguageButtonIsHiddenUntilTheStartUpSetUpIsComplete) {
    AddPlain(CLanguageDialogBtnFillerCmd::kLanguageButton);
    // A completed set-up ("/Settings/StartupSettingComplete" not 0) leaves the button as loaded.
    RunOnce(new CLanguageDialogBtnFillerCmd(1141, std::make_unique<AnswerFormatter>(true)));
    EXPECT_EQ(Flags(1141), "-");
    // The store has no such setting here: it counts as 0.
    RunOnce(new CLanguageDialogBtnFillerCmd(1141, std::make_unique<CStartupSettingCompleteFormatter>()));
    // With the setting counted as 0 the set-up is not complete, so the button gets the "i" flag
    // that the first run did not give it.
    EXPECT_EQ(Flags(1141), "i");
    EXPECT_TRUE(errors.Errors().empty());
    // Without the button's object the filler stops at the base.
    Remove(1141);
    // An answer of false would hide the button if it were there, so this run goes through the
    // hiding case with no object to hide.
    RunOnce(new CLanguageDialogBtnFillerCmd(1141, std::make_unique<AnswerFormatter>(false)));
    EXPECT_TRUE(errors.Errors().empty());
}

}  // namespace popupeventfillerstest
