// The place search below a country or region: the query's request, the place's area, its
// chain and the framework's search below a street.
#include "app/dialogs/search/PlaceSearch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/mapdb/namematch/SearchLevelMask.h"
#include "search/resultlists/StreetPlacesSearch.h"
#include "search/results/GeoPlaceResult.h"
#include "tests/app/dialogs/search/DestinationSearchKit.h"

namespace {

using destinationtest::Delivered;
using destinationtest::MapData;
using destinationtest::Names;
using destinationtest::Walk;
using resultlisttest::Chain;
using Strings = std::vector<std::wstring>;

// Feature byte 0 (the place-query property) set or not.
class PlaceMapData final : public SearchDatabaseInfo {
public:
    // The link handed to the base is empty; the tests vary the property byte only.
    explicit PlaceMapData(uint8_t property) : SearchDatabaseInfo(quor::IntfPtr<IRariDidCoreLink>()), property_(property) {}
    uint8_t GetFeatureByte0() override { return property_; }

private:
    uint8_t property_;
};

// One place with a complete set of areas is the starting point; the tests then remove or replace
// single parts to see what becomes of the chain.
class PlaceSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        link_->AddPlace(L"Wiesbaden", 500);
        // Area 500: place 0x77, country 41, levels 9 "Kreis", 3 "Bezirk", 20 "Ortsteil".
        Area(500, 0x77, 1);
        // The same object under two codes with different names. It reports 49, the code of the
        // country, so its name has to be read under 149; Hessen (49) in a chain would show that
        // the raised code was not used.
        link_->AddObject(0x77, 49, L"Hessen (49)", 49);
        link_->AddObject(0x77, 149, L"Hessen", 49);
        link_->ancestors[{500, 9}] = {900};
        link_->ancestors[{500, 3}] = {300};
        link_->ancestors[{500, 20}] = {2000};
        link_->ancestors[{500, 2}] = {-1, 220};
        link_->ancestors[{501, 2}] = {220};
        link_->areaNames = {{900, L"Kreis"}, {300, L"Bezirk"}, {2000, L"Ortsteil"}, {220, L"Landkreis"}};
    }
    // Sets or replaces an area object. Its country is 41 throughout, different from the chain's
    // 49, so a country taken from the area can be told from the parent's.
    void Area(int32_t id, int32_t placeId, int32_t type) {
        link_->areaObjects[id] = std::make_shared<const AreaObjectRecord>(AreaObjectRecord{placeId, type, {}, 41});
    }
    // The defaults make a search that can start below a country or region, with the place-query
    // property set. The parent may be null.
    PlaceSearch Made(GeoResultPtr parent, const wchar_t* text = L"Wi", int type = 2, bool mask = false,
                     uint8_t property = 1) {
        PlaceSearch search(std::move(parent), text, type, mask);
        search.SetCoreLink(link_.Handle());
        search.SetDatabaseInfo(SearchDatabaseInfoPtr(new PlaceMapData(property)));
        return search;
    }

    destinationtest::SourcedLink link_;
    // Country and state without a street; the state is the leaf and so the usual parent.
    Chain chain_ = Chain::Make(49, true, false);
};

TEST_F(PlaceSearchTest, QueryRequestCarriesParentCodesModesAndLevel) {
    const struct {
        bool passes;
        uint8_t property;
        bool mask;
        int type;
        uint32_t versionMode, maskA;
    } cases[] = {
        {true, 1, true, 2, 1, 7}, {true, 0, false, 3, 2, 0}, {false, 1, false, 4, 2, 0}, {false, 0, true, 1, 2, 7}};
    for (const auto& c : cases) {
        link_->versionPasses = c.passes;
        link_->placeRequests.clear();
        // Differs from the parent's country, so the 49 expected below can only come from the
        // parent.
        link_->mapCountry = 29;
        PlaceSearch search = Made(chain_.Leaf(), L"Wi", c.type, c.mask, c.property);
        GeoResultPtr first;
        search.First(first);
        // One request per First; the list was cleared for this case.
        ASSERT_EQ(link_->placeRequests.size(), 1u);
        const SearchRequestInfo& r = link_->placeRequests[0];
        EXPECT_EQ(r.countryCode, 49u);
        EXPECT_EQ(r.regionCode, 7u);
        EXPECT_EQ(r.kindCode, 1u);
        EXPECT_EQ(r.kindMode, c.versionMode) << c.passes << int(c.property);
        EXPECT_EQ(r.maskA, c.maskA);
        // The level mask is derived from the type passed to the search, which is why each case
        // uses another type.
        EXPECT_EQ(r.maskB, static_cast<uint32_t>(SearchLevelMask(c.type)));
        EXPECT_EQ(r.matcherFlag, 1u);
    }
    EXPECT_EQ(link_->askedVersions.back(), L"6.2.12");

    // Without a map-data object the parent's ids are not taken.
    link_->placeRequests.clear();
    PlaceSearch bare(chain_.Leaf(), L"Wi", 2, false);
    bare.SetCoreLink(link_.Handle());
    // The query still runs without map data; only the two codes fall back to 0.
    EXPECT_TRUE(bare.RunQuery());
    EXPECT_EQ(link_->placeRequests.at(0).countryCode, 0u);
    EXPECT_EQ(link_->placeRequests.at(0).regionCode, 0u);
}

TEST_F(PlaceSearchTest, PlaceUnderAKnownCountryHasTheFullChain) {
    PlaceSearch search = Made(chain_.Leaf());
    const std::vector<Delivered> found = Walk(search);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].kind, 6);
    // Nearest first: level 20 gives kind 4, level 3 kind 3, the area's place object kind 2, level
    // 9 kind 1, and the parent's country closes the chain.
    EXPECT_EQ(found[0].chain, (std::vector<int>{4, 3, 2, 1, 0}));
    EXPECT_EQ(found[0].chainNames, (Strings{L"Ortsteil", L"Bezirk", L"Hessen", L"Kreis", L"Deutschland"}));
    // The very country object of the parent is used, not a new one made from the area's code 41.
    EXPECT_EQ(search.GetRootResult(), chain_.country);
    // The match data of the entry is the result's.
    EXPECT_EQ(search.ResultPosition()[0], 100);
}

TEST_F(PlaceSearchTest, AreaFallsBackThroughTheElementsLevelsAndAPlaceWithoutAnyIsSkipped) {
    link_->placeEntries.clear();
    // The raw pointer is kept to change the areas later in the test; the link's pointer holds the
    // element.
    auto* element = new searchtest::FakeElement(77);
    link_->elements[77] = IMapElementPtr(element);
    // Level 1 gives -1, which is no area, so level 2 supplies 501 and the 502 of level 20 is not
    // reached.
    element->areas = {{1, {-1}}, {2, {501}}, {20, {502}}};
    // There is no element 99, so this place has no way to an area. It comes first to show that the
    // walk goes on behind it.
    link_->AddPlace(L"Nirgendwo", -1, 99);
    link_->AddPlace(L"Wiesenthal", -1, 77);
    Area(501, 0, 1);
    PlaceSearch search = Made(chain_.Leaf());
    const std::vector<Delivered> found = Walk(search);
    ASSERT_EQ(Names(found), Strings{L"Wiesenthal"});
    // Area 501 has no level 3 or 20 and is of type 1: its level-2 area stands in as kind 4.
    EXPECT_EQ(found[0].chain, (std::vector<int>{4, 0}));
    EXPECT_EQ(found[0].chainNames[0], L"Landkreis");

    // Now level 20 is the only source, and 502 is accepted although it has no area object.
    element->areas = {{20, {502}}};
    GeoResultPtr only;
    search.First(only);
    ASSERT_TRUE(only);
    EXPECT_EQ(static_cast<GeoPlaceResult&>(*only).GetPlaceId(), 502);
}

TEST_F(PlaceSearchTest, WithoutAParentCountryTheAreasCountryHeadsTheChain) {
    // No place object and a type other than 1; with levels 3 and 20 erased as well, only level 9
    // is left for the chain.
    Area(500, 0, 3);
    link_->ancestors.erase({500, 3});
    link_->ancestors.erase({500, 20});
    PlaceSearch search = Made(nullptr);
    const std::vector<Delivered> found = Walk(search);
    ASSERT_EQ(found.size(), 1u);
    // Kreis (1) and a country (0) made for the area, as there is no parent to supply one.
    EXPECT_EQ(found[0].chain, (std::vector<int>{1, 0}));
    // The country in the chain belongs to the result; the search itself has no root without a
    // parent.
    EXPECT_FALSE(search.GetRootResult());
    // Not of type 1: no stand-in.
    EXPECT_EQ(found[0].chainNames, (Strings{L"Kreis", L""}));
}

TEST_F(PlaceSearchTest, ValidityAndTheFactorysChoice) {
    EXPECT_TRUE(Made(nullptr).CanStart());
    EXPECT_TRUE(Made(chain_.Leaf()).CanStart());
    Chain street = Chain::Make();
    // A street is no valid parent for this search, and the factory on the next line gives the
    // framework's search for it.
    EXPECT_FALSE(Made(street.Leaf()).CanStart());
    EXPECT_NE(dynamic_cast<StreetPlacesSearch*>(MakePlaceSearch(street.Leaf(), L"W", 2, true).Get()), nullptr);
    EXPECT_NE(dynamic_cast<PlaceSearch*>(MakePlaceSearch(chain_.Leaf(), L"W", 2, true).Get()), nullptr);
    // No parent at all is valid and stays with this search.
    EXPECT_NE(dynamic_cast<PlaceSearch*>(MakePlaceSearch(nullptr, L"W", 2, false).Get()), nullptr);
}

TEST_F(PlaceSearchTest, MissingSourcePartsGiveNothing) {
    // One part is missing in each case while the others are present, so each is shown to be needed
    // by itself.
    const struct {
        const char* what;
        bool open, places, objects;
    } cases[] = {{"closed", false, true, true}, {"no place database", true, false, true}, {"no objects", true, true, false}};
    for (const auto& c : cases) {
        link_->open = c.open;
        link_->hasPlaces = c.places;
        link_->hasObjects = c.objects;
        PlaceSearch search = Made(chain_.Leaf());
        // The failure is reported by the query, and a walk over the same search is simply empty.
        EXPECT_FALSE(search.RunQuery()) << c.what;
        EXPECT_TRUE(Walk(search).empty()) << c.what;
    }
    // Built without Made, so it has neither a link nor map data.
    PlaceSearch noSource(chain_.Leaf(), L"W", 2, false);
    EXPECT_TRUE(Walk(noSource).empty());
}

}  // namespace
