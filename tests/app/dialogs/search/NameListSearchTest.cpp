// The country and region lists of the destination dialogs: order, filter, codes, the tree
// of sub-entries, clones and a source that gives nothing.
#include "app/dialogs/search/NameListSearch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/dialogs/search/HoldingResult.h"
#include "search/results/GeoCountryResult.h"
#include "tests/app/dialogs/search/DestinationSearchKit.h"

namespace {

using destinationtest::Delivered;
using destinationtest::Names;
using destinationtest::Walk;
using resultlisttest::ListEntry;
using Strings = std::vector<std::wstring>;

// The level whose matcher ranks prefixes (0) before word starts (3) and inner matches (5).
constexpr int kRankingLevel = 4;

// The fixture's list belongs to code 49, and searches are made with code -1 unless a test says
// otherwise, which leaves the choice of the list to the map's country.
class NameListSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Out of name order on purpose, with numbers that follow the name order of the first four
        // only, so that a list left unsorted is noticed.
        link_->lists[49] = {ListEntry(L"Oberberg", 5), ListEntry(L"Wien", 6), ListEntry(L"Bernau", 2),
                            ListEntry(L"Bad Berka", 1), ListEntry(L"Neuberlin", 4), ListEntry(L"Berlin", 3)};
    }
    // Serves the plain list and the tree alike; the search is returned with its source set but not
    // yet prepared.
    template <class Search>
    Search Made(const wchar_t* text, int level = kRankingLevel, int32_t code = -1) {
        Search search(text, level, code);
        search.SetCoreLink(link_.Handle());
        return search;
    }
    // The numbers of the entries behind the results.
    static std::vector<int32_t> Numbers(SearchBase& search) {
        std::vector<int32_t> numbers;
        GeoResultPtr result;
        for (search.First(result); result; search.Next(result)) {
            // The cast holds for country results only, so this helper is for the plain list and
            // not for a tree with sub-entries.
            numbers.push_back(static_cast<GeoCountryResult&>(*result).GetCode());
        }
        return numbers;
    }

    destinationtest::SourcedLink link_;
};

TEST_F(NameListSearchTest, KeptEntriesRankByMatchPositionThenByName) {
    NameListSearch search = Made<NameListSearch>(L"Ber");
    // Berlin and Bernau are prefixes (0), Bad Berka a word start (3), the two others inner
    // matches (5) in name order; Berlin leads although Bad Berka sorts before it.
    EXPECT_EQ(Names(Walk(search)), (Strings{L"Berlin", L"Bernau", L"Bad Berka", L"Neuberlin", L"Oberberg"}));
    // The count covers all kept entries and does not depend on the number asked for, not even when
    // that is 0.
    EXPECT_EQ(search.Skip(1), 5u);
    EXPECT_EQ(search.Skip(0), 5u);
}

TEST_F(NameListSearchTest, EmptyTextKeepsEveryEntryInNameOrderUnnamedFirst) {
    // An entry without a name is still kept and counted; it is told from the others by its number.
    link_->lists[49].push_back(ListEntry(L"", 8, 0, 0, false));
    link_->lists[49].push_back(ListEntry(L"Österreich", 9));
    // Entry 7 goes to the front and 8 stands near the end. Both have no name, so their order in
    // the result shows that equal entries keep the order of the source.
    link_->lists[49].insert(link_->lists[49].begin(), ListEntry(L"", 7, 0, 0, false));
    NameListSearch search = Made<NameListSearch>(nullptr, 0);
    // After 7 and 8 come Bad Berka, Berlin, Bernau, Neuberlin, Oberberg, Österreich and Wien.
    // Österreich sorts as an O; by plain character value it would come after Wien.
    EXPECT_EQ(Numbers(search), (std::vector<int32_t>{7, 8, 1, 3, 2, 4, 5, 9, 6}));
    const std::vector<Delivered> delivered = Walk(search);
    ASSERT_EQ(delivered.size(), 9u);
    EXPECT_EQ(delivered[0].kind, 0);
    EXPECT_EQ(delivered[0].name, L"");
    EXPECT_TRUE(delivered[0].chain.empty());
}

TEST_F(NameListSearchTest, ListIsReadOnceAndOnlyTheCursorMoves) {
    NameListSearch search = Made<NameListSearch>(L"Ber");
    // The count already prepares the search, so the list is read here and the calls below use what
    // was kept.
    EXPECT_EQ(search.Skip(5), 5u);
    GeoResultPtr result;
    search.First(result);
    search.Next(result);
    search.Reset();
    // Reset puts the cursor before the first entry, so Next gives Berlin again and not the third
    // result.
    search.Next(result);
    ASSERT_TRUE(result);
    EXPECT_EQ(std::wstring(result->GetName()), L"Berlin");
    EXPECT_EQ(Names(Walk(search)).size(), 5u);
    // Two walks, a count and a reset together cost one read.
    EXPECT_EQ(link_->listReads, 1);
}

TEST_F(NameListSearchTest, CodesAreFoldedAndRaisedForTheMapVariant) {
    // A given -1 takes the map's country. The code is then folded, as 21 and 29 to 1, 22 to 4 and
    // 65 to 7, and variant 1 raises the folded 1 to 101. So 21 reads list 1 or 101 depending on
    // the variant, while 22 reads list 4 even with variant 1.
    const struct {
        int32_t given;
        int32_t mapCountry;
        int32_t variant;
        int32_t read;
    } cases[] = {
        {-1, 49, 0, 49}, {-1, 29, 0, 1}, {21, 49, 0, 1}, {21, 49, 1, 101},
        {1, 49, 1, 101}, {22, 49, 1, 4},  {65, 49, 0, 7}, {-1, 21, 1, 101},
    };
    for (const auto& c : cases) {
        // Each case must see its own reads only.
        link_->askedCodes.clear();
        link_->mapCountry = c.mapCountry;
        link_->variant = c.variant;
        NameListSearch search = Made<NameListSearch>(L"", 0, c.given);
        EXPECT_TRUE(search.Prepare());
        EXPECT_EQ(link_->askedCodes, (std::vector<int32_t>{c.read})) << c.given << " " << c.variant;
        // The given code stays for clones and new texts.
        EXPECT_EQ(search.GetCountryCode(), c.given);
    }
}

TEST_F(NameListSearchTest, TreeDeliversEachEntryWithItsKeptSubEntries) {
    // The third value leads to the sub-list: Polen has 0 there and gets no sub-entries.
    link_->lists[49] = {ListEntry(L"Schweiz", 41, 41), ListEntry(L"Deutschland", 49, 49), ListEntry(L"Polen", 48, 0),
                        ListEntry(L"Italien", 39, 39)};
    // Germany's object reports the list's own code: its states come under 149.
    link_->AddObject(49, 49, L"Deutschland", 49);
    link_->subLists[{49, 149}] = {ListEntry(L"Hessen", 7, 0, 149), ListEntry(L"Bayern", 2, 0, 149)};
    // A decoy under the unraised code: if 149 were not used for Germany, Falsch would turn up in
    // the tree.
    link_->subLists[{49, 49}] = {ListEntry(L"Falsch", 99)};
    // Switzerland's reports another code: its list stays under 49.
    link_->AddObject(41, 49, L"Schweiz", 141);
    link_->subLists[{41, 49}] = {ListEntry(L"Bern", 1, 0, 49)};
    // Italy's sub-list has no object: no sub-entries.
    link_->subLists[{39, 49}] = {ListEntry(L"Toscana", 3)};

    NameTreeSearch all = Made<NameTreeSearch>(L"", 0);
    const std::vector<Delivered> tree = Walk(all);
    // The countries are in name order, and each is followed directly by its own sub-entries, again
    // in name order.
    ASSERT_EQ(Names(tree), (Strings{L"Deutschland", L"Bayern", L"Hessen", L"Italien", L"Polen", L"Schweiz", L"Bern"}));
    // The sub-lists are asked for in name order, although Schweiz comes first in the source. Polen
    // and Italien cause no request at all.
    EXPECT_EQ(link_->askedSubLists, (std::vector<std::pair<int32_t, int32_t>>{{49, 149}, {41, 49}}));
    // Positions 1, 2 and 6 are Bayern, Hessen and Bern; the others are countries without a parent.
    for (size_t i : {1u, 2u, 6u}) {
        EXPECT_EQ(tree[i].kind, 2) << i;
        EXPECT_EQ(tree[i].chain, std::vector<int>{0}) << i;
    }
    EXPECT_EQ(tree[1].chainNames, Strings{L"Deutschland"});
    EXPECT_EQ(tree[6].chainNames, Strings{L"Schweiz"});
    EXPECT_EQ(tree[0].kind, 0);
    EXPECT_TRUE(tree[0].chain.empty());

    // "B" keeps Bayern and Bern and none of their entries: a pair is matched by its sub-entry's name.
    NameTreeSearch be = Made<NameTreeSearch>(L"B", 0);
    const std::vector<Delivered> kept = Walk(be);
    ASSERT_EQ(Names(kept), (Strings{L"Bayern", L"Bern"}));
    // Schweiz is not a result of its own here, yet it remains reachable as the parent of Bern.
    EXPECT_EQ(kept[1].chainNames, Strings{L"Schweiz"});
    EXPECT_EQ(be.Skip(9), 2u);
}

TEST_F(NameListSearchTest, CloneOfAPreparedSearchWalksOnItsOwn) {
    NameListSearch search = Made<NameListSearch>(L"Ber");
    GeoResultPtr result;
    search.First(result);
    // The cursor now stands on Bernau, the second of the five results.
    search.Next(result);
    std::unique_ptr<SearchBase> clone = search.Clone();
    ASSERT_TRUE(clone);
    // The clone takes over the prepared entries, so it can walk without reading the list again.
    EXPECT_TRUE(clone->IsPrepared());
    EXPECT_EQ(Names(Walk(*clone)).size(), 5u);
    // The original goes on behind its second result; nothing was read again.
    search.Next(result);
    // Walking the clone has not moved this cursor: the third result, Bad Berka, follows.
    ASSERT_TRUE(result);
    EXPECT_EQ(std::wstring(result->GetName()), L"Bad Berka");
    EXPECT_EQ(link_->listReads, 1);

    // A search made from it with another text filters again.
    SearchBasePtr other = search.CreateSearch(L"Wi", -1);
    ASSERT_TRUE(other);
    // Only Wien matches the new text, so the five entries kept for the old one are not simply
    // taken over.
    EXPECT_EQ(Names(Walk(*other)), Strings{L"Wien"});
}

TEST_F(NameListSearchTest, SourceWithoutListsGivesNoResults) {
    const struct {
        // Each case takes away one part: the source itself, its open state, or its database.
        const char* what;
        bool withSource, open, database;
    } cases[] = {
        {"no source", false, true, true}, {"closed", true, false, true}, {"no database", true, true, false}};
    for (const auto& c : cases) {
        link_->open = c.open;
        link_->hasDatabase = c.database;
        NameTreeSearch search(L"Ber", kRankingLevel, -1);
        if (c.withSource) search.SetCoreLink(link_.Handle());
        // The first call reports the failure; it still counts as prepared, which is why the next
        // call returns true without another attempt.
        EXPECT_FALSE(search.Prepare()) << c.what;
        // Prepared once: it stays empty.
        EXPECT_TRUE(search.Prepare()) << c.what;
        EXPECT_TRUE(Walk(search).empty()) << c.what;
        EXPECT_EQ(search.Skip(3), 0u) << c.what;
    }
    // In none of the three cases does the search get as far as reading a list.
    EXPECT_EQ(link_->listReads, 0);
}

TEST_F(NameListSearchTest, NamesOutsideTheCodePageAndLongNamesAreMatchedConverted) {
    // 2003 characters, to show that length neither cuts off a match nor changes the name
    // delivered.
    const std::wstring longName = L"Ber" + std::wstring(2000, L'x');
    link_->lists[49] = {ListEntry(L"Berδlin", 1), ListEntry(longName, 2), ListEntry(L"Москва", 3),
                        ListEntry(std::wstring(2000, L'ж'), 4)};
    NameListSearch search = Made<NameListSearch>(L"Ber");
    // Both kept names start with Ber, so the name decides and the Latin x sorts before the Greek
    // δ. The names arrive unconverted, and the two Cyrillic ones match nothing.
    EXPECT_EQ(Names(Walk(search)), (Strings{longName, L"Berδlin"}));
}

TEST_F(NameListSearchTest, FactoriesMakeTheirKinds) {
    SearchBasePtr list = MakeNameListSearch(nullptr, 0, -1);
    SearchBasePtr tree = MakeNameTreeSearch(L"B", 2, 21);
    ASSERT_TRUE(list && tree);
    EXPECT_NE(dynamic_cast<NameListSearch*>(list.Get()), nullptr);
    EXPECT_EQ(dynamic_cast<NameTreeSearch*>(list.Get()), nullptr);
    ASSERT_NE(dynamic_cast<NameTreeSearch*>(tree.Get()), nullptr);
    EXPECT_EQ(static_cast<NameTreeSearch&>(*tree).GetCountryCode(), 21);
    // A null text is turned into an empty one, so the name can be read without a check.
    EXPECT_EQ(std::wstring(list->GetName()), L"");
    EXPECT_TRUE(list->CanStart());
}

}  // namespace
