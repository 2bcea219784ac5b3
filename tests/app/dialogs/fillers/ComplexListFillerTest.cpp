/*
 * Tests how scripted search rows turn into list entries, header state, button state and queued
 * search removals. Rows go into a ScriptedFormatter, a CComplexListFillerCmd carries it through
 * the command handler, and the checks read the list and the waiting queue afterwards. A row's ID
 * decides its role: a result, a control record or an end record. Most of the tests build the list
 * through MakeWithButtons and call Forget before the step whose queued commands they look at. The
 * last two tests compare a filler with auto-update against one without it.
 */
#include <memory>
#include <string>
#include <vector>

#include "app/dialogs/fillers/CComplexListFillerCmd.h"
#include "app/formatters/base/SearchListRow.h"
#include "gui/framework/CGUIImage.h"
#include "tests/app/controls/lists/ComplexListFixture.h"
#include "tests/support/ScriptedFormatter.h"

namespace {

using complexlist::Strings;
using RowFormatter = testsupport::ScriptedFormatter<SearchListRow>;

// The flag has two meanings: on a result row it starts a new result set, on a control row it asks
// for a header reset.
SearchListRow ComplexResultRow(int32_t id, const std::string& line1, bool newSet = false,
                               std::vector<uint32_t> bits = {}) {
    SearchListRow row;
    row.id = id;
    row.flag = newSet;
    row.firstLine = CGUIString(line1.c_str());
    row.secondLine = CGUIString("second");
    row.thirdLine = CGUIString("third");
    // The mask is an array of 32-bit words, so bit 33 would be bit 1 of word 1. The word index is
    // not checked; callers must keep bits within the mask.
    for (uint32_t bit : bits) row.mask[bit / 32] |= 1u << (bit % 32);
    return row;
}
// The ID stays at its default, which is what makes this a control record and not a result.
SearchListRow ComplexControlRow(bool resetHeader) {
    SearchListRow row;
    row.flag = resetHeader;
    return row;
}
// The texts stay empty here. A test that wants a visible "More" entry sets firstLine itself.
SearchListRow ComplexEndRow() {
    SearchListRow row;
    row.id = CComplexListFillerCmd::kEndId;
    return row;
}

class ComplexListFillerTest : public complexlist::ComplexListTest {
protected:
    // A list with its list and confirm buttons found (as at the start of an edit).
    CNavComplexList* MakeWithButtons(complexlist::ListShape shape = {}) {
        // The IDs go into the shape before Make, and both buttons exist before StartEdit, so that
        // the list can find them when the edit starts.
        shape.listButtonId = kListButton;
        shape.confirmButtonId = kConfirmButton;
        listButton = AddButton(kListButton);
        confirmButton = AddButton(kConfirmButton);
        CNavComplexList* list = Make(shape);
        StartEdit(*list);
        Forget();
        return list;
    }
    // Runs a filler over the rows; the formatter stays for a look at what is left.
    void Fill(CNavComplexList& list, std::vector<SearchListRow> rows) {
        auto owned = std::make_unique<RowFormatter>();
        // The raw pointer is taken before ownership moves into the filler. It may be used only
        // while that filler lives, and the next Fill replaces it.
        formatter = owned.get();
        for (auto& row : rows) formatter->Push(std::move(row));
        auto* filler = new CComplexListFillerCmd(list.GetID(), std::move(owned));
        // With auto-update the filler outlives a single Process call, so tests can call Process
        // again or ask the formatter what is still pending.
        filler->SetAutoUpdate(true);
        static_cast<void>(Handler().AddCommand(filler));
        Handler().Process();
    }
    static int32_t Count(const CNavComplexList& list) { return list.GetList()->GetNumberOfEntries(); }
    static CNavSearchInputField* EntryLine(const CNavComplexList& list, int32_t index) {
        // An entry of another type yields null instead of a line, so callers check the result
        // before using it.
        auto* entry = dynamic_cast<CNavExtended3LineTextField*>(list.GetList()->GetEntry(index));
        return entry ? entry->GetTextLine(0) : nullptr;
    }
    // The IDs of the waiting search removals.
    static std::vector<int32_t> Removals() {
        // IDs are kept in queue order, which lets a test check which search is removed first.
        // Waiting commands of other types are skipped.
        std::vector<int32_t> ids;
        for (CGUICommand* command : Handler().GetCommands(CGUICommandHandler::Queue::Waiting)) {
            if (auto* remove = dynamic_cast<NavigationManagement::CRemoveSearchCmd*>(command)) {
                ids.push_back(remove->GetResultId());
            }
        }
        return ids;
    }

    CGUIButton* listButton = nullptr;
    CGUIButton* confirmButton = nullptr;
    RowFormatter* formatter = nullptr;
};

TEST_F(ComplexListFillerTest, ResultsGreyTheListButtonUntilTheBatchEnds) {
    CNavComplexList* list = MakeWithButtons();
    Fill(*list, {ComplexResultRow(11, "Aa"), ComplexResultRow(12, "Ab"), ComplexResultRow(13, "Ac")});
    EXPECT_EQ(Count(*list), 3);
    // Fewer than five entries.
    EXPECT_TRUE(listButton->IsDisabled());

    // The confirm button is grayed by hand so that its later ungraying must come from the end of
    // the batch.
    confirmButton->SetGrayedOut(true);
    Fill(*list, {ComplexControlRow(false)});
    EXPECT_EQ(Count(*list), 3);
    EXPECT_FALSE(listButton->IsDisabled());
    EXPECT_FALSE(confirmButton->IsGrayedOut());
}

TEST_F(ComplexListFillerTest, ANewResultSetReplacesTheEntriesAndRemovesTheOldSearches) {
    CNavComplexList* list = MakeWithButtons();
    Fill(*list, {ComplexResultRow(21, "Old1"), ComplexResultRow(22, "Old2")});
    Forget();
    // Gives the header a search of its own, with an ID that differs from the entries' IDs, so its
    // removal can be told apart.
    list->GetHeader()->SetValue(77);
    Fill(*list, {ComplexResultRow(31, "New", true), ComplexResultRow(32, "Newer")});
    EXPECT_EQ(Count(*list), 2);
    // The header's search, then the one of the first entry shown.
    const std::vector<int32_t> removals = Removals();
    // The size is asserted first because reading elements 0 and 1 of a shorter vector would be
    // undefined. Further removals behind these two are allowed.
    ASSERT_GE(removals.size(), 2u);
    EXPECT_EQ(removals[0], 77);
    EXPECT_EQ(removals[1], 21);
}

// Narrowed to one result while the list is open, the batch's end closes the list but keeps
// the result's search: the header's candidate is still to be taken.
TEST_F(ComplexListFillerTest, ABatchOfOneEntryClosesTheListAndKeepsItsSearch) {
    CNavComplexList* list = MakeWithButtons();
    Type(*list, 'L');
    // This first batch has two entries, so its end does not trigger the closing that a single
    // result causes. The list can then be opened by hand.
    Fill(*list, {ComplexResultRow(21, "La", true), ComplexResultRow(22, "Lb"), ComplexControlRow(false)});
    list->OpenList();
    Type(*list, 'a');
    Forget();
    Fill(*list, {ComplexResultRow(31, "La", true), ComplexControlRow(false)});
    EXPECT_FALSE(list->IsListOpen());
    EXPECT_EQ(list->GetHeader()->GetValue(), 31);
    for (int32_t id : Removals()) EXPECT_NE(id, 31);
}

TEST_F(ComplexListFillerTest, MatchBitsHighlightTheFirstMatchedRunOfLineOne) {
    struct Case {
        const char* name;
        std::string line;
        std::vector<uint32_t> bits;
        uint32_t start;
        int32_t end;
    };
    // The end is exclusive: bits 1, 2 and 4 give 1 to 3, and the later run at 4 is ignored.
    // "Berlin" has characters 0 to 5, so bits 6 and 7 match nothing and give 0 to 0. In the
    // wrapped case bit 1 also stands for character 257, but the run at character 1 comes first and
    // ends at 2.
    const Case cases[] = {
        {"bits 0-2", "Berlin", {0, 1, 2}, 0, 3},
        {"bits 3-5", "Berlin", {3, 4, 5}, 3, 6},
        {"none", "Berlin", {}, 0, 0},
        {"two runs", "Berlin", {1, 2, 4}, 1, 3},
        {"bits beyond the line", "Berlin", {6, 7}, 0, 0},
        // Character 257 of a long name reads bit 1.
        {"wrapped", std::string(258, 'x'), {1}, 1, 2},
    };
    CNavComplexList* list = MakeWithButtons();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(*list, {ComplexResultRow(40, c.line, false, c.bits)});
        // The cases share one list and none starts a new set, so the row just filled is found at
        // the end.
        CNavSearchInputField* line = EntryLine(*list, Count(*list) - 1);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->GetHighlightStart(), c.start);
        EXPECT_EQ(line->GetHighlightEnd(), c.end);
    }
}

TEST_F(ComplexListFillerTest, AnEmptyQueueChangesNothing) {
    CNavComplexList* list = MakeWithButtons();
    Fill(*list, {ComplexResultRow(11, "Aa")});
    Forget();
    // The button's state is compared with its earlier value, since the result before it has
    // already changed that state.
    const bool disabled = listButton->IsDisabled();
    Fill(*list, {});
    EXPECT_EQ(Count(*list), 1);
    EXPECT_EQ(listButton->IsDisabled(), disabled);
    EXPECT_EQ(Waiting(), Strings{});
}

TEST_F(ComplexListFillerTest, OpensByItselfOnceWhenTheTypedTextIsLongEnough) {
    struct Case {
        const char* name;
        int32_t lineCount;
        std::string typed;
        int results;
        bool open;
    };
    // One result is enough for a three-line list, while a two-line list needs two. In both, the
    // typed text must reach the minimum gap of 2: "abc" does, "a" with one character does not.
    const Case cases[] = {
        {"three lines, one result", 3, "abc", 1, true},
        {"three lines, then a second in the run", 3, "abc", 2, true},
        {"three lines, typed text below the gap", 3, "a", 1, false},
        {"two lines, two results", 2, "abc", 2, true},
        {"two lines, one result", 2, "abc", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        complexlist::ListShape shape;
        shape.lineCount = c.lineCount;
        shape.minInputLength = 2;
        CNavComplexList* list = Make(shape);
        ASSERT_EQ(list->GetHeaderMinGap(), 2);
        list->GetInputLine()->SetText(CGUIString(c.typed.c_str()));
        std::vector<SearchListRow> rows;
        for (int i = 0; i < c.results; ++i) rows.push_back(ComplexResultRow(50 + i, "Row"));
        Fill(*list, rows);
        EXPECT_EQ(list->IsListOpen(), c.open);
        Forget();
        // The list is taken out of root before it is deleted, so root keeps no pointer to freed
        // memory and the next case starts with a fresh list.
        root->RemoveObject(list);
        delete list;
        Forget();
    }
}

TEST_F(ComplexListFillerTest, AControlRecordWithFlagResetsTheHeader) {
    CNavComplexList* list = MakeWithButtons(complexlist::ListShape{.lineCount = 3});
    CNavExtended3LineTextField* header = list->GetHeader();
    header->SetValue(88);
    header->GetIcon()->SetImage(9, false);
    // An offset other than zero makes the later check meaningful: once the icon has lost its
    // image, all three text lines must start at the icon's own position.
    header->GetIcon()->SetRelativeX(Px(4));
    header->GetTextLine(0)->SetText(CGUIString("typed"));
    // Ungrayed beforehand, so that the graying checked at the end must come from the reset.
    confirmButton->SetGrayedOut(false);
    Forget();
    Fill(*list, {ComplexControlRow(true)});
    EXPECT_EQ(Removals(), (std::vector<int32_t>{88}));
    EXPECT_EQ(header->GetValue(), 0);
    EXPECT_EQ(header->GetIcon()->GetImage(), 0);
    for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(header->GetTextLine(i)->GetRelativeX(), Px(4)) << i;
    EXPECT_EQ(LineText(*list, 0), "");
    EXPECT_TRUE(listButton->IsDisabled());
    EXPECT_TRUE(confirmButton->IsGrayedOut());
}

TEST_F(ComplexListFillerTest, AnEndRecordEndsTheRunAndTheSearchFurtherRowStaysAsTheMoreEntry) {
    CNavComplexList* list = MakeWithButtons();
    SearchListRow further = ComplexEndRow();
    // The text turns the end record into a visible entry: result 61 and "More" make a count of 2,
    // and row 62 stays in the formatter.
    further.firstLine = CGUIString("More");
    Fill(*list, {ComplexResultRow(61, "Aa"), further, ComplexResultRow(62, "Ab")});
    EXPECT_EQ(Count(*list), 2);
    EXPECT_TRUE(list->HasMoreEntry());
    // The rest waits for the next run.
    EXPECT_EQ(formatter->Pending(), 1u);

    // Row 63 stands behind an end record, so the count remains 2.
    Fill(*list, {ComplexEndRow(), ComplexResultRow(63, "Ac")});
    EXPECT_EQ(Count(*list), 2);
}

TEST_F(ComplexListFillerTest, AZeroIdAmongResultsIsAControlRecord) {
    CNavComplexList* list = MakeWithButtons();
    // Text alone does not make a result. With ID 0 the row adds no entry and enables the list
    // button, as the end of a batch does.
    SearchListRow zero = ComplexResultRow(0, "Looks like a result");
    Fill(*list, {ComplexResultRow(71, "Aa"), zero});
    EXPECT_EQ(Count(*list), 1);
    EXPECT_FALSE(listButton->IsDisabled());
}

}  // namespace

namespace {

class ComplexListPassesTest : public ComplexListFillerTest {};

TEST_F(ComplexListPassesTest, AnAutoUpdatedFillerTakesALongQueueInOverSeveralPasses) {
    CNavComplexList* list = MakeWithButtons();
    std::vector<SearchListRow> rows;
    constexpr int32_t kPass = CComplexListFillerCmd::kResultsPerPass;
    // Two full passes plus ten rows need three Process calls. Fill makes the first one itself, the
    // test makes the other two, and the third also takes the control record.
    for (int32_t i = 1; i <= 2 * kPass + 10; ++i) rows.push_back(ComplexResultRow(i, "Row"));
    rows.push_back(ComplexControlRow(false));
    Fill(*list, rows);
    EXPECT_EQ(Count(*list), kPass);
    Handler().Process();
    EXPECT_EQ(Count(*list), 2 * kPass);
    Handler().Process();
    EXPECT_EQ(Count(*list), 2 * kPass + 10);
    EXPECT_EQ(formatter->Pending(), 0u);
    // The batch ended: the filler waits for the search's next event.
    EXPECT_FALSE(listButton->IsDisabled());
    // An unchanged call count shows that a further Process does not even ask the formatter, which
    // is stronger than seeing no new entries.
    const int32_t calls = formatter->Calls();
    Handler().Process();
    EXPECT_EQ(formatter->Calls(), calls);
}

TEST_F(ComplexListPassesTest, AOneRunFillerTakesEverythingAtOnce) {
    CNavComplexList* list = MakeWithButtons();
    // This local hides the fixture's member of the same name, which stays null here because Fill
    // is not used. Without SetAutoUpdate, one Process call must take in all 150 rows.
    auto formatter = std::make_unique<RowFormatter>();
    for (int32_t i = 1; i <= 150; ++i) formatter->Push(ComplexResultRow(i, "Row"));
    static_cast<void>(Handler().AddCommand(new CComplexListFillerCmd(list->GetID(), std::move(formatter))));
    Handler().Process();
    EXPECT_EQ(Count(*list), 150);
}

}  // namespace
