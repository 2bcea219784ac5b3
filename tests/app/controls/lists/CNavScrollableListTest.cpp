/*
 * Checks the list's bookkeeping through its getters: row places, visibility, button states,
 * selection, lookup, and loading from a stream. Rows are created here, handed to the list, and
 * stacked by height plus gap; the first visible index decides how far the stack is shifted.
 * Adding, removing and scrolling all have to keep places, hidden flags, grayed buttons and indexes
 * in step, so most tests change the list and then read several of these together. Row places are
 * compared in whole pixels, while the getters return values scaled by Px. The stream tests build a
 * description, load a list from it, and compare what was kept or refused.
 */
#include "app/controls/lists/CNavScrollableList.h"

#include <gtest/gtest.h>

#include "gui/framework/CGUIRect.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGfxWrap.h"
#include "tests/app/controls/lists/ListsFixture.h"

namespace {

using testsupport::GuiComposite;
using testsupport::GuiControlChild;
using testsupport::GuiPlain;

class NavScrollableListTest : public NavListTest {};

// An empty list has no first visible entry (-1) and both buttons grayed. The first entry added
// makes the index 0.
TEST_F(NavScrollableListTest, EntriesStackWithTheGapAndOnlyTheWindowShows) {
    auto list = MakeList(100, 4);
    EXPECT_EQ(list->GetNumberOfEntries(), 0);
    EXPECT_EQ(list->GetFirstVisibleIndex(), -1);
    EXPECT_TRUE(DownGrayed(*list));
    EXPECT_TRUE(UpGrayed(*list));

    AddRows(*list, {40, 40, 40});
    EXPECT_EQ(Ys(*list), (std::vector<int32_t>{0, 44, 88}));
    // The third starts inside the window: shown, cut off when drawn.
    EXPECT_EQ(Shown(*list), (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(DownGrayed(*list));
    // Only whole rows count for a page: those at 0 to 40 and 44 to 84. The third ends at 128,
    // beyond the window of 100, so it is shown but not counted.
    EXPECT_EQ(list->GetEntriesPerPage(), 2);
    EXPECT_EQ(list->GetFirstVisibleIndex(), 0);

    AddRows(*list, {40});
    EXPECT_EQ(list->GetEntry(3)->GetRelativeY(), Px(132));
    // A start at 132 lies outside the window, so the row is hidden, and the page size stays 2.
    EXPECT_TRUE(list->GetEntry(3)->IsInvisible());
    EXPECT_EQ(list->GetEntriesPerPage(), 2);
}

TEST_F(NavScrollableListTest, TheLayoutPlacesTheBarAndTheEntries) {
    auto list = MakeList(100, 4);
    list->GetScrollBar()->CGUIObject::SetWidth(Px(20));
    auto* row = new CGUIObject(0, 0, Px(100), Px(40), nullptr, 0);
    list->AddEntry(row, -1, Px(5));
    // In this layout the entry's own offset is added to the bar's width: 20 + 5.
    EXPECT_EQ(row->GetRelativeX(), Px(25));
    // X offsets are not kept by a new layout.
    const struct {
        int32_t layout, barX, entryX;
        // The list is 200 wide, so a bar of 20 at the right edge stands at 180. Layout 1 comes up
        // twice, the second time after layout 2, to check that the page and label texts are gone
        // again.
        bool texts;
    } cases[] = {{1, 0, 20, false}, {0, 180, 0, false}, {2, 0, 0, true}, {1, 0, 20, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        list->SetScrollBarLayout(c.layout);
        EXPECT_EQ(list->GetScrollBar()->GetRelativeX(), Px(c.barX));
        EXPECT_EQ(row->GetRelativeX(), Px(c.entryX));
        EXPECT_EQ(list->GetPageText() != nullptr, c.texts);
        EXPECT_EQ(list->GetLabelText() != nullptr, c.texts);
    }
    // Other layouts take the offset alone.
    list->SetScrollBarLayout(0);
    auto* second = new CGUIObject(0, 0, Px(100), Px(40), nullptr, 0);
    list->AddEntry(second, -1, Px(5));
    EXPECT_EQ(second->GetRelativeX(), Px(5));
}

// The new row of 30 pushes each later row down by 30 + 4, which moves the last one from 88 to 122,
// out of the window, so its hidden flag has to change as well.
TEST_F(NavScrollableListTest, InsertingAtTheFrontMovesEveryLaterEntryDown) {
    auto list = MakeList(100, 4);
    const std::vector<CGUIObject*> rows = AddRows(*list, {40, 40, 40});
    auto* front = new CGUIObject(0, 0, Px(100), Px(30), nullptr, 0);
    list->AddEntry(front, 0, 0);
    EXPECT_EQ(list->GetEntry(0), front);
    for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(list->GetEntry(i + 1), rows[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(Ys(*list), (std::vector<int32_t>{0, 34, 78, 122}));
    EXPECT_EQ(Shown(*list), (std::vector<bool>{true, true, true, false}));
    // The scroll bar stays child 0 whatever is inserted, so entry i is child i + 1. An insert at
    // entry 0 must not land in front of the bar.
    EXPECT_EQ(list->GetChild(0), list->GetScrollBar());

    // In the middle: the entry before keeps its place.
    auto* middle = new CGUIObject(0, 0, Px(100), Px(10), nullptr, 0);
    // The row of 10 takes over y 78; the rows behind it move by 10 + 4 to 92 and 136.
    list->AddEntry(middle, 2, 0);
    EXPECT_EQ(list->GetEntry(2), middle);
    EXPECT_EQ(Ys(*list), (std::vector<int32_t>{0, 34, 78, 92, 136}));
    EXPECT_EQ(list->IndexOfEntry(rows[2]), 4);
}

// The third argument lets the list scroll beyond its last entry. The bar of 30 on top shifts the
// whole stack, so places start at 30 instead of 0.
TEST_F(NavScrollableListTest, WithScrollPastEndTheDownButtonWaitsForAnEntryBelowTheBar) {
    auto list = MakeList(100, 4, true);
    list->SetScrollBarLayout(2);
    list->GetScrollBar()->CGUIObject::SetHeight(Px(30));
    AddRows(*list, {40});
    // Layout 2: the entry area starts below the bar.
    EXPECT_EQ(list->GetEntry(0)->GetRelativeY(), Px(30));
    // The only row is fully shown, yet the down button stays active, because such a list can still
    // move that row up.
    EXPECT_FALSE(DownGrayed(*list));
    auto* front = new CGUIObject(0, 0, Px(100), Px(40), nullptr, 0);
    list->AddEntry(front, 0, 0);
    EXPECT_EQ(front->GetRelativeY(), Px(30));
    // The second row follows at 30 + 40 + 4.
    EXPECT_EQ(Ys(*list), (std::vector<int32_t>{30, 74}));
}

TEST_F(NavScrollableListTest, RemovingAnEntryMovesTheLaterOnesUpIntoTheWindow) {
    auto list = MakeList(100, 4);
    const std::vector<CGUIObject*> rows = AddRows(*list, {40, 40, 40, 40});
    EXPECT_EQ(Shown(*list), (std::vector<bool>{true, true, true, false}));
    // The two later rows move up by 44 each, which brings the last one from 132 to 88 and so back
    // into view.
    list->RemoveEntry(1);
    EXPECT_EQ(list->GetNumberOfEntries(), 3);
    EXPECT_EQ(Ys(*list), (std::vector<int32_t>{0, 44, 88}));
    EXPECT_EQ(Shown(*list), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(list->GetEntry(2), rows[3]);
    EXPECT_EQ(list->GetFirstVisibleIndex(), 0);
    EXPECT_TRUE(UpGrayed(*list));

    // Out of range does nothing.
    for (int32_t index : {-1, 3, 100}) list->RemoveEntry(index);
    EXPECT_EQ(list->GetNumberOfEntries(), 3);

    // Once the last one is fully visible, there is nothing left below.
    list->RemoveEntry(2);
    EXPECT_TRUE(DownGrayed(*list));
    list->RemoveAllEntries();
    EXPECT_EQ(list->GetNumberOfEntries(), 0);
    EXPECT_EQ(list->GetFirstVisibleIndex(), -1);
    EXPECT_EQ(list->GetEntry(0), nullptr);
    // Only entries are removed; the scroll bar remains as the first object.
    EXPECT_EQ(list->GetObjectByIndex(0), list->GetScrollBar());
}

// Removing a row before the selected one lowers the index by one, removing a later one leaves it,
// and removing the selected one clears it to -1. The window of 300 holds all four rows, so no
// scrolling interferes.
TEST_F(NavScrollableListTest, TheSelectedIndexFollowsItsEntry) {
    const struct {
        int32_t selected, removed, after;
    } cases[] = {{2, 2, -1}, {2, 0, 1}, {2, 3, 2}, {-1, 0, -1}, {0, 0, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE("selected " + std::to_string(c.selected) + " removed " + std::to_string(c.removed));
        auto list = MakeList(300, 4);
        const std::vector<CGUIObject*> rows = AddRows(*list, {40, 40, 40, 40});
        list->Select(c.selected);
        // Taken before the removal and afterwards only compared as an address.
        CGUIObject* selected = list->GetSelectedEntry();
        list->RemoveEntry(c.removed);
        EXPECT_EQ(list->GetSelectedIndex(), c.after);
        // The selection names the same row, or none once that row is gone.
        EXPECT_EQ(list->GetSelectedEntry(), c.selected == c.removed ? nullptr : selected);
    }
}

// Without its fifth row the list would end at 84 with rows still hidden above. One step up moves
// the last row to 88, so the window is filled again, and the first visible index has to follow
// from 2 to 1.
TEST_F(NavScrollableListTest, RemovingFromAScrolledListFillsTheFreedSpaceFromAbove) {
    auto list = MakeList(100, 4);
    AddRows(*list, {40, 40, 40, 40, 40});
    list->ScrollDown(2);
    ASSERT_EQ(list->GetFirstVisibleIndex(), 2);
    ASSERT_EQ(Ys(*list), (std::vector<int32_t>{-88, -44, 0, 44, 88}));
    list->RemoveEntry(4);
    // The last entry now ends inside the window: one step up.
    EXPECT_EQ(list->GetFirstVisibleIndex(), 1);
    EXPECT_EQ(Ys(*list), (std::vector<int32_t>{-44, 0, 44, 88}));
    EXPECT_EQ(Shown(*list), (std::vector<bool>{false, true, true, true}));
}

// Lookup accepts a row or an object inside it, and answers -1 for null and for parts of the scroll
// bar. The object index is shifted against the entry index: -1 is the list itself, 0 the bar, and
// entry i is at i + 1.
TEST_F(NavScrollableListTest, EntriesAreFoundByThemselvesOrByWhatTheyContain) {
    auto list = MakeList(100, 4);
    auto* row = new CGUICompositeObject(0, 0, Px(100), Px(40), nullptr, 0);
    auto* inner = new CGUIObject(0, 0, Px(10), Px(10), row, 0);
    AddRows(*list, {40});
    list->AddEntry(row, -1, 0);
    auto* plain = new CGUIObject(0, 0, Px(100), Px(40), nullptr, 0);
    list->AddEntry(plain, -1, 0);
    EXPECT_EQ(list->IndexOfEntry(row), 1);
    EXPECT_EQ(list->IndexOfEntry(inner), 1);
    EXPECT_EQ(list->IndexOfEntry(plain), 2);
    EXPECT_EQ(list->IndexOfEntry(list->GetScrollBar()->GetUpButton()), -1);
    EXPECT_EQ(list->IndexOfEntry(nullptr), -1);
    EXPECT_EQ(list->GetObjectByIndex(-1), list.get());
    EXPECT_EQ(list->GetObjectByIndex(0), list->GetScrollBar());
    EXPECT_EQ(list->GetObjectByIndex(2), row);
    EXPECT_EQ(list->GetEntry(-1), nullptr);
    EXPECT_EQ(list->GetEntry(3), nullptr);

    // The button belongs to no entry, so nothing is removed.
    list->RemoveEntry(list->GetScrollBar()->GetDownButton());
    EXPECT_EQ(list->GetNumberOfEntries(), 3);
    // Naming an object inside a row removes the whole row. The plain row behind it moves to index
    // 1 and from 88 to 44.
    list->RemoveEntry(inner);
    EXPECT_EQ(list->GetNumberOfEntries(), 2);
    EXPECT_EQ(list->GetEntry(1), plain);
    EXPECT_EQ(plain->GetRelativeY(), Px(44));
}

// Both edges count. An entry that ends exactly at 100 is still whole, and one that starts above
// the entry area is not, even though its lower edge would pass. Indexes outside the list answer
// false.
TEST_F(NavScrollableListTest, FullVisibilityNeedsTheWholeEntryInsideTheEntryArea) {
    auto list = MakeList(100, 4);
    AddRows(*list, {40, 56, 40});
    // y 0, 44 (ends at exactly 100), 104.
    const struct {
        int32_t index;
        bool fully;
    } cases[] = {{0, true}, {1, true}, {2, false}, {-1, false}, {3, false}};
    for (const auto& c : cases) EXPECT_EQ(list->IsEntryFullyVisible(c.index), c.fully) << c.index;
    // One step here is 44, so entry 0 stands at -44 and entry 1 at 0 to 56.
    list->ScrollDown(1);
    // Entry 0 now lies above the entry area.
    EXPECT_FALSE(list->IsEntryFullyVisible(0));
    EXPECT_TRUE(list->IsEntryFullyVisible(1));
}

// The rule goes by index, not by sight: all six rows fit into the window of 400, but only the
// first visible one and the three after it count.
TEST_F(NavScrollableListTest, OnlyTheFourRowsFromTheFirstVisibleOneCount) {
    auto list = MakeList(400, 0);
    std::vector<CGUIObject*> inner;
    for (int32_t i = 0; i < 6; ++i) {
        auto* row = new CGUICompositeObject(0, 0, Px(100), Px(40), nullptr, 0);
        inner.push_back(new CGUIObject(0, 0, Px(10), Px(10), row, 0));
        list->AddEntry(row, -1, 0);
    }
    const std::vector<bool> fromFirst = {true, true, true, true, false, false};
    for (size_t i = 0; i < inner.size(); ++i) EXPECT_EQ(list->IsInVisibleRows(inner[i]), fromFirst[i]) << i;
    EXPECT_FALSE(list->IsInVisibleRows(list->GetScrollBar()->GetUpButton()));
    EXPECT_FALSE(list->IsInVisibleRows(nullptr));
    // The qualified call sets the plain height through the base class, without an override in the
    // list. Six rows of 40 fit whole into 400, so the window is made smaller before the list is
    // scrolled.
    list->CGUICompositeObject::SetHeight(Px(100));
    list->SetVisibleHeight(Px(100));
    list->ScrollDown(1);
    ASSERT_EQ(list->GetFirstVisibleIndex(), 1);
    EXPECT_FALSE(list->IsInVisibleRows(inner[0]));
    // Entry 4 stands at 120, below the window of 100, and still counts as the fourth row from
    // entry 1.
    EXPECT_TRUE(list->IsInVisibleRows(list->GetEntry(4)));
    EXPECT_FALSE(list->IsInVisibleRows(inner[5]));
}

// Removing every entry at once ends where removing them one by one from the last does:
// buttons, indexes, page, animation and the invalidated area.
TEST_F(NavScrollableListTest, RemovingAllEntriesEndsAsRemovingThemOneByOne) {
    const struct {
        const char* name;
        bool scrollPastEnd;
        int32_t layout;
        uint32_t scrolled;
        int32_t selected;
        int32_t rows;
    } cases[] = {{"window at the top", false, CNavScrollableList::kBarLeft, 0, 2, 5},
                 {"every row fits", false, CNavScrollableList::kBarLeft, 0, -1, 2},
                 {"one row", false, CNavScrollableList::kBarRight, 0, 0, 1},
                 {"scrolled down", false, CNavScrollableList::kBarLeft, 2, 3, 5},
                 {"scrolled past the end", true, CNavScrollableList::kBarLeft, 3, 4, 5},
                 {"bar on top", false, CNavScrollableList::kBarTop, 0, 1, 4},
                 {"bar on top, scrolled", false, CNavScrollableList::kBarTop, 1, -1, 4}};
    // Everything that both ways of emptying must agree on. The defaulted comparison covers each
    // member, so a member added here is compared as well.
    struct End {
        int32_t entries, firstVisible, selected, page, animation;
        bool up, down;
        CGUIRect invalidated;
        bool operator==(const End&) const = default;
    };
    // Builds a fresh list for each run, so both ways start from the same state. The results are
    // read while the list still exists.
    const auto run = [&](const auto& c, bool atOnce) {
        auto list = MakeList(100, 4, c.scrollPastEnd);
        list->SetScrollBarLayout(c.layout);
        for (int32_t i = 0; i < c.rows; ++i) list->AddEntry(new CGUIObject(0, 0, Px(100), Px(40), nullptr, 0), -1, 0);
        list->ScrollDown(c.scrolled);
        list->Select(c.selected);
        CGfxWrap* gfx = CGfxWrap::GetInstance();
        // Emptied first, so that only the area invalidated by the removal is compared, not what
        // building and scrolling left behind.
        if (gfx) gfx->SetInvalidatedRect(CGUIRect());
        if (atOnce) {
            list->RemoveAllEntries();
        } else {
            // Going from the last index to 0 keeps the indexes still to come valid while the list
            // shrinks.
            for (int32_t i = list->GetNumberOfEntries() - 1; i >= 0; --i) list->RemoveEntry(i);
        }
        return End{list->GetNumberOfEntries(), list->GetFirstVisibleIndex(), list->GetSelectedIndex(),
                   list->GetCurrentPage(), list->GetAnimationState(), UpGrayed(*list), DownGrayed(*list),
                   gfx ? gfx->GetInvalidatedRect() : CGUIRect()};
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Two equal results could both be wrong, so the entry count and the first visible index of
        // the one-by-one run are checked against fixed values first.
        const End oneByOne = run(c, false);
        EXPECT_EQ(oneByOne.entries, 0);
        EXPECT_EQ(oneByOne.firstVisible, -1);
        EXPECT_TRUE(run(c, true) == oneByOne);
    }
}

// The shown rows and the last ones are looked at first: every other row is still found.
TEST_F(NavScrollableListTest, EntriesAreFoundAnywhereInAScrolledLongList) {
    auto list = MakeList(100, 4);
    std::vector<CGUIObject*> rows;
    CGUIObject* inner = nullptr;
    for (int32_t i = 0; i < 30; ++i) {
        auto* row = new CGUICompositeObject(0, 0, Px(100), Px(40), nullptr, 0);
        if (i == 15) inner = new CGUIObject(0, 0, Px(10), Px(10), row, 0);
        list->AddEntry(row, -1, 0);
        rows.push_back(row);
    }
    list->ScrollDown(10);
    ASSERT_EQ(list->GetFirstVisibleIndex(), 10);
    for (int32_t i : {0, 1, 9, 10, 12, 13, 14, 15, 20, 25, 26, 29}) {
        EXPECT_EQ(list->IndexOfEntry(rows[static_cast<size_t>(i)]), i);
    }
    EXPECT_EQ(list->IndexOfEntry(inner), 15);
    list->RemoveEntry(29);
    // Row 28 is now the last one, so a search from the end has to use the new count.
    EXPECT_EQ(list->IndexOfEntry(rows[28]), 28);
}

class NavScrollableListStreamTest : public NavListTest {
protected:
    // A list of rows 40 high, gap 4, visible height 100, behind a 20 x 100 scroll bar.
    static testsupport::NavScrollableListDesc ListDesc(int32_t layout, int32_t rows) {
        testsupport::NavScrollableListDesc desc;
        desc.layout = layout;
        desc.visibleHeight = 100;
        desc.gap = 4;
        desc.open = true;
        for (int32_t i = 0; i < 12; ++i) desc.rowImages[static_cast<size_t>(i)] = 300 + i;
        desc.composite = GuiComposite(10, 20, 200, 50, 61);
        desc.composite.children.push_back(
            GuiControlChild(testsupport::NavScrollBarWithButtons(20, 100), &testsupport::WriteNavScrollBarElement));
        for (int32_t i = 0; i < rows; ++i) desc.composite.children.push_back(GuiPlain(0, 44.0f * i, 100, 40, 0));
        return desc;
    }
    std::unique_ptr<CNavScrollableList> LoadList(const testsupport::NavScrollableListDesc& desc) {
        return LoadAs<CNavScrollableList>(desc, &testsupport::WriteNavScrollableListElement);
    }
    // Returns the first logged line of a load that must throw. If nothing was logged the result is
    // an empty string, which then fails the comparison instead of reading from an empty vector.
    std::string FailureOf(const testsupport::NavScrollableListDesc& desc) {
        errors.Clear();
        std::unique_ptr<CGUIObject> loaded;
        EXPECT_THROW(loaded = Load(desc, &testsupport::WriteNavScrollableListElement), CGUIException);
        EXPECT_EQ(loaded, nullptr);
        return errors.Errors().empty() ? std::string() : errors.Errors().front();
    }
};

// The page size of 4 has to come from the stream: only two rows of 40 fit whole into 100, so a
// counted value would be 2.
TEST_F(NavScrollableListStreamTest, AttributesAreReadForEveryLayout) {
    for (int32_t layout : {0, 1, 2}) {
        SCOPED_TRACE(layout);
        testsupport::NavScrollableListDesc desc = ListDesc(layout, 3);
        desc.pageWise = true;
        desc.entriesPerPage = 4;
        desc.repeatInterval = 250;
        desc.resumeSearch = true;
        desc.pageText = testsupport::GuiTextDesc{};
        desc.pageText->textId = 5;
        auto list = LoadList(desc);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->GetScrollBarLayout(), layout);
        EXPECT_EQ(list->GetVisibleHeight(), Px(100));
        EXPECT_EQ(list->GetGap(), Px(4));
        // Open: the height is the visible height.
        EXPECT_EQ(list->GetHeight(), Px(100));
        EXPECT_EQ(list->GetEntriesPerPage(), 4);
        EXPECT_EQ(list->GetRepeatInterval(), 250);
        EXPECT_TRUE(list->IsPageWise());
        EXPECT_TRUE(list->IsResumeSearch());
        EXPECT_EQ(list->GetNumberOfEntries(), 3);
        EXPECT_EQ(list->GetScrollBar(), list->GetChild(0));
        EXPECT_EQ(list->GetBackgroundImages()[11], 311);
        // Image 305 is row image 5. The count is 1 in each round, since the previous round's list
        // has gone by then, and 0 after the last.
        EXPECT_EQ(Resources().GetImageUseCount(305), 1);
        // Layout 2 reads the page and the label text, each owned by the list when present.
        EXPECT_EQ(list->GetPageText() != nullptr, layout == 2);
        if (layout == 2) {
            EXPECT_EQ(list->GetPageText()->GetOwner(), list.get());
        }
        EXPECT_EQ(list->GetLabelText(), nullptr);
    }
    EXPECT_EQ(Resources().GetImageUseCount(305), 0);
    // Closed, the list keeps the height of the file.
    testsupport::NavScrollableListDesc closed = ListDesc(1, 0);
    closed.open = false;
    auto list = LoadList(closed);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetHeight(), Px(50));
    EXPECT_FALSE(list->IsOpen());
}

// The two scale factors differ so that a mix-up shows: 100 and 4 become 150 and 6 with the
// vertical factor, but would be 200 and 8 with the horizontal one.
TEST_F(NavScrollableListStreamTest, HeightsAreScaledVertically) {
    Configure(2.0f, 1.5f);
    auto list = LoadList(ListDesc(1, 0));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetVisibleHeight(), Px(150));
    EXPECT_EQ(list->GetGap(), Px(6));
}

// A streamed index is brought into the range of the rows read: -3 becomes 0, and 7 with three rows
// becomes 2. Without rows there is no valid index, so even a streamed 0 becomes -1.
TEST_F(NavScrollableListStreamTest, TheStreamedFirstVisibleIndexNamesAnEntry) {
    const struct {
        int32_t streamed, rows, kept;
    } cases[] = {{1, 3, 1}, {-3, 3, 0}, {7, 3, 2}, {0, 0, -1}, {5, 0, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE("streamed " + std::to_string(c.streamed) + " rows " + std::to_string(c.rows));
        testsupport::NavScrollableListDesc desc = ListDesc(1, c.rows);
        desc.firstVisible = c.streamed;
        auto list = LoadList(desc);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->GetFirstVisibleIndex(), c.kept);
    }
}

TEST_F(NavScrollableListStreamTest, BadStreamsAreRefusedWithTheirReason) {
    testsupport::NavScrollableListDesc noBar = ListDesc(1, 2);
    // With the bar gone, a plain row stands first, which the load has to refuse.
    noBar.composite.children.erase(noBar.composite.children.begin());
    testsupport::NavScrollableListDesc negative = ListDesc(1, 2);
    negative.pageWise = true;
    negative.entriesPerPage = -1;
    testsupport::NavScrollableListDesc layoutThree = ListDesc(3, 2);
    testsupport::NavScrollableListDesc layoutMinus = ListDesc(-1, 2);
    testsupport::NavScrollableListDesc version = ListDesc(1, 2);
    version.version = 2;
    testsupport::NavScrollableListDesc badImage = ListDesc(1, 2);
    // The invalid ID stands in the middle of the twelve, after four valid ones, so a load that
    // fails here must also give back what it had already requested.
    badImage.rowImages[4] = 1704;
    const struct {
        const testsupport::NavScrollableListDesc* desc;
        std::string message;
    } cases[] = {
        {&noBar, "CNavScrollableList::ReadFromStream: The first child is not a scroll bar.\n"},
        {&negative, "CNavScrollableList::ReadFromStream: The number of entries per page -1 is negative.\n"},
        {&layoutThree, "CNavScrollableList::ReadFromStream: The scroll bar layout 3 is not 0, 1 or 2.\n"},
        {&layoutMinus, "CNavScrollableList::ReadFromStream: The scroll bar layout -1 is not 0, 1 or 2.\n"},
        {&version,
         "CNavScrollableList::ReadFromStream: Incompatible class version! Current version is 1, read version is 2.\n"},
        {&badImage, "CGUIResourceManager::RequestImageResource: Invalid image ID 1704.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(FailureOf(*c.desc), c.message);
    }
    // Nothing a failed list requested is still held.
    for (int32_t image = 300; image < 312; ++image) EXPECT_EQ(Resources().GetImageUseCount(image), 0) << image;
}

// The page count is rounded up: 9 rows at four per page make 3 pages, and so do 10; 6 rows make 2,
// and 4 rows make 1. The page text reads current page, text 132, page count, and the label text
// shows the given text ID.
TEST_F(NavScrollableListStreamTest, PageTextsCountThePagesInLayoutTwo) {
    testsupport::NavScrollableListDesc desc = ListDesc(2, 9);
    desc.pageWise = true;
    desc.entriesPerPage = 4;
    desc.pageText = testsupport::GuiTextDesc{};
    desc.labelText = testsupport::GuiTextDesc{};
    auto list = LoadList(desc);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->GetPageText(), nullptr);
    ASSERT_NE(list->GetLabelText(), nullptr);
    list->UpdatePageTexts(77);
    EXPECT_EQ(list->GetNumberOfPages(), 3);
    EXPECT_EQ(std::string(list->GetPageText()->GetTextString().GetUtf8()), "1 T132 3");
    EXPECT_EQ(std::string(list->GetLabelText()->GetTextString().GetUtf8()), "T77");
    // Refreshing uses the stored label; adding a row re-counts with it.
    list->AddEntry(new CGUIObject(0, 0, Px(100), Px(40), nullptr, 0), -1, 0);
    EXPECT_EQ(list->GetNumberOfPages(), 3);
    // Always index 0, since the next row moves up into its place.
    for (int32_t i = 0; i < 4; ++i) list->RemoveEntry(0);
    EXPECT_EQ(list->GetNumberOfEntries(), 6);
    list->RefreshPageTexts();
    EXPECT_EQ(std::string(list->GetPageText()->GetTextString().GetUtf8()), "1 T132 2");
    // One page: a blank and the label.
    for (int32_t i = 0; i < 2; ++i) list->RemoveEntry(0);
    list->RefreshPageTexts();
    EXPECT_EQ(list->GetNumberOfPages(), 1);
    // With a single page there is nothing to count, so the page text shrinks to a blank while the
    // label stays.
    EXPECT_EQ(std::string(list->GetPageText()->GetTextString().GetUtf8()), " ");
    EXPECT_EQ(std::string(list->GetLabelText()->GetTextString().GetUtf8()), "T77");
}

// A label ID of 0 means none: the pages are counted, but the page text keeps the text 7 it was
// loaded with. In layout 1 the call changes nothing, so page count and label ID stay 0 even with 9
// rows and label 77.
TEST_F(NavScrollableListStreamTest, PageTextsWaitForALabelAndForLayoutTwo) {
    testsupport::NavScrollableListDesc desc = ListDesc(2, 9);
    desc.pageWise = true;
    desc.entriesPerPage = 4;
    desc.pageText = testsupport::GuiTextDesc{};
    desc.pageText->textId = 7;
    auto list = LoadList(desc);
    ASSERT_NE(list, nullptr);
    // Several pages without a label ID: the texts stay as read.
    list->UpdatePageTexts(0);
    EXPECT_EQ(list->GetNumberOfPages(), 3);
    EXPECT_EQ(std::string(list->GetPageText()->GetTextString().GetUtf8()), "T7");

    auto other = LoadList(ListDesc(1, 9));
    ASSERT_NE(other, nullptr);
    other->UpdatePageTexts(77);
    EXPECT_EQ(other->GetNumberOfPages(), 0);
    EXPECT_EQ(other->GetPageLabelTextId(), 0);
}

}  // namespace
