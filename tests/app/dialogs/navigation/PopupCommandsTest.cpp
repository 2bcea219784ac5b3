/*
 * Drives the opening and closing commands of animated popups and checks input blocking, disabled
 * flags, drawing order, focus, modal stack and error log on the way. Several tests queue a command
 * with animations on, use Loop to look at the half-way state, then switch animations off and let
 * RunToEnd finish it. A finished command leaves its follow-up and the end of the input block in
 * the waiting queue, so one more Loop is needed before input is free.
 */
#include "app/controls/buttons/CNavGenericButton.h"
#include "app/dialogs/navigation/CNavCloseAnimatePopupCommand.h"
#include "app/dialogs/navigation/CNavOpenAnimatePopupCommand.h"
#include "app/shell/UpperClasses.h"
#include "gui/framework/CGUIText.h"
#include "tests/app/dialogs/navigation/PopupCommandFixture.h"

namespace {

using testsupport::CommandElement;
using testsupport::GuiPlain;

// kPopupChild lies inside the popup and kSibling beside it in the dialog; together they show which
// side a command disables.
constexpr int32_t kPopup = 200, kFade = 201, kPopupChild = 210, kSibling = 30;

class PopupCommandsTest : public PopupCommandTest {
protected:
    void SetUp() override {
        PopupCommandTest::SetUp();
        // The 30 in this text has to match kSibling.
        Add("O#30(0,200,40,20)!ef");
        popup = AddPopup(kPopup, {GuiPlain(10, 10, 30, 20, kPopupChild)});
        // Behaves as an ordinary fade rectangle until a test arms it.
        fade = new ThrowingFadeRectangle(dialog, kFade);
    }
    // Opens the popup to the end and lets the queued commands run.
    void OpenPopup(bool modal) {
        auto* open = new CNavOpenAnimatePopupCommand(kPopup, kFade, nullptr, false);
        open->SetModalDialog(modal);
        ASSERT_GT(RunToEnd(open), 0);
        // The command only queues the end of the input block; without this pass the last assertion
        // would find input still blocked.
        Loop();
        ASSERT_TRUE(popup->IsFullyOpen());
        ASSERT_FALSE(InputBlocked());
    }

    CNavAnimatedPopup* popup = nullptr;
    ThrowingFadeRectangle* fade = nullptr;
};

TEST_F(PopupCommandsTest, OpeningBlocksInputDisablesTheDialogAndEndsWithFollowUpAndInput) {
    testsupport::ProbeCommand* follow = probe.Make("follow");
    bool blockedAtFollowUp = false;
    // Taken while the follow-up runs, because after the pass both queued commands are done and
    // their order could no longer be seen.
    follow->OnRun([&](testsupport::ProbeCommand&) { blockedAtFollowUp = InputBlocked(); });
    auto* open = new CNavOpenAnimatePopupCommand(kPopup, kFade, follow, false);
    AnimationsOn();
    ASSERT_TRUE(Handler().AddCommand(open));
    Loop();
    EXPECT_TRUE(InputBlocked());
    // The flag stays false while the command needs further passes and turns true when it has
    // finished.
    EXPECT_FALSE(open->IsExecuteOnce());
    EXPECT_FALSE(popup->IsClosed());
    EXPECT_FALSE(popup->IsFullyOpen());
    EXPECT_TRUE(fade->IsShown());
    // The popup is drawn last and the fade rectangle just before it, so the fade covers everything
    // in the dialog but the popup.
    EXPECT_EQ(DrawIndex(kPopup), dialog->GetNumberOfChildren() - 1);
    EXPECT_EQ(DrawIndex(kFade), dialog->GetNumberOfChildren() - 2);
    EXPECT_TRUE(dialog->IsDisabled());
    EXPECT_TRUE(Object(kSibling)->IsDisabled());
    // The popup object is disabled along with the dialog, but its child is not, so the popup's
    // content stays usable.
    EXPECT_TRUE(popup->IsDisabled());
    EXPECT_FALSE(Object(kPopupChild)->IsDisabled());
    EXPECT_TRUE(fade->IsDisabled());
    EXPECT_FALSE(Events().IsInModalStack(popup));

    // Waiting: one lookup of the popup per pass, nothing queued.
    const int lookups = dialog->lookups;
    Loop();
    Loop();
    EXPECT_EQ(dialog->lookups, lookups + 2);
    EXPECT_EQ(Waiting(), 0);
    EXPECT_FALSE(open->IsExecuteOnce());

    AnimationsOff();
    const int32_t idle = Idle();
    EXPECT_GT(RunToEnd(open), 0);
    EXPECT_TRUE(popup->IsFullyOpen());
    EXPECT_TRUE(open->IsExecuteOnce());
    EXPECT_EQ(Waiting(), 2);  // the follow-up, then the input's end
    // The popup is open but input is still blocked, since the release waits in the queue behind
    // the follow-up.
    EXPECT_TRUE(InputBlocked());
    Loop();
    EXPECT_EQ(probe.Runs("follow"), 1);
    EXPECT_TRUE(blockedAtFollowUp);
    EXPECT_FALSE(InputBlocked());
    EXPECT_EQ(Waiting(), 0);
    // The input command was deleted after its run; the follow-up went back to idle.
    EXPECT_EQ(Idle(), idle + 1);
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(PopupCommandsTest, ASecondRunWhileOpeningWaitsWithoutRestarting) {
    auto* first = new CNavOpenAnimatePopupCommand(kPopup, 0, nullptr, false);
    testsupport::ProbeCommand* follow = probe.Make("second follow");
    auto* second = new CNavOpenAnimatePopupCommand(kPopup, 0, follow, false);
    AnimationsOn();
    ASSERT_TRUE(Handler().AddCommand(first));
    Loop();
    Loop();
    // The width after two passes is the mark: had the second command restarted the growth, the
    // popup would not be wider after the next pass.
    const int32_t width = popup->GetWidth();
    ASSERT_GT(width, 0);
    ASSERT_TRUE(Handler().AddCommand(second));
    Loop();
    EXPECT_FALSE(second->IsExecuteOnce());
    EXPECT_GT(popup->GetWidth(), width);
    AnimationsOff();
    EXPECT_GT(RunToEnd(second), 0);
    Loop();
    EXPECT_EQ(probe.Runs("second follow"), 1);
    // Two opening commands ran on the same popup, and input is free all the same.
    EXPECT_FALSE(InputBlocked());
    // An open popup: the next run ends at once with its follow-up.
    EXPECT_EQ(RunToEnd(second), 1);
    Loop();
    EXPECT_EQ(probe.Runs("second follow"), 2);
}

TEST_F(PopupCommandsTest, AModalPopupGoesOnTheModalStackInsteadOfDisablingTheDialog) {
    auto* open = new CNavOpenAnimatePopupCommand(kPopup, kFade, nullptr, false);
    open->SetModalDialog(true);
    ASSERT_TRUE(Handler().AddCommand(open));
    Loop();
    // The modal stack replaces the disabling: dialog and sibling stay enabled, while popup and
    // child are set as in the other mode.
    EXPECT_TRUE(Events().IsInModalStack(popup));
    EXPECT_FALSE(dialog->IsDisabled());
    EXPECT_FALSE(Object(kSibling)->IsDisabled());
    EXPECT_TRUE(popup->IsDisabled());
    EXPECT_FALSE(Object(kPopupChild)->IsDisabled());
}

TEST_F(PopupCommandsTest, ClosingGivesTheDialogBackAndTheFocusToWhomItIsDue) {
    struct Case {
        bool modal;
        int32_t focusObject;
        int32_t focused;  // 0: the first object that takes the focus
    };
    // The sibling is asked for in both modes. 0 names no object and 999 is not in the dialog, and
    // both fall back to an object that takes the focus.
    const Case cases[] = {{false, kSibling, kSibling}, {true, kSibling, kSibling}, {false, 0, 0}, {true, 999, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.modal << " " << c.focusObject);
        // Each round opens the same popup again, which the round before has closed.
        OpenPopup(c.modal);
        // Puts the focus inside the popup, so that the closing has to move it out.
        Events().SetFocussedObject(Object(kPopupChild));
        // Differs in each round ("follow 030", "follow 130", "follow 00", "follow 1999"), so the
        // run count below is that of this round alone.
        const std::string name = "follow " + std::to_string(c.modal) + std::to_string(c.focusObject);
        testsupport::ProbeCommand* follow = probe.Make(name);
        auto* close = new CNavCloseAnimatePopupCommand(kPopup, kFade, c.focusObject, follow);
        AnimationsOn();
        ASSERT_TRUE(Handler().AddCommand(close));
        Loop();
        EXPECT_TRUE(InputBlocked());
        EXPECT_FALSE(close->IsExecuteOnce());
        EXPECT_FALSE(fade->IsShown());
        // The dialog stays disabled while the popup shrinks. A modal opening never disabled it, so
        // there it is enabled already.
        EXPECT_EQ(dialog->IsDisabled(), !c.modal);
        // Waiting: the popup and the fade rectangle are looked up at every pass.
        const int lookups = dialog->lookups;
        Loop();
        EXPECT_EQ(dialog->lookups, lookups + 2);
        AnimationsOff();
        EXPECT_GT(RunToEnd(close), 0);
        EXPECT_TRUE(popup->IsClosed());
        EXPECT_FALSE(Events().IsInModalStack(popup));
        EXPECT_FALSE(dialog->IsDisabled());
        EXPECT_FALSE(Object(kSibling)->IsDisabled());
        EXPECT_TRUE(popup->IsDisabled());
        // The reverse of the opening, which left the child enabled: a closed popup's content is
        // disabled too.
        EXPECT_TRUE(Object(kPopupChild)->IsDisabled());
        // Faded out: the parent's enabling reaches it, but it is gone from the screen.
        EXPECT_TRUE(fade->IsInvisible());
        if (c.focused != 0) {
            EXPECT_TRUE(Focused(c.focused));
        } else {
            // Which object gets the focus is left open here; it must only be some object other
            // than the popup's child.
            EXPECT_NE(Events().GetFocussedObject(), nullptr);
            EXPECT_NE(Events().GetFocussedObject(), Object(kPopupChild));
        }
        EXPECT_EQ(Waiting(), 2);
        Loop();
        EXPECT_EQ(probe.Runs(name), 1);
        EXPECT_FALSE(InputBlocked());
        // Removed only after the follow-up has run, since destroying a closing command removes its
        // follow-up as well.
        CGUICommand* owned = close;
        Handler().RemoveCommand(owned);
    }
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(PopupCommandsTest, DestructorsRemoveTheFollowUpAsTheirClassSays) {
    struct Case {
        const char* name;
        std::function<CGUICommand*(CGUICommand*)> make;
        bool removes;
    };
    // The closing takes no flag and removes its follow-up; the opening goes by its last argument.
    // The third case also passes the popup itself instead of its ID.
    const Case cases[] = {
        {"close", [](CGUICommand* f) { return new CNavCloseAnimatePopupCommand(kPopup, 0, 0, f); }, true},
        {"open kept", [](CGUICommand* f) { return new CNavOpenAnimatePopupCommand(kPopup, 0, f, false); }, false},
        {"open removed", [this](CGUICommand* f) { return new CNavOpenAnimatePopupCommand(popup, 0, f, true); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::ProbeCommand* follow = probe.Make(c.name);
        CGUICommand* command = c.make(follow);
        // The command is destroyed without having run, so a deleted follow-up can only be the
        // destructor's work.
        Handler().RemoveCommand(command);
        EXPECT_EQ(probe.Deleted(c.name), c.removes);
    }
}

TEST_F(PopupCommandsTest, AMissingFadeRectangleIsLoggedAndTheSequenceCompletes) {
    OpenPopup(false);
    errors.Clear();
    // No object has the ID 99. The closing still completes, which leaves the popup closed for the
    // opening below.
    ASSERT_GT(RunToEnd(new CNavCloseAnimatePopupCommand(kPopup, 99, 0, nullptr)), 0);
    EXPECT_TRUE(popup->IsClosed());
    ASSERT_FALSE(errors.Errors().empty());
    // The closing looks the rectangle up at every pass and may log the message several times, so
    // each entry is compared and none counted. The opening logs it once.
    for (const std::string& error : errors.Errors()) {
        EXPECT_EQ(error, "CNavCloseAnimatePopupCommand::Do: The fade rectangle pointer is NULL.\n");
    }
    errors.Clear();
    ASSERT_GT(RunToEnd(new CNavOpenAnimatePopupCommand(kPopup, 99, nullptr, false)), 0);
    EXPECT_TRUE(popup->IsFullyOpen());
    ASSERT_EQ(errors.Errors().size(), 1u);
    EXPECT_EQ(errors.Last(), "CNavOpenAnimatePopupCommand::Do: The fade rectangle pointer is NULL.\n");
    Loop();
    EXPECT_FALSE(InputBlocked());
}

TEST_F(PopupCommandsTest, AMissingPopupEndsTheCommand) {
    testsupport::ProbeCommand* follow = probe.Make("follow");
    auto* open = new CNavOpenAnimatePopupCommand(99, kFade, follow, false);
    EXPECT_EQ(RunToEnd(open), 1);
    // The sibling exists but is no popup, and is treated like a missing one.
    auto* close = new CNavCloseAnimatePopupCommand(kSibling, kFade, 0, nullptr);
    // Set to false beforehand, so that the true found below must come from the run.
    close->SetExecuteOnce(false);
    EXPECT_EQ(RunToEnd(close), 1);
    EXPECT_TRUE(close->IsExecuteOnce());
    Loop();
    // The follow-up belongs to a completed opening; with no popup it is not run. Unlike a missing
    // fade rectangle, a missing popup is not logged either.
    EXPECT_EQ(probe.Runs("follow"), 0);
    EXPECT_FALSE(InputBlocked());
    EXPECT_FALSE(fade->IsShown());
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(PopupCommandsTest, AnExceptionInsideTheOpeningReleasesInputAndModalState) {
    auto* open = new CNavOpenAnimatePopupCommand(kPopup, kFade, nullptr, false);
    open->SetModalDialog(true);
    // The armed setter throws an int, not a CGUIException, so the command has to catch more than
    // the program's own exception type.
    fade->armed = true;
    EXPECT_EQ(RunToEnd(open), 1);
    EXPECT_EQ(errors.Last(),
              "CNavOpenAnimatePopupCommand::Do: An exception occurred while trying to open the popup with ID 200.\n");
    EXPECT_TRUE(open->IsExecuteOnce());
    EXPECT_FALSE(Events().IsInModalStack(popup));
    Loop();
    EXPECT_FALSE(InputBlocked());
}

TEST_F(PopupCommandsTest, AnExceptionInsideTheClosingReleasesInput) {
    OpenPopup(false);
    // Armed only after the popup is open, because the opening uses the same setter and would fail
    // first.
    fade->armed = true;
    auto* close = new CNavCloseAnimatePopupCommand(kPopup, kFade, 0, nullptr);
    EXPECT_GT(RunToEnd(close), 0);
    EXPECT_EQ(errors.Last(),
              "CNavCloseAnimatePopupCommand::Do: An exception happens by trying to close the popup with ID 200.\n");
    Loop();
    EXPECT_FALSE(InputBlocked());
}

TEST_F(PopupCommandsTest, TheConfirmButtonFollowsTheLanguage) {
    struct Case {
        int32_t popup, button, language;
    };
    // Both popup and button pairs are tried with language 21, which gives a text button, and with
    // another language, which gives an icon button.
    const Case cases[] = {{303, 317, 21}, {461, 463, 21}, {303, 317, 2}, {461, 463, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.popup << " " << c.language);
        // The language has to be loaded before the popup opens, as the opening command sets up the
        // button.
        UseLanguage(c.language);
        CNavAnimatedPopup* host = AddPopup(c.popup);
        // The label and the images 1 to 5 are values that no case expects, so what is found later
        // was set by the command.
        auto* button = new CNavGenericButton(0, 0, 0, 0, Px(40), Px(20), CGUIString("Weiter"), 0, host, c.button,
                                             nullptr, false);
        button->SetImages(1, 2, 3, 4, 5);
        ASSERT_GT(RunToEnd(new CNavOpenAnimatePopupCommand(c.popup, 0, nullptr, false)), 0);
        ASSERT_NE(button->GetLabel(), nullptr);
        uint32_t colours[4] = {};
        button->GetLabel()->GetTextColors(colours[0], colours[1], colours[2], colours[3]);
        if (c.language == 21) {
            EXPECT_EQ(button->GetLabel()->GetTextString().GetUtf8(), std::string("OK"));
            EXPECT_EQ(std::vector<uint32_t>(colours, colours + 4),
                      (std::vector<uint32_t>{0x5AFF52, 0x5AFF52, 0x5AFF52, 0xFFFFFF}));
            // The button shows either text or icon: with "OK" all images are 0, and in the other
            // branch the label is empty and the images are set.
            EXPECT_EQ(button->GetIconImages(), (std::array<int32_t, 5>{0, 0, 0, 0, 0}));
        } else {
            EXPECT_EQ(button->GetLabel()->GetTextString().GetUtf8(), std::string(""));
            EXPECT_EQ(button->GetIconImages(), (std::array<int32_t, 5>{343, 343, 343, 344, 343}));
        }
        // Popup 303 appears in two cases, so each host goes before the next one is added under the
        // same ID.
        delete host;
    }
}

TEST_F(PopupCommandsTest, TheInformationPopupSwapsItsHeaderAndComesToTheFrontWhenOpen) {
    CNavAnimatedPopup* info =
        AddPopup(162, {GuiPlain(0, 0, 10, 10, 809), GuiPlain(0, 0, 10, 10, 152), GuiPlain(0, 0, 10, 10, 153),
                       GuiPlain(0, 0, 10, 10, 154)},
                 true);
    Object(809)->SetInvisible(true);
    // Puts something above the popup, so that the moment it comes to the front can be seen.
    dialog->BringObjectToFront(Object(kSibling));
    AnimationsOn();
    auto* open = new CNavOpenAnimatePopupCommand(162, 0, nullptr, false);
    ASSERT_TRUE(Handler().AddCommand(open));
    Loop();
    // Objects 809 and 152 change places in the first pass already, while the popup is still
    // growing.
    EXPECT_FALSE(Object(809)->IsInvisible());
    EXPECT_TRUE(Object(152)->IsInvisible());
    // Index 3 is the last of the four children, so 153 is drawn on top of the others.
    EXPECT_EQ(info->GetDrawingOrderIndex(Object(153)), 3);
    // Still below the sibling while it grows; it moves above only once it is open.
    EXPECT_LT(DrawIndex(162), DrawIndex(kSibling));
    AnimationsOff();
    ASSERT_GT(RunToEnd(open), 0);
    EXPECT_GT(DrawIndex(162), DrawIndex(kSibling));

    auto* close = new CNavCloseAnimatePopupCommand(162, 0, 0, nullptr);
    AnimationsOn();
    ASSERT_TRUE(Handler().AddCommand(close));
    Loop();
    // The closing keeps 809 visible until the popup is closed, then shows 152 again and puts it on
    // top.
    EXPECT_FALSE(Object(809)->IsInvisible());
    AnimationsOff();
    ASSERT_GT(RunToEnd(close), 0);
    EXPECT_TRUE(Object(809)->IsInvisible());
    EXPECT_FALSE(Object(152)->IsInvisible());
    EXPECT_EQ(info->GetDrawingOrderIndex(Object(152)), 3);
}

TEST_F(PopupCommandsTest, StreamedCommandsCarryTheirAttributes) {
    // An opening, modal, whose follow-up is the closing with a focus object.
    testsupport::NavCloseAnimatePopupCommandDesc close;
    close.popupId = kPopup, close.fadeRectangleId = kFade, close.focusObjectId = kSibling;
    testsupport::NavOpenAnimatePopupCommandDesc open;
    open.popupId = kPopup, open.fadeRectangleId = kFade, open.modal = true, open.removeFollowUp = true;
    // The closing is nested in the opening's element, so one read yields both commands and only
    // the outer one is added to the handler.
    open.followUp = CommandElement(close);
    CGUICommand* command = Stream(CommandElement(open));
    ASSERT_NE(dynamic_cast<CNavOpenAnimatePopupCommand*>(command), nullptr);
    ASSERT_TRUE(Handler().AddCommand(command));
    ASSERT_TRUE(LoopUntil([&] { return popup->IsFullyOpen(); }));
    // Checked right when the popup is open, before a further pass lets the follow-up close it.
    EXPECT_TRUE(Events().IsInModalStack(popup));
    // The closing ends a pass after the popup is closed.
    ASSERT_TRUE(LoopUntil([&] { return !Events().IsInModalStack(popup); }));
    EXPECT_TRUE(popup->IsClosed());
    EXPECT_TRUE(Focused(kSibling));
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(PopupCommandsTest, TheCodeCloseSlotMakesTheClosing) {
    OpenPopup(false);
    CGUICommand* close = upper::navCloseAnimatePopupCommandFor.Create(kPopup, kFade, kSibling, nullptr);
    ASSERT_NE(dynamic_cast<CNavCloseAnimatePopupCommand*>(close), nullptr);
    EXPECT_GT(RunToEnd(close), 0);
    EXPECT_TRUE(popup->IsClosed());
    EXPECT_TRUE(Focused(kSibling));
}

TEST_F(PopupCommandsTest, ANestedCommandThatNoFactoryKnowsReadsAsNone) {
    // Takes away the factories that SetUp installed, so that the follow-up's ID 9999 has nobody to
    // build it.
    RemoveFactories();
    CGUIFactory::CreateInstance();
    testsupport::NavOpenAnimatePopupCommandDesc open;
    open.popupId = kPopup;
    open.followUp.id = 9999;
    // Constructed directly and then filled from the stream, so reading the outer command does not
    // depend on a factory.
    auto* command = new CNavOpenAnimatePopupCommand();
    ReadInto(*command, open);
    EXPECT_GT(RunToEnd(command), 0);
    // With a follow-up there would be two commands here, as in the first test.
    EXPECT_EQ(Waiting(), 1);  // the input's end only
}

}  // namespace
