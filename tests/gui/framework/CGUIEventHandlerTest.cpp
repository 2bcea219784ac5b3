/*
 * Checks how the event handler turns pointer and key events into reactions, focus, highlight and
 * modal dialog changes. Scripted objects under a root write each reaction to a shared log, so the
 * tests can compare both what was called and in which order. An event first makes sure that some
 * object has the focus, which explains the FocusGained entry that opens many logs. Reactions are
 * offered from the object up through its parents until one answers. Objects may destroy themselves
 * or throw inside a reaction, and the handler has to cope with both.
 */
#include "gui/framework/CGUIEventHandler.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/errors/CGUIException.h"
#include "tests/gui/framework/InputFixture.h"

namespace {

using testsupport::DoublePressEvent;
using testsupport::KeyEvent;
using testsupport::KeyReleaseEvent;
using testsupport::LongPressEvent;
using testsupport::MoveEvent;
using testsupport::PressEvent;
using testsupport::ReactionLog;
using testsupport::ReleaseEvent;

using EventHandlerTest = InputTest;

TEST_F(EventHandlerTest, ClickReachesBehaviourThenObjectThenParentsInFixedPoint) {
    auto* panel = AddComposite("P", 0, 0, 200, 200, 2);
    auto* a = Add("A", 0, 0, 50, 50, 3, panel);
    new testsupport::LoggingBehaviour(log, "B", a);
    Send(PressEvent(10, 20));
    Send(ReleaseEvent(10, 20));
    // Coordinates are 16.16 fixed point: 10 * 65536 = 655360 and 20 * 65536 = 1310720. The
    // behaviour attached to A is asked before A itself, and the panel last.
    EXPECT_EQ(log, (ReactionLog{"A FocusGained", "B ButtonDown 655360,1310720", "A ButtonDown 655360,1310720",
                                "P ButtonDown 655360,1310720", "B Click 655360,1310720", "A Click 655360,1310720",
                                "P Click 655360,1310720"}));
    // A finished click must not leave the object pressed, or later moves would count as drags.
    EXPECT_EQ(handler->GetPressedObject(), nullptr);

    // The parent answers: the offer stops there, the root is never asked.
    log.clear();
    panel->script.answer = true;
    Send(PressEvent(10, 20));
    EXPECT_EQ(log.back(), "P ButtonDown 655360,1310720");
}

TEST_F(EventHandlerTest, PressOnOneReleaseOnAnotherGivesButtonUpAndNoClick) {
    auto* a = Add("A", 0, 0, 50, 50, 2);
    Add("B", 100, 0, 50, 50, 3);
    Send(PressEvent(10, 10));
    EXPECT_EQ(handler->GetPressedObject(), a);
    Send(ReleaseEvent(110, 10));
    // The release goes to the object that was pressed, not to the one under the pointer, but
    // carries the release position: 110 * 65536 = 7208960.
    EXPECT_EQ(log, (ReactionLog{"A FocusGained", "A ButtonDown 655360,655360", "A ButtonUp 7208960,655360"}));
    EXPECT_EQ(handler->GetPressedObject(), nullptr);
}

TEST_F(EventHandlerTest, DragOffersMovementSinceLastEventAndDoublePressDoesNotDrag) {
    Add("A", 0, 0, 50, 50, 2);
    Send(PressEvent(10, 10));
    Send(MoveEvent(13, 8));
    Send(MoveEvent(20, 8));
    // The first pair is the movement, the second the new position: 13 - 10 = 3 gives 196608, 8 -
    // 10 = -2 gives -131072. Entries 0 and 1 are the focus and the button down.
    EXPECT_EQ(log[2], "A Drag 196608,-131072 851968,524288");
    // The movement is 20 - 13 = 7, or 458752, counted from the previous move and not from the
    // press at 10.
    EXPECT_EQ(log[3], "A Drag 458752,0 1310720,524288");
    Send(ReleaseEvent(20, 8));
    log.clear();
    Send(DoublePressEvent(20, 8));
    Send(MoveEvent(30, 8));
    Send(ReleaseEvent(20, 8));
    // The move to 30 leaves no entry, yet the release after a double press still gives a click.
    EXPECT_EQ(log, (ReactionLog{"A DoubleClick 1310720,524288", "A Click 1310720,524288"}));
}

TEST_F(EventHandlerTest, LongPressActsOnlyOnThePressedObject) {
    Add("A", 0, 0, 50, 50, 2);
    Add("B", 100, 0, 50, 50, 3);
    Send(LongPressEvent(10, 10));  // nothing pressed
    EXPECT_EQ(log, (ReactionLog{"A FocusGained"}));
    auto* b = static_cast<testsupport::LoggingObject*>(root->GetChild(1));
    // The focus is moved to B so that A gaining it later becomes visible in the log.
    ASSERT_TRUE(b->RequestFocus());
    log.clear();
    Send(PressEvent(10, 10));
    Send(LongPressEvent(110, 10));
    Send(LongPressEvent(10, 10));
    // The long press over B is dropped because A is the pressed object. The press alone leaves the
    // focus with B; A gets it with the long press, after its LongClick.
    EXPECT_EQ(log, (ReactionLog{"A ButtonDown 655360,655360", "A LongClick 655360,655360", "A FocusGained"}));
}

TEST_F(EventHandlerTest, HoverHighlightsOnlyUsableObjectsAndRedrawsBoth) {
    auto* a = Add("A", 0, 0, 50, 50, 2);
    auto* b = Add("B", 100, 0, 50, 50, 3);
    Add("G", 200, 0, 50, 50, 4)->SetGrayedOut(true);
    Send(MoveEvent(10, 10));
    EXPECT_EQ(handler->GetHighlightedObject(), a);
    gfx->ResetInvalidatedRect();
    Send(MoveEvent(110, 10));
    EXPECT_EQ(handler->GetHighlightedObject(), b);
    const CGUIRect both = Invalidated();
    EXPECT_EQ(both.GetX1(), 0);
    // The area runs from A's left edge at 0 to B's right edge at 150, so the object losing the
    // highlight is redrawn as well as the one gaining it.
    EXPECT_EQ(both.GetX2(), Px(150));
    Send(MoveEvent(210, 10));
    // A grayed out object does not take the highlight, but moving onto it still removes the
    // highlight from B.
    EXPECT_EQ(handler->GetHighlightedObject(), nullptr);
    // Hovering over B did not move the focus; A got it with the first event and keeps it.
    EXPECT_EQ(log, (ReactionLog{"A FocusGained"}));
}

TEST_F(EventHandlerTest, EnterClicksWithRawMinusOneEscapeQuitsKeyReleaseClears) {
    auto* a = Add("A", 0, 0, 50, 50, 2);
    ASSERT_TRUE(a->RequestFocus());
    log.clear();
    Send(KeyEvent(CGUIEvent::kEnter));
    // A click by key has no pointer position. It passes plain -1, not the fixed-point value
    // -65536, so a reaction can tell it from a real point.
    EXPECT_EQ(log, (ReactionLog{"A Click -1,-1"}));
    // The object stays pressed until the key is released, just as with a pointer press.
    EXPECT_EQ(handler->GetPressedObject(), a);
    EXPECT_FALSE(handler->IsPointerMode());
    Send(KeyReleaseEvent());
    EXPECT_EQ(handler->GetPressedObject(), nullptr);
    EXPECT_TRUE(root->IsRunning());
    Send(KeyEvent(CGUIEvent::kEscape));
    EXPECT_FALSE(root->IsRunning());
}

TEST_F(EventHandlerTest, ArrowWithNoNeighbourRedrawsWithoutMovingAndConsumedKeysStop) {
    auto* a = Add("A", 0, 0, 50, 50, 2);
    Add("B", 100, 0, 50, 50, 3);
    ASSERT_TRUE(a->RequestFocus());
    a->SetNeighbour(CGUIObject::kRight, CGUIObject::kNoNeighbour);
    gfx->ResetInvalidatedRect();
    Send(KeyEvent(CGUIEvent::kRight));
    EXPECT_EQ(handler->GetFocussedObject(), a);
    // The area ends at A's right edge, so A is redrawn although the focus had nowhere to go.
    EXPECT_EQ(Invalidated().GetX2(), Px(50));
    // Unlike kNoNeighbour, 0 does not forbid the move: the same key reaches B at the end of this
    // test.
    a->SetNeighbour(CGUIObject::kRight, 0);
    a->script.answerUserEvent = true;
    a->script.logUserEvents = true;
    log.clear();
    Send(KeyEvent(CGUIEvent::kRight));
    Send(KeyEvent(CGUIEvent::kEnter));
    EXPECT_EQ(handler->GetFocussedObject(), a);
    // Both keys are offered to the focused object first. Since it answers, the arrow moves no
    // focus and Enter gives no click.
    EXPECT_EQ(log, (ReactionLog{"A UserEvent 2", "A UserEvent 2"}));
    a->script.answerUserEvent = false;
    Send(KeyEvent(CGUIEvent::kRight));
    EXPECT_EQ(handler->GetFocussedObject()->GetID(), 3);
}

TEST_F(EventHandlerTest, BlockedInputDropsEventsButRestoresFocus) {
    auto* a = Add("A", 0, 0, 50, 50, 2);
    handler->SetInputBlocked(true);
    Send(PressEvent(10, 10));
    Send(MoveEvent(10, 10));
    EXPECT_EQ(handler->GetFocussedObject(), a);  // re-established even while blocked
    EXPECT_EQ(handler->GetHighlightedObject(), nullptr);
    EXPECT_EQ(log, (ReactionLog{"A FocusGained"}));
    handler->SetInputBlocked(false);
    Send(PressEvent(10, 10));
    EXPECT_EQ(handler->GetPressedObject(), a);
    handler->SetInputBlocked(true);
    handler->SetInputBlocked(false);
    // Blocking and unblocking again forgets the pressed object, so a release that comes later
    // cannot complete a click begun before.
    EXPECT_EQ(handler->GetPressedObject(), nullptr);
    // Without an event the focus is still looked after; unknown types and none change nothing.
    handler->SetFocussedObject(nullptr);
    handler->HandleEvent(nullptr);
    EXPECT_EQ(handler->GetFocussedObject(), a);
    a->script.logUserEvents = true;
    log.clear();
    Send(std::make_unique<CGUIEvent>(42, 10, 10));
    // An event of an unknown type is still offered to the focused object, which sees its type
    // number.
    EXPECT_EQ(log, (ReactionLog{"A UserEvent 42"}));
}

TEST_F(EventHandlerTest, ModalDialogConfinesInputAndFocus) {
    auto* outside = Add("O", 0, 0, 50, 50, 2);
    auto* dialog = AddComposite("D", 100, 0, 200, 200, 3);
    auto* inside = Add("I", 110, 10, 50, 50, 4, dialog);
    inside->script.logUserEvents = dialog->script.logUserEvents = true;
    ASSERT_TRUE(outside->RequestFocus());
    Send(PressEvent(10, 10));
    EXPECT_EQ(handler->GetPressedObject(), outside);

    handler->SetModalDialog(dialog);
    // The pressed object lies outside the dialog, so the press is dropped; the focus moves to the
    // first object inside that can take it.
    EXPECT_EQ(handler->GetPressedObject(), nullptr);
    EXPECT_EQ(handler->GetFocussedObject(), inside);
    // Setting the dialog that is already on top must not stack it twice; the second release below
    // returns false for that reason.
    handler->SetModalDialog(dialog);
    EXPECT_EQ(handler->GetModalDialog(), dialog);

    log.clear();
    Send(PressEvent(10, 10));
    EXPECT_EQ(handler->GetPressedObject(), nullptr);
    Send(KeyEvent(CGUIEvent::kCharacter));
    // Type 7 is the press and 2 the key. The press lies outside the dialog and presses nothing,
    // but the focused object and then the dialog are still offered it.
    EXPECT_EQ(log, (ReactionLog{"I UserEvent 7", "D UserEvent 7", "I UserEvent 2", "D UserEvent 2"}));
    // A key click is not limited by the dialog: the root is offered it too (it answers false).

    EXPECT_THROW(handler->SetModalDialog(nullptr), CGUIException);
    EXPECT_EQ(errors.Last(),
              "CGUIEventHandler::SetModalDialog: If you want to release the modal dialog, use "
              "CGUIEventHandler::ReleaseModalDialog().\n");
    // The refused call leaves the current dialog in place.
    EXPECT_EQ(handler->GetModalDialog(), dialog);

    EXPECT_TRUE(handler->ReleaseModalDialog(dialog));
    EXPECT_FALSE(handler->ReleaseModalDialog(dialog));
    EXPECT_FALSE(handler->IsInModalStack(dialog));
    // Releasing the dialog does not hand the focus back to the object that had it before.
    EXPECT_EQ(handler->GetFocussedObject(), inside);
}

TEST_F(EventHandlerTest, ReleasingTheTopAppliesTheRulesToTheNewTop) {
    auto* first = AddComposite("D1", 0, 0, 100, 100, 2);
    auto* a = Add("A", 0, 0, 50, 50, 3, first);
    auto* second = AddComposite("D2", 200, 0, 100, 100, 4);
    auto* b = Add("B", 200, 0, 50, 50, 5, second);
    auto* empty = AddComposite("E", 300, 0, 100, 100, 6);
    auto* outside = Add("O", 400, 200, 50, 50, 7);
    ASSERT_TRUE(outside->RequestFocus());
    handler->SetModalDialog(first);
    EXPECT_EQ(handler->GetFocussedObject(), a);
    handler->SetModalDialog(second);
    EXPECT_EQ(handler->GetFocussedObject(), b);
    EXPECT_TRUE(handler->ReleaseModalDialog(second));
    EXPECT_EQ(handler->GetModalDialog(), first);
    // D1 is on top again, so the focus may not stay on B in D2 and returns to A.
    EXPECT_EQ(handler->GetFocussedObject(), a);
    EXPECT_TRUE(handler->ReleaseModalDialog(first));
    // With no dialog left, an object outside can take the focus again.
    ASSERT_TRUE(outside->RequestFocus());
    // A dialog that cannot take the focus clears it.
    handler->SetModalDialog(empty);
    EXPECT_EQ(handler->GetFocussedObject(), nullptr);
}

TEST_F(EventHandlerTest, ObjectDestroyedInsideItsReactionIsForgotten) {
    auto* panel = AddComposite("P", 0, 0, 200, 200, 2);
    auto* a = Add("A", 0, 0, 50, 50, 3, panel);
    ASSERT_TRUE(a->RequestFocus());
    a->script.onReaction = [a] { delete a; };
    Send(PressEvent(10, 10));
    EXPECT_EQ(handler->GetPressedObject(), nullptr);
    // Both pointers to the deleted object are cleared at once; the handler looks for a new focus
    // with a later call.
    EXPECT_EQ(handler->GetFocussedObject(), nullptr);
    EXPECT_EQ(log.back(), "A ButtonDown 655360,655360");  // the parent is not offered it

    auto* b = Add("B", 0, 0, 50, 50, 4, panel);
    ASSERT_TRUE(b->RequestFocus());
    // A plain object without children can serve as the modal dialog too.
    handler->SetModalDialog(b);
    b->script.logUserEvents = panel->script.logUserEvents = true;
    b->script.onUserEvent = [b] { delete b; };
    log.clear();
    Send(KeyEvent(CGUIEvent::kEnter));
    // B is gone after its own reaction, so neither the panel is offered the key nor does Enter go
    // on to a click.
    EXPECT_EQ(log, (ReactionLog{"B UserEvent 2"}));
    // A destroyed dialog also leaves the modal stack, otherwise input would stay confined to a
    // dead object.
    EXPECT_EQ(handler->GetModalDialog(), nullptr);
}

TEST_F(EventHandlerTest, ReactionExceptionsReachTheCaller) {
    auto* a = Add("A", 0, 0, 50, 50, 2);
    a->script.throwOnReaction = true;
    // The handler does not swallow the exception; it passes through to whoever sent the event.
    EXPECT_THROW(Send(PressEvent(10, 10)), std::runtime_error);
}

}  // namespace

namespace {

TEST_F(EventHandlerTest, ScriptedSourceFeedsTheHandlerAndASecondRootIsRefused) {
    Add("A", 0, 0, 50, 50, 2);
    {
        // The source is the global instance for as long as it lives, so the block sets the span in
        // which events can be fetched.
        testsupport::ScriptedEventSource source;
        EXPECT_EQ(CGUIEventSource::GetInstance(), &source);
        source.Push(PressEvent(10, 10));
        source.Push(ReleaseEvent(10, 10));
        // A null event ends the loop. The handler does not take ownership, so the caller deletes
        // each event after it was handled.
        while (CGUIEvent* event = CGUIEventSource::GetInstance()->GetNextEvent()) {
            handler->HandleEvent(event);
            delete event;
        }
        EXPECT_EQ(source.Pending(), 0u);
    }
    EXPECT_EQ(CGUIEventSource::GetInstance(), nullptr);
    EXPECT_EQ(log, (ReactionLog{"A FocusGained", "A ButtonDown 655360,655360", "A Click 655360,655360"}));

    EXPECT_THROW(CGUI(0, 0, Px(10), Px(10), 5), CGUIException);
    EXPECT_EQ(errors.Last(), "Trying to create a second instance of CGUI!\n");
    // The failed construction must not replace or clear the registered root.
    EXPECT_EQ(CGUI::GetInstance(), root.get());
}

}  // namespace
