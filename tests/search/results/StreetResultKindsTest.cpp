/*
 * Exercises streets, crossings, house numbers, address points, POIs and their categories against a
 * fake link, fake street records and a fake address view. Several of these results find their data
 * through their parents: a street looks to its place or city, an address point to the house number
 * and street above it. Tests therefore chain the results, leaf first, before they read what
 * depends on a parent. Counters and request logs in the fakes show when a result asks and when it
 * answers from what it has kept.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/routing/nearby/ResultAttributes.h"
#include "search/results/GeoAddressPointResult.h"
#include "search/results/GeoCityResult.h"
#include "search/results/GeoCrossingResult.h"
#include "search/results/GeoHouseNumberResult.h"
#include "search/results/GeoPlaceResult.h"
#include "search/results/GeoPoiCategoryResult.h"
#include "search/results/GeoPoiResult.h"
#include "search/results/GeoStreetElementResult.h"
#include "search/results/GeoStreetResult.h"
#include "tests/search/StreetKindsFixture.h"

namespace {

using searchtest::AddressAt;
using searchtest::Entry;
using searchtest::FakeAddressView;
using searchtest::FakeStreetRecord;

class StreetResultKindsTest : public searchtest::StreetKindsFixture {
protected:
    // The postal text shows up later as the info text of a result that takes this record.
    static std::shared_ptr<FakeStreetRecord> Street(const std::wstring& name, std::vector<int32_t> ids,
                                                    const std::wstring& postal = L"") {
        return std::make_shared<FakeStreetRecord>(name, std::move(ids), postal);
    }
    // A place whose area record carries the city entry the address view works in.
    GeoPlaceResult& PlaceInArea(GeoResultPtr& holder) {
        GeoPlaceResult& place = Make<GeoPlaceResult>(holder);
        place.SetAreaRecord(std::make_shared<AddressAreaRecord>(AddressAreaRecord{L"Ulm", Entry(L"Ulm", 3)}));
        return place;
    }
    // False means that the attribute is absent, which the tests keep apart from a stored 0.
    static bool Int(GeoResult& result, int32_t key, int32_t& value) { return result.GetAttributes()->GetInt(key, value); }

    // Results reach this view through link->view, so a test that needs it has to point the link at
    // it first.
    FakeAddressView view;
};

// The attribute has three states: ids 3 and 4 give 0, the single id 3 gives 1, and a record
// without ids leaves it absent instead of claiming either.
TEST_F(StreetResultKindsTest, StreetTellsWhetherItIsOneElementAndForgetsOnEveryReset) {
    struct Case {
        std::vector<int32_t> ids;
        int32_t single;  // -1: attribute absent
    } const cases[] = {{{3, 4}, 0}, {{3}, 1}, {{}, -1}};
    for (const Case& c : cases) {
        GeoResultPtr holder;
        GeoStreetResult& street = Make<GeoStreetResult>(holder);
        // The literal is split because a hex escape takes in all hex digits that follow it.
        // Written in one piece, the e would become part of the character code.
        street.SetStreetRecord(Street(L"Hauptstra\xDF" L"e", c.ids, L"89073"));
        EXPECT_EQ(Text(street.GetName()), L"Hauptstra\xDF" L"e");
        EXPECT_EQ(Text(street.GetInfoText()), L"89073");
        int32_t single = -1;
        EXPECT_EQ(Int(street, ResultAttributes::kSingleElement, single), c.single != -1);
        if (c.single != -1) {
            EXPECT_EQ(single, c.single) << c.ids.size();
        }
        // A name record starts the street over: no ids, no record, no attribute 11.
        street.SetNameRecord(Entry(L"Lindenweg", 5, 6));
        EXPECT_TRUE(street.GetElementIds().empty());
        EXPECT_FALSE(street.GetAttributes()->Has(ResultAttributes::kSingleElement));
        EXPECT_EQ(street.GetNamePosition(), (std::pair<int32_t, int32_t>{5, 6}));
        EXPECT_EQ(Text(street.GetInfoText()), L"(null)");
    }
}

TEST_F(StreetResultKindsTest, StreetFindsElementsInItsPlaceAndItsRecordByPlaceElseByCity) {
    link->view = &view;
    // The id has 3 in its top four bits and 7 below. Record queries use it whole, while the map
    // object is asked for as 7.
    view.streetElements = {0x30000007};
    GeoResultPtr placeHolder;
    GeoResultPtr streetHolder;
    GeoPlaceResult& place = PlaceInArea(placeHolder);
    place.SetPlaceId(12);
    GeoStreetResult& street = Make<GeoStreetResult>(streetHolder);
    street.SetNameRecord(Entry(L"Lindenweg", 5, 6));
    // Without a place in the chain the view is not asked.
    EXPECT_TRUE(street.GetElementIds().empty());
    EXPECT_EQ(view.streetLookups, 0);
    Chain({streetHolder, placeHolder});
    EXPECT_EQ(street.GetElementIds(), (std::vector<int32_t>{0x30000007}));
    // The second read is answered from the kept ids, so the view has been asked once.
    EXPECT_EQ(street.GetElementIds().size(), 1u);
    EXPECT_EQ(view.streetLookups, 1);

    const auto byPlace = Street(L"Lindenweg", {0x30000007});
    link->streetsInPlace[0x30000007] = byPlace;
    EXPECT_EQ(street.GetStreetRecord(), byPlace);
    EXPECT_EQ(street.GetStreetRecord(), byPlace);
    ASSERT_EQ(link->streetAsks.size(), 1u);
    // Below a place the street asks with its first element id, its name, an empty city text and
    // the place id 12. The repeated read above added no second request.
    EXPECT_EQ(link->streetAsks[0], (searchtest::FakeRecordLink::StreetAsk{0x30000007, L"Lindenweg", L"", 12}));

    // The map object of the first element, its name index cleared, gives the position.
    AddObject(7, 1001, {{9.5f, 48.25f}, {9.6f, 48.3f}});
    EXPECT_TRUE(street.GetMapObject());
    EXPECT_EQ(link->askedMapObjects.back(), 7);
    // A street's key takes the first shape point as it is, 9.5 and 48.25, and not a midpoint as a
    // street element does.
    EXPECT_EQ(KeyOf(street), L"[9]|Lindenweg||9.50000|48.25000");

    // Below a city instead: by the city's info text and -1.
    GeoResultPtr cityHolder;
    GeoCityResult& city = Make<GeoCityResult>(cityHolder);
    city.SetInfoText(L"89073");
    GeoResultPtr otherHolder;
    GeoStreetResult& other = Make<GeoStreetResult>(otherHolder);
    other.SetNameRecord(Entry(L"Lindenweg"));
    Chain({otherHolder, cityHolder});
    // Its ids come from nowhere (no place), so it asks nothing.
    EXPECT_EQ(other.GetStreetRecord(), nullptr);
    other.SetStreetRecord(byPlace);
    EXPECT_EQ(other.GetStreetRecord(), byPlace);
    const auto byCity = Street(L"Lindenweg", {8});
    link->streetsByCity[{L"Lindenweg", L"89073"}] = byCity;
    GeoResultPtr thirdHolder;
    GeoStreetResult& third = Make<GeoStreetResult>(thirdHolder);
    third.SetNameRecord(Entry(L"Lindenweg"));
    // The street collects its ids while it is below the place and moves under the city afterwards.
    // Without ids it would ask nothing, as the street before it showed.
    Chain({thirdHolder, placeHolder});
    (void)third.GetElementIds();
    third.SetParent(cityHolder);
    EXPECT_EQ(third.GetStreetRecord(), byCity);
    EXPECT_EQ(link->streetAsks.back(), (searchtest::FakeRecordLink::StreetAsk{0x30000007, L"Lindenweg", L"89073", -1}));

    // The element record of the only id.
    link->elementRecords[0x30000007] = Street(L"Lindenweg", {7});
    EXPECT_EQ(street.GetElementRecord(), link->elementRecords[0x30000007]);
}

TEST_F(StreetResultKindsTest, ClosedCoreLooksNothingUpAndIdsWithBit27AreKept) {
    link->open = false;
    GeoResultPtr holder;
    GeoStreetResult& street = Make<GeoStreetResult>(holder);
    // The first id is 0x30000007 with bit 27, 0x08000000, set as well. That bit makes the
    // difference: without it the top bits would be cleared before the map object is asked for.
    street.SetStreetRecord(Street(L"A", {0x38000007, 9}));
    EXPECT_EQ(street.GetStreetRecord(), street.GetStreetRecord());
    EXPECT_FALSE(street.GetMapObject());
    EXPECT_EQ(street.GetElementRecord(), nullptr);
    EXPECT_EQ(link->lookups, 0);
    link->open = true;
    (void)street.GetMapObject();
    // Just the first of the two ids is asked for, and the closed link above has left no request
    // behind.
    EXPECT_EQ(link->askedMapObjects, (std::vector<int32_t>{0x38000007}));
    // Nothing without a record.
    street.SetStreetRecord(nullptr);
    EXPECT_EQ(street.GetName(), nullptr);
    EXPECT_EQ(street.GetStreetRecord(), nullptr);
}

// The crossing needs the whole chain: its own name, the street below which it lies and the place
// whose city entry the view works in. The known attribute is 1 when the view returns a single
// object and 0 otherwise.
TEST_F(StreetResultKindsTest, CrossingNameRecordIsKnownOnlyWhenTheViewFindsExactlyOne) {
    link->view = &view;
    GeoResultPtr placeHolder;
    GeoResultPtr streetHolder;
    GeoResultPtr crossingHolder;
    PlaceInArea(placeHolder);
    Make<GeoStreetResult>(streetHolder).SetNameRecord(Entry(L"Hauptstr."));
    GeoCrossingResult& crossing = Make<GeoCrossingResult>(crossingHolder);
    Chain({crossingHolder, streetHolder, placeHolder});
    crossing.SetNameRecord(Entry(L"Lindenweg", 8, 9));
    EXPECT_EQ(crossing.GetNamePosition(), (std::pair<int32_t, int32_t>{8, 9}));
    int32_t known = -1;
    // Two crossings of the same name are ambiguous, so neither is taken and the position stays at
    // its default.
    view.crossings = {CrossingObject(1, 2, L"|Lindenweg", {9.0f, 48.0f}),
                      CrossingObject(1, 3, L"|Lindenweg", {9.1f, 48.0f})};
    EXPECT_TRUE(Int(crossing, ResultAttributes::kCrossingKnown, known));
    EXPECT_EQ(known, 0);
    EXPECT_EQ(crossing.GetCrossingRecord(), nullptr);
    EXPECT_EQ(crossing.GetPosition(), GeoPoint{});

    // A failed search is not remembered: with one candidate left, the next read asks the view
    // again and finds it.
    view.crossings.resize(1);
    // Element 2 is the second one named by the remaining crossing, and its postal code becomes the
    // info text.
    AddObject(2, 1005).postalCode = L"89075";
    ASSERT_TRUE(crossing.GetCrossingRecord());
    EXPECT_TRUE(Int(crossing, ResultAttributes::kCrossingKnown, known));
    EXPECT_EQ(known, 1);
    EXPECT_EQ(Text(crossing.GetName()), L"Lindenweg");
    EXPECT_EQ(Text(crossing.GetInfoText()), L"89075");
    EXPECT_EQ(crossing.GetPosition(), (GeoPoint{9.0f, 48.0f}));
    const int asked = view.crossingLookups;
    (void)crossing.GetCrossingRecord();
    // A record once found is kept, so reading it again costs no search.
    EXPECT_EQ(view.crossingLookups, asked);

    // A reset drops everything and marks the record unknown.
    crossing.SetCrossingRecord(nullptr);
    EXPECT_TRUE(Int(crossing, ResultAttributes::kCrossingKnown, known));
    EXPECT_EQ(known, 0);
    EXPECT_EQ(crossing.GetName(), nullptr);
    EXPECT_FALSE(crossing.GetMapObject());
}

// For the first shape the key gets (10.0 + 10.002) / 2 = 10.001 and (48.0 + 48.002) / 2 = 48.001;
// the third point plays no part. A single point stands for itself, and an empty shape is written
// as zeros.
TEST_F(StreetResultKindsTest, StreetElementKeyTakesTheMidpointOfTheShapesFirstTwoPoints) {
    struct Case {
        std::vector<GeoPoint> shape;
        const wchar_t* point;
    } const cases[] = {
        {{{10.0f, 48.0f}, {10.002f, 48.002f}, {11.0f, 49.0f}}, L"|10.00100|48.00100"},
        {{{10.5f, 48.5f}}, L"|10.50000|48.50000"},
        {{}, L"|0.00000|0.00000"},
    };
    for (const Case& c : cases) {
        AddObject(0x21, 1003, c.shape);
        GeoResultPtr holder;
        GeoStreetElementResult& element = Make<GeoStreetElementResult>(holder);
        const auto record = Street(L"Hauptstr.", {0x10000021}, L"89073");
        // This address must not be used while the map object can be had: even the empty shape
        // gives 0.00000 and not 9.9.
        record->addresses[L"0"] = {AddressAt(L"0", {9.9f, 47.9f})};
        element.SetRecord(record);
        EXPECT_EQ(link->askedMapObjects.back(), 0x21);
        EXPECT_EQ(KeyOf(element), std::wstring(L"[8]|Hauptstr.|89073") + c.point);
    }
    // Without an open link the position of house number 0 is written; it is looked up once.
    GeoResultPtr holder;
    GeoStreetElementResult& element = Make<GeoStreetElementResult>(holder);
    const auto record = Street(L"Hauptstr.", {0x21});
    record->addresses[L"0"] = {AddressAt(L"0", {9.9f, 47.9f})};
    element.SetRecord(record);
    link->open = false;
    EXPECT_EQ(KeyOf(element), L"[8]|Hauptstr.||9.90000|47.90000");
    EXPECT_EQ(element.GetPosition(), (GeoPoint{9.9f, 47.9f}));
    // Writing the key and reading the position share this one lookup.
    EXPECT_EQ(record->addressLookups, 1);
    EXPECT_EQ(record->lastMaxCount, 5000u);
    element.SetRecord(nullptr);
    EXPECT_EQ(element.GetName(), nullptr);
    EXPECT_FALSE(element.GetMapObject());
}

// At latitude 48 a step of 0.0001 in longitude is about 7.5 metres. A lone candidate is taken even
// at some 75 metres. Of two at about 7.5 and 3.7 metres neither is near enough, and in the last
// case the one at about 0.7 metres is taken although another lies within reach at about 1.3.
TEST_F(StreetResultKindsTest, AddressPointTakesTheOnlyCandidateOrOneWithinOneAndAHalfMetres) {
    struct Case {
        std::vector<GeoPoint> candidates;
        int taken;  // index, -1 for none
    } const cases[] = {
        {{{10.001f, 48.0f}}, 0},
        {{{10.0001f, 48.0f}, {10.00005f, 48.0f}}, -1},
        {{{10.0001f, 48.0f}, {10.00001f, 48.0f}, {10.0f, 48.00001f}}, 1},
    };
    // The record can come from a street or from a street element above the house number, and both
    // must lead to the same choice.
    for (const bool underStreet : {false, true}) {
        for (const Case& c : cases) {
            const auto record = Street(L"Hauptstr.", {4});
            std::vector<StreetPositionResultPtr> candidates;
            for (const GeoPoint& p : c.candidates) candidates.push_back(AddressAt(L"12A", p));
            record->addresses[L"12A"] = candidates;
            GeoResultPtr streetHolder;
            GeoResultPtr numberHolder;
            GeoResultPtr pointHolder;
            if (underStreet) {
                Make<GeoStreetResult>(streetHolder).SetStreetRecord(record);
            } else {
                Make<GeoStreetElementResult>(streetHolder).SetRecord(record);
            }
            // The number is called 12a while the record lists its addresses under 12A, so the
            // search has to go by the upper-case form.
            Make<GeoHouseNumberResult>(numberHolder).SetRecord(Entry(L"12a", 77));
            GeoAddressPointResult& point = Make<GeoAddressPointResult>(pointHolder);
            point.SetPosition(10.0f, 48.0f);
            // The point has no number or street of its own, so the chain must stand before
            // GetRecord can search.
            Chain({pointHolder, numberHolder, streetHolder});
            const StreetPositionResultPtr got = point.GetRecord();
            EXPECT_EQ(got, c.taken == -1 ? nullptr : candidates[static_cast<size_t>(c.taken)])
                << underStreet << " " << c.candidates.size();
            // Name, texts and position stay.
            EXPECT_EQ(point.GetName(), nullptr);
            EXPECT_EQ(point.GetPosition(), (GeoPoint{10.0f, 48.0f}));
        }
    }
    GeoResultPtr numberHolder;
    GeoHouseNumberResult& number = Make<GeoHouseNumberResult>(numberHolder);
    // Before a record is set there is no id, which reads as -1.
    EXPECT_EQ(number.GetHouseNumberId(), -1);
    number.SetRecord(Entry(L"12a", 77));
    EXPECT_EQ(number.GetHouseNumberId(), 77);
    EXPECT_EQ(Text(number.GetName()), L"12a");
}

TEST_F(StreetResultKindsTest, AddressPointTakesItsRecordsElementAndPosition) {
    AddObject(0x55, 1001).postalCode = L"89073";
    GeoResultPtr holder;
    GeoAddressPointResult& point = Make<GeoAddressPointResult>(holder);
    // The element id is asked for as 0x55, without its top bits. That object gives the postal
    // code, while name and position come from the address itself.
    point.SetRecord(AddressAt(L"12A", {9.5f, 48.5f}, 0x20000055));
    EXPECT_EQ(link->askedMapObjects.back(), 0x55);
    EXPECT_EQ(Text(point.GetName()), L"12A");
    EXPECT_EQ(Text(point.GetInfoText()), L"89073");
    EXPECT_EQ(point.GetPosition(), (GeoPoint{9.5f, 48.5f}));
    point.SetRecord(nullptr);
    EXPECT_FALSE(point.GetMapObject());
    EXPECT_FALSE(point.GetAttributes()->Has(ResultAttributes::kPosition));
}

TEST_F(StreetResultKindsTest, PoiOfAnAdditionalDataSetWritesItsLowCodeAndDataKey) {
    LoadCategories();
    AddObject(40, 1500, {{9.5f, 48.25f}});
    GeoResultPtr holder;
    GeoPoiResult& poi = Make<GeoPoiResult>(holder);
    poi.SetPoi(std::make_shared<PoiRecord>(PoiRecord{40, -1, searchtest::kOvermapPoiCode, 17, L"Kiosk", L"89073"}));
    EXPECT_EQ(poi.GetPoiTypeCode(), searchtest::kOvermapPoiCode);
    const std::wstring key = KeyOf(poi);
    // The code is split for the key: its low part is written as 2053, followed by 7 for the data
    // set, and the closing 1 is the origin. Since 2053 is below 4096, it stays clear of bits 12
    // and up, where the identifier goes when the key is read.
    EXPECT_EQ(key, L"[15]|Kiosk|89073|9.50000|48.25000|2053,7|1");
    EXPECT_EQ(poi.GetOvermapDataKey(), searchtest::kOvermapDataKey);
    EXPECT_EQ(AsPoiResultInfo(holder)->GetKind(), 15);

    // Read back with the data set loaded, the identifier returns to bits 12 and up.
    const GeoResultPtr read = GeoResult::ParseChain(link.Handle(), key.c_str(), 0);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetPoiTypeCode(), searchtest::kOvermapPoiCode);
    EXPECT_EQ(read->GetChainKey(), key);
    // Without the table it stays the low code.
    link->table = nullptr;
    EXPECT_EQ(GeoResult::ParseChain(link.Handle(), key.c_str(), 0)->GetPoiTypeCode(), 2053);

    // Below a category its source is the data key.
    link->table = &table;
    GeoResultPtr categoryHolder;
    GeoPoiCategoryResult& category = Make<GeoPoiCategoryResult>(categoryHolder);
    PoiCategoryRecord record;
    ASSERT_TRUE(table.GetCategory(CategoryKey{-1, 1, static_cast<int32_t>(searchtest::kOvermapDataKey)}, record));
    category.SetCategory(record);
    EXPECT_EQ(category.GetCategoryOvermapKey(), searchtest::kOvermapDataKey);
    EXPECT_EQ(KeyOf(category), L"[13]|Extra||1,7");
    // The table is taken away before the read, so that it cannot supply the answer.
    link->table = nullptr;
    Chain({holder, categoryHolder});
    EXPECT_EQ(poi.GetOvermapDataKey(), searchtest::kOvermapDataKey);
}

TEST_F(StreetResultKindsTest, PoiKeyReadsTheOriginOnlyWhenItIsZeroToTwo) {
    struct Case {
        const wchar_t* key;
        int32_t origin;
    } const cases[] = {
        {L"|P||9.50000|48.25000|300,0|0", 0},  {L"|P||9.50000|48.25000|300,0|3", 2},
        {L"|P||9.50000|48.25000|300,0|-1", 2}, {L"|P||9.50000|48.25000|300,0|", 2},
        {L"|P||9.50000|48.25000|300,0", 2},
    };
    for (const Case& c : cases) {
        GeoResultPtr holder;
        // The POI starts with origin 2, so a 2 after parsing means that the value in the key was
        // not taken. A missing, empty or unfit origin does not spoil the other fields.
        GeoPoiResult& poi = Make<GeoPoiResult>(holder, 2);
        // Null is also what a text that ends with the POI's fields gives, so it does not tell a
        // failure here.
        EXPECT_EQ(poi.ParseKey(c.key), nullptr) << c.key;
        int32_t origin = -1;
        EXPECT_TRUE(Int(poi, ResultAttributes::kPoiOrigin, origin));
        EXPECT_EQ(origin, c.origin) << c.key;
    }
    GeoResultPtr holder;
    GeoPoiResult& poi = Make<GeoPoiResult>(holder, 2);
    const wchar_t* text = L"|P||9.50000|48.25000|300,0|1|more";
    // The fields up to the origin take 28 characters, so the result points at the bar before more,
    // where the next reader can go on.
    EXPECT_EQ(poi.ParseKey(text), text + 28);
    EXPECT_EQ(poi.GetPoiTypeCode(), 300);
    EXPECT_EQ(poi.GetPosition(), (GeoPoint{9.5f, 48.25f}));
}

TEST_F(StreetResultKindsTest, SetPoiFillsContactTextAndPositionAtOnce) {
    AddObject(40, 1500, {{9.5f, 48.25f}});
    link->contacts[40] = L"phone=0731 1|www=example.org";
    GeoResultPtr holder;
    GeoPoiResult& poi = Make<GeoPoiResult>(holder);
    poi.SetPoi(std::make_shared<PoiRecord>(PoiRecord{40, -1, 300, 17, L"Kiosk", L""}));
    // The qualified call goes past the POI's own GetAttributes, which could fill in what is
    // missing. What is found here was stored by SetPoi itself.
    ResultAttributes& stored = *poi.GeoResult::GetAttributes();
    EXPECT_TRUE(stored.Has(ResultAttributes::kContactText));
    EXPECT_TRUE(stored.Has(ResultAttributes::kPosition));
    std::wstring contact;
    EXPECT_TRUE(poi.GetAttributes()->GetText(ResultAttributes::kContactText, contact));
    EXPECT_EQ(contact, L"phone=0731 1|www=example.org");
    int32_t origin = 0;
    EXPECT_TRUE(Int(poi, ResultAttributes::kPoiOrigin, origin));
    EXPECT_EQ(origin, 1);
    // A new POI drops the old one's contact text and street.
    link->open = false;
    poi.SetPoi(nullptr);
    // The reference taken before the second SetPoi is still used, so a reset has to empty the
    // attributes in place rather than replace the object.
    EXPECT_FALSE(stored.Has(ResultAttributes::kContactText));
    EXPECT_EQ(poi.GetPoiTypeCode(), -1);
}

TEST_F(StreetResultKindsTest, PoiStreetIsSearchedOnceAlsoWhenNothingWasFound) {
    AddObject(40, 1500, {{9.5f, 48.25f}});
    for (const bool streetThere : {false, true}) {
        link->elements.clear();
        if (streetThere) {
            // The road runs from 9.49 to 9.51 along 48.25 and so passes right through the POI at
            // 9.5.
            searchtest::FakeElement& road = AddObject(41, 1005, {{9.49f, 48.25f}, {9.51f, 48.25f}});
            road.displayNames = {L"Hauptstra\xDF" L"e"};
            link->elements.push_back(link->objects[41]);
        }
        GeoResultPtr holder;
        GeoPoiResult& poi = Make<GeoPoiResult>(holder);
        poi.SetPoi(std::make_shared<PoiRecord>(PoiRecord{40, -1, 300, 17, L"Kiosk", L""}));
        // Counted after SetPoi, so that the difference below covers just the two reads of the
        // street.
        const int before = link->elementQueries;
        std::wstring street;
        for (int read = 0; read < 2; ++read) {
            EXPECT_TRUE(poi.GetAttributes()->GetText(ResultAttributes::kPoiStreet, street));
            EXPECT_EQ(street, streetThere ? L"Hauptstra\xDF" L"e" : L"");
        }
        // An empty street is remembered as an answer too. Otherwise a POI without a road nearby
        // would repeat the query on each read.
        EXPECT_EQ(link->elementQueries - before, 1);
    }
    // Without a position nothing is searched, and the empty text stays.
    GeoResultPtr holder;
    GeoPoiResult& poi = Make<GeoPoiResult>(holder);
    const int before = link->elementQueries;
    std::wstring street = L"x";
    EXPECT_TRUE(poi.GetAttributes()->GetText(ResultAttributes::kPoiStreet, street));
    EXPECT_EQ(street, L"");
    EXPECT_EQ(link->elementQueries, before);
}

TEST_F(StreetResultKindsTest, WarnerPoiHasKindFifteenOriginTwoAndItsDistance) {
    GeoResultPtr holder;
    // Distance is a type of its own, so 250 cannot be mistaken for the origin that the other
    // constructor takes as a plain number.
    GeoPoiResult& poi = Make<GeoPoiResult>(holder, GeoPoiResult::Distance{250});
    EXPECT_EQ(poi.GetKind(), 15);
    int32_t value = 0;
    EXPECT_TRUE(Int(poi, ResultAttributes::kPoiOrigin, value));
    EXPECT_EQ(value, 2);
    EXPECT_TRUE(Int(poi, ResultAttributes::kDistance, value));
    EXPECT_EQ(value, 250);
    poi.SetSide(true);
    EXPECT_TRUE(Int(poi, ResultAttributes::kRouteSide, value));
    EXPECT_EQ(value, 1);
    // The factory's POI has origin 1 and no code.
    const GeoResultPtr made = GeoResult::Create(15, 0);
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->GetAttributes()->GetInt(ResultAttributes::kPoiOrigin, value));
    EXPECT_EQ(value, 1);
    EXPECT_EQ(made->GetPoiTypeCode(), -1);
    for (int kind : {8, 9, 11, 13, 14, 16, 17}) EXPECT_EQ(GeoResult::Create(kind, 0)->GetKind(), kind);
}

// The names x and y in the text give way to those in the table. The subcategory is found by 65538,
// which is 0x10002, and its parent by 1.
TEST_F(StreetResultKindsTest, CategoryKeyReadsBackThroughTheTable) {
    LoadCategories();
    const GeoResultPtr read = GeoResult::ParseChain(link.Handle(), L"[14]|x||65538,0[13]|y||1,0", 0);
    ASSERT_TRUE(read);
    // The cast is not checked at run time and relies on kinds 14 and 13 both being made as
    // GeoPoiCategoryResult.
    auto& sub = static_cast<GeoPoiCategoryResult&>(*read);
    EXPECT_EQ(Text(sub.GetName()), L"Bakery");
    EXPECT_EQ(sub.GetCategory().GetKey().number, 0x10002);
    auto& category = static_cast<GeoPoiCategoryResult&>(*read->GetParent());
    EXPECT_EQ(Text(category.GetName()), L"Food");
    std::wstring bitmap;
    EXPECT_TRUE(category.GetAttributes()->GetText(ResultAttributes::kBitmapName, bitmap));
    EXPECT_EQ(bitmap, L"food.bmp");
    // Without the table the names of the text stay.
    link->table = nullptr;
    // The number alone, without the comma and data key, is accepted as well.
    const GeoResultPtr plain = GeoResult::ParseChain(link.Handle(), L"[13]|y||1", 0);
    EXPECT_EQ(Text(plain->GetName()), L"y");
}

}  // namespace
