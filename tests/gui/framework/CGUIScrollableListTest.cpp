/*
 * Drives a scrollable list through loading, scrolling, selection, opening and closing, and editing
 * of its entries. Each test fills a ListSetup, which MakeList writes to a stream and loads under
 * the root; input then goes in at screen positions, and results are read back as entry positions
 * and row numbers. Rows count from 1, and row 0 means none. The children are the background, the
 * bar and then the entries, so row r is child r + 1. Held buttons and animations move only when
 * Tick advances the virtual clock and runs the timers.
 */
#include "gui/framework/controls/CGUIScrollableList.h"

#include <gtest/gtest.h>

#include "gui/framework/CGUITimer.h"
#include "gui/framework/controls/CGUIScrollBar.h"
#include "platform/time/Clock.h"
#include "tests/gui/framework/CompositeControlsFixture.h"

namespace {

// A list at (0, 0), 200 wide: background 180 wide, the bar (ID 50) at x 180, entries (IDs
// 101...) 180 wide at the given y.
struct ListSetup {
    // Sizes are in pixels and the repeat interval is in milliseconds. The number of entries is the
    // length of entryY, and their positions are taken as given, so a list can be loaded already
    // scrolled by starting with negative values.
    bool wholeRows = false;
    bool scrollToLast = false;
    bool open = true;
    float item = 20, visible = 100, gap = 5;
    int32_t barSide = 1;
    int32_t repeat = 100;
    std::vector<float> entryY;
};

// The default pitch of 25 is the default entry height 20 plus the gap 5; a test that changes
// either of those has to choose its positions to match.
std::vector<float> Rows(int count, float first = 0, float pitch = 25) {
    std::vector<float> ys;
    for (int i = 0; i < count; ++i) ys.push_back(first + pitch * static_cast<float>(i));
    return ys;
}

class ScrollableListTest : public CompositeControlsTest {
protected:
    // The order of the push_back calls matters: the list finds its background, bar and entries by
    // child position. The bar is streamed at x 180 whatever barSide says. The result is null if
    // the load fails or gives another type, hence the ASSERT_NE in several tests.
    CGUIScrollableList* MakeList(const ListSetup& setup) {
        testsupport::GuiScrollableListDesc desc;
        desc.wholeRows = setup.wholeRows;
        desc.scrollToLast = setup.scrollToLast;
        desc.itemHeight = setup.item;
        desc.visibleHeight = setup.visible;
        desc.open = setup.open;
        desc.gap = setup.gap;
        desc.barSide = setup.barSide;
        desc.repeatInterval = setup.repeat;
        desc.composite = testsupport::GuiComposite(0, 0, 200, setup.visible, 7);
        desc.composite.children.push_back(ImageChild(0, 0, 180, setup.visible, 0));
        desc.composite.children.push_back(testsupport::GuiStandardScrollBarChild(180, 0, 20, setup.visible, 50));
        for (size_t i = 0; i < setup.entryY.size(); ++i) {
            desc.composite.children.push_back(
                PlainChild(0, setup.entryY[i], 180, setup.item, 101 + static_cast<int32_t>(i)));
        }
        return LoadUnderRoot<CGUIScrollableList>(desc, &testsupport::WriteGuiScrollableListElement);
    }
    // Gives the y of each entry in child order, in whole pixels, as one string to compare. The
    // loop skips background and bar by starting at child 2 and ends at the first null child.
    // Positions are 16.16 fixed point, so the shift by 16 drops the fraction.
    static std::string Ys(CGUIScrollableList* list) {
        std::string text;
        for (int32_t row = 1; CGUIObject* entry = list->GetChild(row + 1); ++row) {
            text += (text.empty() ? "" : " ") + std::to_string(entry->GetRelativeY() >> 16);
        }
        return text;
    }
    // The search goes down into the bar, which is how its buttons, and its background with ID -3,
    // are reached from the list.
    static CGUIObject* Part(CGUIScrollableList* list, int32_t id) { return list->GetObjectByID(id); }
    static CGUIObject* Down(CGUIScrollableList* list) { return Part(list, CGUIScrollBar::kDownButtonId); }
    static CGUIObject* Up(CGUIScrollableList* list) { return Part(list, CGUIScrollBar::kUpButtonId); }
    // The clock has to move first: Process compares the timers with the time it finds, so the
    // other order would fire them one Tick late.
    void Tick(uint64_t ms) {
        clock.Advance(ms);
        CGUITimer::GetInstance()->Process();
    }

    platform::VirtualClock clock;
};

TEST_F(ScrollableListTest, FullHeightFromVisibleHeightPitchAndEntries) {
    // The height is rows * pitch - gap, as no gap follows the last row. With wholeRows the visible
    // height alone gives 4 rows, 4 * 25 - 5 = 95; without it fewer entries shrink the list, 2 * 25
    // - 5 = 45. No entries give 0 * 25 - 5 = -5, which is not raised to 0.
    const struct {
        bool wholeRows;
        int entries;
        int32_t full;
    } cases[] = {{true, 0, 95}, {true, 2, 95}, {true, 7, 95}, {false, 2, 45}, {false, 7, 95}, {false, 0, -5}};
    for (const auto& c : cases) {
        ListSetup setup;
        setup.wholeRows = c.wholeRows;
        setup.entryY = Rows(c.entries);
        CGUIScrollableList* list = MakeList(setup);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->ComputeFullHeight(), Px(c.full)) << c.wholeRows << " " << c.entries;
        EXPECT_EQ(list->GetHeight(), Px(c.full)) << c.wholeRows << " " << c.entries;
        delete list;
    }
}

TEST_F(ScrollableListTest, LoadingSetsTheFirstRowTheButtonsAndTheFocus) {
    ListSetup setup;
    setup.entryY = {-50, -25, 0, 25, 50, 75, 100};
    CGUIScrollableList* list = MakeList(setup);
    ASSERT_NE(list, nullptr);
    // The first visible row is worked out from the streamed positions: the entry at y 0 is the
    // third. Rows are hidden both above and below, so both buttons work.
    EXPECT_EQ(list->GetFirstVisibleRow(), 3);
    EXPECT_FALSE(Up(list)->IsGrayedOut());
    EXPECT_FALSE(Down(list)->IsGrayedOut());
    EXPECT_EQ(Focused(), Part(list, -3));
    EXPECT_EQ(list->GetChild(1)->GetHeight(), Px(95));

    // Closed in the file: both buttons stay grayed out.
    setup.open = false;
    list = MakeList(setup);
    EXPECT_TRUE(Up(list)->IsGrayedOut());
    EXPECT_TRUE(Down(list)->IsGrayedOut());

    // One entry keeps the first visible row 0, so a click on it selects none.
    setup.open = true;
    setup.entryY = {-50};
    list = MakeList(setup);
    EXPECT_EQ(list->GetFirstVisibleRow(), 0);
    Click(50, 10);
    EXPECT_EQ(list->GetSelectedRow(), 0);
    EXPECT_EQ(list->GetSelectedItem(), nullptr);
}

TEST_F(ScrollableListTest, BarSideIsZeroOrOne) {
    // Every streamed value other than 0 is stored as 1, negative ones included.
    for (const auto& [streamed, stored] : {std::pair{0, 0}, {1, 1}, {7, 1}, {-3, 1}}) {
        ListSetup setup;
        setup.barSide = streamed;
        EXPECT_EQ(MakeList(setup)->GetBarSide(), stored) << streamed;
    }
}

TEST_F(ScrollableListTest, WithoutEntriesScrollingDoesNothing) {
    CGUIScrollableList* list = MakeList(ListSetup{});
    list->ScrollDown(3, false);
    list->ScrollDown(3, true);
    list->ScrollUp(3);
    EXPECT_EQ(list->GetFirstVisibleRow(), 0);
    EXPECT_EQ(list->GetItemCount(), 0);
}

TEST_F(ScrollableListTest, ScrollingDownWithoutScrollToLastStepsByEntryHeightLessGap) {
    ListSetup setup;
    setup.visible = 45;
    setup.entryY = {0, 25};
    CGUIScrollableList* list = MakeList(setup);
    list->ScrollDown(1, false);  // overflow 0
    EXPECT_EQ(Ys(list), "0 25");

    setup.entryY = {0, 25, 70};  // overflow 45: three rows
    list = MakeList(setup);
    // The last entry ends at 70 + 20 = 90, which is 45 below the visible 45. Divided by the entry
    // height less the gap, 20 - 5 = 15, that allows three rows of scrolling.
    ASSERT_EQ(list->GetHeight(), Px(45));
    list->ScrollDown(1, false);
    // A row still moves the entries by the full pitch of 25; only the limit is counted in steps of
    // 15.
    EXPECT_EQ(Ys(list), "-25 0 45");
    EXPECT_EQ(list->GetFirstVisibleRow(), 2);
    EXPECT_FALSE(Up(list)->IsGrayedOut());
    list = MakeList(setup);
    list->ScrollDown(9, false);
    // Nine rows are cut to the three allowed, so the entries move by 3 * 25 = 75 and the first
    // visible row goes from 1 to 4.
    EXPECT_EQ(Ys(list), "-75 -50 -5");
    EXPECT_EQ(list->GetFirstVisibleRow(), 4);
    EXPECT_TRUE(Down(list)->IsGrayedOut());
}

TEST_F(ScrollableListTest, AHeldUpButtonScrollsUntilTheFirstEntryIsAtTheTop) {
    ListSetup setup;
    setup.entryY = {-50, -25, 0, 25};
    CGUIScrollableList* list = MakeList(setup);
    Input(testsupport::PressEvent(190, 5));
    Input(testsupport::LongPressEvent(190, 5));
    // The long press scrolls one row at once; the repeat interval of 100 ms counts from there, so
    // 99 ms change nothing and the next one brings the second row.
    EXPECT_EQ(Ys(list), "-25 0 25 50");
    EXPECT_EQ(list->GetMode(), CGUIScrollableList::kScrollingUp);
    Tick(99);
    EXPECT_EQ(Ys(list), "-25 0 25 50");
    Tick(1);
    EXPECT_EQ(Ys(list), "0 25 50 75");
    EXPECT_TRUE(Up(list)->IsGrayedOut());
    EXPECT_EQ(list->GetMode(), CGUIScrollableList::kIdle);
    // Reaching the top has to remove the timer callback even though the button is still held, or
    // it would go on firing into a list that is idle.
    EXPECT_EQ(CGUITimer::GetInstance()->GetCallbackCount(), 0);
    Tick(500);
    EXPECT_EQ(Ys(list), "0 25 50 75");
    EXPECT_EQ(list->GetFirstVisibleRow(), 1);
}

TEST_F(ScrollableListTest, AHeldDownButtonRepeatsUntilThePointerIsReleased) {
    ListSetup setup;
    setup.scrollToLast = true;
    setup.entryY = Rows(10);
    CGUIScrollableList* list = MakeList(setup);
    // The bar is 95 high: the down button at y 77.
    Input(testsupport::PressEvent(190, 85));
    Input(testsupport::LongPressEvent(190, 85));
    // One row comes from the long press, then one from each full interval: 1, 2, 3, 4.
    EXPECT_EQ(list->GetFirstVisibleRow(), 2);
    Tick(100);
    Tick(100);
    EXPECT_EQ(list->GetFirstVisibleRow(), 4);
    // The release stops the repeat; being a click on the button, it scrolls one more row.
    Input(testsupport::ReleaseEvent(190, 85));
    EXPECT_EQ(CGUITimer::GetInstance()->GetCallbackCount(), 0);
    EXPECT_EQ(list->GetFirstVisibleRow(), 5);
    Tick(300);
    EXPECT_EQ(list->GetFirstVisibleRow(), 5);
    EXPECT_EQ(Ys(list), "-100 -75 -50 -25 0 25 50 75 100 125");
}

TEST_F(ScrollableListTest, AClickSelectsTheRowUnderItTheLowerOneOnABorder) {
    ListSetup setup;
    setup.entryY = Rows(4);
    CGUIScrollableList* list = MakeList(setup);
    // The gap below an entry belongs to that entry's row: 24 / 25 gives 0, row 1, while 25 / 25
    // gives 1, row 2. Thus no click between two entries is lost.
    for (const auto& [y, row] : {std::pair{5, 1}, {24, 1}, {25, 2}, {49, 2}, {50, 3}}) {
        Click(50, y);
        EXPECT_EQ(list->GetSelectedRow(), row) << y;
    }
    EXPECT_EQ(list->GetSelectedItem(), list->GetChild(4));
    // A scroll button click selects nothing.
    Click(190, 5);
    // The selection made before stays; the click on the bar does not clear it.
    EXPECT_EQ(list->GetSelectedRow(), 3);
}

TEST_F(ScrollableListTest, KeysScrollAnOpenListWithEntries) {
    ListSetup setup;
    setup.entryY = Rows(6);
    CGUIScrollableList* list = MakeList(setup);
    Input(testsupport::KeyEvent(CGUIEvent::kDown));
    EXPECT_EQ(list->GetFirstVisibleRow(), 2);
    Input(testsupport::KeyEvent(CGUIEvent::kUp));
    EXPECT_EQ(list->GetFirstVisibleRow(), 1);
    // The up button is grayed out at the top, and the key follows the button's state, so the row
    // stays at 1.
    Input(testsupport::KeyEvent(CGUIEvent::kUp));  // grayed out
    EXPECT_EQ(list->GetFirstVisibleRow(), 1);
    EXPECT_TRUE(list->ContainsObject(Focused()));
}

TEST_F(ScrollableListTest, OpeningGrowsAboutAPixelPerIntervalAndEndsEnabled) {
    ListSetup setup;
    setup.open = false;
    setup.entryY = Rows(6);
    CGUIScrollableList* list = MakeList(setup);
    list->SetHeight(0);
    // The focus is cleared so that the check after the animation shows that opening itself gives
    // it to the bar's background.
    CGUIEventHandler::GetInstance()->SetFocussedObject(nullptr);
    list->Open(190);  // 95 pixels: 2 ms each
    EXPECT_EQ(list->GetMode(), CGUIScrollableList::kOpening);
    // Ten intervals of 2 ms grow the list by ten of its 95 pixels.
    for (int i = 0; i < 10; ++i) Tick(2);
    EXPECT_EQ(list->GetHeight(), Px(10));
    // Clicks and events wait for the animation.
    Click(50, 5);
    EXPECT_EQ(list->GetSelectedRow(), 0);
    // Far more time than is left: the height has to stop at the full 95 instead of running past
    // it.
    Tick(1000);
    EXPECT_EQ(list->GetHeight(), Px(95));
    EXPECT_EQ(list->GetMode(), CGUIScrollableList::kIdle);
    EXPECT_EQ(CGUITimer::GetInstance()->GetCallbackCount(), 0);
    EXPECT_FALSE(list->IsDisabled());
    EXPECT_FALSE(Down(list)->IsGrayedOut());
    EXPECT_EQ(Focused(), Part(list, -3));

    list->Close(95);
    EXPECT_FALSE(list->IsOpen());
    EXPECT_TRUE(Down(list)->IsGrayedOut());
    // One pixel a millisecond.
    Tick(5);
    // A range and not an exact height, since the step is only about a pixel per interval.
    EXPECT_LT(list->GetHeight(), Px(95));
    EXPECT_GT(list->GetHeight(), Px(85));
    Tick(1000);
    EXPECT_EQ(list->GetHeight(), 0);
    EXPECT_EQ(CGUITimer::GetInstance()->GetCallbackCount(), 0);
}

TEST_F(ScrollableListTest, ZeroDivisorsFromTheFileMeanNoScrolling) {
    const struct { float item, gap; } cases[] = {{5, -5}, {5, 5}, {0, 0}};  // pitch 0, entry height less gap 0, both
    // The entry at 300 lies below the visible part, so there is something to scroll to and the
    // division by the zero value would matter.
    for (const auto& c : cases) {
        ListSetup setup;
        setup.item = c.item;
        setup.gap = c.gap;
        setup.entryY = {-50, 0, 50, 300};
        CGUIScrollableList* list = MakeList(setup);
        ASSERT_NE(list, nullptr);
        const std::string before = Ys(list);
        list->ScrollDown(1, false);
        // Only a pitch of 0 goes in here. With item 5 and gap 5 the pitch is 10, and just the
        // entry height less the gap is 0.
        if (c.item + c.gap == 0) {
            list->ScrollUp(1);
            list->ScrollDown(1, true);
            // No rows are counted when the pitch is 0, which leaves 0 - gap: 5 pixels for the gap
            // of -5.
            EXPECT_EQ(list->ComputeFullHeight(), FloatToFixed(-c.gap));
            Click(50, 60);
        }
        EXPECT_EQ(Ys(list), before) << c.item << " " << c.gap;
        delete list;
    }
}

TEST_F(ScrollableListTest, AddRemoveAndSwapKeepRowsAndChildOrder) {
    ListSetup setup;
    setup.entryY = Rows(4);
    CGUIScrollableList* list = MakeList(setup);
    auto* added = new CGUIObject(0, 0, Px(180), Px(7), nullptr, 200);
    list->AddItem(added, 2);
    EXPECT_EQ(list->GetChild(3), added);
    EXPECT_EQ(Ys(list), "0 25 50 75 100");
    // The list forces its own entry height on the added object, which was made 7 pixels high.
    EXPECT_EQ(added->GetHeight(), Px(20));
    EXPECT_EQ(list->GetHeight(), Px(95));
    // Five rows need 5 * 25 - 5 = 120 pixels, but the list stays at four rows, so the last one is
    // hidden and scrolling down becomes possible.
    EXPECT_FALSE(Down(list)->IsGrayedOut());

    // After the insertion the order is 101, 200, 102, 103, 104. The swap exchanges positions along
    // with the child order, so the y values still rise from row to row.
    EXPECT_TRUE(list->SwapItems(1, 3));
    EXPECT_EQ(list->GetChild(2)->GetID(), 102);
    EXPECT_EQ(list->GetChild(4)->GetID(), 101);
    EXPECT_EQ(Ys(list), "0 25 50 75 100");
    // Rows 0 and 6 lie just outside 1 to 5, and such a swap is refused.
    EXPECT_FALSE(list->SwapItems(0, 1));
    EXPECT_FALSE(list->SwapItems(1, 6));

    list->RemoveItem(added);
    EXPECT_EQ(list->GetItemCount(), 4);
    EXPECT_EQ(root->GetObjectByID(200), nullptr);
    EXPECT_EQ(Ys(list), "0 25 50 75");
    EXPECT_TRUE(Down(list)->IsGrayedOut());
    list->RemoveItem(9);
    EXPECT_EQ(list->GetItemCount(), 4);
}

TEST_F(ScrollableListTest, ImagesPlaceTheBarOnItsSideAndSizesFollowTheSettings) {
    RegisterImages(2);
    gfx->SetImageSize(1, 30, 100);
    gfx->SetImageSize(2, 150, 90);
    ListSetup setup;
    setup.entryY = Rows(3);
    CGUIScrollableList* list = MakeList(setup);
    list->SetScrollBarImage(1);
    EXPECT_EQ(list->GetChild(1)->GetWidth(), Px(30));
    // On side 1 the bar ends at the list's right edge: 200 - 30 = 170.
    EXPECT_EQ(Where(list->GetChild(1)), "170,0");
    list->SetBackgroundImage(2);
    EXPECT_EQ(list->GetChild(0)->GetWidth(), Px(150));
    EXPECT_EQ(list->GetChild(0)->GetHeight(), Px(90));

    setup.barSide = 0;
    list = MakeList(setup);
    list->SetScrollBarImage(1);
    // On side 0 the entries start where the bar ends, so a bar 30 wide moves them to x 30.
    EXPECT_EQ(Where(list->GetChild(2)) + " " + Where(list->GetChild(4)), "30,0 30,50");

    list->SetVisibleHeight(Px(50));
    EXPECT_EQ(list->GetHeight(), Px(45));
    EXPECT_EQ(list->GetChild(1)->GetHeight(), Px(45));
    list->SetGap(Px(10));
    // Two rows at the new pitch give 2 * 30 - 10 = 50. The entries keep the positions of the old
    // pitch, as SetGap changes the height only.
    EXPECT_EQ(list->GetHeight(), Px(50));
    EXPECT_EQ(Ys(list), "0 25 50");
}

}  // namespace
