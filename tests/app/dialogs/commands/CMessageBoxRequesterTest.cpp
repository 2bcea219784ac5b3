/*
 * Drives message box requesters from construction to the pressed button. A requester is built by
 * constructor or read from a binary stream, queued in the command handler and given passes until
 * its popup is open. A test then inspects the frame and presses a button, and more passes run
 * until the frame is gone and no command waits. Constructed requesters leave the handler after
 * their run, while streamed ones stay registered and must be removed by the test. The failure
 * tests queue a requester whose layout or dialog files are unusable and check that input, popups
 * and commands return to their earlier state.
 */
#include "app/dialogs/commands/CMessageBoxRequester.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/controls/fields/CNavTextFieldAutoFontSize.h"
#include "app/dialogs/commands/CUserActionReportingCommand.h"
#include "app/dialogs/navigation/CNavOpenAnimatePopupCommand.h"
#include "app/shell/CommandRemoval.h"
#include "app/shell/UpperClasses.h"
#include "gui/framework/CGUIImage.h"
#include "gui/framework/CGUIText.h"
#include "tests/app/dialogs/commands/GeneralCommandFixture.h"

namespace {

// Logged after the line that names the cause, so a failing Do leaves this text as the last error.
constexpr const char* kBoxCatch = "CMessageBoxRequester::Do: An exception was caught. The command failed.\n";

// The requester's stream after its factory ID, in the order the class reads it.
struct MessageBoxStreamDesc {
    int32_t version = 1;
    // 135 is a one-button layout, so a default description needs no more than button 0.
    int32_t layout = 135;
    // An empty optional is still passed to the element writer, so the fields behind it keep their
    // place in the stream.
    std::optional<testsupport::GuiTextDesc> message;
    int32_t keepIcon = 0;
    bool animated = false;
    std::optional<testsupport::GuiTextDesc> labels[3];
    testsupport::GuiCommandElementDesc commands[3];
};

void WriteMessageBoxStream(testsupport::GuiStreamWriter& out, const MessageBoxStreamDesc& desc) {
    out.Int(desc.version, "Version").Int(desc.layout, "Layout");
    testsupport::WriteGuiTextElement(out, desc.message);
    out.Int(desc.keepIcon, "KeepIcon").Bool(desc.animated, "Animated");
    // Three label and command pairs are written whatever the layout, label first. A one-button box
    // still carries the two unused pairs, and leaving them out would end the stream too early for
    // the reader.
    for (int i = 0; i < 3; ++i) {
        testsupport::WriteGuiTextElement(out, desc.labels[i]);
        testsupport::WriteGuiCommandElement(out, desc.commands[i]);
    }
}

// Text given by ID rather than as a string. The expectations below show how it resolves: ID 17 is
// displayed as "T17".
testsupport::GuiTextDesc BoxTextId(int32_t id) {
    testsupport::GuiTextDesc text;
    text.textId = id;
    return text;
}

// Showing and pressing are separate helpers so that a test can inspect the open box in between,
// while its buttons and their commands still exist.
class MessageBoxRequesterTest : public GeneralCommandTest {
protected:
    CMessageBoxRequester* Streamed(const MessageBoxStreamDesc& desc) {
        auto* requester = new CMessageBoxRequester();
        testsupport::GuiStreamWriter out(testsupport::GuiStreamFormat::Binary);
        WriteMessageBoxStream(out, desc);
        // Reports a writer error here, before the bytes reach the requester and fail there in a
        // less obvious way.
        EXPECT_EQ(out.Error(), "");
        try {
            ReadWith(out.Bytes(), [requester] {
                requester->ReadFromStream();
                return requester;
            });
        } catch (...) {
            // A failed read returns no pointer to the caller, so the half-read requester has to be
            // taken out of the handler here. The exception then goes on, which lets a test expect
            // it from Streamed itself.
            RemoveFromCommandHandler(requester);
            throw;
        }
        return requester;
    }
    // Queues the box and runs passes until it is fully open; the frame.
    CNavAnimatedPopup* Show(CGUICommand* requester) {
        // Taken before the requester is queued, so that a change in the count marks the arrival of
        // the new frame.
        const int32_t before = dialog->GetNumberOfChildren();
        // The checks in this helper are non-fatal. A box that never appears comes back as a null
        // frame, which is why callers assert on the result before using it.
        EXPECT_TRUE(Handler().AddCommand(requester));
        CNavAnimatedPopup* frame = nullptr;
        EXPECT_TRUE(LoopUntil([&] {
            // Until the count changes, the last popup could be one that was there before, and its
            // state would be mistaken for that of the new box.
            if (dialog->GetNumberOfChildren() == before) return false;
            frame = dynamic_cast<CNavAnimatedPopup*>(LastPopup());
            // Fully open alone is not enough: while input is still blocked the box is not ready
            // for a press.
            return frame && frame->IsFullyOpen() && !InputBlocked();
        }));
        return frame;
    }
    // Presses the button and runs passes until the frame is gone and nothing waits.
    bool Press(CNavAnimatedPopup* frame, int32_t index) {
        // A missing button or a refused click gives false at once, without running a pass.
        CGUIButton* button = GroupButton(frame, index);
        if (!button || !button->DoClick(-1, -1)) return false;
        // Counted after the click but before the passes, so this relies on the frame leaving in a
        // later pass and not inside DoClick. With one popup open the loop waits for 0 children,
        // and the empty waiting queue means the chosen command has been dealt with too.
        const int32_t before = dialog->GetNumberOfChildren();
        return LoopUntil([&] { return dialog->GetNumberOfChildren() == before - 1 && Waiting() == 0; });
    }
    std::string ButtonLabel(CNavAnimatedPopup* frame, int32_t index) {
        CGUIButton* button = GroupButton(frame, index);
        return button && button->GetLabel() ? button->GetLabel()->GetTextString().GetUtf8() : "<none>";
    }
    // The frames used here hold the icon image as child 0 and the message field as child 1.
    CNavTextFieldAutoFontSize* MessageField(CGUIObject* frame) {
        return dynamic_cast<CNavTextFieldAutoFontSize*>(dynamic_cast<CGUICompositeObject*>(frame)->GetChild(1));
    }
};

TEST_F(MessageBoxRequesterTest, TwoButtonBoxRunsTheChosenCommandOnceAndLeavesNothingBehind) {
    // Counted before the probe is made, so the comparison at the end covers the probe as well as
    // the requester and the commands created for the box.
    const int32_t live = LiveCommands();
    testsupport::ProbeCommand* x = probe.Make("X");
    bool boxGoneAtRun = false;
    // Records the state at the moment the command runs. It is true only if the frame has already
    // left the dialog, which pins the order: close first, then run the answer.
    x->OnRun([&](testsupport::ProbeCommand&) { boxGoneAtRun = dialog->GetNumberOfChildren() == 0; });
    // Message 347, then the left button with label 127 and no command, then the right button with
    // label 126 and x. Button 0 therefore reads "T127" and button 1 "T126".
    auto* requester = new CMessageBoxRequester(347, 127, nullptr, 126, x, false);
    CNavAnimatedPopup* frame = Show(requester);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetID(), 0);
    EXPECT_EQ(frame->GetParent(), dialog);
    EXPECT_EQ(MessageField(frame)->GetLabel()->GetTextID(), 347);
    EXPECT_EQ(ButtonLabel(frame, 0), "T127");
    EXPECT_EQ(ButtonLabel(frame, 1), "T126");
    // The icon is cleared (keep-icon 0).
    EXPECT_EQ(dynamic_cast<CGUIImage*>(frame->GetChild(0))->GetImage(), 0);
    EXPECT_TRUE(Events().IsInModalStack(frame));

    // The button does not hold x itself but a reporting command that carries x as its answer, so
    // the box can close before x runs.
    auto* reporting = dynamic_cast<CUserActionReportingCommand*>(GroupButton(frame, 1)->GetCommand());
    ASSERT_NE(reporting, nullptr);
    EXPECT_EQ(reporting->GetAnswer(), x);
    ASSERT_TRUE(Press(frame, 1));
    EXPECT_EQ(probe.Runs("X"), 1);
    EXPECT_TRUE(boxGoneAtRun);
    EXPECT_EQ(Handler().FindQueue(requester), CGUICommandHandler::Queue::None);
    EXPECT_TRUE(probe.Deleted("X"));
    EXPECT_FALSE(InputBlocked());
    EXPECT_FALSE(Events().IsInModalStack(frame));
    EXPECT_EQ(LiveCommands(), live);
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(MessageBoxRequesterTest, LayoutsWireTheirButtonsAndANullCommandOnlyCloses) {
    testsupport::ProbeCommand* left = probe.Make("left");
    testsupport::ProbeCommand* right = probe.Make("right");
    testsupport::ProbeCommand* middle = probe.Make("middle");
    // The arguments run left, right, middle, and the button indexes follow the same order. Index 2
    // is thus the middle button, not the right one.
    auto* three = new CMessageBoxRequester(CGUIString("m"), CGUIString("L"), left, CGUIString("R"), right,
                                           CGUIString("M"), middle, false);
    CNavAnimatedPopup* frame = Show(three);
    ASSERT_NE(frame, nullptr);
    const std::vector<CGUICommand*> answers = {left, right, middle};
    const std::vector<std::string> labels = {"L", "R", "M"};
    for (int32_t i = 0; i < 3; ++i) {
        auto* reporting = dynamic_cast<CUserActionReportingCommand*>(GroupButton(frame, i)->GetCommand());
        ASSERT_NE(reporting, nullptr);
        EXPECT_EQ(reporting->GetAnswer(), answers[i]);
        EXPECT_EQ(ButtonLabel(frame, i), labels[i]);
    }
    ASSERT_TRUE(Press(frame, 2));
    // Comparing the whole log also proves that the left and right commands did not run.
    EXPECT_EQ(probe.RunLog(), std::vector<std::string>{"middle"});

    // 135 over a group of two: only button 0 is touched.
    WriteGroup(135, 2);
    auto* one = new CMessageBoxRequester(CGUIString("m"), CGUIString("only"), nullptr, false);
    frame = Show(one);
    ASSERT_NE(frame, nullptr);
    // Even without an answer the button gets a command, because something has to close the box
    // when it is pressed.
    EXPECT_NE(GroupButton(frame, 0)->GetCommand(), nullptr);
    EXPECT_EQ(GroupButton(frame, 1)->GetCommand(), nullptr);
    // Text ID 0 together with the null command shows that the extra button was left as the group
    // file described it.
    EXPECT_EQ(GroupButton(frame, 1)->GetLabel()->GetTextID(), 0);
    // Its null command: the box closes, nothing runs.
    probe.ClearRunLog();
    ASSERT_TRUE(Press(frame, 0));
    // The log was cleared after the first box, so an entry here could only come from this press.
    EXPECT_TRUE(probe.RunLog().empty());
    EXPECT_EQ(Handler().FindQueue(one), CGUICommandHandler::Queue::None);
    EXPECT_FALSE(InputBlocked());
}

TEST_F(MessageBoxRequesterTest, MessageFieldGeometryAndText) {
    struct Case {
        std::string name;
        // A factory rather than a finished requester, so each one is created in its own turn and a
        // failure while building it is reported under its case name.
        std::function<CGUICommand*()> make;
        // True where the field is expected 98 pixels high at y 40, false where it stays 60 high at
        // y 10. Frame 85, a non-empty second text and the streamed box leave it unmoved.
        bool moved;
        // A message given as a string carries the literal marker, while one given by ID keeps its
        // number, such as 12 for "T12".
        int32_t textId;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"strings", [] { return new CMessageBoxRequester(CGUIString("hello"), CGUIString("ok"), nullptr, false); },
         true, CGUIText::kLiteralTextID, "hello"},
        {"text IDs", [] { return new CMessageBoxRequester(12, 13, nullptr, false); }, true, 12, "T12"},
        {"frame 85",
         [] { return new CMessageBoxRequester(85, CGUIString("f"), CGUIString("ok"), nullptr, false); }, false,
         CGUIText::kLiteralTextID, "f"},
        {"frame 84 is 133",
         [] { return new CMessageBoxRequester(84, CGUIString("f"), CGUIString("ok"), nullptr, false); }, true,
         CGUIText::kLiteralTextID, "f"},
        {"second text", [] {
             // The message is the second argument here: the field must show "s", not "2nd".
             return new CMessageBoxRequester(CGUIString("2nd"), CGUIString("s"), CGUIString("a"), nullptr,
                                             CGUIString("b"), nullptr);
         }, false, CGUIText::kLiteralTextID, "s"},
        {"empty second text", [] {
             // An empty first string counts as no second text, so the field is moved as in an
             // ordinary box, and 14 is the message.
             return new CMessageBoxRequester(CGUIString(), 14, 15, nullptr, 16, nullptr);
         }, true, 14, "T14"},
        {"stream", [this] {
             // Layout 135 and the missing label come from the defaults; the message is the one
             // thing this case sets.
             MessageBoxStreamDesc desc;
             desc.message = BoxTextId(17);
             return Streamed(desc);
         }, false, 17, "T17"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGUICommand* requester = c.make();
        CNavAnimatedPopup* frame = Show(requester);
        ASSERT_NE(frame, nullptr);
        CNavTextFieldAutoFontSize* field = MessageField(frame);
        EXPECT_EQ(field->GetHeight(), Px(c.moved ? 98 : 60));
        EXPECT_EQ(field->GetRelativeY(), Px(c.moved ? 40 : 10));
        EXPECT_EQ(field->GetLabel()->GetTextID(), c.textId);
        EXPECT_EQ(field->GetLabel()->GetTextString().GetUtf8(), c.text);
        ASSERT_TRUE(Press(frame, 0));
        // The streamed one is kept.
        if (Handler().IsRegistered(requester)) RemoveFromCommandHandler(requester);
    }
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(MessageBoxRequesterTest, StreamedBoxShowsAgainAndAnUnknownLayoutReleasesInput) {
    MessageBoxStreamDesc desc;
    // 136 is the two-button layout, so the right button exists although the stream gives it
    // neither label nor command.
    desc.layout = 136;
    desc.message = BoxTextId(20);
    desc.labels[0] = BoxTextId(21);
    // No label for the right button and no command: an empty label.
    CMessageBoxRequester* requester = Streamed(desc);
    CNavAnimatedPopup* frame = Show(requester);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(ButtonLabel(frame, 0), "T21");
    EXPECT_EQ(ButtonLabel(frame, 1), "");
    // Kept to compare with the second showing, which must create an open command of its own.
    CGUICommand* firstOpen = requester->GetOpenCommand();
    ASSERT_TRUE(Press(frame, 1));
    ASSERT_TRUE(Handler().IsRegistered(requester));
    // The pointer is reset once the box has closed, so the requester does not hold on to a
    // finished command between two showings.
    EXPECT_EQ(requester->GetOpenCommand(), nullptr);
    frame = Show(requester);
    ASSERT_NE(frame, nullptr);
    EXPECT_NE(requester->GetOpenCommand(), nullptr);
    EXPECT_NE(requester->GetOpenCommand(), firstOpen);
    ASSERT_TRUE(Press(frame, 0));
    RemoveFromCommandHandler(requester);

    // 134 is not a layout the requester accepts, so Do fails and no popup comes.
    desc.layout = 134;
    requester = Streamed(desc);
    const int32_t popups = dialog->GetNumberOfChildren();
    // Queued directly, because Show would wait for a popup that never opens.
    ASSERT_TRUE(Handler().AddCommand(requester));
    Loop();
    EXPECT_EQ(errors.Errors(), (std::vector<std::string>{"CMessageBoxRequester::Do: Unknown layout. Internal error.\n",
                                                         kBoxCatch}));
    // No open command may be left waiting, or a later pass could still try to show the failed box.
    EXPECT_TRUE(WaitingOf<CNavOpenAnimatePopupCommand>().empty());
    // Input is checked after a further pass, which gives the release time to take effect.
    Loop();
    EXPECT_FALSE(InputBlocked());
    EXPECT_EQ(dialog->GetNumberOfChildren(), popups);
    // A failed run does not end a streamed requester's registration either, so it is removed by
    // hand.
    EXPECT_TRUE(Handler().IsRegistered(requester));
    RemoveFromCommandHandler(requester);

    desc.version = 2;
    // Streamed takes the rejected requester out of the handler before it rethrows, so nothing is
    // left to remove here.
    EXPECT_THROW(Streamed(desc), CGUIException);
    EXPECT_TRUE(Logged("CMessageBoxRequester::ReadFromStream:             Incompatible class version! Current "
                       "version is 1, read version is 2.\n"));
}

TEST_F(MessageBoxRequesterTest, DamagedFilesFailWithTheirLineAndLeaveNothingBehind) {
    struct Case {
        std::string name;
        // Runs after good files have been written and overwrites one of them, so each case has a
        // single cause.
        std::function<void()> damage;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"no frame", [this] { WriteDisk("dlg\\d133.dlg", {1, 2, 3}); },
         "CMessageBoxRequester::Do: The file name or path of the popup is wrong?\n"},
        {"no group", [this] { WriteDisk("dlg\\d136.dlg", {}); },
         "CMessageBoxRequester::Do: The file name or path of the button group is wrong?\n"},
        {"no placeholder",
         [this] { WritePopupFile(133, {testsupport::GuiPlain(0, 0, 5, 5, 30)}); },
         "CMessageBoxRequester::Do: Cannot get subtitute button group.\n"},
        {"right button missing", [this] { WriteGroup(136, 1); },
         "CMessageBoxRequester::Do: Pointer to the right button is NULL.\n"},
        {"left button a plain object",
         [this] {
             // The group has two children, but the first is a plain object. It is not a button, so
             // the requester reports the left button as NULL although a child sits in that place.
             testsupport::GuiObjectDesc group = testsupport::GuiComposite(
                 0, 0, 100, 30, 1136, {testsupport::GuiPlain(0, 0, 5, 5, 40), ButtonChild(41)});
             testsupport::GuiStreamWriter out(testsupport::GuiStreamFormat::Binary);
             testsupport::WriteGuiDialogFile(out, group);
             WriteDisk("dlg\\d136.dlg", out.Bytes());
         },
         "CMessageBoxRequester::Do: Pointer to the left button is NULL.\n"},
        {"label missing",
         [this] {
             // A button element without a label: the button itself is found, and the failure comes
             // one step later, at its label.
             testsupport::GuiButtonDesc bare;
             bare.object = testsupport::GuiPlain(0, 0, 40, 20, 41);
             testsupport::GuiObjectDesc unlabelled;
             unlabelled.element = [bare](testsupport::GuiStreamWriter& out) {
                 testsupport::WriteGuiButtonElement(out, bare);
             };
             testsupport::GuiObjectDesc group =
                 testsupport::GuiComposite(0, 0, 100, 30, 1136, {ButtonChild(40), unlabelled});
             testsupport::GuiStreamWriter out(testsupport::GuiStreamFormat::Binary);
             testsupport::WriteGuiDialogFile(out, group);
             WriteDisk("dlg\\d136.dlg", out.Bytes());
         },
         "CMessageBoxRequester::Do: Pointer to the label of the right button is NULL.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both files are rewritten for each case, otherwise the damage from the case before would
        // hide the one under test.
        WriteFrame(133);
        WriteGroup(136, 2);
        c.damage();
        errors.Clear();
        // Taken before the probe is made, so the failed requester must also free the answer it
        // never got to run. A count that is one too high would point to that probe.
        const int32_t live = LiveCommands();
        const int32_t popups = dialog->GetNumberOfChildren();
        // The case name is part of the probe's name, which keeps the run counts of the cases
        // apart.
        auto* requester = new CMessageBoxRequester(CGUIString("m"), CGUIString("a"), probe.Make("a " + c.name),
                                                   CGUIString("b"), nullptr, false);
        ASSERT_TRUE(Handler().AddCommand(requester));
        // A fixed number of passes, as a failed box gives no popup or closing to wait for.
        for (int i = 0; i < 3; ++i) Loop();
        EXPECT_TRUE(Logged(c.message));
        EXPECT_EQ(errors.Last(), kBoxCatch);
        EXPECT_FALSE(InputBlocked());
        EXPECT_EQ(dialog->GetNumberOfChildren(), popups);
        EXPECT_EQ(LiveCommands(), live);
        EXPECT_EQ(probe.Runs("a " + c.name), 0);
    }
}

TEST_F(MessageBoxRequesterTest, TheShellsRequestOpensAOneButtonBoxThatRunsItsFollowUpOnce) {
    upper::MessageBoxRequest request;
    request.popupId = 135;
    request.mode = 1;
    request.text = L"Nothing found";
    request.button = L"OK";
    // The box takes this command over: after the press it has run once and is deleted.
    request.followUp = probe.Make("follow");
    CGUICommand* box = upper::messageBoxRequest.Create(request);
    ASSERT_NE(dynamic_cast<CMessageBoxRequester*>(box), nullptr);
    EXPECT_EQ(dynamic_cast<CMessageBoxRequester*>(box)->GetLayoutDialogId(), 135);
    EXPECT_EQ(dynamic_cast<CMessageBoxRequester*>(box)->GetFrameDialogId(), 133);
    CNavAnimatedPopup* frame = Show(box);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(ButtonLabel(frame, 0), "OK");
    EXPECT_EQ(MessageField(frame)->GetLabel()->GetTextString().GetUtf8(), std::string("Nothing found"));
    ASSERT_TRUE(Press(frame, 0));
    EXPECT_EQ(probe.Runs("follow"), 1);
    EXPECT_TRUE(probe.Deleted("follow"));

    // A second button makes it a two-button box.
    request.secondButton = L"No";
    // The first box has deleted its follow-up, so the request must not carry that pointer into the
    // second one.
    request.followUp = nullptr;
    box = upper::messageBoxRequest.Create(request);
    // The request still says 135, so it is the second button text that turns the layout into 136.
    EXPECT_EQ(dynamic_cast<CMessageBoxRequester*>(box)->GetLayoutDialogId(), 136);
    // This box was never queued and so never runs; the test has to take it out of the handler
    // itself.
    RemoveFromCommandHandler(box);
}

}  // namespace
