/*
 * Checks how CZorvatScrollableListFillerCmd turns scripted rows into list buttons, and which
 * command the buttons get in each dialog. Build sets up a parent dialog with the list and the
 * template row, and has to run before Fill, which pushes the rows into a formatter and runs the
 * filler. Entries and Tap then describe the buttons as strings. Successive fills in a test work on
 * the same list, which is how appending and replacing are told apart.
 */
#include <memory>
#include <string>
#include <vector>

#include "app/controls/lists/CNavScrollableList.h"
#include "app/controls/lists/CNavSelectionControl.h"
#include "app/dialogs/fillers/CZorvatScrollableListFillerCmd.h"
#include "app/dialogs/navigation/ZorvatSwitchDialogCommand.h"
#include "app/formatters/base/SearchListRow.h"
#include "app/formatters/route/StoredRouteCommands.h"
#include "app/formatters/search/CSelectStoredTargetRowCmd.h"
#include "tests/app/dialogs/fillers/FillerFixture.h"
#include "tests/support/ScriptedFormatter.h"

namespace {

using fillertest::StubCommand;
using fillertest::Strings;
using List = CZorvatScrollableListFillerCmd;
using RowFormatter = testsupport::ScriptedFormatter<SearchListRow>;

// The second line is derived from the first, so "Gym" brings "Gym 2". The clear flag is off unless
// a test asks for it.
SearchListRow Row(int32_t value, const char* first, bool clear = false) {
    SearchListRow row;
    row.id = value;
    row.flag = clear;
    row.firstLine = CGUIString(first);
    row.secondLine = CGUIString((std::string(first) + " 2").c_str());
    return row;
}

std::string Switch(CGUICommand* command) {
    auto* to = dynamic_cast<ZorvatSwitchDialogCommand*>(command);
    if (to == nullptr) return "<none>";
    return std::to_string(to->GetFromDialogId()) + ">" + std::to_string(to->GetTargetDialogId()) + " " +
           std::to_string(to->GetTriggerObjectId());
}

// What a row button does when tapped.
std::string Tap(CGUIObject* entry) {
    auto* button = dynamic_cast<CNavSelectionControl*>(entry);
    if (button == nullptr) return "not a button";
    CGUICommand* command = button->GetCommand();
    // The two known command classes also report their follow-up switch; anything else, such as the
    // stubs from SetUp, goes to the shared Describe.
    if (auto* take = dynamic_cast<CSelectStoredTargetRowCmd*>(command)) {
        return "take " + std::to_string(take->GetEntryId()) + " " + Switch(take->GetFollowUp());
    }
    if (auto* load = dynamic_cast<CLoadStoredRouteCmd*>(command)) {
        return "load " + std::to_string(load->GetEntryId()) + " " + Switch(load->GetFollowUp());
    }
    return fillertest::Describe(command);
}

class ScrollableListFillerTest : public fillertest::FillerTest {
protected:
    void SetUp() override {
        FillerTest::SetUp();
        // The stubs carry their arguments in their description, so a test can see which list,
        // parent and mode the filler passed.
        upper::zorvatChangeButtonStateCmd.Fill([this](int32_t list) -> CGUICommand* {
            auto* stub = new StubCommand("mark " + std::to_string(list));
            made.push_back(stub);
            return stub;
        });
        upper::zorvatSelectAllNoneFromListCmd.Fill([this](int32_t list, int32_t parent, int32_t mode) -> CGUICommand* {
            auto* stub = new StubCommand("all " + std::to_string(list) + " " + std::to_string(parent) + " " +
                                         std::to_string(mode));
            made.push_back(stub);
            return stub;
        });
    }
    void TearDown() override {
        // The slots hold lambdas that capture this fixture, so they are emptied before it goes
        // away.
        upper::zorvatChangeButtonStateCmd.Clear();
        upper::zorvatSelectAllNoneFromListCmd.Clear();
        FillerTest::TearDown();
    }
    // The list under its parent dialog, and the template row beside it.
    void Build(int32_t parentId, int32_t listId, bool withTemplate = true) {
        parent = Dialog(parentId);
        list = new CNavScrollableList(0, Px(20), Px(300), Px(200), 0, parent, listId, true, 0, false, false, false);
        if (withTemplate) {
            templateRow = new CNavSelectionControl();
            // The qualified calls run CGUIObject's own setters and bypass any override in the
            // button class.
            templateRow->CGUIObject::SetWidth(Px(280));
            templateRow->CGUIObject::SetHeight(Px(30));
            templateRow->SetID(List::kTemplateButton);
            templateRow->SetLabelText(CGUIString("template"));
            parent->AddObject(templateRow);
        }
    }
    void Fill(int32_t listId, std::vector<SearchListRow> rows) {
        auto formatter = std::make_unique<RowFormatter>();
        for (auto& row : rows) formatter->Push(std::move(row));
        Run(new List(listId, std::move(formatter)));
    }
    Strings Entries() {
        Strings entries;
        for (int32_t i = 0; i < list->GetNumberOfEntries(); ++i) {
            auto* button = dynamic_cast<CNavSelectionControl*>(list->GetEntry(i));
            // Label and user value, as in "Home/7"; the value is the id of the row. An entry of
            // another class shows as "?".
            entries.push_back(button ? LabelOf(button->GetLabel()) + "/" + std::to_string(button->GetUserValue())
                                     : "?");
        }
        return entries;
    }

    // Tests may delete the parent and call Build again, which sets these pointers anew; do not use
    // the old list in between.
    CGUICompositeObject* parent = nullptr;
    CNavScrollableList* list = nullptr;
    CNavSelectionControl* templateRow = nullptr;
};

// The second fill has no clear flag, so its rows go behind "Old". In the third the flag on the
// first row empties the list, and "Park" without it is appended after "Gym".
TEST_F(ScrollableListFillerTest, AFirstRowWithTheClearFlagReplacesTheListOthersAppend) {
    Build(List::kRecentTargetsParent, List::kTargetsList);
    Fill(List::kTargetsList, {Row(4, "Old")});
    Fill(List::kTargetsList, {Row(7, "Home"), Row(9, "Work")});
    EXPECT_EQ(Entries(), (Strings{"Old/4", "Home/7", "Work/9"}));
    Fill(List::kTargetsList, {Row(3, "Gym", true), Row(5, "Park")});
    EXPECT_EQ(Entries(), (Strings{"Gym/3", "Park/5"}));
    auto* first = dynamic_cast<CNavSelectionControl*>(list->GetEntry(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(LabelOf(first->GetSecondText()), "Gym 2");
}

// A row with id 0 is dropped before its flag counts: "Nothing" asks for clearing, yet "Old" stays
// and "New" is appended.
TEST_F(ScrollableListFillerTest, RowsOfValueZeroAreSkippedEvenWithTheClearFlag) {
    Build(List::kRecentTargetsParent, List::kTargetsList);
    Fill(List::kTargetsList, {Row(4, "Old")});
    Fill(List::kTargetsList, {Row(0, "Nothing", true), Row(0, "Nothing"), Row(6, "New")});
    EXPECT_EQ(Entries(), (Strings{"Old/4", "New/6"}));
}

TEST_F(ScrollableListFillerTest, EachDialogGivesItsButtonsTheirCommand) {
    Build(List::kRecentTargetsParent, List::kTargetsList);
    Fill(List::kTargetsList, {Row(7, "Home")});
    // The row's id 7 becomes the entry id of the command, and the follow-up leads from dialog 89
    // to 64.
    EXPECT_EQ(Tap(list->GetEntry(0)), "take 7 89>64 503");
    delete parent;

    Build(List::kStoredRoutesParent, List::kRoutesList);
    Fill(List::kRoutesList, {Row(2, "Tour")});
    EXPECT_EQ(Tap(list->GetEntry(0)), "load 2 81>6 467");
    delete parent;

    for (const auto& [parentId, listId] : {std::pair{List::kDeleteTargetsParent, List::kTargetsList},
                                           std::pair{List::kDeleteRoutesParent, List::kRoutesList}}) {
        Build(parentId, listId);
        // Both buttons must exist before Fill, since the filler gives them their commands: mode 0
        // for select all and mode 1 for select none. The rows get the marking command instead of
        // one that leaves the dialog.
        CNavGenericButton* all = Button(parent, List::kSelectAllButton);
        CNavGenericButton* none = Button(parent, List::kSelectNoneButton);
        Fill(listId, {Row(1, "A"), Row(2, "B")});
        EXPECT_EQ(Tap(list->GetEntry(1)), "mark " + std::to_string(listId));
        const std::string ids = std::to_string(listId) + " " + std::to_string(parentId);
        EXPECT_EQ(fillertest::Describe(all->GetCommand()), "all " + ids + " 0");
        EXPECT_EQ(fillertest::Describe(none->GetCommand()), "all " + ids + " 1");
        delete parent;
    }
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(ScrollableListFillerTest, AMissingTemplateIsLoggedAndLeavesTheList) {
    Build(List::kRecentTargetsParent, List::kTargetsList);
    Fill(List::kTargetsList, {Row(4, "Old")});
    delete templateRow;
    errors.Clear();
    // The row carries the clear flag on purpose: "Old/4" surviving shows that the missing template
    // stops the run before the list is emptied.
    Fill(List::kTargetsList, {Row(5, "New", true)});
    EXPECT_EQ(errors.Errors(),
              (Strings{"CZorvatScrollableListFillerCmd::Do: The template button 1108 is missing.\n",
                       "An Exception is caught in CZorvatScrollableListFillerCmd::Do: Something bad happened.\n"}));
    EXPECT_EQ(Entries(), (Strings{"Old/4"}));
}

}  // namespace
