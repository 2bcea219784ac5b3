/*
 * Runs the list-box filler over a small hand-built popup and checks the entries it makes, the
 * errors it logs and the commands it leaves waiting. Build lays out the popup with its templates
 * and the prototype selection command, Filler wraps scripted rows in a new filler, and Run or Feed
 * executes it. The fixture's pointers follow the latest popup and the latest formatter, so Build
 * has to come before Filler, and rows pushed later go to the filler made last. The closing tests
 * cover the selection command itself, missing popup parts, failing formatters, a detached filler
 * and creation through the registered slots.
 */
#include "app/dialogs/fillers/CListBoxFillerCmd.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/controls/lists/CNavScrollableList.h"
#include "app/dialogs/commands/CDestructorCommand.h"
#include "app/dialogs/fillers/CListBoxSelectionCmd.h"
#include "app/formatters/base/SearchListRow.h"
#include "app/formatters/input/CSearchResultCallbackCmd.h"
#include "app/search/CurrentSearchCommands.h"
#include "tests/app/dialogs/fillers/FillerFixture.h"
#include "tests/support/ScriptedFormatter.h"

namespace listboxfillertest {

using fillertest::FillerTest;
using fillertest::Strings;
using RowFormatter = testsupport::ScriptedFormatter<SearchListRow>;

// The IDs of the templates: plain 30 to 33, grid cells 40 to 45.
constexpr int32_t kPlainTemplate = 30;
constexpr int32_t kCellTemplate = 40;

// Leaves the flag and the third line at their defaults; a test that needs a third line sets it on
// the result. Icon 0 stands for a row without an icon, which changes the template in plain style
// and the images in grid style.
SearchListRow Row(int32_t id, const char* upper, const char* lower = "", uint32_t icon = 0) {
    SearchListRow row;
    row.id = id;
    row.firstLine = CGUIString(upper);
    row.secondLine = CGUIString(lower);
    row.iconId = icon;
    return row;
}

// Put at the head of a batch, it makes the rows after it land in an emptied list: Clear() followed
// by Row(3, "c") leaves a list that holds only "c".
SearchListRow Clear(int32_t id = 0) {
    SearchListRow row;
    row.id = id;
    row.flag = true;
    return row;
}

// A list-box callback that notes what it was given.
class NotedCallback : public CSearchResultCallbackCmd {
public:
    void Do() override {}
    void SetResult(int32_t resultId, bool chosen) override {
        // The base call has to stay, because the tests read the result back through GetResultId
        // and IsResultChosen; the override only adds the counter.
        CSearchResultCallbackCmd::SetResult(resultId, chosen);
        ++calls;
    }
    int calls = 0;
};

class ListBoxFillerTest : public FillerTest {
protected:
    // Says which pieces Build creates. All default to true, so Build({}) gives the full popup and
    // a case such as {.grid = false} names just the piece to leave out.
    struct Parts {
        bool list = true;
        bool plain = true;
        bool grid = true;
    };

    void SetUp() override {
        FillerTest::SetUp();
        // These three commands are made once per test and outlive repeated Build calls, while the
        // prototype and the popup are replaced each time.
        callback = new NotedCallback();
        close = probe.Make("close");
        destructor = new CDestructorCommand(callback, nullptr, nullptr, nullptr, nullptr, false);
        Build({});
    }

    // Child 0 title, 1 confirm button, 2 the list (four 30-pixel rows visible), 3 the plain
    // templates, 4 the cell templates; a missing part leaves a plain object in its place.
    void Build(Parts parts) {
        // The confirm button owns the prototype: a new popup gets a new one.
        delete popup;
        // On the first call popup is still null and the delete does nothing. On later calls the
        // objects under the old popup go with it, so prototype, list and formatter all have to be
        // set again before a test uses them.
        prototype = new CListBoxSelectionCmd(callback);
        prototype->SetTargets(destructor, close);
        popup = Dialog(1139);
        // Creation order fixes the child indices, and the tests reach the confirm button and both
        // template groups by index, so a new control may only be added after the existing ones.
        Field(popup, 20);
        Button(popup, 21)->SetCommand(prototype);
        if (parts.list) {
            list = new CNavScrollableList(0, Px(40), Px(300), Px(130), 0, popup, 22, false, 0, false, false, false);
        } else {
            // A null list drops the pointer into the deleted popup and also tells the
            // missing-parts test which check applies.
            list = nullptr;
            new CGUIObject(0, 0, Px(10), Px(10), popup, 22);
        }
        Group(parts.plain, 23, kPlainTemplate, 4);
        Group(parts.grid, 24, kCellTemplate, 6);
        // Stays null until the next Filler call provides a formatter for the new popup.
        formatter = nullptr;
    }
    void Group(bool wanted, int32_t id, int32_t firstTemplate, int32_t count) {
        if (!wanted) {
            new CGUIObject(0, 0, Px(10), Px(10), popup, id);
            return;
        }
        auto* group = Dialog(id, popup);
        for (int32_t i = 0; i < count; ++i) {
            // IDs run on from the first template, which lets a test identify a stamped entry by
            // its ID: the copy of the third plain template carries 30 + 2 = 32.
            CNavGenericButton* entry = Button(group, firstTemplate + i, 0, 30);
            // Templates are hidden so that they never show in the popup themselves. An entry
            // copied from one therefore has to be made visible, which the plain-style test checks.
            entry->SetInvisible(true);
        }
    }

    // A filler over the popup (owned by the handler), fed with the rows.
    CListBoxFillerCmd* Filler(bool grid, std::vector<SearchListRow> rows = {}) {
        // Ownership moves into the filler, so a raw pointer is kept for pushing further rows and
        // for counting the unread ones.
        auto owned = std::make_unique<RowFormatter>();
        formatter = owned.get();
        for (auto& row : rows) formatter->Push(std::move(row));
        return new CListBoxFillerCmd(popup, std::move(owned), prototype, grid);
    }
    // Runs the filler once more with further rows.
    void Feed(CListBoxFillerCmd* filler, std::vector<SearchListRow> rows) {
        // The rows go to the formatter of the latest Filler call, so the filler passed in must be
        // the one that call returned.
        for (auto& row : rows) formatter->Push(std::move(row));
        Run(filler);
    }

    int32_t Count() const { return list->GetNumberOfEntries(); }
    CNavGenericButton* Entry(int32_t index) const { return dynamic_cast<CNavGenericButton*>(list->GetEntry(index)); }
    // Grid entries are composites, so a cell is found in two steps: the group is the list index,
    // the cell is the child index. The result is null if the entry is no composite or the child no
    // button.
    CNavGenericButton* Cell(int32_t group, int32_t cell) const {
        auto* composite = dynamic_cast<CGUICompositeObject*>(list->GetEntry(group));
        return composite ? dynamic_cast<CNavGenericButton*>(composite->GetChild(cell)) : nullptr;
    }
    // Gives null both for a button without a command and for one with a command of another type;
    // the grid test relies on null to recognise an unused cell.
    static CListBoxSelectionCmd* CommandOf(CGUIButton* button) {
        return dynamic_cast<CListBoxSelectionCmd*>(button->GetCommand());
    }

    NotedCallback* callback = nullptr;
    testsupport::ProbeCommand* close = nullptr;
    CDestructorCommand* destructor = nullptr;
    CListBoxSelectionCmd* prototype = nullptr;
    CGUICompositeObject* popup = nullptr;
    CNavScrollableList* list = nullptr;
    RowFormatter* formatter = nullptr;
};

TEST_F(ListBoxFillerTest, GridStyleFillsGroupsOfSixCellsAcrossRuns) {
    CListBoxFillerCmd* filler = Filler(true);
    // The same filler object runs a second time further down and has to remember where it stopped,
    // so it is set to auto update.
    filler->SetAutoUpdate(true);
    // Non-zero images are put in first so that the all-zero check below proves the filler cleared
    // them.
    list->SetBackgroundImages({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    std::vector<SearchListRow> rows;
    // Seven rows are one more than a group holds: IDs 1 to 6 fill group 0 and ID 7 opens group 1.
    // Only ID 2 has an icon, so only cell (0, 1) shows image 600.
    for (int32_t id = 1; id <= 7; ++id) rows.push_back(Row(id, "cell", "", id == 2 ? 600 : 0));
    Feed(filler, rows);

    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(list->GetBackgroundImages(), (std::array<int32_t, 12>{}));
    for (int32_t group = 0; group < 2; ++group) {
        auto* composite = dynamic_cast<CGUICompositeObject*>(list->GetEntry(group));
        ASSERT_NE(composite, nullptr);
        EXPECT_EQ(composite->GetID(), 0);
        EXPECT_EQ(composite->GetWidth(), Px(352));
        EXPECT_EQ(composite->GetHeight(), Px(189));
        ASSERT_EQ(composite->GetNumberOfChildren(), 6);
        for (int32_t cell = 0; cell < 6; ++cell) {
            // Group 0 is full, while group 1 has just its first cell in use. Its other five cells
            // exist already but stay greyed and without a command until a row arrives for them.
            const bool active = group == 0 || cell == 0;
            EXPECT_EQ(Cell(group, cell)->IsGrayedOut(), !active) << group << " " << cell;
            EXPECT_EQ(Cell(group, cell)->GetID(), kCellTemplate + cell);
            EXPECT_EQ(CommandOf(Cell(group, cell)) != nullptr, active) << group << " " << cell;
        }
    }
    // A new group starts at the given place (the list sets the y of its entries).
    EXPECT_EQ(list->GetEntry(0)->GetWidth(), Px(352));
    EXPECT_EQ(CommandOf(Cell(1, 0))->GetEntryId(), 7);
    EXPECT_TRUE(CommandOf(Cell(1, 0))->GetEntryFlag());
    // A row without an icon gets a fixed set of images that differ by button state, whereas a
    // row's own icon is used for all five states.
    EXPECT_EQ(Cell(0, 0)->GetIconImages(), (std::array<int32_t, 5>{458, 459, 458, 460, 458}));
    EXPECT_EQ(Cell(0, 1)->GetIconImages(), (std::array<int32_t, 5>{600, 600, 600, 600, 600}));
    EXPECT_EQ(LabelOf(Cell(0, 3)->GetLabel()), "cell");
    // Counts the cells used in the current group, not in the whole list: 7 rows minus the 6 of the
    // full group leave 1, which is also the index of the next free cell.
    EXPECT_EQ(filler->GetCellCount(), 1);

    // The next run goes on in the second group's second cell.
    Feed(filler, {Row(8, "eighth")});
    EXPECT_EQ(Count(), 2);
    EXPECT_FALSE(Cell(1, 1)->IsGrayedOut());
    EXPECT_EQ(LabelOf(Cell(1, 1)->GetLabel()), "eighth");
    EXPECT_EQ(CommandOf(Cell(1, 1))->GetEntryId(), 8);
    EXPECT_TRUE(Cell(1, 2)->IsGrayedOut());
    // The templates stay where they were.
    EXPECT_EQ(static_cast<CGUICompositeObject*>(popup->GetChild(4))->GetNumberOfChildren(), 6);
    EXPECT_TRUE(errors.Errors().empty());
    Forget();
}

TEST_F(ListBoxFillerTest, ClearedGridStartsANewGroupInsteadOfWritingIntoTheDeletedOne) {
    CListBoxFillerCmd* filler = Filler(true);
    filler->SetAutoUpdate(true);
    Feed(filler, {Row(1, "a"), Row(2, "b")});
    ASSERT_EQ(Count(), 1);
    // Two cells were in use before this run. A filler that kept its place would write "c" into the
    // third cell of a group that the clear has just removed.
    Feed(filler, {Clear(), Row(3, "c")});
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(LabelOf(Cell(0, 0)->GetLabel()), "c");
    EXPECT_TRUE(Cell(0, 1)->IsGrayedOut());
    // A group taken out of the list by someone else is left alone too.
    list->RemoveAllEntries();
    // No clear row announced the emptying this time, so the filler has to notice from the list
    // itself that its current group is gone.
    Feed(filler, {Row(4, "d")});
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(LabelOf(Cell(0, 0)->GetLabel()), "d");
    Forget();
}

TEST_F(ListBoxFillerTest, PlainStyleChoosesTheTemplateByLinesAndIcon) {
    struct Case {
        SearchListRow row;
        int32_t templateIndex;
    };
    // The index is 0 with an icon and 2 without, plus 1 if there is a lower line: row 6 has both
    // an icon and a lower line and gives 0 + 1, row 8 has only the lower line and gives 2 + 1.
    const std::vector<Case> cases = {
        {Row(5, "upper", "", 77), 0},
        {Row(6, "upper", "lower", 77), 1},
        {Row(7, "upper"), 2},
        {Row(8, "upper", "lower"), 3},
    };
    // Every case runs in a filler of its own, yet the entries add up, since a new filler appends
    // to what the list already holds.
    for (const Case& c : cases) Run(Filler(false, {c.row}));
    ASSERT_EQ(Count(), 4);
    for (int32_t i = 0; i < 4; ++i) {
        CNavGenericButton* entry = Entry(i);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->GetID(), kPlainTemplate + cases[i].templateIndex) << i;
        EXPECT_FALSE(entry->IsInvisible());
        EXPECT_EQ(LabelOf(entry->GetLabel()), "upper");
        EXPECT_EQ(CommandOf(entry)->GetEntryId(), cases[i].row.id);
    }
    EXPECT_EQ(LabelOf(Entry(3)->GetSecondLabel()), "lower");
    // Still four children, so the entries are copies and no template was moved into the list.
    EXPECT_EQ(static_cast<CGUICompositeObject*>(popup->GetChild(3))->GetNumberOfChildren(), 4);
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(ListBoxFillerTest, AFailingRowEndsTheRunAndKeepsTheEntriesBeforeIt) {
    // Valid but for its third line, so the rejection can have no other cause.
    SearchListRow third = Row(4, "upper");
    third.thirdLine = CGUIString("third");
    struct Case {
        SearchListRow bad;
        Strings errors;
    };
    // The texts are listed in the order they are logged, innermost failure first. A lower line
    // without an upper one passes through an extra handler and logs three texts, a third line only
    // two.
    const std::vector<Case> cases = {
        {Row(3, "", "lower"),
         {"CListBoxFillerCmd::CreateScrollListEntry: The combination of upper and lower string that was passed "
          "violates the interface conventions.\n",
          "CListBoxFillerCmd::CreateScrollListEntry: Something bad happened while creating a list box entry.\n",
          "CListBoxFillerCmd::Do: Something bad happened.\n"}},
        {third,
         {"CListBoxFillerCmd::CreateScrollListEntry: Third string is non-empty. This violates the interface "
          "conventions.\n",
          "CListBoxFillerCmd::Do: Something bad happened.\n"}},
    };
    for (const Case& c : cases) {
        // A fresh popup and an empty log let each case start from zero entries.
        Build({});
        errors.Clear();
        Run(Filler(false, {Row(1, "first"), c.bad, Row(9, "after")}));
        EXPECT_EQ(errors.Errors(), c.errors);
        ASSERT_EQ(Count(), 1);
        EXPECT_EQ(LabelOf(Entry(0)->GetLabel()), "first");
        // Nothing stamped is left beside the templates.
        EXPECT_EQ(static_cast<CGUICompositeObject*>(popup->GetChild(3))->GetNumberOfChildren(), 4);
        // Of three rows two were read, the good one and the failing one; ID 9 is still queued
        // because the run ended there.
        EXPECT_EQ(formatter->Pending(), 1u);
    }
}

// An empty list would report a fault when drawn: it shows only while it has a row.
TEST_F(ListBoxFillerTest, TheListShowsOnlyWhileItHasRows) {
    CListBoxFillerCmd* filler = Filler(false);
    filler->SetAutoUpdate(true);
    // A run that gets no rows at all must still settle the visibility.
    Feed(filler, {});
    EXPECT_TRUE(list->IsInvisible());
    Feed(filler, {Row(1, "a")});
    EXPECT_FALSE(list->IsInvisible());
    // A new search's first answer empties it.
    Feed(filler, {Clear()});
    EXPECT_EQ(Count(), 0);
    EXPECT_TRUE(list->IsInvisible());
    EXPECT_TRUE(errors.Errors().empty());
    Forget();
}

TEST_F(ListBoxFillerTest, EndOfResultsAsksForMoreOnlyWhileTheLastEntryShows) {
    // An empty list: nothing to show, nothing asked.
    Run(Filler(false, {Row(CListBoxFillerCmd::kEndOfResults, "")}));
    EXPECT_EQ(Waiting(), Strings{});
    // The end row is a marker and makes no entry, hence a count of 2 for three rows. Two entries
    // take 60 of the 130 pixels, so the last one shows and more results are requested.
    Run(Filler(false, {Row(1, "one"), Row(2, "two"), Row(CListBoxFillerCmd::kEndOfResults, "")}));
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(Waiting(), Strings{"resume search"});
    Forget();
    // Five rows of 30 pixels: the last lies below the 130 visible.
    Run(Filler(false, {Row(3, "3"), Row(4, "4"), Row(5, "5"), Row(CListBoxFillerCmd::kEndOfResults, "")}));
    // The two entries of the earlier run are kept, so 2 + 3 = 5. At 30 pixels each the fifth spans
    // 120 to 150 and is not fully in view, so no further results are requested.
    EXPECT_EQ(Count(), 5);
    EXPECT_EQ(Waiting(), Strings{});
    // Entry ID 0 with the clear flag empties the list and adds nothing.
    Run(Filler(false, {Clear()}));
    EXPECT_EQ(Count(), 0);
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(ListBoxFillerTest, ClickingAnEntryReportsItAndStopsTheSearch) {
    Run(Filler(false, {Row(42, "forty-two"), Row(43, "forty-three")}));
    // The prototype ends up with the last row's ID and a false flag, while the entries' own
    // commands carry true. That difference lets the confirm button report 43 without claiming it
    // was picked.
    EXPECT_EQ(prototype->GetEntryId(), 43);
    EXPECT_FALSE(prototype->GetEntryFlag());
    ASSERT_TRUE(Entry(0)->DoClick(0, 0));
    // The callback's result is checked only after the handler has processed the click's command.
    Process();
    EXPECT_EQ(callback->GetResultId(), 42);
    EXPECT_TRUE(callback->IsResultChosen());
    EXPECT_EQ(callback->calls, 1);
    EXPECT_EQ(destructor->GetChosen(), callback);
    EXPECT_EQ(Waiting(), (Strings{"close", "stop search"}));
    // The close command is the requester's: it runs and stays.
    Process();
    // The confirm button's prototype reports the last entry, not chosen.
    ASSERT_TRUE(static_cast<CGUIButton*>(popup->GetChild(1))->DoClick(0, 0));
    Process();
    EXPECT_EQ(callback->GetResultId(), 43);
    EXPECT_FALSE(callback->IsResultChosen());
    Process();
}

TEST_F(ListBoxFillerTest, AChosenCommandThatIsNoCallbackIsOnlyReported) {
    testsupport::ProbeCommand* plain = probe.Make("plain");
    // A probe is not a search-result callback, so there is nothing to hand a result to; the
    // destructor command must still learn which command was chosen.
    auto* selection = new CListBoxSelectionCmd(plain);
    selection->SetTargets(destructor, close);
    selection->SetEntry(5, true);
    // The copy has to carry the entry ID, the flag, the target and the follow-up, because a copy
    // that lost one of them would report wrongly or leave the popup open.
    auto* copy = new CListBoxSelectionCmd(*selection);
    EXPECT_EQ(copy->GetEntryId(), 5);
    EXPECT_TRUE(copy->GetEntryFlag());
    EXPECT_EQ(copy->GetTarget(), destructor);
    EXPECT_EQ(copy->GetFollowUp(), close);
    Run(copy);
    EXPECT_EQ(destructor->GetChosen(), plain);
    EXPECT_EQ(Waiting(), (Strings{"close", "stop search"}));
    Process();
    // Only the copy was run, so the command it was copied from is still there and is removed by
    // hand.
    CGUICommand* gone = selection;
    Handler().RemoveCommand(gone);
}

TEST_F(ListBoxFillerTest, MissingPartsOfThePopupFailWithTheirOwnText) {
    struct Case {
        Parts parts;
        bool grid;
        std::string error;
    };
    const std::vector<Case> cases = {
        {{.list = false}, false, "CListBoxFillerCmd::Do: Did not find GUIScrollableList object.\n"},
        {{.plain = false}, false,
         "CListBoxFillerCmd::CreateScrollListEntry: Cannot find the entry templates group. Internal error.\n"},
        {{.grid = false}, true,
         "CListBoxFillerCmd::CreateScrollListEntry: Cannot find the entry templates group for POIs. Internal "
         "error.\n"},
    };
    for (const Case& c : cases) {
        Build(c.parts);
        errors.Clear();
        Run(Filler(c.grid, {Row(1, "one")}));
        ASSERT_FALSE(errors.Errors().empty());
        // The first text names the missing part and the last is shared by all cases; texts logged
        // in between are left unchecked.
        EXPECT_EQ(errors.Errors().front(), c.error);
        EXPECT_EQ(errors.Errors().back(), "CListBoxFillerCmd::Do: Something bad happened.\n");
        if (list) {
            EXPECT_EQ(Count(), 0);
        } else {
            // Without the list nothing is read.
            EXPECT_EQ(formatter->Pending(), 1u);
        }
    }
    // A grid group missing a cell template.
    Build({});
    // Cells 0 to 4 still have templates, so the failure comes only at the last cell, with the
    // group partly built. That unfinished group must not reach the list.
    delete static_cast<CGUICompositeObject*>(popup->GetChild(4))->GetChild(5);
    errors.Clear();
    Run(Filler(true, {Row(1, "one")}));
    ASSERT_FALSE(errors.Errors().empty());
    EXPECT_EQ(errors.Errors().front(), "CListBoxFillerCmd::GetCheckedObjectByChildIndex: Did not find child #5.\n");
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(static_cast<CGUICompositeObject*>(popup->GetChild(4))->GetNumberOfChildren(), 5);
}

// A list formatter that fails.
class ThrowingRows : public CFormatter {
public:
    // Throws an int rather than a std::exception, so only a handler that catches everything can
    // deal with it.
    bool GetData(FormatterRecord&) override { throw 1; }
};

TEST_F(ListBoxFillerTest, AFailingFormatterIsLoggedAsSuchAndEndsTheRun) {
    Run(new CListBoxFillerCmd(popup, std::make_unique<ThrowingRows>(), prototype, false));
    EXPECT_EQ(errors.Errors(),
              (Strings{"CListBoxFillerCmd::Do: Something bad happened while executing "
                       "BaseComplexListFormatter::GetData.\n",
                       "CListBoxFillerCmd::Do: Something bad happened.\n"}));
    EXPECT_EQ(Count(), 0);
}

TEST_F(ListBoxFillerTest, ADetachedFillerLeavesThePopupAlone) {
    CListBoxFillerCmd* filler = Filler(false, {Row(1, "one")});
    // Detaching before the run leaves the filler without a popup. This counts as a normal state:
    // the run reads no row, adds no entry and logs no error.
    filler->DetachPopup();
    EXPECT_EQ(filler->GetPopup(), nullptr);
    Run(filler);
    EXPECT_EQ(formatter->Pending(), 1u);
    EXPECT_EQ(Count(), 0);
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(ListBoxFillerTest, RegisteredSlotsMakeTheSelectionPrototypeAndTheFiller) {
    // The objects are made through the slots as base pointers, then cast to check that the slots
    // produce the expected classes with the arguments passed on.
    CGUICommand* made = upper::listBoxSelectionCmd.Create(callback);
    auto* selection = dynamic_cast<CListBoxSelectionCmd*>(made);
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(selection->GetAnswer(), callback);
    upper::userActionReportingSetTargets.Call(selection, destructor, close);
    EXPECT_EQ(selection->GetTarget(), destructor);
    EXPECT_EQ(selection->GetFollowUp(), close);
    PopupBoundFiller* bound = upper::listBoxFillerCmd.Create(popup, std::make_unique<RowFormatter>(), selection, true);
    auto* filler = dynamic_cast<CListBoxFillerCmd*>(bound);
    ASSERT_NE(filler, nullptr);
    EXPECT_EQ(filler->GetPopup(), popup);
    EXPECT_TRUE(filler->IsGridStyle());
    // Neither command was run or given to a button, so both are removed through the handler here.
    CGUICommand* command = filler;
    Handler().RemoveCommand(command);
    Handler().RemoveCommand(made);
}

}  // namespace listboxfillertest
