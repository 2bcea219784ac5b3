// The crossings of a chosen street: where the list comes from, the filter and the areas
// that tell two crossings apart.
#include "app/dialogs/search/CrossingListSearch.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "search/resultlists/StreetChildSearch.h"
#include "search/results/GeoCrossingResult.h"
#include "search/results/GeoPlaceResult.h"
#include "tests/app/dialogs/search/DestinationSearchKit.h"

namespace {

using destinationtest::Delivered;
using destinationtest::Names;
using destinationtest::Walk;
using resultlisttest::Chain;
using Strings = std::vector<std::wstring>;

// Runs CrossingListSearch against a fake street record and a fake link, and checks which crossings
// come out, in what order and under which chain of parents. SetUp gives the chain's street two
// crossings, elements 11 and 12, and gives the link an area for each; Made builds a search over
// that chain with the link already set. A test then alters link_ or the chain and walks the
// search. The fixture is built anew for each test, so such changes do not carry over.
class CrossingListSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        record_ = std::make_shared<searchtest::FakeStreetRecord>(L"Hauptstrasse", std::vector<int32_t>{1});
        record_->crossings = {searchtest::CrossingNamed(L"Bahnhofstrasse", {}, 11),
                              searchtest::CrossingNamed(L"Kirchweg", {}, 12)};
        // The cast is unchecked, so it relies on Chain::Make having put a GeoStreetResult there.
        static_cast<GeoStreetResult&>(*chain_.street).SetStreetRecord(record_);
        // Area 70 of element 11: level 1 "Altstadt", level 20 "Mitte", level 2 "Stadt".
        link_->elementAreas = {{11, 70}, {12, 71}};
        link_->ancestors[{70, 1}] = {701};
        link_->ancestors[{70, 20}] = {720};
        link_->ancestors[{70, 2}] = {702};
        link_->areaNames = {{701, L"Altstadt"}, {720, L"Mitte"}, {702, L"Stadt"}};
        // Areas 720 and 702 start with the same rectangle; a test that needs them to differ moves
        // one by its x.
        Rect(720, 0);
        Rect(702, 0);
    }
    void Rect(int32_t area, float x) {
        link_->areaObjects[area] = std::make_shared<const AreaObjectRecord>(AreaObjectRecord{0, 0, {x, 0, 1, 1}, 0});
    }
    CrossingListSearch Made(const wchar_t* text) {
        CrossingListSearch search(chain_.Leaf(), text, 0);
        search.SetCoreLink(link_.Handle());
        return search;
    }

    destinationtest::SourcedLink link_;
    Chain chain_ = Chain::Make();
    std::shared_ptr<searchtest::FakeStreetRecord> record_;
};

TEST_F(CrossingListSearchTest, TwoCrossingsEachGetTheirAreas) {
    CrossingListSearch search = Made(L"");
    const std::vector<Delivered> found = Walk(search);
    ASSERT_EQ(Names(found), (Strings{L"Bahnhofstrasse", L"Kirchweg"}));
    EXPECT_EQ(found[0].kind, 11);
    // Compared with the bare 9, 2, 0 of the second crossing, the areas 7 and 4 stand between the
    // crossing and the street's own chain.
    EXPECT_EQ(found[0].chain, (std::vector<int>{9, 7, 4, 2, 0}));
    EXPECT_EQ(found[0].chainNames[1], L"Altstadt");
    EXPECT_EQ(found[0].chainNames[2], L"Mitte");
    // Area 71 has no ancestors.
    EXPECT_EQ(found[1].chain, (std::vector<int>{9, 2, 0}));
    // Skip is asked for 1 but answers 2, as many as the list holds.
    EXPECT_EQ(search.Skip(1), 2u);
    // The chosen street's own chain stays as it was.
    EXPECT_EQ(chain_.street->GetParent(), chain_.state);
}

TEST_F(CrossingListSearchTest, ALevel2AreaOfAnotherRectangleStandsInForLevel1) {
    Rect(702, 5);
    CrossingListSearch search = Made(L"");
    const std::vector<Delivered> found = Walk(search);
    ASSERT_EQ(found.size(), 2u);
    // With 702 at x 5 and 720 still at 0, the chain loses its 4, and the 7 that read "Altstadt"
    // now reads "Mitte".
    EXPECT_EQ(found[0].chain, (std::vector<int>{9, 7, 2, 0}));
    EXPECT_EQ(found[0].chainNames[1], L"Mitte");
}

TEST_F(CrossingListSearchTest, ASingleKeptCrossingHasNoAreas) {
    CrossingListSearch search = Made(L"Kirch");
    const std::vector<Delivered> found = Walk(search);
    ASSERT_EQ(Names(found), Strings{L"Kirchweg"});
    // Area 71 has no ancestors, so the first walk could not show that areas are left out. Area 70
    // has them, and the lone crossing still gets the bare chain.
    link_->elementAreas[12] = 70;
    EXPECT_EQ(Walk(search).at(0).chain, (std::vector<int>{9, 2, 0}));
}

TEST_F(CrossingListSearchTest, CrossingsInsideTheChosenPlaceComeFirst) {
    // crossing - street - place: the object database's crossings of the three index entries.
    static_cast<GeoStreetResult&>(*chain_.street).SetNameRecord(resultlisttest::Record(L"Hauptstrasse", 4, 0));
    // The raw pointer is kept for the setters of the concrete class; the holder on the next line
    // owns the object.
    auto* place = new GeoPlaceResult();
    GeoResultPtr placeHolder(place);
    place->SetAreaRecord(std::make_shared<const AddressAreaRecord>(AddressAreaRecord{L"Wiesbaden", resultlisttest::Record(L"Wiesbaden", 3, 0)}));
    place->SetParent(chain_.state);
    chain_.street->SetParent(placeHolder);
    auto* crossing = new GeoCrossingResult();
    GeoResultPtr crossingHolder(crossing);
    crossing->SetNameRecord(resultlisttest::Record(L"Ringstrasse", 9, 0));
    crossing->SetParent(chain_.street);
    link_->placeCrossings = {searchtest::CrossingNamed(L"Marktplatz", {}, 13)};

    CrossingListSearch search(crossingHolder, nullptr, 0);
    search.SetCoreLink(link_.Handle());
    EXPECT_EQ(Names(Walk(search)), Strings{L"Marktplatz"});
    // The names go to the link as street, crossing, place, which is not the order of the parent
    // chain.
    EXPECT_EQ(link_->crossingsAskedFor, (Strings{L"Hauptstrasse", L"Ringstrasse", L"Wiesbaden"}));

    // Nothing there: the street's own list, which the link does not know here.
    link_->placeCrossings.clear();
    CrossingListSearch fallback(crossingHolder, nullptr, 0);
    fallback.SetCoreLink(link_.Handle());
    EXPECT_TRUE(Walk(fallback).empty());
    // The index search is not taken inside a place.
    EXPECT_NE(dynamic_cast<CrossingListSearch*>(MakeCrossingSearch(crossingHolder, L"", 0).Get()), nullptr);
    // This needs a fresh chain, because the street of chain_ now has the place as its parent.
    EXPECT_NE(dynamic_cast<CrossingSearch*>(MakeCrossingSearch(Chain::Make().Leaf(), L"", 0).Get()), nullptr);
}

TEST_F(CrossingListSearchTest, WithoutStreetOrSourceThereAreNone) {
    CrossingListSearch noStreet(Chain::Make(49, true, false).Leaf(), nullptr, 0);
    noStreet.SetCoreLink(link_.Handle());
    EXPECT_FALSE(noStreet.CanStart());
    EXPECT_TRUE(Walk(noStreet).empty());
    // Here the street is present but SetCoreLink is never called, so Skip answers 0 whatever the
    // list holds.
    CrossingListSearch noSource(chain_.Leaf(), nullptr, 0);
    EXPECT_TRUE(Walk(noSource).empty());
    EXPECT_EQ(noSource.Skip(3), 0u);
}

}  // namespace
