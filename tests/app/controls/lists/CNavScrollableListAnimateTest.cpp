#include <gtest/gtest.h>

#include <vector>

#include "gui/framework/CGUIImageButton.h"
#include "tests/app/controls/lists/ListInputFixture.h"

namespace {

class ScrollableListAnimateTest : public NavListInputTest {
protected:
    // Ten rows in a closed list (height 0) with a visible height of 150.
    std::unique_ptr<InputList> ClosedList() {
        auto list = Build({.visible = 150});
        AddRows(*list, 10);
        list->CGUICompositeObject::SetHeight(0);
        return list;
    }
    static bool ButtonsEnabled(CNavScrollableList& list) {
        CNavScrollBar& bar = *list.GetScrollBar();
        return !bar.IsDisabled() && !bar.GetUpButton()->IsDisabled() && !bar.GetDownButton()->IsDisabled();
    }
};

TEST_F(ScrollableListAnimateTest, OpeningGrowsAPixelPerIntervalToTheVisibleHeight) {
    auto list = ClosedList();
    list->CGUICompositeObject::SetDisabled(true, true);
    list->Open(300);
    EXPECT_TRUE(list->IsOpen());
    EXPECT_EQ(list->GetAnimationState(), CNavScrollableList::kOpening);
    EXPECT_EQ(Registrations(), 1);
    // 300 ms over 150 pixels: every 2 ms.
    Pass(1);
    EXPECT_EQ(list->GetHeight(), 0);
    Pass(1);
    EXPECT_EQ(list->GetHeight(), Px(1));
    Pass(2);
    EXPECT_EQ(list->GetHeight(), Px(2));
    Pass(6);  // a late pass catches up
    EXPECT_EQ(list->GetHeight(), Px(5));
    for (int i = 0; i < 200 && list->GetAnimationState() == CNavScrollableList::kOpening; ++i) Pass(2);
    EXPECT_EQ(list->GetHeight(), Px(150));
    EXPECT_EQ(list->GetAnimationState(), CNavScrollableList::kIdle);
    EXPECT_EQ(Registrations(), 0);
    EXPECT_FALSE(list->IsDisabled());
    EXPECT_TRUE(ButtonsEnabled(*list));
    EXPECT_FALSE(DownGrayed(*list));
}

TEST_F(ScrollableListAnimateTest, OpenWithoutDurationSetsTheHeightAndNothingElse) {
    auto list = ClosedList();
    list->Close(0, false);
    list->Open(0);
    EXPECT_EQ(list->GetHeight(), Px(150));
    EXPECT_TRUE(list->IsOpen());
    EXPECT_TRUE(list->IsDisabled());
    EXPECT_EQ(Registrations(), 0);
    EXPECT_EQ(list->GetAnimationState(), CNavScrollableList::kIdle);
}

TEST_F(ScrollableListAnimateTest, ClosingWithClearShrinksAndThenRemovesTheEntries) {
    auto list = ClosedList();
    list->CGUICompositeObject::SetHeight(Px(150));
    list->Close(300, true);
    EXPECT_TRUE(list->IsDisabled());
    EXPECT_TRUE(list->GetEntry(0)->IsDisabled());
    EXPECT_TRUE(list->GetScrollBar()->GetDownButton()->IsDisabled());
    EXPECT_TRUE(UpGrayed(*list));
    EXPECT_TRUE(DownGrayed(*list));
    EXPECT_FALSE(list->IsOpen());
    EXPECT_EQ(list->GetFirstVisibleIndex(), -1);
    EXPECT_EQ(list->GetNumberOfEntries(), 10);
    Pass(2);
    EXPECT_EQ(list->GetHeight(), Px(149));
    for (int i = 0; i < 200 && list->GetAnimationState() == CNavScrollableList::kClosing; ++i) Pass(2);
    EXPECT_EQ(list->GetHeight(), 0);
    EXPECT_EQ(list->GetNumberOfEntries(), 0);
    EXPECT_EQ(Registrations(), 0);

    // Without clear the entries stay.
    auto kept = ClosedList();
    kept->CGUICompositeObject::SetHeight(Px(150));
    kept->Close(300, false);
    for (int i = 0; i < 200 && kept->GetAnimationState() == CNavScrollableList::kClosing; ++i) Pass(2);
    EXPECT_EQ(kept->GetHeight(), 0);
    EXPECT_EQ(kept->GetNumberOfEntries(), 10);
}

TEST_F(ScrollableListAnimateTest, ClosingAClosedListStartsNothing) {
    auto list = ClosedList();
    list->Close(300, true);
    EXPECT_TRUE(list->IsDisabled());
    EXPECT_TRUE(DownGrayed(*list));
    EXPECT_FALSE(list->IsOpen());
    EXPECT_EQ(list->GetFirstVisibleIndex(), -1);
    EXPECT_EQ(list->GetAnimationState(), CNavScrollableList::kIdle);
    EXPECT_EQ(Registrations(), 0);
    EXPECT_EQ(list->GetNumberOfEntries(), 10);
}

// Closed while its opening has not yet grown a pixel (a commit right after the results
// opened it), the list stays closed: the opening's steps do not go on.
TEST_F(ScrollableListAnimateTest, ClosingBeforeTheOpeningHasGrownEndsTheOpening) {
    auto list = ClosedList();
    list->Open(300);
    Pass(1);
    ASSERT_EQ(list->GetHeight(), 0);
    list->Close(0, true);
    EXPECT_FALSE(list->IsOpen());
    EXPECT_EQ(list->GetAnimationState(), CNavScrollableList::kIdle);
    EXPECT_EQ(Registrations(), 0);
    for (int i = 0; i < 200; ++i) Pass(2);
    EXPECT_EQ(list->GetHeight(), 0);
    EXPECT_TRUE(list->IsDisabled());
}

TEST_F(ScrollableListAnimateTest, WithAnimationsOffBothCompleteInTheFirstStep) {
    AnimationsOff();
    auto list = ClosedList();
    list->Open(300);
    Pass(2);
    EXPECT_EQ(list->GetHeight(), Px(150));
    EXPECT_EQ(Registrations(), 0);
    list->Close(300, true);
    Pass(2);
    EXPECT_EQ(list->GetHeight(), 0);
    EXPECT_EQ(list->GetNumberOfEntries(), 0);
    EXPECT_EQ(Registrations(), 0);
}

TEST_F(ScrollableListAnimateTest, AClickStopsAnOpeningWhereItIs) {
    auto list = ClosedList();
    list->Open(300);
    for (int i = 0; i < 3; ++i) Pass(2);
    EXPECT_EQ(list->GetHeight(), Px(3));
    EXPECT_FALSE(list->DoClick(0, 0));
    EXPECT_EQ(list->GetAnimationState(), CNavScrollableList::kIdle);
    EXPECT_EQ(Registrations(), 0);
    Pass(2);
    EXPECT_EQ(list->GetHeight(), Px(3));
}

TEST_F(ScrollableListAnimateTest, HeightsBelowAPixelEndAtOnce) {
    // Closing from half a pixel: no interval to divide by; it ends in the call.
    auto list = ClosedList();
    list->CGUICompositeObject::SetHeight(Px(1) / 2);
    list->Close(300, true);
    EXPECT_EQ(list->GetHeight(), 0);
    EXPECT_EQ(list->GetAnimationState(), CNavScrollableList::kIdle);
    EXPECT_EQ(Registrations(), 0);
    EXPECT_EQ(list->GetNumberOfEntries(), 0);

    // Opening to half a pixel counts it as one: done in the first step.
    auto small = Build({.visible = 0});
    small->SetVisibleHeight(Px(1) / 2);
    small->CGUICompositeObject::SetHeight(0);
    small->Open(300);
    EXPECT_EQ(Registrations(), 1);
    Pass(300);
    EXPECT_EQ(small->GetHeight(), Px(1) / 2);
    EXPECT_EQ(Registrations(), 0);
}

}  // namespace
