// The street search over a small written map, through the address record source.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/dialogs/search/StreetSearch.h"
#include "foundation/pointers/IntfPtr.h"
#include "search/address/AddressRecordSource.h"
#include "search/results/GeoCountryResult.h"
#include "search/results/GeoFederalStateResult.h"
#include "tests/app/dialogs/search/DestinationSearchKit.h"
#include "tests/engine/addressdb/streetsearch/StreetSearchTestBase.h"
#include "tests/support/AddressSearchFiles.h"
#include "tests/support/gui/DebugTraceCapture.h"

namespace {

using Strings = std::vector<std::wstring>;

class StreetSearchOnMapTest : public StreetSearchTestBase {
protected:
    void SetUp() override {
        OpenAddresses();
        for (const auto& [name, bytes] : testsupport::BuildAddressSearchFiles().files)
            root_.WriteFile(kFolder + L"\\" + name, bytes);
        source_->Attach(&adb_);
    }
    void TearDown() override {
        source_->Attach(nullptr);
        StreetSearchTestBase::TearDown();
    }
    // Country 1, region block 0x0102 or 0x0203.
    static GeoResultPtr Place(uint16_t region) {
        auto* country = new GeoCountryResult();
        GeoResultPtr root(country);
        country->SetCode(1);
        auto* state = new GeoFederalStateResult();
        GeoResultPtr place(state);
        state->SetCode(region);
        state->SetParent(root);
        return place;
    }

    quor::RefCntPtr<AddressRecordSource> source_{new AddressRecordSource()};
};

TEST_F(StreetSearchOnMapTest, StreetsOfTheRegionWithPlacesInTheRootAreaAreDelivered) {
    testsupport::DebugTraceCapture traces;
    StreetSearch search(Place(0x0102), L"B");
    search.SetCoreLink(quor::MakeIntfPtr<IRariDidCoreLink>(source_));
    ASSERT_TRUE(search.CanStart());
    const std::vector<destinationtest::Delivered> found = destinationtest::Walk(search);
    // The map's street files place the first two streets of the block only: the other five
    // streets of "B" fail the street-detail query.
    EXPECT_EQ(destinationtest::Names(found), (Strings{L"BERLINER STRASSE", L"BAHNHOFSTRASSE"}));
    EXPECT_EQ(traces.Lines().size(), 5u);
    for (const auto& street : found) {
        EXPECT_EQ(street.kind, 9);
        EXPECT_EQ(street.chain, std::vector<int>{0});
    }

    // Closed again: nothing.
    source_->Attach(nullptr);
    EXPECT_TRUE(destinationtest::Walk(search).empty());
}

}  // namespace
