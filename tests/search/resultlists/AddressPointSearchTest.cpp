// The address points of a house number.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/addressdb/streetquery/StreetPositionResult.h"
#include "search/results/GeoAddressPointResult.h"
#include "search/results/GeoHouseNumberResult.h"
#include "search/results/GeoStreetResult.h"
#include "search/resultlists/AddressPointSearch.h"
#include "tests/search/FakeRecordLink.h"
#include "tests/search/FakeStreetData.h"

namespace resultlisttest {
namespace {

// A map element that knows nothing but its id and area, enough for naming the area of an address
// point.
class AreaElement final : public testsupport::StubMapElement {
public:
    AreaElement(int32_t id, int32_t area) : StubMapElement(id), area_(area) {}
    int32_t GetAreaId() override { return area_; }

private:
    int32_t area_;
};

// A street with a record and the house number 12a below it. Member order matters: record is
// created first, and recordHolder then takes ownership of it, while the plain pointer stays for
// setting addresses and reading what was asked.
struct PointFixture {
    searchtest::LinkHolder link;
    searchtest::FakeStreetRecord* record = new searchtest::FakeStreetRecord(L"Hauptstrasse", {70});
    StreetRecordPtr recordHolder{record};
    GeoResultPtr street;
    GeoResultPtr number;

    PointFixture() {
        auto* s = new GeoStreetResult();
        // The holder owns the street from here on; s is kept for the setters of the concrete
        // class.
        street = GeoResultPtr(s);
        s->SetSource(link.Handle());
        s->SetStreetRecord(recordHolder);
        auto* n = new GeoHouseNumberResult();
        number = GeoResultPtr(n);
        n->SetName(L"12a");
        n->SetParent(street);
        // Elements 71 and 72 lie in areas 5 and 6, both named "Mitte"; 73 in area 8, "Nord".
        link->objects[71] = IMapElementPtr(new AreaElement(71, 5));
        link->objects[72] = IMapElementPtr(new AreaElement(72, 6));
        link->objects[73] = IMapElementPtr(new AreaElement(73, 8));
        link->areaNames = {{5, L"Mitte"}, {6, L"MITTE"}, {8, L"Nord"}};
    }
    static StreetPositionResultPtr Point(const wchar_t* name, int32_t element) {
        return StreetPositionResultPtr(new StreetPositionResult(name, GeoPoint{9, 50}, element, 0));
    }
    std::vector<GeoResultPtr> List(AddressPointSearch& search) {
        // The link has to be set before First, which starts the search. The loop ends when the
        // search leaves the holder empty.
        search.SetCoreLink(link.Handle());
        std::vector<GeoResultPtr> out;
        GeoResultPtr r;
        for (search.First(r); r; search.Next(r)) out.push_back(r);
        return out;
    }
};

// The number 12a must be asked for as 12A. Points 71 and 72 have equal names apart from case, in
// areas called Mitte and MITTE, so they count as one. Point 73 has the same name too but lies in
// Nord and stays, which makes two.
TEST(AddressPointSearchTest, AsksForTheParsedNumberAndDropsEqualNamesInOneArea) {
    PointFixture f;
    f.record->addresses[L"12A"] = {PointFixture::Point(L"Hauptstrasse 12a", 71),
                                   PointFixture::Point(L"HAUPTSTRASSE 12A", 72),  // same name, area of that name
                                   PointFixture::Point(L"Hauptstrasse 12a", 73)};
    AddressPointSearch search(f.number);
    ASSERT_TRUE(search.CanStart());
    const auto points = f.List(search);
    EXPECT_EQ(f.record->lastMaxCount, AddressPointSearch::kMaxAddressRecords);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(search.Skip(1), 2u);
    // With more than one point each chain names its area, below the street.
    for (const GeoResultPtr& p : points) {
        EXPECT_EQ(p->GetKind(), AddressPointSearch::kKind);
        ASSERT_TRUE(p->GetParent());
        EXPECT_EQ(p->GetParent()->GetKind(), 16);
        EXPECT_TRUE(GeoResult::FindAncestor(p, 7)) << p->Name();
    }
    // The second entry is the point of element 73, since that of 72 was dropped.
    EXPECT_EQ(GeoResult::FindAncestor(points[1], 7)->Name(), L"Nord");
    // The house number's own chain is untouched.
    EXPECT_FALSE(GeoResult::FindAncestor(f.number, 7));

    // A clone takes over the points and starts at the first.
    std::unique_ptr<SearchBase> clone = search.Clone();
    GeoResultPtr first;
    clone->First(first);
    ASSERT_TRUE(first);
    // The count belongs to the concrete class, so the clone has to be cast back from its base.
    EXPECT_EQ(dynamic_cast<AddressPointSearch&>(*clone).GetEntryCount(), 2u);
}

// A single point needs no area to tell it from others, so it hangs directly under the given house
// number: the pointers are equal and no copy is made.
TEST(AddressPointSearchTest, OnePointKeepsItsChainAndMissingPartsGiveNothing) {
    PointFixture f;
    f.record->addresses[L"12A"] = {PointFixture::Point(L"Hauptstrasse 12a", 71)};
    AddressPointSearch one(f.number);
    const auto points = f.List(one);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0]->GetParent().Get(), f.number.Get());

    // A street is not a house number, so the search may not start; listing it anyway must end at
    // once.
    AddressPointSearch streetOnly(f.street);
    EXPECT_FALSE(streetOnly.CanStart());
    EXPECT_TRUE(f.List(streetOnly).empty());

    // Has a street but no number to ask the record for.
    auto* nameless = new GeoHouseNumberResult();
    GeoResultPtr holder(nameless);
    nameless->SetParent(f.street);
    AddressPointSearch noName(holder);
    EXPECT_TRUE(f.List(noName).empty());
    EXPECT_EQ(noName.Skip(1), 0u);
}

}  // namespace
}  // namespace resultlisttest
