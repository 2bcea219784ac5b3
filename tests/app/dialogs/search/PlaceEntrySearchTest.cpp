// The entries of a place or street for the two generations of map data: the filter, the
// kinds delivered, entries without an area object, and the generation each search is for.
#include "app/dialogs/search/PlaceEntrySearch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search/resultlists/StreetChildSearch.h"
#include "search/results/GeoCityResult.h"
#include "search/results/GeoPlaceResult.h"
#include "tests/app/dialogs/search/DestinationSearchKit.h"
#include "tests/support/gui/DebugTraceCapture.h"

namespace {

using destinationtest::Delivered;
using destinationtest::Names;
using destinationtest::Walk;
using resultlisttest::Chain;
using Strings = std::vector<std::wstring>;

// Feature byte 5: the map data's generation.
class GenerationData final : public SearchDatabaseInfo {
public:
    // The base class gets an empty link; the searches here learn the generation from the
    // overridden byte: 0 for PlaceEntrySearch, 1 for PlaceEntryRangeSearch.
    explicit GenerationData(uint8_t generation)
        : SearchDatabaseInfo(quor::IntfPtr<IRariDidCoreLink>()), byte_(generation) {}
    uint8_t GetFeatureByte5() override { return byte_; }

private:
    uint8_t byte_;
};

// The indicator decides the kind of an entry: in these tests 0 gives a POI (kind 15) and 4 another
// entry (kind 8).
AreaObjectRecord WithIndicator(int32_t indicator) {
    AreaObjectRecord area;
    area.indicator = indicator;
    return area;
}

// The place hangs directly below the country, without a state between them, so an entry's chain is
// place (6) and country (0).
class PlaceEntrySearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* place = new GeoPlaceResult();
        place_ = GeoResultPtr(place);
        place->SetName(L"Wiesbaden");
        // The queries name the place by the 77 of this record, not by the 500.
        place->SetPlaceRecord(std::make_shared<const PlaceRecord>(PlaceRecord{L"Wiesbaden", 500, 77, L"", 0}));
        place->SetParent(chain_.country);
        // Area 31 is a POI, 32 another entry, 33 has no area object.
        link_->AddAreaObject(31, WithIndicator(0));
        link_->AddAreaObject(32, WithIndicator(4));
    }
    // Connects the search to the link and to map data of the given generation. It returns the same
    // object, so a call can stand inside Walk or before CanStart, but the search has to outlive
    // that use.
    template <class Search>
    Search& Sourced(Search& search, uint8_t generation) {
        search.SetCoreLink(link_.Handle());
        search.SetDatabaseInfo(SearchDatabaseInfoPtr(new GenerationData(generation)));
        return search;
    }

    destinationtest::SourcedLink link_;
    Chain chain_ = Chain::Make(49, false, false);
    GeoResultPtr place_;
};

TEST_F(PlaceEntrySearchTest, EntriesArePoisOrOtherEntriesByTheirAreaObject) {
    // The id carries an extra high bit that must not reach the area lookup: 0x1000001F has to find
    // area 31, or Museum would be skipped.
    link_->AddPoi(L"Museum", 0x10000000u | 31);
    link_->AddPoi(L"Bahnhof", 32);
    PlaceEntrySearch search(place_, L"", 4, false);
    const std::vector<Delivered> found = Walk(Sourced(search, 0));
    ASSERT_EQ(Names(found), (Strings{L"Museum", L"Bahnhof"}));
    EXPECT_EQ(found[0].kind, 15);
    EXPECT_EQ(found[1].kind, 8);
    EXPECT_EQ(found[1].chain, (std::vector<int>{6, 0}));
    EXPECT_EQ(link_->poiQueries.back(), L"place 77 ");
    // No range: the facade's type ids, the fixed ones among them.
    ASSERT_EQ(link_->filters.size(), 1u);
    // A first type of -1 means that no range is set and the set of type ids applies.
    EXPECT_EQ(link_->filters[0].firstType, -1);
    EXPECT_EQ(link_->filters[0].types.count(1001), 1u);
    EXPECT_EQ(link_->filters[0].types.count(1091), 1u);
}

// The same Museum that is a POI without the flag comes as kind 8 here, since the flag settles the
// kind for all results.
TEST_F(PlaceEntrySearchTest, TheRangeFlagSetsTheFixedRangeAndGivesEntriesOnly) {
    link_->AddPoi(L"Museum", 31);
    link_->AddPoi(L"Bahnhof", 32);
    link_->AddPoi(L"Ohne Gebiet", 33);
    PlaceEntrySearch search(place_, L"", 4, true);
    const std::vector<Delivered> found = Walk(Sourced(search, 0));
    // Number 33 is delivered too: with the flag set, an entry needs no area object.
    ASSERT_EQ(found.size(), 3u);
    for (const Delivered& d : found) EXPECT_EQ(d.kind, 8) << d.name;
    ASSERT_EQ(link_->filters.size(), 1u);
    // Range and type set exclude each other: with 1001 to 1091 given as bounds the set stays
    // empty.
    EXPECT_EQ(link_->filters[0].firstType, 1001);
    EXPECT_EQ(link_->filters[0].lastType, 1091);
    EXPECT_TRUE(link_->filters[0].types.empty());
}

TEST_F(PlaceEntrySearchTest, AnEntryWithoutAreaObjectIsSkippedAndTheRestFollow) {
    link_->AddPoi(L"Museum", 31);
    // Stands between two good entries, so a walk that ended at the skipped one would lose Bahnhof.
    link_->AddPoi(L"Ohne Gebiet", 33);
    link_->AddPoi(L"Bahnhof", 32);
    testsupport::DebugTraceCapture traces;
    PlaceEntrySearch search(place_, L"", 4, false);
    EXPECT_EQ(Names(Walk(Sourced(search, 0))), (Strings{L"Museum", L"Bahnhof"}));
    // One trace for one skipped entry; the capture holds the text with its placeholder unfilled.
    EXPECT_EQ(traces.Lines(), Strings{L"ATTENTION: Skipped Result %s\n"});

    // The same in the second generation: an empty range, and a one-id range without area.
    link_->pois.clear();
    // The last two values are the first id and the length of the range: this one is empty, the
    // next holds only 33, and Halle covers five ids from 100.
    link_->AddPoi(L"Leer", 40, 0, 0);
    link_->AddPoi(L"Ohne Gebiet", 41, 33, 1);
    link_->AddPoi(L"Halle", 42, 100, 5);
    // Drops the trace of the first half, so that the count below is for the range search alone.
    traces.Clear();
    PlaceEntryRangeSearch ranges(place_, L"", 4, false);
    // Halle is delivered although no area object is set up for its range; only the one-id range
    // depends on one.
    EXPECT_EQ(Names(Walk(Sourced(ranges, 1))), Strings{L"Halle"});
    EXPECT_EQ(traces.Lines().size(), 2u);
}

TEST_F(PlaceEntrySearchTest, RangeEntriesOfAPlaceGetTheirLevel1Area) {
    // Named differently from the entry below, so the result's name tells which of the two records
    // it was made from.
    link_->poisById[31] = std::make_shared<const PoiEntryRecord>(PoiEntryRecord{L"Museum am Platz", 31, 0, 0, 3});
    link_->AddPoi(L"Museum", 50, 31, 1);
    link_->AddPoi(L"Halle", 51, 100, 5);
    // The area is looked up by the entry's own id, 51, at level 1, and not by the ids of its
    // range.
    link_->ancestors[{51, 1}] = {701};
    link_->areaNames[701] = L"Altstadt";
    PlaceEntryRangeSearch search(place_, L"", 4, false);
    const std::vector<Delivered> found = Walk(Sourced(search, 1));
    ASSERT_EQ(found.size(), 2u);
    // A one-id range of a POI gives the database's POI of that id.
    EXPECT_EQ(found[0].kind, 15);
    EXPECT_EQ(found[0].name, L"Museum am Platz");
    EXPECT_EQ(found[1].kind, 9);
    // The area (7) is put in between the entry and its place (6).
    EXPECT_EQ(found[1].chain, (std::vector<int>{7, 6, 0}));
    EXPECT_EQ(found[1].chainNames[0], L"Altstadt");
    EXPECT_EQ(link_->poiQueries.back(), L"place ranges 77 ");
}

TEST_F(PlaceEntrySearchTest, EachSearchIsForItsOwnGenerationBelowAPlaceOrStreet) {
    auto* street = new GeoCityResult();
    const GeoResultPtr onStreet(street);
    // The street is identified by this id together with the country's code, giving the query for
    // 44 in 49 at the end of the test.
    street->SetCityId(44);
    street->SetParent(chain_.country);
    // A country with code 0 counts as no country: the street below it has an id, but its entries
    // cannot be asked for.
    Chain noId = Chain::Make(0, false, false);
    auto* bare = new GeoCityResult();
    const GeoResultPtr streetWithoutCountry(bare);
    bare->SetCityId(44);
    bare->SetParent(noId.country);
    // With a usable parent exactly one of the two searches can start, chosen by the generation.
    // Without a usable place or street neither can, and a null parent is accepted as such a case.
    const struct {
        GeoResultPtr parent;
        uint8_t generation;
        bool entry, range;
    } cases[] = {{place_, 0, true, false},      {place_, 1, false, true},
                 {onStreet, 0, true, false},    {streetWithoutCountry, 0, false, false},
                 {chain_.country, 0, false, false}, {nullptr, 0, false, false}};
    for (const auto& c : cases) {
        // Both searches get the same parent and data, so only their own conditions make the
        // difference.
        PlaceEntrySearch entry(c.parent, L"", 4, false);
        PlaceEntryRangeSearch range(c.parent, L"", 4, false);
        EXPECT_EQ(Sourced(entry, c.generation).CanStart(), c.entry) << int(c.generation);
        EXPECT_EQ(Sourced(range, c.generation).CanStart(), c.range) << int(c.generation);
    }

    // A street's entries: the street and its country are asked.
    link_->AddPoi(L"Bahnhof", 32);
    PlaceEntrySearch search(onStreet, L"", 4, false);
    EXPECT_EQ(Walk(Sourced(search, 0)).size(), 1u);
    EXPECT_EQ(link_->poiQueries.back(), L"street 44 in 49 ");
    PlaceEntrySearch noCountry(streetWithoutCountry, L"", 4, false);
    // Running the query directly, without asking CanStart first, is refused as well.
    EXPECT_FALSE(Sourced(noCountry, 0).RunQuery());
}

TEST_F(PlaceEntrySearchTest, FactoriesChooseByGenerationAndParent) {
    const SearchDatabaseInfoPtr second(new GenerationData(1));
    // Without map data the factory falls back to the search of generation 0.
    EXPECT_NE(dynamic_cast<PlaceEntrySearch*>(MakeEntrySearchFor(nullptr, place_, L"", 4, false).Get()), nullptr);
    EXPECT_NE(dynamic_cast<PlaceEntryRangeSearch*>(MakeEntrySearchFor(second, place_, L"", 4, false).Get()), nullptr);
    // Outside a place or street the framework's streets of a federal state.
    Chain state = Chain::Make(49, true, false);
    // The parent decides before the generation: below a state the second generation's data does
    // not lead to the range search.
    EXPECT_NE(dynamic_cast<StateStreetSearch*>(MakeEntrySearchFor(second, state.state, L"", 4, false).Get()), nullptr);
}

TEST_F(PlaceEntrySearchTest, MissingPartsGiveNothing) {
    link_->AddPoi(L"Museum", 31);
    // The entry itself is still there, so the empty result comes from the missing area access
    // alone.
    link_->hasAreas = false;
    PlaceEntrySearch noAreas(place_, L"", 4, false);
    EXPECT_TRUE(Walk(Sourced(noAreas, 0)).empty());
    // Restored, so that the next search fails for the missing database only.
    link_->hasAreas = true;
    link_->hasDatabase = false;
    PlaceEntrySearch noDatabase(place_, L"", 4, false);
    EXPECT_TRUE(Walk(Sourced(noDatabase, 0)).empty());
    // Neither a link nor map data is set here; the walk has to end at once instead of using them.
    PlaceEntryRangeSearch unsourced(place_, L"", 4, false);
    EXPECT_TRUE(Walk(unsourced).empty());
}

}  // namespace
