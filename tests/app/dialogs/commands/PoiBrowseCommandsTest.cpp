#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "app/dialogs/commands/PoiBrowseCommands.h"
#include "app/formatters/input/SearchSelectionCommands.h"
#include "app/formatters/search/SearchCreators.h"
#include "tests/app/dialogs/commands/SearchCommandsFixture.h"
#include "tests/support/formatters/FakeAddressSearch.h"

namespace {

using searchcommands::SearchCommandsTest;

class BrowseCountingFacade final : public testsupport::FakeAddressSearch {
public:
    int32_t CountResults(SearchBasePtr, unsigned) override { return count; }
    int32_t count = 0;
};

class PoiBrowseTest : public SearchCommandsTest {
protected:
    void SetUp() override {
        SearchCommandsTest::SetUp();
        SetSubResultSearchCreator([](const GeoResultPtr& parent, const std::wstring& name, int level) {
            return testsupport::MakeListedSearch(parent, name, level);
        });
    }
    void TearDown() override {
        ClearSearchCreators();
        SearchCommandsTest::TearDown();
    }
    // What the browse opened: "L1", "L2", "L3" (by formatter and request kind) or the switch.
    std::string Browse(int32_t level, bool chosen, int32_t count) {
        BrowseCountingFacade facade;
        facade.count = count;
        seenBoxes.clear();
        Mark();
        (new CZorvatPoiBrowseCmd(level, chosen))->Do();
        std::string what;
        for (const searchcommands::ListBoxSeen& box : seenBoxes) {
            if (box.newSearch != -1) what += "?";
            if (box.formatter == "CPoiCategoryFormatter" && box.requestKind == 9 && box.flag) what += "L1";
            if (box.formatter == "CPoiSubCategoryFormatter" && box.requestKind == 10 && !box.flag) what += "L2";
            if (box.formatter == "CPoiResultFormatter" && box.requestKind == 13 && !box.flag) what += "L3";
        }
        for (const std::string& queued : Queued()) {
            if (queued != "list box") what += queued;
        }
        return what;
    }
};

TEST_F(PoiBrowseTest, EachClosedListLeadsToTheNextOrBack) {
    struct Row {
        int32_t level;
        bool chosen;
        int32_t count;
        std::string next;
    };
    const Row rows[] = {{1, true, 0, "L3"},
                        {1, true, 5, "L2"},
                        {1, true, -1, "L2"},
                        {1, false, 5, "zorvat 4>8 116"},
                        {2, true, 0, "L3"},
                        {2, false, 5, "L1"},
                        {3, true, 5, "zorvat 4>64 497"},
                        {3, false, 0, "L1"},
                        {3, false, 5, "L2"},
                        {3, false, -1, "L2"},
                        {7, true, 5, ""}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.level) + (row.chosen ? " chosen " : " aborted ") + std::to_string(row.count));
        EXPECT_EQ(Browse(row.level, row.chosen, row.count), row.next);
    }
}

TEST_F(PoiBrowseTest, ListBoxesCarryTheChoiceCallbackOfTheirLevel) {
    CZorvatPoiBrowseCmd::OpenList(CZorvatPoiBrowseCmd::kSubcategories);
    ASSERT_EQ(seenBoxes.size(), 1u);
    EXPECT_EQ(seenBoxes[0].text, L"Abort Button");
    EXPECT_EQ(seenBoxes[0].titleTextId, 1000);
    EXPECT_EQ(seenBoxes[0].title, L"");
}

TEST_F(PoiBrowseTest, ChoiceSelectsTheEntryThenBrowsesOnAndTakesTheSearchAway) {
    auto describe = [](CGUICommand* command) -> std::string {
        if (auto* browse = dynamic_cast<CZorvatPoiBrowseCmd*>(command)) {
            return "browse " + std::to_string(browse->GetLevel()) + (browse->IsChosen() ? " chosen" : " aborted");
        }
        if (auto* select = dynamic_cast<CSetSelectedResultIdCmd*>(command)) {
            return "select " + std::to_string(select->GetResultId());
        }
        if (dynamic_cast<NavigationManagement::CRemoveSearchCmd*>(command)) return "remove search";
        return "other";
    };
    auto run = [&](int32_t resultId, bool chosen) {
        Mark();
        auto* choice = new CPoiListChoiceCmd(2);
        const std::vector<CGUICommand*> before = Handler().GetCommands(CGUICommandHandler::Queue::Waiting);
        choice->SetResult(resultId, chosen);
        choice->Do();
        Strings names;
        for (CGUICommand* command : Handler().GetCommands(CGUICommandHandler::Queue::Waiting)) {
            if (std::find(before.begin(), before.end(), command) == before.end()) names.push_back(describe(command));
        }
        return names;
    };
    EXPECT_EQ(run(12, true), (Strings{"select 12", "browse 2 chosen", "remove search"}));
    EXPECT_EQ(run(12, false), (Strings{"browse 2 aborted", "remove search"}));
    EXPECT_TRUE(run(0, true).empty());
}

}  // namespace
