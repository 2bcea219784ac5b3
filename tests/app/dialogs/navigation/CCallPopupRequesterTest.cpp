/*
 * Runs call popup requesters against a fixture that notes the destructor commands, report
 * commands, error lines and queued commands they produce. A requester comes from a binary stream
 * or from code, is run either by a direct Do or by one pass of the command handler, and is then
 * checked against its popup's buttons and labels and the commands still waiting. The tests do not
 * clear the fixture's destructors and reports lists, so counts cover every requester run in one
 * test. Later tests cover the active and incoming call requesters, which also queue event updates
 * aimed at their popup's object ID.
 */
#include "app/dialogs/navigation/CCallPopupRequester.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/controls/animated/CNavImageAnimator.h"
#include "app/dialogs/navigation/CNavActiveCallRequester.h"
#include "app/dialogs/navigation/CNavCloseAnimatePopupCommand.h"
#include "app/dialogs/navigation/CNavIncomingCallRequester.h"
#include "app/dialogs/navigation/CNavOpenAnimatePopupCommand.h"
#include "app/formatters/base/BluetoothUpdates.h"
#include "app/formatters/base/CCallerInfoFormatter.h"
#include "app/shell/CEnableInputCmd.h"
#include "app/shell/CStopFillerUpdatesCmd.h"
#include "app/shell/CommandRemoval.h"
#include "gui/framework/CGUIText.h"
#include "tests/app/dialogs/navigation/RequesterFixture.h"

namespace {

// SetUp writes popup files for 36 and 38 only, which leaves 37 free to play the missing file in
// the load failure test.
constexpr int32_t kPopupDialog = 36;
constexpr int32_t kIncomingDialog = 38;
// Compared as a whole line including the newline, and expected as the last error after a load
// failure inside Do.
constexpr const char* kCatch = "CCallPopupRequester::Do: An exception was caught. The command failed.\n";
constexpr const char* kUnknownType = "CCallPopupRequester::Do: Unknown Callrequester type. The command failed.\n";

// The call popup's stream after its factory ID, in the order the class reads it.
struct CallPopupStreamDesc {
    // Versions 0 and 1 load; 2 makes ReadFromStream throw.
    int32_t version = 1;
    int32_t type = 1;
    int32_t popupDialogId = kPopupDialog;
    // An empty optional is written as an absent text, and the requester then returns null for it
    // instead of an empty text object.
    std::optional<testsupport::GuiTextDesc> textA, textB;
    bool fadeFlag = false;
    std::optional<testsupport::GuiTextDesc> button1Text;
    testsupport::GuiCommandElementDesc button1Command;
    std::optional<testsupport::GuiTextDesc> button2Text;
    testsupport::GuiCommandElementDesc button2Command;
};

// The write order is the contract with ReadFromStream: one element out of place would shift all
// reads after it. No factory ID is written, because Streamed constructs the requester itself and
// calls its reader directly.
void WriteCallPopupStream(testsupport::GuiStreamWriter& out, const CallPopupStreamDesc& desc) {
    out.Int(desc.version, "Version").Int(desc.type, "Type").Int(desc.popupDialogId, "Popup");
    testsupport::WriteGuiTextElement(out, desc.textA);
    testsupport::WriteGuiTextElement(out, desc.textB);
    out.Bool(desc.fadeFlag, "Fade");
    testsupport::WriteGuiTextElement(out, desc.button1Text);
    testsupport::WriteGuiCommandElement(out, desc.button1Command);
    testsupport::WriteGuiTextElement(out, desc.button2Text);
    testsupport::WriteGuiCommandElement(out, desc.button2Command);
}

// Only the ID is set, so tests check such a label by its text ID, for example 5 for label 1.
testsupport::GuiTextDesc IdText(int32_t id) {
    testsupport::GuiTextDesc text;
    text.textId = id;
    return text;
}

// Text ID -1 goes with a literal string, so the label is checked by its wording and not by an ID.
testsupport::GuiTextDesc Literal(const std::string& literal) {
    testsupport::GuiTextDesc text;
    text.textId = -1;
    text.literal = literal;
    return text;
}

// A close command of popup 0 as a streamed button command: one the factory knows.
testsupport::GuiCommandElementDesc StreamedCommand(int32_t focusObjectId) {
    testsupport::NavCloseAnimatePopupCommandDesc close;
    close.focusObjectId = focusObjectId;
    return testsupport::CommandElement(close);
}

class CallPopupRequesterTest : public RequesterTest {
protected:
    // Popup 36 gets the image animator that type 2 needs and popup 38 goes without it, so one
    // requester type can be run both ways.
    void SetUp() override {
        RequesterTest::SetUp();
        WritePopupFile(kPopupDialog, CallPopupChildren(true));
        WritePopupFile(kIncomingDialog, CallPopupChildren(false));
    }

    // Builds the requester and feeds it a freshly written stream. The caller receives a raw
    // pointer and must remove the requester itself. An exception from ReadFromStream passes
    // through to the caller, which the version 2 check relies on.
    CCallPopupRequester* Streamed(const CallPopupStreamDesc& desc) {
        auto* requester = new CCallPopupRequester();
        testsupport::GuiStreamWriter out(testsupport::GuiStreamFormat::Binary);
        WriteCallPopupStream(out, desc);
        // Checked before reading, so that a badly written test stream shows up as a writer error
        // and not as a reader failure.
        EXPECT_EQ(out.Error(), "");
        ReadWith(out.Bytes(), [requester] {
            requester->ReadFromStream();
            return requester;
        });
        return requester;
    }
    // A two-button requester of popup 36 from code.
    CCallPopupRequester* FromCode(int32_t type, int32_t popupDialogId = kPopupDialog) {
        // The probes "one" and "two" are named so that a test can ask later whether each command
        // was deleted. Unlike a streamed requester, one made here is not kept: the destructor
        // command records keep as false.
        return new CCallPopupRequester(type, popupDialogId, CGUIString("A"), CGUIString("B"), 29, probe.Make("one"),
                                       30, probe.Make("two"), false);
    }
    // Runs the requester once through the handler.
    void RunOnce(CGUICommand* requester) {
        // A failing assertion here leaves only this helper, not the calling test. The single
        // Process call runs the requester but leaves the commands it queues waiting, which is why
        // WaitingOf can find them straight afterwards.
        ASSERT_TRUE(Handler().AddCommand(requester));
        Handler().Process();
    }
    int32_t PopupsInDialog() { return dialog->GetNumberOfChildren(); }
};

// Each case breaks loading at a different step and checks it twice on the same requester:
// LoadPopup lets the exception out, while Do catches it, logs a second line and still gives input
// back.
TEST_F(CallPopupRequesterTest, LoadFailuresAreLoggedThrownAndEndWithTheCatchAndInputReleased) {
    // arrange sets up the broken state and restore undoes it, so the cases can share one fixture
    // without affecting each other.
    struct Case {
        std::string name;
        int32_t dialogId;
        std::function<void()> arrange;
        std::string message;
        std::function<void()> restore;
    };
    // Declared outside the table because two lambdas share it by reference: arrange creates the
    // object and restore deletes it.
    CGUIObject* plain = nullptr;
    // The first case asks for the unwritten file 37. The second detaches the dialog, leaving the
    // root with no child. The third appends a plain object to the root, so the last child is no
    // longer the dialog.
    const std::vector<Case> cases = {
        {"no file", 37, [] {}, "CMessageBoxRequester::Do: The file name or path of the popup is wrong?\n", [] {}},
        {"root without children", kPopupDialog, [this] { dialog->SetParent(nullptr); },
         "CMessageBoxRequester::Do: GUI object has no child.\n", [this] { dialog->SetParent(root.get()); }},
        {"last child no composite", kPopupDialog,
         [this, &plain] { plain = new CGUIObject(0, 0, Px(10), Px(10), root.get(), 77); },
         "CMessageBoxRequester::Do: Last child of GUI object is not a composite object and thus no dialog.\n",
         [&plain] { delete plain; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        errors.Clear();
        // Counted on the dialog object itself, so the number stays comparable even while the
        // dialog is detached from the root.
        const int32_t before = PopupsInDialog();
        auto* requester = FromCode(1, c.dialogId);
        EXPECT_THROW(requester->LoadPopup(c.dialogId), CGUIException);
        EXPECT_TRUE(Logged(c.message));
        EXPECT_EQ(requester->GetPopup(), nullptr);
        // Dropping the lines from the direct LoadPopup call makes the next checks prove that the
        // handler run logs them again.
        errors.Clear();
        RunOnce(requester);
        EXPECT_TRUE(Logged(c.message));
        EXPECT_EQ(errors.Last(), kCatch);
        // The command that enables input must be queued on the failure path too, otherwise a
        // failed popup would leave the user locked out.
        EXPECT_EQ(WaitingOf<CEnableInputCmd>().size(), 1u);
        EXPECT_TRUE(WaitingOf<CNavOpenAnimatePopupCommand>().empty());
        // The one-shot requester that showed nothing is gone after its run.
        EXPECT_EQ(Handler().FindQueue(requester), CGUICommandHandler::Queue::None);
        // Runs the waiting input command now; left in the queue, it would make the next case count
        // two.
        Loop();
        c.restore();
        EXPECT_EQ(PopupsInDialog(), before);
    }
}

// Follows one popup through its whole life: streamed, shown, opened, closed and released. Each
// button gets a report command that carries the button's own command as answer, the shared
// destructor command as target and the close command as follow-up.
TEST_F(CallPopupRequesterTest, StreamedTypeOneShowsBothTextsAndWiresBothButtons) {
    CallPopupStreamDesc desc;
    desc.textA = IdText(5);
    desc.textB = Literal("Caller");
    desc.button1Text = IdText(7);
    desc.button1Command = StreamedCommand(1);
    desc.button2Text = IdText(8);
    desc.button2Command = StreamedCommand(2);
    CCallPopupRequester* requester = Streamed(desc);
    // Being reusable is what makes the destructor command record keep as true further down, and it
    // leaves removal of the requester to this test.
    ASSERT_TRUE(requester->IsReusable());
    CGUICommand* one = requester->GetButton1Command();
    CGUICommand* two = requester->GetButton2Command();
    // Without these null checks the later pointer comparisons could pass with null on both sides.
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);

    // Called directly and not through the handler, so the requester is not in a queue and can be
    // inspected freely.
    requester->Do();
    CGUIObject* popup = requester->GetPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetParent(), dialog);
    EXPECT_EQ(popup->GetID(), 0);
    EXPECT_EQ(LabelIdOf(popup, 1), 5);
    EXPECT_EQ(LabelOf(popup, 4), "Caller");

    // Both buttons share one destructor command: the first button's command goes left, the
    // second's right, and the middle slot stays empty.
    ASSERT_EQ(destructors.size(), 1u);
    const DestructorMade& made = destructors[0];
    EXPECT_EQ(made.left, one);
    EXPECT_EQ(made.right, two);
    EXPECT_EQ(made.middle, nullptr);
    EXPECT_EQ(made.popup, popup);
    EXPECT_EQ(made.requester, requester);
    EXPECT_TRUE(made.keep);
    EXPECT_EQ(requester->GetDestructorCommand(), made.made);
    ASSERT_NE(dynamic_cast<CNavCloseAnimatePopupCommand*>(requester->GetCloseCommand()), nullptr);

    ASSERT_EQ(reports.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(reports[i].target, made.made);
        EXPECT_EQ(reports[i].followUp, requester->GetCloseCommand());
        // The buttons sit at child positions 2 and 3, so report 0 belongs to position 2 and report
        // 1 to position 3.
        EXPECT_EQ(ButtonCommand(popup, static_cast<int32_t>(2 + i)), reports[i].made);
    }
    EXPECT_EQ(reports[0].answer, one);
    EXPECT_EQ(reports[1].answer, two);
    CGUICommand* open = requester->GetOpenCommand();
    // Comparing with a one-element list checks two things at once: exactly one open command waits,
    // and it is the requester's own.
    EXPECT_EQ(WaitingOf<CNavOpenAnimatePopupCommand>(), std::vector<CNavOpenAnimatePopupCommand*>{
                                                            dynamic_cast<CNavOpenAnimatePopupCommand*>(open)});
    EXPECT_EQ(WaitingOf<CEnableInputCmd>().size(), 1u);

    // The open command makes the popup modal; the close command ends in the destructor command.
    ASSERT_TRUE(LoopUntil([&] { return Handler().FindQueue(open) == CGUICommandHandler::Queue::Idle; }));
    EXPECT_TRUE(Events().IsInModalStack(popup));
    CGUICommand* close = requester->GetCloseCommand();
    // The requester leaves the close command unqueued, so the test queues it in place of a button
    // press.
    ASSERT_TRUE(Handler().AddCommand(close));
    ASSERT_TRUE(LoopUntil([&] { return probe.Runs("destructor0") == 1; }));

    // Releasing takes both animation commands, and with the close command its follow-up.
    Loop();
    requester->ReleaseCommands();
    EXPECT_EQ(Handler().FindQueue(open), CGUICommandHandler::Queue::None);
    EXPECT_EQ(Handler().FindQueue(close), CGUICommandHandler::Queue::None);
    EXPECT_TRUE(probe.Deleted("destructor0"));
    EXPECT_EQ(requester->GetOpenCommand(), nullptr);
    EXPECT_EQ(requester->GetCloseCommand(), nullptr);
    // The destructor command is only a probe here and deletes nothing, so the test takes down the
    // popup and then the requester.
    delete popup;
    RemoveFromCommandHandler(requester);
}

// Type 2 has a running animator and a single answer. FromCode still supplies a second command, but
// it must reach neither the destructor command nor the button at position 3.
TEST_F(CallPopupRequesterTest, TypeTwoStartsTheAnimatorAndBindsOnlyTheFirstButton) {
    CCallPopupRequester* requester = FromCode(2);
    requester->Do();
    CGUIObject* popup = requester->GetPopup();
    ASSERT_NE(popup, nullptr);
    // Looked up by object ID 995, unlike the buttons and labels, which the helpers address by
    // position.
    auto* animator = dynamic_cast<CNavImageAnimator*>(dynamic_cast<CGUICompositeObject*>(popup)->GetObjectByID(995));
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->IsRunning());
    ASSERT_EQ(destructors.size(), 1u);
    EXPECT_EQ(destructors[0].left, requester->GetButton1Command());
    EXPECT_EQ(destructors[0].right, nullptr);
    EXPECT_FALSE(destructors[0].keep);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(ButtonCommand(popup, 2), reports[0].made);
    EXPECT_EQ(ButtonCommand(popup, 3), nullptr);
    EXPECT_EQ(WaitingOf<CNavOpenAnimatePopupCommand>().size(), 1u);
}

// Popup 38 lacks the animator, so a type 2 requester stops after loading: the popup is in the
// dialog, but no button is bound and no open command is queued. Input must be released all the
// same.
TEST_F(CallPopupRequesterTest, TypeTwoWithoutAnimatorIsLoadedButNeverOpened) {
    CCallPopupRequester* requester = FromCode(2, kIncomingDialog);
    const int32_t before = PopupsInDialog();
    requester->Do();
    auto* popup = dynamic_cast<CNavAnimatedPopup*>(requester->GetPopup());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(PopupsInDialog(), before + 1);
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(WaitingOf<CNavOpenAnimatePopupCommand>().empty());
    EXPECT_EQ(WaitingOf<CEnableInputCmd>().size(), 1u);
    // Several loops give a late open command the chance to run before the popup is declared still
    // closed.
    for (int i = 0; i < 5; ++i) Loop();
    EXPECT_TRUE(popup->IsClosed());
}

// A type other than 1 or 2 would show a popup no button can close: it is not shown at all.
TEST_F(CallPopupRequesterTest, UnknownTypeDeletesThePopupAndFreesItsCommands) {
    const int32_t before = PopupsInDialog();
    CCallPopupRequester* requester = FromCode(3);
    RunOnce(requester);
    // The whole list is compared, so the catch line must be absent: an unknown type is handled
    // without an exception reaching Do's handler.
    EXPECT_EQ(errors.Errors(), std::vector<std::string>{kUnknownType});
    EXPECT_EQ(PopupsInDialog(), before);
    // With no destructor command made, the two button commands stay with the requester and are
    // deleted along with it.
    EXPECT_TRUE(destructors.empty());
    EXPECT_TRUE(WaitingOf<CNavOpenAnimatePopupCommand>().empty());
    EXPECT_EQ(WaitingOf<CEnableInputCmd>().size(), 1u);
    // Lets the waiting input command run; only after that can input be expected to be unblocked.
    Loop();
    EXPECT_EQ(Handler().FindQueue(requester), CGUICommandHandler::Queue::None);
    EXPECT_TRUE(probe.Deleted("one"));
    EXPECT_TRUE(probe.Deleted("two"));
    EXPECT_FALSE(InputBlocked());
}

TEST_F(CallPopupRequesterTest, StreamDefaultsAndVersionTwo) {
    auto* fresh = new CCallPopupRequester();
    EXPECT_TRUE(fresh->IsReusable());
    // Type 0 is neither of the two types that show a popup, so a requester that was not read from
    // a stream has nothing usable to show.
    EXPECT_EQ(fresh->GetType(), 0);
    EXPECT_EQ(fresh->GetPopupDialogId(), -1);
    // Also disposes of a requester that was never put in the handler's queue.
    RemoveFromCommandHandler(fresh);
    CallPopupStreamDesc desc;
    desc.version = 2;
    EXPECT_THROW(Streamed(desc), CGUIException);
    EXPECT_TRUE(Logged(VersionError("CCallPopupRequester")));
    // Version 0 loads, and absent texts stay absent.
    desc.version = 0;
    desc.type = 2;
    CCallPopupRequester* requester = Streamed(desc);
    EXPECT_EQ(requester->GetType(), 2);
    EXPECT_EQ(requester->GetTextA(), nullptr);
    EXPECT_EQ(requester->GetButton1Command(), nullptr);
    RemoveFromCommandHandler(requester);
}

// The active call requester is a type 2 popup with fixed dialog, object ID and button text. Its
// object ID 784 is both the target of its event fillers and the reason a second requester backs
// off.
TEST_F(CallPopupRequesterTest, ActiveCallShowsPopup784OnceWithItsEventActions) {
    auto* requester = new CNavActiveCallRequester(7, CGUIString("Anna"), CGUIString("0123"), true);
    EXPECT_EQ(requester->GetType(), 2);
    EXPECT_EQ(requester->GetPopupDialogId(), 36);
    EXPECT_EQ(requester->GetPopupObjectId(), 784);
    EXPECT_FALSE(requester->IsReusable());
    EXPECT_TRUE(requester->GetFadeFlag());
    EXPECT_EQ(requester->GetValue(), 7);
    ASSERT_NE(requester->GetButton1Text(), nullptr);
    EXPECT_EQ(requester->GetButton1Text()->GetTextID(), 29);
    auto* endCall = dynamic_cast<testsupport::ProbeCommand*>(requester->GetButton1Command());
    ASSERT_NE(endCall, nullptr);
    EXPECT_EQ(endCall->Name(), "end call 1");

    RunOnce(requester);
    CGUIObject* popup = Object(784);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(LabelOf(popup, 1), "Anna");
    EXPECT_EQ(LabelOf(popup, 4), "0123");
    // Pairs an update command with the mode its filler must carry.
    struct Expected {
        CFillerUpdateCmd* update;
        int32_t mode;
    };
    const auto e15 = WaitingOf<CBluetoothEvent15UpdateCmd>();
    const auto e4 = WaitingOf<CBluetoothEvent4UpdateCmd>();
    const auto e8 = WaitingOf<CBluetoothEvent8UpdateCmd>();
    ASSERT_EQ(e15.size(), 1u);
    ASSERT_EQ(e4.size(), 1u);
    ASSERT_EQ(e8.size(), 1u);
    // Events 15 and 4 use mode 1 and event 8 uses mode 6. None of the three fillers carries a
    // command.
    for (const Expected& expected : {Expected{e15[0], 1}, Expected{e4[0], 1}, Expected{e8[0], 6}}) {
        auto* filler = dynamic_cast<RequesterStubFiller*>(expected.update->GetFiller());
        ASSERT_NE(filler, nullptr);
        EXPECT_EQ(filler->GetTargetID(), 784);
        EXPECT_EQ(filler->mode, expected.mode);
        EXPECT_EQ(filler->command, nullptr);
    }

    // A second one while 784 is up shows nothing and goes.
    Loop();
    auto* second = new CNavActiveCallRequester(8, CGUIString("B"), CGUIString("C"), false);
    // Taken while the first popup is up, so an unchanged count means the second requester added
    // none.
    const int32_t popups = PopupsInDialog();
    RunOnce(second);
    EXPECT_EQ(PopupsInDialog(), popups);
    // The one entry is the first requester's; the second stopped before making its own.
    EXPECT_EQ(destructors.size(), 1u);
    EXPECT_TRUE(WaitingOf<CBluetoothEvent15UpdateCmd>().empty());
    Loop();
    EXPECT_EQ(Handler().FindQueue(second), CGUICommandHandler::Queue::None);
}

// The incoming call requester starts its caller update in the constructor, before any popup
// exists, and ties its popup to four event updates when it runs.
TEST_F(CallPopupRequesterTest, IncomingCallFillsTheCallerAtOnceAndActsOnFourEvents) {
    auto* requester = new CNavIncomingCallRequester(3);
    EXPECT_EQ(requester->GetType(), 1);
    EXPECT_EQ(requester->GetPopupDialogId(), 38);
    EXPECT_EQ(requester->GetPopupObjectId(), 796);
    // Both texts hold a single space; the names come later through the caller update aimed at
    // object 798.
    EXPECT_EQ(requester->GetTextA()->GetTextString().GetUtf8(), std::string(" "));
    EXPECT_EQ(requester->GetTextB()->GetTextString().GetUtf8(), std::string(" "));
    EXPECT_EQ(requester->GetButton1Text()->GetTextID(), 693);
    EXPECT_EQ(requester->GetButton2Text()->GetTextID(), 694);
    EXPECT_EQ(dynamic_cast<testsupport::ProbeCommand*>(requester->GetButton1Command())->Name(), "reject");
    EXPECT_EQ(dynamic_cast<testsupport::ProbeCommand*>(requester->GetButton2Command())->Name(), "accept");
    const auto caller = WaitingOf<CCallerInfoUpdateCmd>();
    ASSERT_EQ(caller.size(), 1u);
    EXPECT_EQ(caller[0]->GetFiller()->GetTargetID(), 798);
    ASSERT_NE(callerFormatter, nullptr);
    // typeid demands exactly this formatter class, where a dynamic_cast would also accept a
    // derived one.
    EXPECT_EQ(typeid(*callerFormatter), typeid(CCallerInfoFormatter));
    Loop();

    RunOnce(requester);
    ASSERT_NE(Object(796), nullptr);
    struct Expected {
        std::vector<CFillerUpdateCmd*> updates;
        int32_t mode;
        CGUICommand* command;
    };
    // Turns lists of different update classes into lists of their common base, so one table can
    // hold them all.
    auto asBase = [](auto list) { return std::vector<CFillerUpdateCmd*>(list.begin(), list.end()); };
    // Only the call state update is given a command, the popup's destructor command, with mode 5;
    // the Bluetooth events use mode 3 and none.
    const std::vector<Expected> expected = {
        {asBase(WaitingOf<CBluetoothEvent15UpdateCmd>()), 3, nullptr},
        {asBase(WaitingOf<CBluetoothEvent4UpdateCmd>()), 3, nullptr},
        {asBase(WaitingOf<CBluetoothEvent8UpdateCmd>()), 3, nullptr},
        {asBase(WaitingOf<CCallStateUpdateCmd>()), 5, requester->GetDestructorCommand()},
    };
    // A null here would match a filler without a command and hide a missing link.
    ASSERT_NE(requester->GetDestructorCommand(), nullptr);
    for (const Expected& e : expected) {
        ASSERT_EQ(e.updates.size(), 1u);
        auto* filler = dynamic_cast<RequesterStubFiller*>(e.updates[0]->GetFiller());
        ASSERT_NE(filler, nullptr);
        EXPECT_EQ(filler->GetTargetID(), 796);
        EXPECT_EQ(filler->mode, e.mode);
        EXPECT_EQ(filler->command, e.command);
    }

    Loop();
    // Constructing the second requester already queues a caller update, so the loop after it
    // clears that before the run.
    auto* second = new CNavIncomingCallRequester(4);
    Loop();
    RunOnce(second);
    EXPECT_EQ(destructors.size(), 1u);
    EXPECT_TRUE(WaitingOf<CCallStateUpdateCmd>().empty());
}

TEST_F(CallPopupRequesterTest, StopIncomingCallFillersStopsTheCallerAndThePopup) {
    auto* stop = new CNavStopIncomingCallFillersCmd();
    stop->Do();
    RemoveFromCommandHandler(stop);
    std::vector<int32_t> objects;
    for (CStopFillerUpdatesCmd* command : WaitingOf<CStopFillerUpdatesCmd>()) objects.push_back(command->GetObjectID());
    // The order counts too: the caller object 798 is stopped before the popup 796.
    EXPECT_EQ(objects, (std::vector<int32_t>{798, 796}));
}

}  // namespace
