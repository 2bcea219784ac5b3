// The street search inside a chosen place: text variants, the second query of two root
// areas, next-character mode, the address chain of every street and what it skips.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/dialogs/search/AreaAncestors.h"
#include "app/dialogs/search/StreetSearch.h"
#include "search/results/GeoAreaResult.h"
#include "tests/app/dialogs/search/DestinationSearchKit.h"
#include "tests/support/gui/DebugTraceCapture.h"

namespace {

using destinationtest::Delivered;
using destinationtest::MapData;
using destinationtest::Names;
using destinationtest::Walk;
using resultlisttest::Chain;
using resultlisttest::Record;
using Strings = std::vector<std::wstring>;

// The link answers by exact pair of text and root id and logs each query in asked. Tests script
// answers, walk a search and compare the log, which shows the variants tried and their order.
class StreetSearchTest : public ::testing::Test {
protected:
    // Each call replaces place_, so later uses of place_.Leaf() refer to the latest search. The
    // tests show what the MapData values do: the first must be non-zero for the search to be
    // valid, the second offers the secondary query, and the third selects the detail query.
    StreetSearch Made(const wchar_t* text, int32_t root = 49, bool withMapData = false, uint8_t second = 1) {
        place_ = Chain::Make(root, true, false);
        StreetSearch search(place_.Leaf(), text);
        search.SetCoreLink(link_.Handle());
        if (withMapData) search.SetDatabaseInfo(SearchDatabaseInfoPtr(new MapData(1, second, 0)));
        return search;
    }
    // Entries are appended when the same text and root are scripted twice, while the next
    // characters are overwritten, by an empty string if none are given.
    void Streets(const std::wstring& text, int32_t root, const Strings& names, const std::string& next = "") {
        auto& answer = link_->streets[{text, root}];
        for (const std::wstring& name : names) answer.entries.push_back(Record(name, 4, 0));
        answer.nextChars = next;
    }
    void SecondaryStreets(const std::wstring& text, int32_t root, const Strings& names, const std::string& next = "") {
        auto& answer = link_->secondaryStreets[{text, root}];
        for (const std::wstring& name : names) answer.entries.push_back(Record(name, 8, 0));
        answer.nextChars = next;
    }
    // Area 500 of a street: place 77, areas at levels 9, 3 and 20.
    void ScriptChain() {
        link_->streetAreas[L"Hauptstrasse"] = 500;
        // The mask leaves 0x77, the id under which the place objects below are registered.
        link_->areaObjects[500] = std::make_shared<const AreaObjectRecord>(AreaObjectRecord{0x10077 & 0xFFFF, 1, {}});
        link_->AddObject(0x77, 49, L"Wiesbaden (49)", 49);
        link_->AddObject(0x77, 149, L"Wiesbaden", 49);
        link_->ancestors[{500, 9}] = {900};
        // Two ancestors at one level: the chain takes the first, 300, and 301 has no name.
        link_->ancestors[{500, 3}] = {300, 301};
        link_->ancestors[{500, 20}] = {2000};
        link_->areaNames = {{900, L"Kreis"}, {300, L"Bezirk"}, {2000, L"Ortsteil"}};
    }

    destinationtest::SourcedLink link_;
    Chain place_;
};

// A text with a blank is tried joined; one without is split by a blank, starting after the second
// letter. "Hauptstr" gives five splits, after 2 to 6 letters, "Abc" gives one, and texts of one or
// two letters have no variant.
TEST_F(StreetSearchTest, TextVariantsAreTriedInTurnWhileNothingIsFound) {
    const struct {
        const wchar_t* typed;
        Strings queried;
    } cases[] = {
        {L"Hauptstr",
         {L"primary Hauptstr", L"primary Ha uptstr", L"primary Hau ptstr", L"primary Haup tstr", L"primary Haupt str",
          L"primary Haupts tr"}},
        {L"Main Street", {L"primary Main Street", L"primary MainStreet"}},
        {L"Abc", {L"primary Abc", L"primary Ab c"}},
        {L"Ha", {L"primary Ha"}},
        {L"H", {L"primary H"}},
    };
    for (const auto& c : cases) {
        // The link is shared by all cases, so the log has to start empty for each.
        link_->asked.clear();
        StreetSearch search = Made(c.typed);
        EXPECT_TRUE(Walk(search).empty()) << c.typed;
        EXPECT_EQ(link_->asked, c.queried) << c.typed;
    }
}

TEST_F(StreetSearchTest, VariantThatFindsStreetsDeliversThemAndANewRunStartsFromTheTypedText) {
    Streets(L"Haup tstr", 49, {L"Haup Tstrasse", L"Haup Tstrand"});
    StreetSearch search = Made(L"Hauptstr");
    EXPECT_EQ(Names(Walk(search)), (Strings{L"Haup Tstrasse", L"Haup Tstrand"}));
    // The streets came from "Haup tstr", but by the end of the walk the text has moved on to the
    // last variant.
    EXPECT_EQ(std::wstring(search.GetName()), L"Haupts tr");
    link_->asked.clear();
    GeoResultPtr first;
    search.First(first);
    ASSERT_TRUE(first);
    // First puts the typed text back before it asks, so a second run does not begin at the variant
    // where the last one ended.
    EXPECT_EQ(link_->asked.front(), L"primary Hauptstr");
    SearchBasePtr other = search.CreateSearch(L"Neben", -1);
    ASSERT_TRUE(other);
    // First had just found its street through "Haup tstr"; after CreateSearch the name is the
    // typed text again, and the new search carries its own.
    EXPECT_EQ(std::wstring(search.GetName()), L"Hauptstr");
    EXPECT_EQ(std::wstring(other->GetName()), L"Neben");
}

TEST_F(StreetSearchTest, SecondRootAreasFallBackToTheSecondQuery) {
    SecondaryStreets(L"Hauptstr", 48, {L"Hauptstrasse Nord"});
    StreetSearch search = Made(L"Hauptstr", 48, true);
    const std::vector<Delivered> found = Walk(search);
    ASSERT_EQ(found.size(), 1u);
    // Streets of the secondary query have kind 12, those of the primary one kind 9.
    EXPECT_EQ(found[0].kind, 12);
    EXPECT_EQ(found[0].name, L"Hauptstrasse Nord");
    EXPECT_EQ(found[0].chain, std::vector<int>{0});
    EXPECT_TRUE(search.ReadsSecondaryQuery());
    // Six primary queries, then the typed text and its five variants on the second one.
    ASSERT_EQ(link_->asked.size(), 12u);
    EXPECT_EQ(link_->asked[5], L"primary Haupts tr");
    EXPECT_EQ(link_->asked[6], L"secondary Hauptstr");
    EXPECT_EQ(link_->asked[11], L"secondary Haupts tr");

    // Root 33 without the second query offered, and root 49 with it: none.
    for (const auto& [root, offered] : {std::pair{33, uint8_t{0}}, std::pair{49, uint8_t{1}}}) {
        // The street is there to be found, so the empty result and the six primary queries show
        // that the secondary one was not asked.
        SecondaryStreets(L"Hauptstr", root, {L"Hauptstrasse Nord"});
        link_->asked.clear();
        StreetSearch other = Made(L"Hauptstr", root, true, offered);
        EXPECT_TRUE(Walk(other).empty()) << root;
        EXPECT_EQ(link_->asked.size(), 6u) << root;
    }
}

TEST_F(StreetSearchTest, NextCharacterModeQueriesOnceAndUnitesBothSets) {
    Streets(L"Hau", 33, {L"Hauptstrasse"}, "PS");
    SecondaryStreets(L"Hau", 33, {L"Hausweg"}, "SX");
    StreetSearch search = Made(L"Hau", 33, true);
    search.Options().reportQueryStatus = true;
    EXPECT_EQ(Names(Walk(search)), (Strings{L"Hauptstrasse", L"Hausweg"}));
    // No variants are tried in this mode: one query of each kind, and the streets of both are
    // delivered one after the other.
    EXPECT_EQ(link_->asked, (Strings{L"primary Hau", L"secondary Hau"}));
    NextLetterSet expected;
    for (const char c : std::string("PSX")) expected.Add(static_cast<uint8_t>(c));
    // Eight words of 32 bits cover 256 character codes. 'S' is offered by both answers and is one
    // bit in the union.
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(static_cast<uint32_t>(search.QueryStatus()[i]), expected.Words()[i]) << i;
    }

    // Without secondary results its characters are not taken.
    link_->secondaryStreets.clear();
    link_->asked.clear();
    StreetSearch lone = Made(L"Hau", 33, true);
    lone.Options().reportQueryStatus = true;
    GeoResultPtr result;
    lone.First(result);
    // Reads one character's bit: 'S' is 83, so word 2, bit 19; 'X' is 88, so word 2, bit 24.
    const auto bit = [&lone](char c) { return (lone.QueryStatus()[c / 32] >> (c % 32)) & 1; };
    EXPECT_EQ(bit('S'), 1);
    EXPECT_EQ(bit('X'), 0);
    EXPECT_EQ(link_->asked, (Strings{L"primary Hau", L"secondary Hau"}));
}

TEST_F(StreetSearchTest, StreetsCarryTheirPlaceAndAreaChain) {
    ScriptChain();
    Streets(L"Haupt", 49, {L"Hauptstrasse"});
    StreetSearch search = Made(L"Haupt");
    std::vector<Delivered> found = Walk(search);
    ASSERT_EQ(found.size(), 1u);
    // An index street, so that its house numbers and crossings can be listed.
    EXPECT_EQ(found[0].kind, 9);
    // Level 20 gives kind 4, level 3 kind 3, the place kind 2 and level 9 kind 1, so the chain
    // runs from the smallest area up to the country.
    EXPECT_EQ(found[0].chain, (std::vector<int>{4, 3, 2, 1, 0}));
    EXPECT_EQ(found[0].chainNames, (Strings{L"Ortsteil", L"Bezirk", L"Wiesbaden", L"Kreis", L"Deutschland"}));

    // Without a level-9 area the others are still there; a place that reports another code
    // is read under the map's code.
    link_->ancestors.erase({500, 9});
    // The object under 49 now reports 41. While it reported 49, the entry under 149 supplied the
    // name; with another code, the one under 49 is used.
    link_->AddObject(0x77, 49, L"Wiesbaden (49)", 41);
    found = Walk(search);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].chain, (std::vector<int>{4, 3, 2, 0}));
    EXPECT_EQ(found[0].chainNames[2], L"Wiesbaden (49)");

    // Without an area database, or with a street without area: the root only.
    link_->hasAreas = false;
    found = Walk(search);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].chain, std::vector<int>{0});
    link_->hasAreas = true;
    // Drops the link from the street to area 500; the street is still delivered, with the country
    // as its sole parent.
    link_->streetAreas.clear();
    EXPECT_EQ(Walk(search).at(0).chain, std::vector<int>{0});
}

TEST_F(StreetSearchTest, AreaAncestorAddsOnlyNamedAreas) {
    ScriptChain();
    link_->ancestors[{501, 9}] = {-1};
    link_->ancestors[{502, 9}] = {-2};
    link_->ancestors[{503, 9}] = {950};
    const struct {
        const char* what;
        int32_t area;
        bool added;
    } cases[] = {
        {"named", 500, true},        {"no area", -1, false},  {"ancestor -1", 501, false},
        {"ancestor -2", 502, false}, {"no name", 503, false}, {"no ancestors", 504, false},
    };
    for (const auto& c : cases) {
        // AddAreaAncestor may replace head, so root keeps the original for the check that the
        // country itself was not given a parent.
        GeoResultPtr head = Chain::Make(49, false, false).country;
        const GeoResultPtr root = head;
        const bool added = AddAreaAncestor(head, GeoAreaLevel9Result::kKind, c.area, kAreaLevel9, &*link_,
                                           GeoResultPtr(new GeoAreaLevel9Result()));
        EXPECT_EQ(added, c.added) << c.what;
        // On success the new kind-1 area hangs below the country and becomes the head; otherwise
        // head is still the country, kind 0.
        EXPECT_EQ(head->GetKind(), c.added ? 1 : 0) << c.what;
        EXPECT_FALSE(root->GetParent()) << c.what;
    }

    // Below a kind-2 head the area goes into the chain; a chain that has the kind stays.
    Chain chain = Chain::Make(49, true, false);
    GeoResultPtr head = chain.state;
    // Kind 1 belongs above the kind-2 state, so the area is inserted between state and country and
    // head does not change.
    ASSERT_TRUE(AddAreaAncestor(head, 1, 500, kAreaLevel9, &*link_, GeoResultPtr(new GeoAreaLevel9Result())));
    EXPECT_EQ(head, chain.state);
    ASSERT_TRUE(head->GetParent());
    EXPECT_EQ(head->GetParent()->GetKind(), 1);
    const GeoResultPtr inserted = head->GetParent();
    // Area 503 has no name and would fail on its own, yet the answer is true: a chain that already
    // holds kind 1 is accepted without a lookup.
    EXPECT_TRUE(AddAreaAncestor(head, 1, 503, kAreaLevel9, &*link_, GeoResultPtr(new GeoAreaLevel9Result())));
    EXPECT_EQ(head->GetParent(), inserted);
    // A head of the kind itself: false, unchanged.
    EXPECT_FALSE(AddAreaAncestor(head, 2, 500, kAreaLevel9, &*link_, GeoResultPtr(new GeoAreaLevel9Result())));
    // The chain already holds kind 1 here too, but a null source gives false, so the source is
    // checked before the chain.
    EXPECT_FALSE(AddAreaAncestor(head, 1, 500, kAreaLevel9, nullptr, GeoResultPtr(new GeoAreaLevel9Result())));
    GeoResultPtr none;
    EXPECT_FALSE(AddAreaAncestor(none, 1, 500, kAreaLevel9, &*link_, GeoResultPtr(new GeoAreaLevel9Result())));
}

TEST_F(StreetSearchTest, RefusedStreetsAreSkippedWithATrace) {
    Streets(L"Haupt", 49, {L"Nebenweg", L"Hauptstrasse", L"Hauptweg", L"Hauptplatz"});
    link_->refusedStreets = {L"Hauptweg"};
    testsupport::DebugTraceCapture traces;
    StreetSearch search = Made(L"Haupt", 49, true);
    // Replaces the map data set by Made; the 1 in third place is the value logged for each detail
    // query.
    search.SetDatabaseInfo(SearchDatabaseInfoPtr(new MapData(1, 0, 1)));
    EXPECT_EQ(Names(Walk(search)), (Strings{L"Hauptstrasse", L"Hauptplatz"}));
    EXPECT_EQ(traces.Lines(), (std::vector<std::wstring>(2, L"ATTENTION: Skipped Result %s\n")));
    // The map-data object picks the second detail query; the filter's refusal needs none.
    EXPECT_EQ(link_->detailQueries, (std::vector<int>{1, 1, 1}));
}

TEST_F(StreetSearchTest, ValidityNeedsUsableDataAndARootWithAnId) {
    StreetSearch search = Made(L"Haupt");
    EXPECT_TRUE(search.CanStart());
    search.SetDatabaseInfo(SearchDatabaseInfoPtr(new MapData(0, 1, 0)));
    EXPECT_FALSE(search.CanStart());
    StreetSearch noCode = Made(L"Haupt", 0);
    EXPECT_FALSE(noCode.CanStart());
    // With code 0 the country does not count as a root, so the id is 0 and the root result null
    // although the chain has a country.
    EXPECT_EQ(noCode.GetRootId(), 0);
    EXPECT_FALSE(noCode.GetRootResult());
    // A null place and a null text are both accepted; the text becomes an empty name.
    StreetSearch orphan(GeoResultPtr(), nullptr);
    EXPECT_FALSE(orphan.CanStart());
    EXPECT_EQ(std::wstring(orphan.GetName()), L"");
}

TEST_F(StreetSearchTest, MissingSourcePartsGiveNoResults) {
    // The street would be found if all parts were present, so each empty walk is due to the one
    // part its row takes away.
    Streets(L"Haupt", 49, {L"Hauptstrasse"});
    const struct {
        const char* what;
        bool withSource, open, database, parent;
    } cases[] = {
        {"no source", false, true, true, true},
        {"closed", true, false, true, true},
        {"no database", true, true, false, true},
        {"no parent", true, true, true, false},
    };
    for (const auto& c : cases) {
        link_->open = c.open;
        link_->hasDatabase = c.database;
        place_ = Chain::Make(49, true, false);
        StreetSearch search(c.parent ? place_.Leaf() : GeoResultPtr(), L"Haupt");
        if (c.withSource) search.SetCoreLink(link_.Handle());
        EXPECT_TRUE(Walk(search).empty()) << c.what;
        EXPECT_EQ(search.Skip(5), 0u) << c.what;
    }
}

TEST_F(StreetSearchTest, CloneStartsWithoutQueries) {
    Streets(L"Haupt", 49, {L"Hauptstrasse", L"Hauptweg"});
    StreetSearch search = Made(L"Haupt");
    GeoResultPtr result;
    search.First(result);
    std::unique_ptr<SearchBase> clone = search.Clone();
    ASSERT_TRUE(clone);
    // Its own query starts from the typed text.
    GeoResultPtr cloned;
    // The clone gets Next without a First and still delivers the first street, not the second one
    // after the original's position.
    clone->Next(cloned);
    ASSERT_TRUE(cloned);
    EXPECT_EQ(std::wstring(cloned->GetName()), L"Hauptstrasse");
    EXPECT_EQ(Names(Walk(*clone)), (Strings{L"Hauptstrasse", L"Hauptweg"}));
    // The original continues with its second street, undisturbed by the two runs of the clone.
    search.Next(result);
    ASSERT_TRUE(result);
    EXPECT_EQ(std::wstring(result->GetName()), L"Hauptweg");
    // This search was never given a core link, so it skips nothing although streets are scripted
    // for the text.
    EXPECT_EQ(MakeStreetSearch(place_.Leaf(), L"Haupt")->Skip(10), 0u);
}

}  // namespace
