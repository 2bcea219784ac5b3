// The places of a street, of a crossing and of a house number.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/addressdb/view/PlaceObject.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "search/results/GeoCrossingResult.h"
#include "search/results/GeoHouseNumberResult.h"
#include "search/results/GeoPlaceResult.h"
#include "search/resultlists/StreetPlacesSearch.h"
#include "tests/search/FakeStreetData.h"
#include "tests/search/resultlists/ResultListFakes.h"

namespace resultlisttest {
namespace {

constexpr int kPlacesLevel = 1;

// Resolves the index's city records by name to places of (area id, element id).
class PlaceView final : public IAddressView {
public:
    // A name that was not scripted gives null, as for a city record without a place object.
    PlaceObjectPtr ResolvePlace(AddressEntryPtr city) override {
        const auto it = places.find(city->Name());
        if (it == places.end()) return nullptr;
        // The element id goes in before the area id, the reverse of their order in the pair, hence
        // second before first.
        return PlaceObjectPtr(new PlaceObject(city->Name(), city->Name(), 0, it->second.second, it->second.first, L"",
                                              GeoRectMicro{}, false, true, database_));
    }
    bool GetStreetInPlace(AddressEntryPtr, AddressEntryPtr, std::vector<int32_t>&, bool& found) override {
        // Sets found to false and returns true: the call itself succeeded, but there was nothing
        // to find. The other queries below answer the same way.
        return !(found = false);
    }
    bool GetHouseNumberPositions(AddressEntryPtr, AddressEntryPtr, uint32_t, std::vector<StreetPositionResultPtr>&,
                                 bool& found) override {
        return !(found = false);
    }
    bool GetCrossingsInPlace(AddressEntryPtr, AddressEntryPtr, AddressEntryPtr, std::vector<CrossingObject>&,
                             bool& found) override {
        return !(found = false);
    }
    bool GetCrossings(AddressEntryPtr, AddressEntryPtr, std::vector<CrossingObject>&, bool& found) override {
        return !(found = false);
    }

    std::map<std::wstring, std::pair<int32_t, int32_t>> places;  // name -> (area id, element id)

private:
    // Made without a file cache; it is there because PlaceObject needs a database to be built.
    MapDatabase database_{FileCachePtr()};
};

struct PlacesFixture {
    quor::RefCntPtr<IndexLink> link{new IndexLink};
    // Gives the tests the concrete type. The constructor hands the object to the link, so it must
    // not be used once a test has cleared the link's view.
    PlaceView* view = new PlaceView;
    Chain chain = Chain::Make();

    PlacesFixture() {
        link->view = quor::RefCntPtr<IAddressView>(view);
        view->places = {{L"Kassel", {301, 31}}, {L"Lohfelden", {-1, 32}}, {L"Nirgends", {-1, 33}}};
        // Lohfelden's element lies in area 320 of level 2 (level 1 unusable); Nirgends's in none.
        auto* lohfelden = new searchtest::FakeElement(32);
        // Lists the area ids by level. The expected result of 320 shows that -1 at level 1 is
        // passed over and that level 2 wins over level 20.
        lohfelden->areas = {{1, {-1}}, {2, {320}}, {20, {330}}};
        link->elements[32] = IMapElementPtr(lohfelden);
        link->elements[33] = IMapElementPtr(new searchtest::FakeElement(33));
        // The place that can't be resolved stands in the middle, so a single Next has to step over
        // it and still reach Lohfelden.
        link->Index().records = {Record(L"Kassel", 1, 10),
                                 Record(L"Nirgends", 3, 30),
                                 Record(L"Lohfelden", 2, 20)};
        // Counts Nirgends too, so the reported total is 3 although only two places are handed out.
        link->Index().total = 3;
    }
    quor::IntfPtr<IRariDidCoreLink> Handle() const { return quor::MakeIntfPtr<IRariDidCoreLink>(link); }
    // Attaches the link but starts nothing, so a test can still change the fixture before First.
    std::unique_ptr<StreetPlacesSearch> Make(const GeoResultPtr& parent, const wchar_t* name, bool flag = false) {
        auto search = std::make_unique<StreetPlacesSearch>(parent, name, kPlacesLevel, flag);
        search->SetCoreLink(Handle());
        return search;
    }
};

// Lists the kinds from the leaf up to the root. The default chain gives 9, 2, 0, and a place put
// in between shows up as a 6.
std::vector<int> ChainKinds(const GeoResultPtr& leaf) {
    std::vector<int> kinds;
    for (GeoResultPtr r = leaf; r; r = r->GetParent()) kinds.push_back(r->GetKind());
    return kinds;
}

// Gives -2 if the chain has no place, which keeps that case apart from the -1 that marks a missing
// area id.
int32_t PlaceIdIn(const GeoResultPtr& leaf) {
    auto* place = dynamic_cast<GeoPlaceResult*>(GeoResult::FindAncestor(leaf, 6).Get());
    return place != nullptr ? place->GetPlaceId() : -2;
}

TEST(StreetPlacesSearchTest, HandsOutTheStreetDuplicatedIntoEachPlaceThatCanBePlaced) {
    PlacesFixture f;
    auto search = f.Make(f.chain.street, L"", true);
    ASSERT_TRUE(search->CanStart());
    GeoResultPtr out;
    search->First(out);
    ASSERT_TRUE(out);
    EXPECT_EQ(f.link->Index().asked, "places of a street");
    EXPECT_EQ(f.link->Index().street, 4u);
    // Must be a new object: the place is inserted above the street, and doing that in the parent
    // itself would change the caller's chain.
    EXPECT_NE(out.Get(), f.chain.street.Get());
    EXPECT_EQ(out->GetKind(), GeoResult::kStreet);
    EXPECT_EQ(out->Name(), L"Hauptstrasse");
    EXPECT_EQ(ChainKinds(out), (std::vector<int>{9, 6, 2, 0}));
    EXPECT_EQ(PlaceIdIn(out), 301);
    // The position comes from the record of the city, seeded with 10, and not from the street's
    // record, which starts at 0.
    EXPECT_EQ(search->ResultPosition()[0], 10);
    // The parent's own chain is untouched.
    EXPECT_EQ(ChainKinds(f.chain.street), (std::vector<int>{9, 2, 0}));

    const SearchRequestInfo& request = f.link->Index().request;
    EXPECT_EQ(request.kindMode, 2u);  // no map functionality to vouch for a newer map
    EXPECT_EQ(request.maskA, 7u);
    // Follows the flag passed as true when the search was made.
    EXPECT_EQ(request.matcherFlag, 1u);

    // Nirgends has no area id and its element no area: passed over. Lohfelden falls back
    // to its element's area of level 2.
    search->Next(out);
    ASSERT_TRUE(out);
    EXPECT_EQ(PlaceIdIn(out), 320);
    // Seed 20 belongs to Lohfelden, so the position has moved on past the skipped record, whose
    // seed is 30.
    EXPECT_EQ(search->ResultPosition()[0], 20);
    search->Next(out);
    EXPECT_FALSE(out);
}

TEST(StreetPlacesSearchTest, CrossingOrHouseNumberAncestorsPickTheQueryAndAreDuplicatedWithTheirStreet) {
    // The fixture is built anew for each kind, so neither the noted query nor the parent chain
    // carries over.
    for (const int kind : {11, 16}) {
        PlacesFixture f;
        GeoResultPtr child;
        if (kind == 11) {
            auto* crossing = new GeoCrossingResult();
            child = GeoResultPtr(crossing);
            crossing->SetNameRecord(Record(L"Ringweg", 8, 0));
        } else {
            auto* number = new GeoHouseNumberResult();
            child = GeoResultPtr(number);
            number->SetRecord(Record(L"12", 9, 0));
        }
        // Puts the child below the street. The search has to find both in the chain to choose its
        // query.
        child->SetParent(f.chain.street);
        auto search = f.Make(child, L"");
        GeoResultPtr out;
        search->First(out);
        ASSERT_TRUE(out) << kind;
        EXPECT_EQ(f.link->Index().asked, kind == 11 ? "places of a crossing" : "places of a house number");
        EXPECT_EQ(out->GetKind(), kind);
        EXPECT_NE(out.Get(), child.Get());
        EXPECT_EQ(ChainKinds(out), (std::vector<int>{kind, 9, 6, 2, 0}));
        // The street is duplicated as well, since the place now goes above it and the original
        // street must keep its own parent.
        EXPECT_NE(out->GetParent().Get(), f.chain.street.Get());
        // For a street parent the same field is 7.
        EXPECT_EQ(f.link->Index().request.maskA, 0u);
    }
}

TEST(StreetPlacesSearchTest, CountsWithoutResultsAndQueriesAgainAfterAReset) {
    PlacesFixture f;
    auto search = f.Make(f.chain.street, L"");
    // -1 means not known yet, as no query has run.
    EXPECT_EQ(search->GetTotalCount(), -1);
    // Returns the index's total instead of a result, which is why the unplaceable Nirgends is
    // included.
    EXPECT_EQ(search->Skip(1), 3u);
    EXPECT_EQ(search->GetTotalCount(), 3);

    // A counted search lists its places when it is started.
    GeoResultPtr out;
    search->First(out);
    ASSERT_TRUE(out);
    EXPECT_EQ(PlaceIdIn(out), 301);
    // Starting again has to go back to the first place instead of continuing with the second.
    search->First(out);
    ASSERT_TRUE(out);
    EXPECT_EQ(PlaceIdIn(out), 301);

    // A clone made before its first run keeps the flag and knows no count yet.
    StreetPlacesSearch fresh(f.chain.street, L"", kPlacesLevel, true);
    std::unique_ptr<SearchBase> clone = fresh.Clone();
    auto* places = dynamic_cast<StreetPlacesSearch*>(clone.get());
    ASSERT_NE(places, nullptr);
    EXPECT_TRUE(places->GetFlag());
    EXPECT_EQ(places->GetTotalCount(), -1);
    clone->SetCoreLink(f.Handle());
    EXPECT_EQ(clone->Skip(1), 3u);
}

TEST(StreetPlacesSearchTest, WithoutStreetConsentOrLinkNothingIsListed) {
    PlacesFixture f;
    const Chain noStreet = Chain::Make(49, true, false);
    auto search = f.Make(noStreet.Leaf(), L"");
    EXPECT_FALSE(search->CanStart());
    GeoResultPtr out;
    search->First(out);
    EXPECT_FALSE(out);
    // Stronger than the empty result: without a street the search must not reach the index at all.
    EXPECT_TRUE(f.link->Index().asked.empty());

    auto refused = f.Make(f.chain.street, L"");
    refused->SetDatabaseInfo(SearchDatabaseInfoPtr(new Consent(0)));
    EXPECT_FALSE(refused->CanStart());

    auto closed = f.Make(f.chain.street, L"");
    // Closes the link that the search already holds, so the state has to be checked when First
    // runs.
    f.link->open = false;
    closed->First(out);
    EXPECT_FALSE(out);
    f.link->open = true;
    // The index still returns its records here, but without a view no city record can be resolved
    // to a place, so nothing is handed out.
    f.link->view = nullptr;
    auto noView = f.Make(f.chain.street, L"");
    noView->First(out);
    EXPECT_FALSE(out);
}

}  // namespace
}  // namespace resultlisttest
