/*
 * Builds small trees of logging objects and checks who holds the focus after direct requests,
 * walks to the next or previous object, and moves by direction. The holder is kept in the handler,
 * so each step starts from the focus left by the one before unless the test sets it again. Script
 * flags on the objects make them refuse the focus, refuse to give it up or throw, and a flag stays
 * set until the test clears it.
 */
#include <gtest/gtest.h>

#include "gui/framework/CGUI.h"
#include "tests/gui/framework/InputFixture.h"

namespace {

using FocusTest = InputTest;

TEST_F(FocusTest, RequestFocusFailsWhenRefusedNotFocussableOrOutsideTheModalDialog) {
    auto* a = Add("A", 0, 0, 10, 10, 2);
    auto* b = Add("B", 20, 0, 10, 10, 3);
    auto* dialog = AddComposite("D", 100, 0, 100, 100, 4);
    auto* inside = Add("I", 100, 0, 10, 10, 5, dialog);
    ASSERT_TRUE(a->RequestFocus());
    // The current holder has a say: as long as it refuses to let go, another object's request
    // fails and the focus stays. The flag is cleared again below, so that the next failure can
    // only come from the object not being focussable.
    a->script.refuseRelease = true;
    EXPECT_FALSE(b->RequestFocus());
    EXPECT_EQ(handler->GetFocussedObject(), a);
    a->script.refuseRelease = false;
    b->SetFocussable(false);
    EXPECT_FALSE(b->RequestFocus());
    b->SetFocussable(true);
    // Setting the modal dialog already moves the focus to the object inside it, without a request.
    // After that, requests from outside the dialog fail.
    handler->SetModalDialog(dialog);
    EXPECT_EQ(handler->GetFocussedObject(), inside);
    EXPECT_FALSE(b->RequestFocus());
    EXPECT_EQ(handler->GetFocussedObject(), inside);
}

TEST_F(FocusTest, HidingTheHolderClearsTheFocusGrayingAnotherDoesNot) {
    auto* panel = AddComposite("P", 0, 0, 100, 100, 2);
    auto* a = Add("A", 0, 0, 10, 10, 3, panel);
    auto* b = Add("B", 20, 0, 10, 10, 4);
    ASSERT_TRUE(a->RequestFocus());
    b->SetGrayedOut(true);
    b->SetDisabled(true);
    b->SetInvisible(true);
    EXPECT_EQ(handler->GetFocussedObject(), a);
    // Only the panel is hidden, not the holder itself; an object inside a hidden composite must
    // lose the focus as well.
    panel->SetInvisible(true);
    EXPECT_EQ(handler->GetFocussedObject(), nullptr);
}

TEST_F(FocusTest, ForwardWrapsInsideACyclicScopeAndContinuesInTheParentOtherwise) {
    auto* group = AddComposite("G", 0, 0, 100, 100, 2);
    auto* a = Add("A", 0, 0, 10, 10, 3, group);
    auto* b = Add("B", 20, 0, 10, 10, 4, group);
    auto* d = Add("D", 200, 0, 10, 10, 5);
    ASSERT_TRUE(b->RequestFocus());
    // The group is not cyclic yet. Its last child has no follower there, so the walk goes on in
    // the root and reaches D.
    EXPECT_TRUE(b->FocusNextAfter(nullptr, false));
    EXPECT_EQ(handler->GetFocussedObject(), d);

    group->SetCyclicFocus(true);
    ASSERT_TRUE(b->RequestFocus());
    EXPECT_TRUE(b->FocusNextAfter(nullptr, false));
    EXPECT_EQ(handler->GetFocussedObject(), a);
    // Backward from the first child wraps to the last.
    EXPECT_TRUE(a->FocusPreviousBefore(nullptr, false));
    EXPECT_EQ(handler->GetFocussedObject(), b);
}

TEST_F(FocusTest, AWalkBackAtItsGuardAnswersFalse) {
    auto* a = Add("A", 0, 0, 10, 10, 2);
    auto* b = Add("B", 20, 0, 10, 10, 3);
    a->SetFocussable(false);
    b->SetFocussable(false);
    // Sets the focus directly, although A is not focussable. Neither object accepts the focus, so
    // each walk comes round to where it began and has to stop there instead of circling forever.
    handler->SetFocussedObject(a);
    EXPECT_FALSE(a->FocusNextAfter(nullptr, false));
    EXPECT_FALSE(a->FocusPreviousBefore(nullptr, false));
    EXPECT_FALSE(root->FocusNext());  // no children would take it and no parent
    CGUIObject orphan(0, 0, Px(10), Px(10), nullptr, 9);
    EXPECT_FALSE(orphan.FocusNext());
}

TEST_F(FocusTest, AnExceptionInAWalkIsLoggedAndAnswersFalse) {
    auto* a = Add("A", 0, 0, 10, 10, 2);
    auto* b = Add("B", 20, 0, 10, 10, 3);
    ASSERT_TRUE(a->RequestFocus());
    b->script.throwOnRequestFocus = true;
    EXPECT_FALSE(a->FocusNextAfter(nullptr, false));
    // The number in the text tells the walks apart: 686 for the forward one, 812 for the backward
    // one.
    EXPECT_EQ(errors.Last(), "General Exception caught in module core\\guiobject, line number 686!");
    EXPECT_FALSE(a->FocusPreviousBefore(nullptr, false));
    EXPECT_EQ(errors.Last(), "General Exception caught in module core\\guiobject, line number 812!");
}

TEST_F(FocusTest, ExactDiagonalsBelongToOneDirection) {
    auto* focused = Add("F", 100, 100, 10, 10, 2);
    struct Case {
        int32_t x, y;
        bool left, right, up, down;
    };
    // Each diagonal belongs to the direction that precedes it clockwise: up-right to up,
    // down-right to right, down-left to down, up-left to left. For example, 120,80 lies 20 right
    // of and 20 above the focused object and counts as up only. No candidate is thus reachable by
    // two arrow keys.
    const Case cases[] = {
        {80, 80, true, false, false, false},    // up-left
        {120, 80, false, false, true, false},   // up-right
        {120, 120, false, true, false, false},  // down-right
        {80, 120, false, false, false, true},   // down-left
        {100, 60, false, false, true, false},   // straight up
        {140, 100, false, true, false, false},  // straight right
        {100, 100, false, false, false, false},  // same centre
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        testsupport::LoggingObject candidate(log, "C", c.x, c.y, 10, 10, nullptr, 9);
        // Directions are measured from the focused object, so without one the answer is false for
        // all four.
        handler->SetFocussedObject(nullptr);
        for (int32_t direction = CGUI::kLeft; direction <= CGUI::kDown; ++direction) {
            EXPECT_FALSE(candidate.IsInDirection(direction));
        }
        handler->SetFocussedObject(focused);
        EXPECT_EQ(candidate.IsInDirection(CGUI::kLeft), c.left);
        EXPECT_EQ(candidate.IsInDirection(CGUI::kRight), c.right);
        EXPECT_EQ(candidate.IsInDirection(CGUI::kUp), c.up);
        EXPECT_EQ(candidate.IsInDirection(CGUI::kDown), c.down);
    }
}

TEST_F(FocusTest, DirectionalMovePrefersNeighbourThenNearestAcceptingLaterOnTies) {
    auto* f = Add("F", 100, 100, 10, 10, 2);
    auto* early = Add("E", 120, 100, 10, 10, 3);   // 20 px right
    auto* late = Add("L", 100, 120, 10, 10, 4);    // 20 px down: other direction
    auto* tie = Add("T", 120, 100, 10, 10, 5);     // same place as E, later
    auto* far = Add("X", 300, 100, 10, 10, 6);
    ASSERT_TRUE(f->RequestFocus());
    // E and T are both 20 px away, and the one added later wins. L is just as near but lies below.
    EXPECT_TRUE(root->MoveFocus(CGUI::kRight));
    EXPECT_EQ(handler->GetFocussedObject(), tie);

    ASSERT_TRUE(f->RequestFocus());
    // The neighbour is given by object ID: 6 is X, which is taken although E and T are much
    // nearer. Setting it to 0 below removes it again.
    f->SetNeighbour(CGUIObject::kRight, 6);
    EXPECT_TRUE(root->MoveFocus(CGUI::kRight));
    EXPECT_EQ(handler->GetFocussedObject(), far);

    // The nearest refuses: the one at exactly its distance is still tried.
    ASSERT_TRUE(f->RequestFocus());
    f->SetNeighbour(CGUIObject::kRight, 0);
    tie->script.refuseFocus = true;
    EXPECT_TRUE(root->MoveFocus(CGUI::kRight));
    EXPECT_EQ(handler->GetFocussedObject(), early);

    ASSERT_TRUE(f->RequestFocus());
    early->script.refuseFocus = true;
    EXPECT_TRUE(root->MoveFocus(CGUI::kRight));
    // T still refuses from before and E now does too, so the search goes on to X at 200 px.
    EXPECT_EQ(handler->GetFocussedObject(), far);
    far->script.refuseFocus = true;
    ASSERT_TRUE(f->RequestFocus());
    EXPECT_FALSE(root->MoveFocus(CGUI::kRight));
    // With every candidate on the right refusing, the move fails and F keeps the focus it had.
    EXPECT_EQ(handler->GetFocussedObject(), f);
    EXPECT_TRUE(root->MoveFocus(CGUI::kDown));
    EXPECT_EQ(handler->GetFocussedObject(), late);

    handler->SetFocussedObject(nullptr);
    EXPECT_FALSE(root->MoveFocus(CGUI::kDown));
}

}  // namespace
