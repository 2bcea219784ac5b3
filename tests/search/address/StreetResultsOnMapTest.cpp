// The street, POI and address results and their resolvers over the mini map, through the
// address record source.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "foundation/pointers/IntfPtr.h"
#include "search/address/AddressRecordSource.h"
#include "search/resolvers/PoiResolvers.h"
#include "search/resolvers/StreetResolvers.h"
#include "search/results/GeoPoiResult.h"
#include "search/results/GeoPositionResult.h"
#include "search/results/GeoStreetElementResult.h"
#include "search/results/GeoStreetResult.h"
#include "tests/engine/addressdb/streetsearch/StreetSearchTestBase.h"
#include "tests/support/writers/HouseNumberFilesWriter.h"
#include "engine/addressdb/housenumbers/HouseNumber.h"
#include "engine/addressdb/streetquery/StreetPositionResult.h"

namespace {

// Puts one road and one point into a small map, opens it as an address database and lets a record
// source read from it, then fills result objects from the source's records and checks what they
// report. The expected street name and bounds are read from the same database. The second test has
// a resolver hang a street element over a position, then detaches the database and tries again
// with a fresh position. A further fixture gives one road two house numbers far apart and asks for
// the address records of a number between them.
class StreetResultsOnMapTest : public StreetSearchTestBase {
protected:
    void SetUp() override {
        road_ = Road("~Lindenweg", {{0, 0}, {100, 0}, {200, 50}});
        // The point at (10, 20) is off the road's line but inside its box, which runs from 0 to
        // 200 and from 0 to 50. The street name expected of the POI depends on that, so moving
        // either one can break the check.
        point_ = Road("Rathaus", {{10, 20}}, 7, 3, 't');
        map_.poiDescriptions[point_] = "Tel. 0611 1234";
        OpenAddresses();
        source_->Attach(&adb_);
    }
    // The holder takes ownership of the new object and the returned reference only borrows it, so
    // the holder must outlive every use of the reference.
    template <class Kind>
    Kind& Make(GeoResultPtr& holder) {
        auto* kind = new Kind();
        holder = GeoResultPtr(kind);
        kind->SetSource(handle_);
        return *kind;
    }
    // Walks from the leaf up through the parents, so index 0 is the leaf's own kind and index 1
    // its direct parent's. A null leaf gives an empty list.
    static std::vector<int> Kinds(const GeoResultPtr& leaf) {
        std::vector<int> kinds;
        for (GeoResultPtr r = leaf; r; r = r->GetParent()) kinds.push_back(r->GetKind());
        return kinds;
    }

    int32_t road_ = 0;
    int32_t point_ = 0;
    quor::RefCntPtr<AddressRecordSource> source_{new AddressRecordSource()};
    // Built from source_, so it must stay declared after it: members are initialised in the order
    // of declaration.
    quor::IntfPtr<IRariDidCoreLink> handle_ = quor::MakeIntfPtr<IRariDidCoreLink>(source_);
};

TEST_F(StreetResultsOnMapTest, ResultsTakeTheirRecordsFromTheMap) {
    const std::wstring name = adb_.GetStreetSearch().GetStreet(road_, nullptr, 0, -1)->GetName();
    const GeoPoint a = Degrees(0, 0);
    const GeoPoint b = Degrees(100, 0);
    // The middle of the road's first segment, (50, 0) in map units, not of the whole road, which
    // goes on to (200, 50).
    const GeoPoint mid{(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f};

    // Both ways to a record must pass the same checks: one looks it up by element id, the other
    // finds it from a list of ids, a name and an area.
    struct Case {
        const char* what;
        StreetRecordPtr record;
    } const cases[] = {
        {"element record", source_->GetStreetElementRecord(road_)},
        {"street in place", source_->FindStreetRecordInPlace({road_}, name, kListedArea)},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.record) << c.what;
        EXPECT_EQ(c.record->GetName(), name) << c.what;
        EXPECT_EQ(c.record->GetElementIds(), (std::vector<int32_t>{road_})) << c.what;
        GeoResultPtr elementHolder;
        GeoStreetElementResult& element = Make<GeoStreetElementResult>(elementHolder);
        element.SetRecord(c.record);
        ASSERT_TRUE(element.GetMapObject()) << c.what;
        EXPECT_EQ(element.GetMapObject()->GetId(), road_);
        std::wstring key;
        element.GetKey(key);
        wchar_t point[64];
        // Only this part of the key is pinned down. The coordinates are compared as text with five
        // decimals, so a change of format in the key fails here even if the point is right.
        std::swprintf(point, 64, L"|%.5f|%.5f", static_cast<double>(mid.x), static_cast<double>(mid.y));
        EXPECT_NE(key.find(point), std::wstring::npos) << c.what;

        GeoResultPtr streetHolder;
        GeoStreetResult& street = Make<GeoStreetResult>(streetHolder);
        street.SetStreetRecord(c.record);
        // Starts at -1 so that a value left untouched cannot pass for the expected 1.
        int32_t single = -1;
        EXPECT_TRUE(street.GetAttributes()->GetInt(ResultAttributes::kSingleElement, single));
        EXPECT_EQ(single, 1);
        // The first element's map object gives the position once attached.
        EXPECT_EQ(street.GetPosition(), GeoPoint{}) << c.what;
        ASSERT_TRUE(street.GetMapObject());
        EXPECT_EQ(street.GetPosition(), a) << c.what;
        ASSERT_TRUE(street.GetElementRecord());
        EXPECT_EQ(street.GetElementRecord()->GetElementId(), road_);
    }

    GeoResultPtr poiHolder;
    GeoPoiResult& poi = Make<GeoPoiResult>(poiHolder);
    poi.SetPoi(source_->GetPoiRecord(point_, 4));
    EXPECT_EQ(poi.Name(), L"Rathaus");
    EXPECT_EQ(poi.GetPoiTypeCode(), 7);
    EXPECT_EQ(poi.GetPosition(), Degrees(10, 20));
    std::wstring contact;
    EXPECT_TRUE(poi.GetAttributes()->GetText(ResultAttributes::kContactText, contact));
    EXPECT_EQ(contact, L"Tel. 0611 1234");
    // The road's box reaches the point.
    std::wstring street;
    EXPECT_TRUE(poi.GetAttributes()->GetText(ResultAttributes::kPoiStreet, street));
    EXPECT_EQ(street, name);
    EXPECT_EQ(source_->GetMapBounds(), adb_.GetMapDatabase().GetBounds());
}

TEST_F(StreetResultsOnMapTest, PositionOnTheRoadGetsItsStreetElementWithItsRecord) {
    GeoResultPtr holder;
    GeoPositionResult& position = Make<GeoPositionResult>(holder);
    const GeoPoint on = Degrees(50, 0);
    position.SetPosition(on.x, on.y);
    // The road is handed to the position by hand, and (50, 0) lies on its first segment, between
    // (0, 0) and (100, 0).
    position.SetMapObject(source_->GetMapObject(road_));
    StreetElementResolver resolver(handle_);
    (void)resolver.Complete(holder);
    // The result of Complete is dropped, so the parent chain alone tells whether the street
    // element was added.
    const std::vector<int> kinds = Kinds(holder);
    // Must stop the test on failure, because kinds[1] and the parent are read right after it.
    ASSERT_GE(kinds.size(), 2u);
    EXPECT_EQ(kinds[1], 8);
    auto& element = static_cast<GeoStreetElementResult&>(*holder->GetParent());
    EXPECT_EQ(element.Name(), adb_.GetStreetSearch().GetStreet(road_, nullptr, 0, -1)->GetName());
    EXPECT_TRUE(element.GetRecord());

    // Closed: nothing more is looked up, the chain stays.
    source_->Attach(nullptr);
    GeoResultPtr other;
    Make<GeoPositionResult>(other).SetPosition(on.x, on.y);
    EXPECT_FALSE(resolver.Complete(other));
    // A single entry, the position's own kind 10, means that no parent was added.
    EXPECT_EQ(Kinds(other), (std::vector<int>{10}));
    GeoPoiCategoryResolver categories(handle_);
    EXPECT_FALSE(categories.Complete(other));
}

// The address records of a number are at most the count asked for; the count does not
// limit how many numbers an element's stretch may span.
class StreetAddressRecordsTest : public StreetSearchTestBase {
protected:
    void SetUp() override {
        road_ = Road("~Lindenweg", {{0, 0}, {100, 0}});
        constexpr uint16_t kEven = 2;
        // The road's id goes into the entries, so the road has to be created first. The numbers
        // run from 2 to 10002, which makes 5001 even numbers, and the 5002 asked for in the test
        // is exactly halfway.
        const std::vector<testsupport::HouseNumberPair> pairs = {{road_, kEven, 0, 2, 0, 0, 0},
                                                                 {road_, kEven, 0, 10002, 0, 0, 0}};
        map_.extraFiles["HouseNumbers.fsr"] = testsupport::HouseNumbersFsr(pairs).Build();
        OpenAddresses();
        source_->Attach(&adb_);
    }
    int32_t road_ = 0;
    quor::RefCntPtr<AddressRecordSource> source_{new AddressRecordSource()};
};

TEST_F(StreetAddressRecordsTest, TheCountLimitsRecordsNotTheSpan) {
    const StreetRecordPtr record = source_->GetStreetElementRecord(road_);
    ASSERT_TRUE(record);
    const std::vector<StreetPositionResultPtr> found =
        record->GetAddressRecords(HouseNumber{5002, 0}, StreetRecord::kMaxAddressRecords);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.front()->GetElementId(), road_);
    EXPECT_EQ(found.front()->GetKind(), 0);
    // The same number gave one record above, so the empty list here comes from the count of 0 and
    // not from a failed lookup.
    EXPECT_TRUE(record->GetAddressRecords(HouseNumber{5002, 0}, 0).empty());
}

}  // namespace
