/*
 * Checks AddressRecordSource against a small map written by the test base, mostly by making the
 * same call on the address database and comparing the results. OpenMap builds the map, opens the
 * database and attaches the source, so tests that need data call it first. The source reads the
 * language through a callback on language_, which lets a test switch languages between two
 * lookups. Further tests cover the states without an open database, the filter and settings that
 * queries run under, and results that take their names from the source.
 */
#include "search/address/AddressRecordSource.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/addressdb/index/IAddressIndex.h"
#include "engine/addressdb/places/RegionEntry.h"
#include "engine/addressdb/streetresults/IStreetGroup.h"
#include "engine/addressdb/view/IAddressView.h"
#include "engine/addressdb/view/PlaceObject.h"
#include "engine/mapdb/areas/AreaId.h"
#include "engine/mapdb/overlay/IElementIterator.h"
#include "engine/mapdb/overlay/IMapElement.h"
#include "foundation/pointers/IntfPtr.h"
#include "search/results/GeoCityResult.h"
#include "search/results/GeoCountryResult.h"
#include "search/results/GeoFederalStateResult.h"
#include "tests/engine/addressdb/streetsearch/StreetSearchTestBase.h"
#include "tests/support/writers/AreaFilesWriter.h"

namespace {

class AddressRecordSourceTest : public StreetSearchTestBase {
protected:
    // A road, a named point and a village whose element is the road.
    void OpenMap(bool streetFiles = true) {
        // The road has to exist before the village, whose area record refers to it by id.
        road_ = Road("~Lindenweg", {{0, 0}, {100, 0}});
        point_ = Road("Rathaus", {{10, 20}}, 7, 3, 't');
        map_.extraEAreas.push_back({1, -1, road_, {1, 2, 3, 4}, "Dorf", {}});
        map_.poiDescriptions[point_] = "Tel. 0611 1234";
        // Gives the regions names in several languages, which the tests of language choice and
        // fallback rely on.
        map_.extraFiles["Countries.fsr"] = testsupport::CountryNamesInLanguages().Build();
        OpenAddresses(streetFiles);
        // The id is derived from the position of the first extra area in map_, so it can be worked
        // out only after the village has been added.
        village_ = MakeEAreaId(map_.ExtraAreaPositions(false)[0]);
        source_.Attach(&adb_);
    }

    int32_t road_ = 0;
    int32_t point_ = 0;
    AreaId village_ = 0;
    int32_t language_ = -1;
    // Starts without a database; OpenMap attaches one. The callback reads language_ at the time of
    // the call, so assigning the field is enough to change the language. It captures the fixture,
    // which therefore has to outlive the source.
    AddressRecordSource source_{nullptr, [this] { return language_; }};
};

TEST_F(AddressRecordSourceTest, WithoutAnOpenDatabaseEverythingAnswersEmpty) {
    // The 5 is a marker: a failing lookup must leave the caller's set alone, so it has to be there
    // after all three type code calls.
    std::set<int32_t> codes{5};
    // Run in three states that must look the same to a caller: no database attached, one attached
    // but not opened, and one closed after use.
    const auto check = [&] {
        EXPECT_FALSE(source_.IsCoreOpen());
        EXPECT_EQ(source_.GetCountryRecord(49, 1), nullptr);
        EXPECT_EQ(source_.GetStateRecord(49, 1), nullptr);
        EXPECT_EQ(source_.GetCityRecord(2), nullptr);
        EXPECT_EQ(source_.GetAreaName(2), L"");
        EXPECT_EQ(source_.GetMapObject(1), nullptr);
        EXPECT_FALSE(source_.GetCountryTypeCodes(49, codes));
        EXPECT_FALSE(source_.GetPlaceTypeCodes(2, codes));
        EXPECT_FALSE(source_.GetCityTypeCodes(CityRecord{L"60311", 2, -1}, codes));
        EXPECT_EQ(codes, (std::set<int32_t>{5}));
        EXPECT_EQ(source_.GetAddressIndex(), nullptr);
        EXPECT_EQ(source_.GetAddressView(), nullptr);
        EXPECT_EQ(source_.GetPlaceOfElement(1), nullptr);
        EXPECT_EQ(source_.GetElementRecord(1), nullptr);
        EXPECT_EQ(source_.FindStreet({1}, L"Lindenweg", L""), nullptr);
        EXPECT_EQ(source_.FindStreetInPlace({1}, L"Lindenweg", -1), nullptr);
        EXPECT_EQ(source_.GetFeatureRecord().bytes, (std::array<uint8_t, 6>{}));
        EXPECT_EQ(source_.FindStreetsOfPlace(2, L"L"), nullptr);
        EXPECT_EQ(source_.GetPoiRecord(1, 0), nullptr);
        EXPECT_EQ(source_.GetAreaRecord(2), nullptr);
        EXPECT_EQ(source_.GetContactText(1), L"");
        EXPECT_EQ(source_.QueryPoisAround(GeoPoint{9.0f, 50.0f}, 1000, L"", nullptr), nullptr);
        EXPECT_EQ(source_.QueryCountryPois(0, L"", nullptr), nullptr);
        EXPECT_EQ(source_.GetPoiObject(1), nullptr);
        EXPECT_EQ(source_.QueryPois(GeoRect{0, 0, 20, 60}, 0, 2000), nullptr);
        EXPECT_EQ(source_.FindStreetsOfPostalArea(3, L"60311", L"L"), nullptr);
    };
    check();
    // Attached but not opened.
    source_.Attach(&adb_);
    check();
    // Opened, then closed underneath.
    OpenMap();
    ASSERT_TRUE(source_.IsCoreOpen());
    // The source is not told of the closing, so it has to ask the database for its state on each
    // lookup and not rely on what it saw while attaching.
    adb_.Close();
    check();
}

TEST_F(AddressRecordSourceTest, TheLanguageIsTheApplicationsAndUnsetWithoutOne) {
    // This source has no callback and gives -1 by itself. The next one has a callback, and its -1
    // is the initial value of language_.
    EXPECT_EQ(AddressRecordSource().GetCurrentLanguage(), -1);
    EXPECT_EQ(source_.GetCurrentLanguage(), -1);
    language_ = 3;
    EXPECT_EQ(source_.GetCurrentLanguage(), 3);
    // It does not depend on the database.
    OpenMap();
    // Detaching the database must not reset the language, since it comes from the callback.
    source_.Attach(nullptr);
    EXPECT_EQ(source_.GetCurrentLanguage(), 3);
}

// Each lookup gives what the address database call it stands for gives.
TEST_F(AddressRecordSourceTest, EachLookupAnswersAsTheCallItWraps) {
    OpenMap();
    MapDatabase& map = adb_.GetMapDatabase();

    // Countries and states: the region of the number, in the asked language or the default.
    const struct {
        uint16_t code;
        int32_t language;
    } regions[] = {{49, 1}, {49, 3}, {49, 5}, {50, 7}, {51, 4}, {52, 1}};
    // The database's own answer decides what is expected: where it has no region, both records
    // must be null, otherwise both must carry its name.
    for (const auto& r : regions) {
        SCOPED_TRACE(testing::Message() << r.code << "/" << r.language);
        const RegionEntryPtr region = adb_.GetRegion(r.code, r.language);
        const CountryRecordPtr country = source_.GetCountryRecord(r.code, r.language);
        const StateRecordPtr state = source_.GetStateRecord(r.code, r.language);
        ASSERT_EQ(country != nullptr, region != nullptr);
        ASSERT_EQ(state != nullptr, region != nullptr);
        if (!region) continue;
        EXPECT_EQ(country->name, region->name);
        EXPECT_EQ(country->code, r.code);
        EXPECT_EQ(country->bounds, map.GetBounds());
        EXPECT_EQ(state->name, region->name);
        // The region's code is the language in which the name was found, which can differ from the
        // one asked for. Asking for 49 in language 5 gives language 1, while asking in language 3
        // gives 3.
        EXPECT_EQ(state->language, region->code);
        EXPECT_EQ(state->code, r.code);
    }
    EXPECT_EQ(source_.GetCountryRecord(49, 3)->name, L"Allemagne");
    EXPECT_EQ(source_.GetCountryRecord(49, 5)->name, L"Germany");
    EXPECT_EQ(source_.GetStateRecord(49, 5)->language, 1);
    EXPECT_EQ(source_.GetStateRecord(49, 3)->language, 3);
    EXPECT_EQ(source_.GetCountryRecord(-1, 1), nullptr);
    // 0x10031 is 65536 + 49. Cut to 16 bits it would turn into 49 and find Germany, so the source
    // has to check the range before it narrows the code.
    EXPECT_EQ(source_.GetCountryRecord(0x10031, 1), nullptr);

    // A city: the place of the id, its text the postal code, its map object the element.
    const PlaceObjectPtr place = adb_.GetPlace(village_);
    ASSERT_TRUE(place);
    const CityRecordPtr city = source_.GetCityRecord(village_);
    ASSERT_TRUE(city);
    EXPECT_EQ(city->cityId, village_);
    EXPECT_EQ(city->text, place->GetPostalCode());
    // The village was created with the road as its element, so the road's id is expected here.
    EXPECT_EQ(city->mapObjectId, road_);
    EXPECT_EQ(source_.GetCityRecord(-1), nullptr);

    EXPECT_EQ(source_.GetAreaName(village_), map.GetAreaName(village_));
    EXPECT_EQ(source_.GetAreaName(village_), L"Dorf");
    const IMapElementPtr object = source_.GetMapObject(point_);
    ASSERT_TRUE(object);
    EXPECT_EQ(object->GetId(), point_);
    EXPECT_EQ(source_.GetMapObject(0), nullptr);

    // The element's place and street, the street groups by name.
    const PlaceObjectPtr ofPoint = source_.GetPlaceOfElement(point_);
    ASSERT_TRUE(ofPoint);
    EXPECT_EQ(ofPoint->GetName(), Search().GetElementPlace(point_, 0)->GetName());
    EXPECT_EQ(source_.GetPlaceOfElement(road_), nullptr);
    const StreetPtr street = source_.GetElementRecord(road_);
    ASSERT_TRUE(street);
    EXPECT_EQ(street->GetId(), static_cast<uint32_t>(road_));
    EXPECT_EQ(std::wstring(street->GetName()), Search().GetStreet(road_, nullptr, 0, -1)->GetName());
    const StreetGroupPtr byName = source_.FindStreet({road_}, L"Lindenweg", L"Altstadt");
    ASSERT_TRUE(byName);
    // The third argument of FindStreet ends up as the group's postal code filter, even when it is
    // a district name as here. The area stays at -1, whereas FindStreetInPlace sets it from the
    // place id.
    EXPECT_EQ(byName->GetPostalCodeFilter(), L"Altstadt");
    EXPECT_EQ(byName->GetArea(), -1);
    const StreetGroupPtr inPlace = source_.FindStreetInPlace({road_}, L"Lindenweg", 7);
    ASSERT_TRUE(inPlace);
    EXPECT_EQ(inPlace->GetArea(), 7);
    EXPECT_EQ(inPlace->GetName(), adb_.GetStreetSearchEx().GetStreetGroup({road_}, L"Lindenweg", 7)->GetName());
    // Without element ids there is no group, even though the name exists on the map.
    EXPECT_EQ(source_.FindStreet({}, L"Lindenweg", L""), nullptr);

    // Type codes: the whole map for a country, the area for a place.
    std::set<int32_t> expected;
    ASSERT_TRUE(map.CollectTypeCodesInRect(expected, map.GetBounds()));
    std::set<int32_t> codes;
    EXPECT_TRUE(source_.GetCountryTypeCodes(49, codes));
    EXPECT_EQ(codes, expected);
    // The point has type 7. Finding it shows that the comparison above was not one of two empty
    // sets.
    EXPECT_TRUE(codes.count(7));
    // Both sets are emptied before the next comparison, so codes of the whole map cannot pass for
    // codes of the village.
    expected.clear();
    codes.clear();
    map.CollectAreaTypeCodes(expected, village_);
    EXPECT_TRUE(source_.GetPlaceTypeCodes(village_, codes));
    EXPECT_EQ(codes, expected);
    // A city: the codes of its postal code within the place's rectangle.
    expected.clear();
    codes.clear();
    // The return value is compared with that of the direct call and not with a fixed true or
    // false, so the check holds whether or not the postal code has elements.
    const bool collected =
        map.CollectTypeCodesByPostalCode(expected, place->GetBoundingRect().ToGeoRect(), city->text.c_str());
    EXPECT_EQ(source_.GetCityTypeCodes(*city, codes), collected);
    EXPECT_EQ(codes, expected);
    // A city without a valid place id has no rectangle to search, so the lookup fails.
    EXPECT_FALSE(source_.GetCityTypeCodes(CityRecord{L"", -1, -1}, codes));

    // POIs and areas of the server object.
    const auto poi = source_.GetPoiRecord(point_, 4);
    ASSERT_TRUE(poi);
    EXPECT_EQ(poi->elementId, point_);
    EXPECT_EQ(poi->secondId, 4);
    EXPECT_EQ(poi->typeCode, 7);
    EXPECT_EQ(poi->countryCode, map.GetElement(point_)->GetCountryCode());
    // Zero, a negative id and one beyond the map's elements must each give null, not a record with
    // empty fields.
    for (int32_t id : {0, -1, 999999}) EXPECT_EQ(source_.GetPoiRecord(id, 0), nullptr) << id;
    EXPECT_EQ(source_.GetContactText(point_), L"Tel. 0611 1234");
    EXPECT_EQ(source_.GetContactText(road_), L"");
    const auto area = source_.GetAreaRecord(village_);
    ASSERT_TRUE(area);
    EXPECT_EQ(area->name, L"Dorf");
    std::vector<AreaId> related;
    static_cast<void>(map.GetRelatedAreas(village_, related));
    EXPECT_EQ(area->relatedAreas, related);
    std::vector<int32_t> found;
    // The rectangle surrounds the point at (10, 20). The type range is half-open, so 7 and 8 ask
    // for type 7 alone.
    const IElementIteratorPtr pois = source_.QueryPois(Rect(0, 10, 20, 30), 7, 8);
    ASSERT_TRUE(pois);
    // The iterator already stands on its first element, so validity is tested before the first
    // Next and the first id is not lost.
    for (bool valid = pois->IsValid(); valid; valid = pois->Next()) found.push_back(pois->Current()->GetId());
    EXPECT_EQ(found, (std::vector<int32_t>{point_}));
    // From 8 up to but not including 8 is an empty range. The answer is null and not an iterator
    // without elements, so callers have to check the pointer.
    EXPECT_EQ(source_.QueryPois(map.GetBounds(), 8, 8), nullptr);

    // The query objects are made once per database.
    IAddressIndex* index = source_.GetAddressIndex();
    ASSERT_NE(index, nullptr);
    // The same pointer must come back, since callers may keep it between lookups.
    EXPECT_EQ(source_.GetAddressIndex(), index);
    IAddressView* view = source_.GetAddressView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(source_.GetAddressView(), view);
}

// The names of a POI query's entries.
std::vector<std::wstring> PoiNames(const PoiQueryPtr& query) {
    std::vector<std::wstring> names;
    // Accepts a null query and gives an empty list for it. The loop uses the query up: afterwards
    // it stands behind its last entry and cannot be read again.
    for (bool more = query && query->HasCurrent(); more; more = query->Next()) names.push_back(query->Current()->name);
    return names;
}

TEST_F(AddressRecordSourceTest, PoiQueriesRunTheMapsPoiSearchUnderTheFilter) {
    OpenMap();
    PoiFilterRecord filter;
    filter.types = {7};
    filter.aroundFlag = 1;
    source_.SetPoiFilter(filter);
    // 100 file units north of the point: about 111 m.
    const GeoPoint north = Degrees(10, 120);
    NextLetterSet next;
    const PoiQueryPtr around = source_.QueryPoisAround(north, 200, L"R", &next);
    ASSERT_EQ(PoiNames(around), std::vector<std::wstring>{L"Rathaus"});
    // PoiNames has run the query to its end, so there is no current entry left.
    EXPECT_EQ(around->Current(), nullptr);
    // After the typed R, the a of Rathaus is the letter that can follow. Either case is accepted.
    EXPECT_TRUE(next.Contains('A') || next.Contains('a'));
    // The distance of about 111 m lies within the radius of 200 used above but outside 50, so the
    // same point drops out.
    EXPECT_EQ(PoiNames(source_.QueryPoisAround(north, 50, L"", nullptr)), std::vector<std::wstring>{});
    // No element in this map was given type 8, so the same place and radius now find nothing. The
    // result shows that a later SetPoiFilter takes the place of the earlier one.
    filter.types = {8};
    source_.SetPoiFilter(filter);
    EXPECT_EQ(PoiNames(source_.QueryPoisAround(north, 200, L"", nullptr)), std::vector<std::wstring>{});

    // Over the whole map: POIs of the range only.
    filter.types.clear();
    filter.firstType = 7;
    filter.lastType = 7;
    filter.aroundFlag = 0;
    source_.SetPoiFilter(filter);
    const PoiQueryPtr country = source_.QueryCountryPois(0, L"", nullptr);
    ASSERT_TRUE(country && country->HasCurrent());
    // Starts with true because the assertion above has made sure of a current entry; the loop
    // advances after reading it.
    for (bool more = true; more; more = country->Next()) EXPECT_EQ(country->Current()->typeCode, 7);

    // The POI's object is its element's.
    const AreaObjectRecordPtr object = source_.GetPoiObject(point_);
    ASSERT_TRUE(object);
    EXPECT_TRUE(object->hasPosition);
    EXPECT_NEAR(object->position.y, Degrees(10, 20).y, 1e-5);
    EXPECT_EQ(object->indicator, 0);
    EXPECT_EQ(source_.GetPoiObject(-1), nullptr);
    EXPECT_EQ(source_.GetPoiObject(999999), nullptr);
}

TEST_F(AddressRecordSourceTest, StreetQueriesRunWithTheResultListSettings) {
    OpenMap();
    const QuerySettings wanted = AddressRecordSource::StreetQuerySettings();
    EXPECT_EQ(wanted.firstId, 1001);
    EXPECT_EQ(wanted.secondId, 1091);
    EXPECT_TRUE(wanted.codes.empty());
    EXPECT_EQ(wanted.matchMode, 1);
    EXPECT_EQ(wanted.flagB, 1);
    EXPECT_EQ(wanted.matcherOption, 0);
    EXPECT_EQ(wanted.poiValue, -1);

    // Differs from the wanted settings in codes, matchMode and flagB, so a query that left the
    // search's settings alone would be noticed.
    QuerySettings other;
    other.codes = {12};
    other.matchMode = 4;
    other.flagB = 0;

    Search().SetQuerySettings(other);
    const std::vector<uint32_t> inArea = Ids(source_.FindStreetsOfPlace(kListedArea, L"").Get());
    // The source has replaced the settings by its own and leaves them in place after the query.
    EXPECT_EQ(*Search().GetQuerySettings(), wanted);
    Search().SetQuerySettings(wanted);
    // The reference result comes from the search itself under the wanted settings. Equal ids show
    // that the source's query really ran under them and did not just set them afterwards.
    EXPECT_EQ(inArea, Ids(Search().FindStreetsInArea(kListedArea, L"", nullptr).Get()));

    postalCodes_.clear();
    Search().SetQuerySettings(other);
    const StreetCursorPtr postal = source_.FindStreetsOfPostalArea(3, L"60311", L"Linden");
    EXPECT_EQ(*Search().GetQuerySettings(), wanted);
    const StreetCandidateSetPtr set = Cached();
    ASSERT_NE(set, nullptr);
    // The cached candidate set keeps the query it was built for, which shows how the source passed
    // its arguments on: the postal code unchanged, the sub-area as -1.
    EXPECT_EQ(set->query.postalCode, L"60311");
    EXPECT_EQ(set->query.subArea, -1);
}

TEST_F(AddressRecordSourceTest, FeatureByteTwoFollowsTheStreetFiles) {
    // Without the street files first: writing the map again adds files but removes none.
    for (const bool streetFiles : {false, true}) {
        SCOPED_TRACE(streetFiles);
        if (streetFiles) {
            // OpenMap adds its road, point and village to map_, so the second round needs a fresh
            // one or it would hold them twice. The source is detached before the databases close.
            map_ = testsupport::MiniMapFolder();
            source_.Attach(nullptr);
            adb_.Close();
            db_.Close();
        }
        OpenMap(streetFiles);
        const AddressAvailability own = adb_.GetAvailability();
        const AddressAvailability bytes = source_.GetFeatureRecord();
        EXPECT_EQ(bytes.bytes[AddressAvailability::kGeoStreets], streetFiles ? 1 : 0);
        // The source's kGeoStreets byte takes its value from a different byte of the database's
        // record, kStreets. The loop below compares the other positions one to one and leaves out
        // index 2.
        EXPECT_EQ(bytes.bytes[AddressAvailability::kGeoStreets], own.bytes[AddressAvailability::kStreets]);
        for (size_t i : {0, 1, 3, 4, 5}) EXPECT_EQ(bytes.bytes[i], own.bytes[i]) << i;
    }
}

// The results read their names through the source as through any record link.
TEST_F(AddressRecordSourceTest, ResultsNameThemselvesFromTheMap) {
    OpenMap();
    // The results take a counted handle, so this source is made on the heap under a RefCntPtr,
    // unlike the plain member source_. It reads the same language_.
    quor::RefCntPtr<AddressRecordSource> shared(new AddressRecordSource(&adb_, [this] { return language_; }));
    const quor::IntfPtr<IRariDidCoreLink> handle = quor::MakeIntfPtr<IRariDidCoreLink>(shared);
    language_ = 1;
    // Building a std::wstring from a null pointer is undefined, so a missing name becomes a
    // readable text that fails the comparison.
    const auto text = [](const wchar_t* t) { return std::wstring(t != nullptr ? t : L"(null)"); };

    auto* country = new GeoCountryResult();
    // The holder owns the result; the raw pointer beside it gives access to the methods of the
    // concrete class.
    const GeoResultPtr countryHolder(country);
    country->SetSource(handle);
    country->SetCode(49);
    EXPECT_EQ(text(country->GetName()), L"Deutschland");
    language_ = 3;
    // The code was not set again: the result notices the new language by itself and reads its name
    // anew.
    EXPECT_EQ(text(country->GetName()), L"Allemagne");

    auto* state = new GeoFederalStateResult();
    const GeoResultPtr stateHolder(state);
    state->SetSource(handle);
    state->SetCode(50);
    language_ = 2;
    EXPECT_EQ(text(state->GetName()), adb_.GetRegion(50, 2)->name);

    auto* city = new GeoCityResult();
    const GeoResultPtr cityHolder(city);
    city->SetSource(handle);
    city->SetCityId(village_);
    EXPECT_EQ(text(city->GetName()), L"Dorf");

    // Closed: the results keep what they hold.
    adb_.Close();
    language_ = 1;
    // With the database open, language 1 would give Deutschland. Now the new name cannot be read,
    // so the result has to keep the last one, Allemagne, and not turn empty.
    EXPECT_EQ(text(country->GetName()), L"Allemagne");
    EXPECT_EQ(text(city->GetName()), L"Dorf");
}

}  // namespace
