/*
 * Checks which list box the wizard list command opens for a list ID and where its entries come
 * from. The command looks at the current search, the typed text and the dialog state, and the
 * fixture records each box it asks for. A request kind of -1 means that the box got no request of
 * its own. Tests therefore set up the search and state first, open a list and then compare the
 * recorded box.
 */
#include <gtest/gtest.h>

#include "app/dialogs/commands/CZorvatWizardListCommand.h"
#include "tests/app/dialogs/commands/SearchCommandsFixture.h"

namespace {

using searchcommands::SearchCommandsTest;

class WizardListTest : public SearchCommandsTest {
protected:
    void Open(int32_t listId) {
        // Marks the queue before each run, so Queued reports what this command added and not what
        // earlier ones left.
        Mark();
        (new CZorvatWizardListCommand(listId))->Do();
    }
};

TEST_F(WizardListTest, ListZeroTakesTheListOfTheCurrentSearchAndReusesIt) {
    CurrentSearchOfKind(2);
    Open(0);
    ASSERT_EQ(seenBoxes.size(), 1u);
    EXPECT_EQ(seenBoxes[0].formatter, "CStreetListFormatter");
    EXPECT_EQ(seenBoxes[0].requestKind, -1);
    // No new search and no request kind: the box works on the search that is already current.
    EXPECT_EQ(seenBoxes[0].newSearch, 0);
    EXPECT_EQ(seenBoxes[0].text, L"Abort Button");
    EXPECT_EQ(Queued(), (Strings{"list box"}));
    // A kind without a list, or no current search: nothing.
    CurrentSearchOfKind(5);
    Open(0);
    // Drops the current search, so the two calls below have none to take a list from.
    SearchManager::ResetForTesting();
    Open(0);
    Open(60);
    // Still the one box from the first call, so none of the three later calls opened another.
    EXPECT_EQ(seenBoxes.size(), 1u);
    EXPECT_TRUE(Queued().empty());
}

TEST_F(WizardListTest, ListOfAnotherKindBuildsItsRequestFromTheTypedText) {
    CGUICompositeObject* dialog = Dialog(894);
    CNavComplexList* houseNumbers = List(*dialog, 50);
    // The list needs the focus before the characters are typed, as its input text becomes the
    // request.
    ASSERT_TRUE(houseNumbers->RequestFocus());
    for (int32_t c : {'1', '2'}) Type(*houseNumbers, c);
    ASSERT_EQ(std::string(houseNumbers->GetInputText().GetUtf8()), "12");
    // Kind 3 does not match list 50, which needs kind 4. The command therefore starts a new search
    // of kind 4 with the typed "12" as its title.
    CurrentSearchOfKind(3);
    Open(50);
    ASSERT_EQ(seenBoxes.size(), 1u);
    EXPECT_EQ(seenBoxes[0].formatter, "CHouseNumberListFormatter");
    EXPECT_EQ(seenBoxes[0].requestKind, 4);
    EXPECT_EQ(seenBoxes[0].newSearch, 1);
    EXPECT_EQ(seenBoxes[0].title, L"12");
    // A current search of its own kind serves the list.
    CurrentSearchOfKind(4);
    Open(50);
    ASSERT_EQ(seenBoxes.size(), 2u);
    EXPECT_EQ(seenBoxes[1].requestKind, -1);
}

TEST_F(WizardListTest, PoiListsFollowTheDialogStateType) {
    struct Row {
        int32_t list;
        int32_t state;
        int requestKind;
        std::string formatter;
    };
    // List 124 shows the dependence best: states 74, 75 and 78 give kinds 11, 12 and 13, while
    // state 3 gives no request at all.
    const Row rows[] = {{123, 74, 10, "CPoiCategoryFormatter"}, {123, 78, -1, "CPoiCategoryFormatter"},
                        {124, 74, 11, "CPoiResultFormatter"},   {124, 75, 12, "CPoiResultFormatter"},
                        {124, 78, 13, "CPoiResultFormatter"},   {124, 3, -1, "CPoiResultFormatter"},
                        {122, 0, 9, "CPoiCategoryFormatter"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.list) + " in state " + std::to_string(row.state));
        seenBoxes.clear();
        // Each row starts without a current search, because one would suppress the requests of
        // lists 123 and 124.
        SearchManager::ResetForTesting();
        CDialogStateStack::GetInstance()->SetCurrentType(row.state);
        Open(row.list);
        ASSERT_EQ(seenBoxes.size(), 1u);
        EXPECT_EQ(seenBoxes[0].requestKind, row.requestKind);
        EXPECT_EQ(seenBoxes[0].formatter, row.formatter);
        EXPECT_EQ(seenBoxes[0].flag, row.list == 122);
    }
    // With a current search of any kind only 122 builds a request, with an empty text.
    CurrentSearchOfKind(9);
    // State 74 gave both 123 and 124 a request in the rows above, so the -1 expected now comes
    // from the current search alone.
    CDialogStateStack::GetInstance()->SetCurrentType(74);
    seenBoxes.clear();
    for (int32_t list : {123, 124, 122}) Open(list);
    ASSERT_EQ(seenBoxes.size(), 3u);
    EXPECT_EQ(seenBoxes[0].requestKind, -1);
    EXPECT_EQ(seenBoxes[1].requestKind, -1);
    // List 122 builds its request even though the current search is already of kind 9, unlike list
    // 50, which reuses a search of its own kind.
    EXPECT_EQ(seenBoxes[2].requestKind, 9);
    EXPECT_EQ(seenBoxes[2].title, L"");
    EXPECT_EQ(seenBoxes[2].titleTextId, 1000);
}

}  // namespace
