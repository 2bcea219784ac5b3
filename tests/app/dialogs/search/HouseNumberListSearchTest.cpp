// The house numbers of a chosen street: order, the cap, counting and the framework's search.
#include "app/dialogs/search/HouseNumberListSearch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search/resultlists/StreetChildSearch.h"
#include "search/results/GeoPlaceResult.h"
#include "tests/app/dialogs/search/DestinationSearchKit.h"

namespace {

using destinationtest::Delivered;
using destinationtest::Names;
using destinationtest::Walk;
using resultlisttest::Chain;
using Strings = std::vector<std::wstring>;

// Each test gets a fresh scripted link with five unsorted numbers and a chain of street, state and
// country, so changes to either stay within the test.
class HouseNumberListSearchTest : public ::testing::Test {
protected:
    void SetUp() override { link_->houseNumbers = {L"2a", L"10", L"1", L"11", L"2"}; }
    // Builds a search below the given parent, or below the chain's street when none is given, and
    // connects it to the link. Tests of a missing source construct the search themselves.
    HouseNumberListSearch Made(const wchar_t* text, GeoResultPtr parent = nullptr) {
        HouseNumberListSearch search(parent ? parent : chain_.Leaf(), text, 0);
        search.SetCoreLink(link_.Handle());
        return search;
    }

    destinationtest::SourcedLink link_;
    Chain chain_ = Chain::Make();
};

TEST_F(HouseNumberListSearchTest, NumbersComeShortestFirstThenInCollationOrder) {
    HouseNumberListSearch search = Made(L"");
    const std::vector<Delivered> numbers = Walk(search);
    // Length decides before collation: 2a has two characters and so follows 1 and 2, and among the
    // two-character numbers the digits of 10 and 11 come before it.
    EXPECT_EQ(Names(numbers), (Strings{L"1", L"2", L"10", L"11", L"2a"}));
    for (const Delivered& number : numbers) {
        EXPECT_EQ(number.kind, 16);
        // Street (9), state (2) and country (0), nearest first.
        EXPECT_EQ(number.chain, (std::vector<int>{9, 2, 0}));
    }
    // One walk asks the link a single time, for all numbers of the street.
    EXPECT_EQ(link_->askedNumbers, Strings{L"all Hauptstrasse"});
    EXPECT_EQ(link_->numbersMax, 5000u);
    // Filtered without a trace.
    HouseNumberListSearch ones = Made(L"1");
    // The typed text works as a prefix: 1, 10 and 11 stay, 2 and 2a drop out.
    EXPECT_EQ(Names(Walk(ones)), (Strings{L"1", L"10", L"11"}));
}

TEST_F(HouseNumberListSearchTest, AtMostFiveThousandNumbersAreRead) {
    link_->houseNumbers.clear();
    // A thousand more than the cap, so that the cut shows in the count.
    for (int i = 1; i <= 6000; ++i) link_->houseNumbers.push_back(std::to_wstring(i));
    HouseNumberListSearch search = Made(L"");
    EXPECT_TRUE(search.Prepare());
    EXPECT_EQ(search.GetNumbers().size(), 5000u);
    // With an empty text the count is the size of the list read, whatever number is asked for.
    EXPECT_EQ(search.Skip(1), 5000u);
}

TEST_F(HouseNumberListSearchTest, CountingWalksOnlyForATypedTextOutsideNextCharacterMode) {
    HouseNumberListSearch typed = Made(L"1");
    // Three numbers start with 1, so a request for ten ends at 3, while the next line's request
    // for two stops at 2.
    EXPECT_EQ(typed.Skip(10), 3u);
    EXPECT_EQ(typed.Skip(2), 2u);
    HouseNumberListSearch empty = Made(L"");
    // Nothing is typed, so no walk limits the result: asking for 2 still gives all 5.
    EXPECT_EQ(empty.Skip(2), 5u);

    // Served only to a query for matching numbers, hence different from the full list set up
    // above.
    link_->matchingNumbers = {L"17", L"1", L"170"};
    HouseNumberListSearch keyboard = Made(L"1");
    keyboard.Options().reportQueryStatus = true;
    // In this mode the count is again the whole list, 3, although only 1 was asked for.
    EXPECT_EQ(keyboard.Skip(1), 3u);
    EXPECT_EQ(link_->askedNumbers.back(), L"matching Hauptstrasse 1");
    // One bit per character in 32-bit words: '7' is 55, so it is bit 23 of word 1. It is set
    // because 17 and 170 continue the typed 1 with a 7.
    EXPECT_EQ(keyboard.QueryStatus()['7' / 32] >> ('7' % 32) & 1, 1);
    EXPECT_EQ(Names(Walk(keyboard)), (Strings{L"1", L"17", L"170"}));
}

TEST_F(HouseNumberListSearchTest, WithoutAStreetOrSourceThereAreNone) {
    // This chain ends at the state, so the parent is not a street and the search cannot start.
    HouseNumberListSearch noStreet = Made(L"", Chain::Make(49, true, false).Leaf());
    EXPECT_FALSE(noStreet.CanStart());
    EXPECT_TRUE(Walk(noStreet).empty());
    HouseNumberListSearch noSource(chain_.Leaf(), nullptr, 0);
    // Being able to start depends on the street, not on the source; the missing source shows only
    // as an empty walk and a count of 0.
    EXPECT_TRUE(noSource.CanStart());
    EXPECT_TRUE(Walk(noSource).empty());
    EXPECT_EQ(noSource.Skip(4), 0u);
    link_->open = false;
    HouseNumberListSearch closed = Made(L"");
    EXPECT_TRUE(Walk(closed).empty());
}

TEST_F(HouseNumberListSearchTest, FactoryTakesTheIndexSearchForAnIndexStreetOutsideAPlace) {
    // The chain's street has its index record: outside a place the index search serves it.
    SearchBasePtr outside = MakeHouseNumberSearch(chain_.Leaf(), L"1", 0);
    EXPECT_NE(dynamic_cast<HouseNumberSearch*>(outside.Get()), nullptr);
    auto* place = new GeoPlaceResult();
    // The holder keeps the place alive while the raw pointer is still used to set its parent.
    GeoResultPtr placeHolder(place);
    place->SetParent(chain_.state);
    // Puts the place between street and state. The street keeps its index record, so the place
    // alone turns the choice to the list search.
    chain_.street->SetParent(placeHolder);
    SearchBasePtr inside = MakeHouseNumberSearch(chain_.Leaf(), L"1", 0);
    EXPECT_NE(dynamic_cast<HouseNumberListSearch*>(inside.Get()), nullptr);
    // A street without index record.
    Chain plain = Chain::Make();
    // This street is outside a place, so here the missing record alone decides.
    static_cast<GeoStreetResult&>(*plain.street).SetNameRecord(nullptr);
    EXPECT_NE(dynamic_cast<HouseNumberListSearch*>(MakeHouseNumberSearch(plain.Leaf(), L"", 0).Get()), nullptr);
}

}  // namespace
