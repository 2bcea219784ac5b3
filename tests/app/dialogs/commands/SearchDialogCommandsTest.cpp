#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "app/controls/fields/CNavExtended3LineTextField.h"
#include "app/controls/fields/CNavSearchInputField.h"
#include "app/dialogs/commands/CZorvatExecSearchDiaFillerCmd.h"
#include "app/dialogs/commands/WizardSteps.h"
#include "app/formatters/input/SearchDialogData.h"
#include "tests/app/dialogs/commands/SearchCommandsFixture.h"
#include "tests/support/ScriptedFormatter.h"

namespace {

using searchcommands::SearchCommandsTest;

// The command with target input data of the test's choice (none: the data fails).
class ScriptedExec : public CZorvatExecSearchDiaFillerCmd {
public:
    ScriptedExec(int32_t dialog, bool refillOnly, int32_t step, const SearchDialogData* data)
        : CZorvatExecSearchDiaFillerCmd(dialog, refillOnly, step),
          data_(data ? *data : SearchDialogData()),
          hasData_(data != nullptr) {}

protected:
    std::unique_ptr<CFormatter> MakeTargetInputFormatter() const override {
        auto formatter = std::make_unique<testsupport::ScriptedFormatter<SearchDialogData>>();
        if (hasData_) formatter->Push(data_);
        return formatter;
    }

private:
    SearchDialogData data_;
    bool hasData_;
};

class SearchDialogCommandsTest : public SearchCommandsTest {
protected:
    void Exec(int32_t dialog, bool refillOnly = false, int32_t step = CZorvatExecSearchDiaFillerCmd::kKeepStep,
              const SearchDialogData* data = nullptr) {
        (new ScriptedExec(dialog, refillOnly, step, data))->Do();
    }
    static std::string Header(const CNavComplexList* list, int32_t line) {
        return list ? wizardsteps::HeaderLine(*list, line).GetUtf8() : "<none>";
    }
};

TEST_F(SearchDialogCommandsTest, EachDialogStepsByItsTableAndQueuesItsFiller) {
    struct Row {
        int32_t dialog;
        int32_t from;
        int32_t to;
    };
    const Row rows[] = {{894, 0, 1}, {894, 1, 2}, {894, 2, 3}, {894, 3, 6}, {894, 4, 6}, {894, 6, 6},
                        {894, 5, 5}, {939, 0, 1}, {939, 1, 2}, {939, 2, 3}, {939, 3, 4}, {939, 4, 6},
                        {939, 6, 6}, {935, 0, 1}, {935, 1, 2}, {935, 2, 6}, {935, 3, 3}, {600, 2, 2}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.dialog) + " from " + std::to_string(row.from));
        Restart();
        CZorvatSearchDialogBase* dialog = SearchDialog(row.dialog, row.from);
        Exec(row.dialog);
        EXPECT_EQ(dialog->GetSearchState(), row.to);
        EXPECT_TRUE(FillerWaits(*dialog));
        EXPECT_TRUE(fillerLog.empty());
    }
}

TEST_F(SearchDialogCommandsTest, TargetInputStepsSetHeadersFromTheDataAndReleaseTheirList) {
    CZorvatSearchDialogBase* dialog = SearchDialog(894, 0);
    CNavComplexList* country = List3(*dialog, 52);
    CNavComplexList* place = List3(*dialog, 131);
    CNavComplexList* houseNumbers = List3(*dialog, 50);
    SearchDialogData data;
    data.lines[0].text = CGUIString("Bergen");
    data.lines[SearchDialogData::kCountryLine].text = CGUIString("Norway");
    Exec(894, false, CZorvatExecSearchDiaFillerCmd::kKeepStep, &data);
    EXPECT_EQ(dialog->GetSearchState(), 1);
    EXPECT_EQ(Header(country, 1), "Norway");
    // Data that cannot be had empties the header line.
    wizardsteps::SetHeaderLine(*place, 0, CGUIString("old"));
    Exec(894);
    EXPECT_EQ(dialog->GetSearchState(), 2);
    EXPECT_EQ(Header(place, 0), "");
    // A missing list 49 skips its header; the step is still set.
    Exec(894, false, CZorvatExecSearchDiaFillerCmd::kKeepStep, &data);
    EXPECT_EQ(dialog->GetSearchState(), 3);
    // Releasing the focus ends the list's edit.
    ASSERT_TRUE(houseNumbers->RequestFocus());
    ASSERT_TRUE(houseNumbers->IsEditing());
    Exec(894);
    EXPECT_EQ(dialog->GetSearchState(), 6);
    EXPECT_FALSE(houseNumbers->IsEditing());
}

TEST_F(SearchDialogCommandsTest, RefillOnlyRefillsAtOnceWithoutQueuingTheFiller) {
    CZorvatSearchDialogBase* dialog = SearchDialog(894, 3);
    Exec(894, true);
    EXPECT_EQ(dialog->GetSearchState(), 3);
    EXPECT_EQ(fillerLog, (Strings{"refill 894 forced"}));
    EXPECT_FALSE(FillerWaits(*dialog));
    Exec(894, true, 2);
    EXPECT_EQ(dialog->GetSearchState(), 2);
    EXPECT_FALSE(FillerWaits(*dialog));
}

TEST_F(SearchDialogCommandsTest, FocusDialogMovesTheFocusToItsListsInInputMode) {
    CZorvatSearchDialogBase* dialog = SearchDialog(47, 2);
    CNavComplexList* first = List3(*dialog, 52);
    CNavComplexList* editing = List3(*dialog, 49);
    ASSERT_TRUE(editing->RequestFocus());
    ASSERT_TRUE(editing->IsEditing());
    Exec(47, true);
    EXPECT_TRUE(HasFocus(editing));
    EXPECT_FALSE(HasFocus(first));
    EXPECT_EQ(dialog->GetSearchState(), 2);
    EXPECT_TRUE(fillerLog.empty());
    EXPECT_FALSE(FillerWaits(*dialog));
    Exec(47);
    EXPECT_TRUE(FillerWaits(*dialog));
}

TEST_F(SearchDialogCommandsTest, DialogSixtySevenSwitchesFirstUnlessItOnlyRefills) {
    CZorvatSearchDialogBase* dialog = SearchDialog(967, 0);
    Mark();
    Exec(967, true);
    EXPECT_TRUE(Queued().empty());
    Exec(967);
    EXPECT_EQ(Queued(), (Strings{"zorvat 78>64 497"}));
    EXPECT_TRUE(FillerWaits(*dialog));
    // Without the dialog the switch still goes, and nothing else happens.
    Restart();
    Mark();
    Exec(967);
    EXPECT_EQ(Queued(), (Strings{"zorvat 78>64 497"}));
    EXPECT_TRUE(errors.Errors().empty());
}

}  // namespace
