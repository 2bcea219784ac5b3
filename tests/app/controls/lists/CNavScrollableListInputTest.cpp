/*
 * Drives a scrollable list with taps, long presses, timer passes and keys, and checks where its
 * rows end up. The tests build a list, add rows, send events and then read the first visible
 * index, the row places, the button states and the timer registrations. By default rows are 40
 * high with a gap of 4 in a window of 100, so one step is 44. Touches at (15, 25) hit the up
 * button, those at (15, 115) the down button. A repeat advances only when a test lets time pass,
 * so the order of press, long press, pass and release matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/controls/lists/CNavSelectionControl.h"
#include "gui/framework/CGUIEvent.h"
#include "gui/framework/CGUIImageButton.h"
#include "tests/app/controls/lists/ListInputFixture.h"

namespace {

using testsupport::KeyEvent;
using testsupport::LongPressEvent;
using testsupport::PressEvent;
using testsupport::ReleaseEvent;

class ScrollableListInputTest : public NavListInputTest {
protected:
    // Key moves measure from where objects were last drawn.
    void Key(int32_t key) {
        DrawScreen();
        Send(KeyEvent(key));
    }
};

// One step subtracts 40 + 4 from every row's y, including the hidden ones, so the whole column
// keeps its spacing. Going back up has to restore y 0 exactly.
TEST_F(ScrollableListInputTest, ADownClickMovesEveryEntryUpByOneEntryAndTheGap) {
    auto list = Build();
    AddRows(*list, 10);
    TapDown();
    EXPECT_EQ(Ys(*list), (std::vector<int32_t>{-44, 0, 44, 88, 132, 176, 220, 264, 308, 352}));
    EXPECT_EQ(list->GetFirstVisibleIndex(), 1);
    // Rows 1 to 3 now start at 0, 44 and 88, inside the window of 100. Row 4 starts at 132 and
    // stays hidden.
    EXPECT_EQ(Shown(*list),
              (std::vector<bool>{false, true, true, true, false, false, false, false, false, false}));
    EXPECT_FALSE(UpGrayed(*list));
    EXPECT_FALSE(DownGrayed(*list));
    // The state stays, but a plain click leaves the timer alone: one step only.
    EXPECT_EQ(list->GetAnimationState(), CNavScrollableList::kSteppingDown);
    EXPECT_EQ(Registrations(), 0);
    // Long enough for several repeats at the 100 a held button takes per step, so a timer started
    // by mistake would show up as further scrolling.
    Pass(500);
    EXPECT_EQ(list->GetFirstVisibleIndex(), 1);

    TapUp();
    EXPECT_EQ(list->GetFirstVisibleIndex(), 0);
    EXPECT_EQ(list->GetEntry(0)->GetRelativeY(), 0);
    EXPECT_TRUE(UpGrayed(*list));
    EXPECT_EQ(list->GetAnimationState(), CNavScrollableList::kIdle);
}

// The last of five rows ends at 216. Steps of 44 bring that end to 172, 128 and 84, and only 84
// lies within 100, so the end is reached at the third step and not before. The waiting count has
// to grow exactly once, at that moment.
TEST_F(ScrollableListInputTest, AtTheEndTheDownButtonGraysAndTheSearchResumes) {
    auto list = Build({.resumeSearch = true});
    AddRows(*list, 5);
    const int32_t before = Waiting();
    TapDown();
    TapDown();
    EXPECT_EQ(Waiting(), before);
    // The third step shows the last entry whole.
    TapDown();
    EXPECT_EQ(list->GetFirstVisibleIndex(), 3);
    EXPECT_TRUE(DownGrayed(*list));
    EXPECT_EQ(Waiting(), before + 1);
    // A grayed button takes no touch.
    TapDown();
    EXPECT_EQ(list->GetFirstVisibleIndex(), 3);
    EXPECT_EQ(Waiting(), before + 1);
}

// With four entries per page the first visible index runs 0, 4, 8, and the page is that index / 4
// + 1. Ten rows make three pages, the last with two rows.
TEST_F(ScrollableListInputTest, PageWiseListsMoveAPageAndCountIt) {
    auto list = Build({.pageWise = true});
    AddRows(*list, 10);
    list->SetEntriesPerPage(4);
    const struct {
        int32_t firstVisible, page;
    } steps[] = {{4, 2}, {8, 3}};
    for (const auto& s : steps) {
        TapDown();
        EXPECT_EQ(list->GetFirstVisibleIndex(), s.firstVisible);
        EXPECT_EQ(list->GetCurrentPage(), s.page);
    }
    EXPECT_TRUE(DownGrayed(*list));
    TapUp();
    EXPECT_EQ(list->GetFirstVisibleIndex(), 4);
    EXPECT_EQ(list->GetCurrentPage(), 2);

    // A long press does nothing here: no step, no repeat.
    Press(15, 25);
    Send(LongPressEvent(15, 25));
    EXPECT_EQ(list->GetFirstVisibleIndex(), 4);
    EXPECT_EQ(Registrations(), 0);
    EXPECT_FALSE(list->DoLongClick(0, 0));
    // Since the long press was not used, the release still counts as a plain click on the up
    // button: one page up, from entry 4 to entry 0.
    Send(ReleaseEvent(15, 25));
    EXPECT_EQ(list->GetFirstVisibleIndex(), 0);
    EXPECT_EQ(list->GetCurrentPage(), 1);
}

// The long press makes the first step at once and registers the timer; each full interval after
// that adds one more. Releasing the button or reaching the end has to drop the registration again.
TEST_F(ScrollableListInputTest, AHeldButtonRepeatsOneStepPerInterval) {
    auto list = Build({.resumeSearch = true, .repeatInterval = 100});
    AddRows(*list, 10);
    Press(15, 115);
    Send(LongPressEvent(15, 115));
    EXPECT_EQ(list->GetFirstVisibleIndex(), 1);
    EXPECT_EQ(list->GetAnimationState(), CNavScrollableList::kSteppingDown);
    EXPECT_EQ(Registrations(), 1);
    // One unit short of the interval must not step; the next pass of 1 completes it.
    Pass(99);
    EXPECT_EQ(list->GetFirstVisibleIndex(), 1);
    Pass(1);
    EXPECT_EQ(list->GetFirstVisibleIndex(), 2);
    // Six intervals lead from entry 2 to entry 8. There the last row stands at 44 to 84 and is
    // whole; at entry 7 it would still end at 128, so the repeat may not stop earlier.
    for (int i = 0; i < 6; ++i) Pass(100);
    EXPECT_EQ(list->GetFirstVisibleIndex(), 8);
    EXPECT_TRUE(DownGrayed(*list));
    // The grayed button would never see the release: the repeat ends at the end, and the
    // search is asked for once.
    EXPECT_EQ(list->GetAnimationState(), CNavScrollableList::kIdle);
    EXPECT_EQ(Registrations(), 0);
    const int32_t queued = Waiting();
    // Further intervals at the end must neither scroll nor queue the search a second time.
    Pass(100);
    Pass(100);
    EXPECT_EQ(Waiting(), queued);
    Send(ReleaseEvent(15, 115));
    EXPECT_EQ(list->GetFirstVisibleIndex(), 8);

    // Released away from the button before the end: the repeat ends, no further step.
    list->ScrollToEntry(0);
    Press(15, 115);
    Send(LongPressEvent(15, 115));
    EXPECT_EQ(Registrations(), 1);
    // This point lies off the button, so the repeat has to end without the button getting a click.
    Send(ReleaseEvent(100, 30));
    EXPECT_EQ(list->GetAnimationState(), CNavScrollableList::kIdle);
    EXPECT_EQ(Registrations(), 0);
    Pass(100);
    EXPECT_EQ(list->GetFirstVisibleIndex(), 1);
    // The answer is true even though no repeat is running any more.
    EXPECT_TRUE(list->DoButtonUp(0, 0));
}

// From entry 3 the long press steps to 2 and two intervals lead to 1 and 0. At 0 the button grays
// under the finger, so the list itself has to end the repeat and drop its registration without a
// release.
TEST_F(ScrollableListInputTest, HoldingUpStopsByItselfAtTheTop) {
    auto list = Build();
    AddRows(*list, 10);
    list->ScrollDown(3);
    Press(15, 25);
    Send(LongPressEvent(15, 25));
    EXPECT_EQ(list->GetFirstVisibleIndex(), 2);
    Pass(100);
    Pass(100);
    EXPECT_EQ(list->GetFirstVisibleIndex(), 0);
    EXPECT_TRUE(UpGrayed(*list));
    EXPECT_EQ(list->GetAnimationState(), CNavScrollableList::kIdle);
    EXPECT_EQ(Registrations(), 0);
}

TEST_F(ScrollableListInputTest, KeyEventsEndARepeatButKeepTheRegistration) {
    auto list = Build();
    AddRows(*list, 10);
    list->GetEntry(0)->RequestFocus();
    Press(15, 115);
    Send(LongPressEvent(15, 115));
    // The key is handed straight to the list, which answers false and resets only its stepping
    // state. The timer stays registered, but the next interval finds the list idle, so entry 1
    // remains the first visible one.
    EXPECT_FALSE(list->DoUserEvent(KeyEvent(CGUIEvent::kEnter).get()));
    EXPECT_EQ(list->GetAnimationState(), CNavScrollableList::kIdle);
    EXPECT_EQ(Registrations(), 1);
    Pass(100);
    EXPECT_EQ(list->GetFirstVisibleIndex(), 1);
    // Not while it opens or closes.
    list->Close(300, false);
    EXPECT_FALSE(list->DoUserEvent(KeyEvent(CGUIEvent::kEnter).get()));
    EXPECT_EQ(list->GetAnimationState(), CNavScrollableList::kClosing);
}

TEST_F(ScrollableListInputTest, ScrollToEntryReachesEntriesBelowAndAbove) {
    auto list = Build();
    AddRows(*list, 10);
    // The entry's top comes into the window.
    list->ScrollToEntry(-1);
    EXPECT_EQ(list->GetFirstVisibleIndex(), 7);
    EXPECT_EQ(list->GetEntry(9)->GetRelativeY(), Px(88));
    EXPECT_FALSE(list->GetEntry(9)->IsInvisible());
    list->ScrollToEntry(2);
    EXPECT_EQ(list->GetFirstVisibleIndex(), 2);
    EXPECT_EQ(list->GetEntry(2)->GetRelativeY(), 0);
    // From first visible 2, row 5 stands at 132; a single step brings it to 88, and the list goes
    // no further.
    list->ScrollToEntry(5);
    EXPECT_EQ(list->GetEntry(5)->GetRelativeY(), Px(88));

    auto pages = Build({.pageWise = true});
    AddRows(*pages, 10);
    pages->SetEntriesPerPage(4);
    // Here whole pages are turned: 0, 4, 8 to reach entry 9, then 8, 4, 0 to reach entry 1. The
    // target need not become the first visible entry.
    pages->ScrollToEntry(9);
    EXPECT_EQ(pages->GetFirstVisibleIndex(), 8);
    EXPECT_EQ(pages->GetCurrentPage(), 3);
    pages->ScrollToEntry(1);
    EXPECT_EQ(pages->GetFirstVisibleIndex(), 0);
    EXPECT_EQ(pages->GetCurrentPage(), 1);
}

// Scrolling to an entry repeats steps until the entry is in view. When a step has no size that
// never happens, so the loop also has to stop once nothing moves; otherwise this test would hang.
TEST_F(ScrollableListInputTest, ScrollToEntryEndsWhenAStepMovesNothing) {
    auto list = Build({.pageWise = true});
    AddRows(*list, 10);
    list->SetEntriesPerPage(0);
    list->ScrollToEntry(9);
    EXPECT_EQ(list->GetFirstVisibleIndex(), 0);
    EXPECT_EQ(list->GetCurrentPage(), 1);
    // An explicit count still scrolls with a page size of 0. The way back up by pages then has no
    // size either, and the list stays at entry 5.
    list->ScrollDown(5);
    list->ScrollToEntry(0);
    EXPECT_EQ(list->GetFirstVisibleIndex(), 5);

    // Rows without height and gap never leave the spot.
    auto flat = Build({.visible = 0, .gap = 0});
    for (int i = 0; i < 3; ++i) flat->AddEntry(new CGUIObject(0, 0, Px(10), 0, nullptr, 0), -1, 0);
    flat->ScrollToEntry(2);
    EXPECT_EQ(flat->GetFirstVisibleIndex(), 0);
}

TEST_F(ScrollableListInputTest, ClicksOnTheFourShownRowsSelectThemAndRaiseTheBar) {
    auto list = Build({.visible = 200});
    AddRows(*list, 10);
    CGUIObject* bar = list->GetScrollBar();
    // The last child in drawing order is painted over the others.
    const auto barInFront = [&] {
        return list->GetChildInDrawingOrder(list->GetNumberOfChildren() - 1) == bar;
    };
    // Five rows are shown; the fifth from the first visible one is no choice.
    EXPECT_FALSE(list->GetEntry(4)->IsInvisible());
    TapEntry(*list, 4);
    EXPECT_EQ(list->GetSelectedIndex(), -1);
    EXPECT_FALSE(barInFront());
    TapEntry(*list, 3);
    EXPECT_EQ(list->GetSelectedIndex(), 3);
    EXPECT_TRUE(barInFront());
    list->ScrollDown(2);
    // After scrolling by two, row 5 is the fourth from the first visible one (2 + 3) and can be
    // chosen.
    TapEntry(*list, 5);
    EXPECT_EQ(list->GetSelectedIndex(), 5);
}

// With single selection a tap clears the row chosen before; with multiple selection row 0 keeps
// its mark beside row 2. A second tap on the same row unmarks it only with multiple selection.
TEST_F(ScrollableListInputTest, ARowClickInSelectionModeChoosesTheRow) {
    for (bool multi : {false, true}) {
        SCOPED_TRACE(multi);
        auto list = Build({.selectionMode = true});
        std::vector<CNavSelectionControl*> rows;
        for (int i = 0; i < 4; ++i) {
            auto* row = new CNavSelectionControl();
            row->CGUIObject::SetWidth(Px(100));
            row->CGUIObject::SetHeight(Px(20));
            row->SetMultiSelect(multi);
            list->AddEntry(row, -1, 0);
            rows.push_back(row);
        }
        rows[0]->SetSelected(true);
        TapEntry(*list, 2);
        EXPECT_EQ(list->GetSelectedIndex(), 2);
        const std::vector<bool> expected = multi ? std::vector<bool>{true, false, true, false}
                                                 : std::vector<bool>{false, false, true, false};
        for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]->IsSelected(), expected[i]) << i;
        TapEntry(*list, 2);
        EXPECT_EQ(rows[2]->IsSelected(), !multi);
    }
}

TEST_F(ScrollableListInputTest, SelectEntryOutsideSelectionModeOnlyLogs) {
    auto list = Build();
    auto* row = new CNavSelectionControl();
    list->AddEntry(row, -1, 0);
    errors.Clear();
    list->SelectEntry(row);
    EXPECT_FALSE(row->IsSelected());
    EXPECT_TRUE(Logged("No NavSelection object !!!! \n"));
}

// The row at offset n from the first visible one gets the ID 1082 + n, for four rows, together
// with a new command made for that ID. A row whose ID is 1081 is passed over but still uses up its
// offset: with first visible 1, row 1 keeps 1081 and row 2 gets 1083.
TEST_F(ScrollableListInputTest, List67NumbersItsShownRowsAfterEveryStep) {
    std::vector<std::string> made;
    ControlCommandMaker::zorvatSwitchToRoutePlanningDialogCommand.Fill([&](int32_t dialog, int32_t parent, int32_t id) {
        const std::string name = std::to_string(dialog) + "," + std::to_string(parent) + "," + std::to_string(id);
        made.push_back(name);
        return probe.Make(name);
    });
    for (int32_t listId : {67, 68}) {
        SCOPED_TRACE(listId);
        made.clear();
        auto list = Build({.id = listId});
        const int32_t ids[] = {1080, 1081, 7, 8, 9, 10, 1081, 12};
        std::vector<CGUIImageButton*> rows;
        for (int32_t id : ids) {
            auto* row = new CGUIImageButton(0, 0, Px(100), Px(40), 0, nullptr, id, nullptr);
            list->AddEntry(row, -1, 0);
            rows.push_back(row);
        }
        list->DoAnimate(kOne);  // idle: nothing
        TapDown();
        std::vector<int32_t> now;
        for (CGUIImageButton* row : rows) now.push_back(row->GetID());
        // List 68 is the counterexample: the same rows and the same tap change no ID and make no
        // command.
        if (listId == 68) {
            EXPECT_EQ(now, (std::vector<int32_t>(std::begin(ids), std::end(ids))));
            EXPECT_TRUE(made.empty());
            continue;
        }
        // Rows 1 to 4 are shown: 1081 stays, the others become 1083 to 1085.
        EXPECT_EQ(now, (std::vector<int32_t>{1080, 1081, 1083, 1084, 1085, 10, 1081, 12}));
        EXPECT_EQ(made, (std::vector<std::string>{"6,1,1083", "6,1,1084", "6,1,1085"}));
        ASSERT_NE(rows[2]->GetCommand(), nullptr);
        EXPECT_EQ(static_cast<testsupport::ProbeCommand*>(rows[2]->GetCommand())->Name(), "6,1,1083");
        made.clear();
        TapDown();
        TapDown();
        // First visible 3: the first row gets 1082, the kept 1081 stays.
        now.clear();
        for (CGUIImageButton* row : rows) now.push_back(row->GetID());
        // Two rows carry 1082 because row 2 got it when it was first visible, and a row that
        // scrolls out keeps its last ID. Row 6 would be 1085, but it holds 1081 and is left alone.
        EXPECT_EQ(now, (std::vector<int32_t>{1080, 1081, 1082, 1082, 1083, 1084, 1081, 12}));
        EXPECT_EQ(made.back(), "6,1,1084");
        // Going up renumbers too.
        made.clear();
        TapUp();
        EXPECT_EQ(rows[2]->GetID(), 1082);
        EXPECT_EQ(rows[3]->GetID(), 1083);
        // All four rows get a command again, row 2 included, although its ID was 1082 already.
        EXPECT_EQ(made.size(), 4u);
    }
}

// With the list at y 120, the next row below the window stands at 120 + 132 = 252, before the
// object at 270, and the next one above at 120 - 44 = 76, after the object at 0. Each key press
// therefore finds a row first, and leaves the list only from its last or first row.
TEST_F(ScrollableListInputTest, KeysMoveTheFocusRowByRowAndScrollAlong) {
    auto* above = new CGUIObject(Px(10), 0, Px(100), Px(10), root.get(), 1);
    auto* below = new CGUIObject(Px(10), Px(270), Px(100), Px(2), root.get(), 2);
    auto list = Build();
    // A row brought into view stands 44 beyond the window: room for it before the objects
    // above and below.
    list->SetRelativeY(Px(120));
    const std::vector<CGUIObject*> rows = AddRows(*list, 10);
    ASSERT_TRUE(rows[0]->RequestFocus());
    for (int i = 1; i < 10; ++i) {
        Key(CGUIEvent::kDown);
        ASSERT_EQ(Events().GetFocussedObject(), rows[static_cast<size_t>(i)]) << i;
        EXPECT_FALSE(rows[static_cast<size_t>(i)]->IsInvisible()) << i;
        EXPECT_LT(rows[static_cast<size_t>(i)]->GetRelativeY(), Px(100)) << i;
    }
    EXPECT_EQ(list->GetFirstVisibleIndex(), 7);
    Key(CGUIEvent::kDown);
    EXPECT_EQ(Events().GetFocussedObject(), below);

    ASSERT_TRUE(rows[9]->RequestFocus());
    for (int i = 8; i >= 0; --i) {
        Key(CGUIEvent::kUp);
        ASSERT_EQ(Events().GetFocussedObject(), rows[static_cast<size_t>(i)]) << i;
        EXPECT_GE(rows[static_cast<size_t>(i)]->GetRelativeY(), 0) << i;
    }
    EXPECT_EQ(list->GetFirstVisibleIndex(), 0);
    Key(CGUIEvent::kUp);
    EXPECT_EQ(Events().GetFocussedObject(), above);
}

TEST_F(ScrollableListInputTest, FocusFirstAndLastEntryScrollAsNeeded) {
    auto list = Build();
    const std::vector<CGUIObject*> rows = AddRows(*list, 10);
    EXPECT_TRUE(list->FocusLastEntry());
    EXPECT_EQ(Events().GetFocussedObject(), rows[9]);
    EXPECT_EQ(list->GetFirstVisibleIndex(), 7);
    EXPECT_FALSE(rows[9]->IsInvisible());
    // Row 6 stands at -44 once entry 7 is the first visible one.
    EXPECT_TRUE(rows[6]->IsInvisible());

    EXPECT_TRUE(list->FocusFirstEntry());
    EXPECT_EQ(Events().GetFocussedObject(), rows[0]);
    EXPECT_EQ(list->GetFirstVisibleIndex(), 0);
    EXPECT_FALSE(rows[0]->IsInvisible());
    EXPECT_TRUE(rows[9]->IsInvisible());

    // A row that refuses is hidden again and the next one is tried.
    list->ScrollDown(8);
    rows[0]->SetFocussable(false);
    EXPECT_TRUE(list->FocusFirstEntry());
    EXPECT_EQ(Events().GetFocussedObject(), rows[1]);
    EXPECT_TRUE(rows[0]->IsInvisible());
    // The list scrolls for the row that took the focus, so it stops at 1 and does not go on to 0.
    EXPECT_EQ(list->GetFirstVisibleIndex(), 1);
}

TEST_F(ScrollableListInputTest, FocusWalksScrollTheFocusedEntryIntoView) {
    auto list = Build();
    const std::vector<CGUIObject*> rows = AddRows(*list, 10);
    list->ScrollDown(8);
    // Row 0 was hidden when it scrolled out to y -352. It is shown by hand here so that it can
    // take the focus while still outside the window.
    rows[0]->SetInvisible(false);
    ASSERT_TRUE(rows[0]->RequestFocus());
    list->FocusNextAfter(nullptr, false);
    EXPECT_EQ(list->GetFirstVisibleIndex(), 0);
}

}  // namespace
