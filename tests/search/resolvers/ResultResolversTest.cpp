/*
 * Runs the resolvers on small hand-made result chains and checks how they fill in, replace or
 * leave out the parents of a result. A test prepares the answers of a fake record link, builds
 * results, hangs them together leaf first with Chain, and then calls Resolve or Complete on the
 * leaf. The outcome is read back as the list of kinds from the leaf up to the root, or from
 * counters in the link that show what was looked up. The link is shared by the results and the
 * resolver of a test, so its maps must be filled before the call, and setting its open flag to
 * false affects the calls that follow.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/addressdb/streetquery/CrossingObject.h"
#include "search/resolvers/AreaLevelResolver.h"
#include "search/resolvers/CityResolver.h"
#include "search/resolvers/PlaceResolver.h"
#include "search/resolvers/PoiResolvers.h"
#include "search/resolvers/StreetChildResolver.h"
#include "search/results/GeoCityResult.h"
#include "search/results/GeoCountryResult.h"
#include "search/results/GeoCrossingResult.h"
#include "search/results/GeoPlaceResult.h"
#include "search/results/GeoPoiCategoryResult.h"
#include "search/results/GeoPoiResult.h"
#include "search/results/GeoPositionResult.h"
#include "search/results/GeoStreetElementResult.h"
#include "search/results/GeoStreetResult.h"
#include "tests/search/StreetKindsFixture.h"

namespace {

using searchtest::CrossingNamed;
using searchtest::FakeElement;
using searchtest::FakeStreetRecord;

// Builders for the results a chain is made of. They fill the object through a typed reference and
// hand back the holder that keeps it, so a test must hold on to that return value. GoogleTest
// makes a new fixture for each test, so a changed link does not reach the next one.
class ResultResolversTest : public searchtest::StreetKindsFixture {
protected:
    // A map object the results carry directly (not looked up).
    FakeElement& Object(IMapElementPtr& holder, uint16_t type = 1500) {
        // The holder takes the raw pointer, and the returned reference is good only as long as a
        // holder keeps the element. It lets a test set areas after the object has been put into
        // the holder.
        auto* element = new FakeElement(900, type);
        element->shape = {{10.0f, 48.0f}};
        holder = IMapElementPtr(element);
        return *element;
    }
    GeoResultPtr Poi(int32_t code, const IMapElementPtr& object) {
        GeoResultPtr holder;
        GeoPoiResult& poi = Make<GeoPoiResult>(holder);
        poi.SetMapObject(object);
        // The category code reaches the POI by way of its text key: code 300 gives the key
        // |P||10.00000|48.00000|300,0|1. With -1 the key is not parsed and the POI stays without a
        // code, for tests that have nothing to do with categories. The parse result is dropped, so
        // a key that failed to parse would show up only as a wrong chain later.
        if (code != -1) (void)poi.ParseKey((L"|P||10.00000|48.00000|" + std::to_wstring(code) + L",0|1").c_str());
        return holder;
    }
    GeoResultPtr City(int32_t id, const std::wstring& name) {
        GeoResultPtr holder;
        GeoCityResult& city = Make<GeoCityResult>(holder);
        city.SetCityId(id);
        city.SetName(name.c_str());
        return holder;
    }
    GeoResultPtr Country(const wchar_t* name) {
        GeoResultPtr holder;
        Make<GeoCountryResult>(holder).SetName(name);
        return holder;
    }
    // Reads the record from the fixture's own table and not through the link, so building a
    // category needs LoadCategories first.
    GeoResultPtr Category(int kind, int32_t number, int32_t source = 0) {
        GeoResultPtr holder;
        GeoPoiCategoryResult& category = Make<GeoPoiCategoryResult>(holder, kind);
        PoiCategoryRecord record;
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be
        // used in a function that returns one.
        EXPECT_TRUE(table.GetCategory(CategoryKey{-1, number, source}, record)) << number;
        category.SetCategory(record);
        return holder;
    }
};

// The chain already holds what code 300 leads to: subcategory 0x10002, its category 1, a city and
// a country. The city also agrees with the area name of the map object, so nothing has to be
// inserted or replaced and both calls must leave the five kinds as they are.
TEST_F(ResultResolversTest, PoiChainWithCategoriesCityAndCountryNeedsNoTable) {
    LoadCategories();
    link->areaNames[100] = L"Ulm";
    IMapElementPtr object;
    Object(object).areas[1] = {100};
    GeoResultPtr poi = Poi(300, object);
    Chain({poi, Category(14, 0x10002), Category(13, 1), City(100, L"Ulm"), Country(L"D")});
    // Set to zero after the chain is built, so that the count covers the resolver alone.
    link->tableLookups = 0;
    GeoPoiResolver resolver(link.Handle());
    EXPECT_TRUE(resolver.Complete(poi));
    EXPECT_TRUE(resolver.Resolve(poi));
    EXPECT_EQ(link->tableLookups, 0);
    EXPECT_EQ(Kinds(poi), (std::vector<int>{15, 14, 13, 5, 0}));
}

// Resolve compares the city with the areas of the map object by name, not by id. In the first case
// the city has id 100, which is in the list, but its name Neu-Ulm belongs to area 200, so 200
// wins. Blaustein is neither 100 nor 200 and falls back to the first, 100. In the fourth case
// level 1 starts with -1, so level 2 is used; no area there is called Ulm, which gives its first,
// 200. Without areas the city stays.
TEST_F(ResultResolversTest, CityCheckPicksTheAreaNamedLikeTheCityElseTheFirst) {
    link->areaNames = {{100, L"Ulm"}, {200, L"Neu-Ulm"}, {300, L"Blaustein"}};
    struct Case {
        int32_t cityId;
        const wchar_t* cityName;
        std::vector<int32_t> level1;
        std::vector<int32_t> level2;
        int32_t chosen;
        const wchar_t* name;
    } const cases[] = {
        {100, L"Neu-Ulm", {100, 200}, {}, 200, L"Neu-Ulm"},
        {300, L"Blaustein", {100, 200}, {}, 100, L"Ulm"},
        {300, L"Blaustein", {200}, {}, 200, L"Neu-Ulm"},
        {100, L"Ulm", {-1}, {200, 300}, 200, L"Neu-Ulm"},
        {100, L"Ulm", {}, {}, 100, L"Ulm"},
    };
    for (const Case& c : cases) {
        IMapElementPtr object;
        FakeElement& element = Object(object);
        element.areas[1] = c.level1;
        element.areas[2] = c.level2;
        GeoResultPtr poi = Poi(-1, object);
        GeoResultPtr city = City(c.cityId, c.cityName);
        Chain({poi, city});
        CityResolver resolver(link.Handle());
        EXPECT_TRUE(resolver.Resolve(poi));
        // The parent is read again from the POI, because the resolver may have hung a different
        // city there; the local holder still points to the old one.
        auto* now = dynamic_cast<GeoCityResult*>(poi->GetParent().Get());
        // Fatal, since the next lines go through the pointer.
        ASSERT_NE(now, nullptr);
        EXPECT_EQ(now->GetCityId(), c.chosen) << c.cityName;
        EXPECT_EQ(Text(now->GetName()), c.name);
        // The old city is replaced, not changed.
        EXPECT_EQ(static_cast<GeoCityResult&>(*city).GetCityId(), c.cityId);
    }
}

// A city itself passes even with a map object, and a POI passes when it has no object to compare
// with. Kinds 15 and 9 with an object give false here: their chain holds a country but no city.
TEST_F(ResultResolversTest, CityCheckPassesUpperKindsAndResultsWithoutMapObjectOnly) {
    IMapElementPtr object;
    Object(object).areas[1] = {100};
    struct Case {
        int kind;
        bool withObject;
        bool passes;
    } const cases[] = {{5, true, true}, {15, false, true}, {15, true, false}, {9, true, false}};
    for (const Case& c : cases) {
        // Created by kind number so that one loop can run through different result classes; the
        // link is then set by hand.
        GeoResultPtr leaf = GeoResult::Create(c.kind, 0);
        leaf->SetSource(link.Handle());
        if (c.withObject) leaf->SetMapObject(object);
        Chain({leaf, Country(L"D")});
        CityResolver resolver(link.Handle());
        EXPECT_EQ(resolver.Complete(leaf), c.passes) << c.kind;
        EXPECT_EQ(resolver.Resolve(leaf), c.passes) << c.kind;
    }
}

// The first id alone decides about the level. In {-1, 5} the area 5 has a name and is still not
// used, and an empty list gives the same chain. {5, 6} inserts one parent, named after area 5;
// that 6 has no name does not matter.
TEST_F(ResultResolversTest, AreaLevelLeavesOutALevelWhoseFirstIdIsMinusOne) {
    link->areaNames[5] = L"Alb-Donau";
    struct Case {
        std::vector<int32_t> ids;
        std::vector<int> kinds;
    } const cases[] = {{{-1, 5}, {15, 0}}, {{}, {15, 0}}, {{5, 6}, {15, 7, 0}}};
    for (const Case& c : cases) {
        IMapElementPtr object;
        Object(object).areas[1] = c.ids;
        GeoResultPtr poi = Poi(-1, object);
        Chain({poi, Country(L"D")});
        // The 1 is the area level read from the map object and the 7 the kind of the parent it
        // turns into. The last argument is the resolver to run after this level, and the new
        // resolver takes ownership of it.
        AreaLevelResolver resolver(link.Handle(), 1, 7, std::make_unique<ResultResolver>(link.Handle()));
        EXPECT_TRUE(resolver.Complete(poi));
        EXPECT_EQ(Kinds(poi), c.kinds);
        // Three kinds mean that the level was inserted between the POI and the country, so the
        // parent is the new area and not the country.
        if (c.kinds.size() == 3) {
            EXPECT_EQ(Text(poi->GetParent()->GetName()), L"Alb-Donau");
        }
    }
    // A closed core changes nothing and asks nothing.
    link->open = false;
    IMapElementPtr object;
    FakeElement& element = Object(object);
    element.areas[1] = {5};
    GeoResultPtr poi = Poi(-1, object);
    // There is no further resolver here, and with the core closed Complete must still answer true.
    AreaLevelResolver resolver(link.Handle(), 1, 7, nullptr);
    EXPECT_TRUE(resolver.Complete(poi));
    EXPECT_EQ(Kinds(poi), (std::vector<int>{15}));
    EXPECT_EQ(element.areaLookups, 0);
}

// Starts from a bare position and expects the whole chain to be built in one call. Level 10
// becomes the country, 8 the kind 2 entry, 9 the kind 1 entry and 3 the kind 3 entry, while area 1
// gives the kind 7 entry and the place. Note that levels 8 and 9 swap their order on the way to
// kinds 2 and 1.
TEST_F(ResultResolversTest, FullChainOfAPositionReachesTheCountry) {
    link->areaNames = {{10, L"Deutschland"}, {8, L"Bayern"}, {9, L"Schwaben"}, {3, L"Neu-Ulm Kreis"}, {1, L"Neu-Ulm"}};
    link->places[1] = std::make_shared<PlaceRecord>(PlaceRecord{L"Neu-Ulm", 1, 77, L"89231", 2});
    IMapElementPtr object;
    FakeElement& element = Object(object, 1001);
    // Apart from level 2 the area ids repeat their level number, so a name that ends up under the
    // wrong kind tells which level was mixed up.
    element.areas = {{10, {10}}, {8, {8}}, {9, {9}}, {3, {3}}, {1, {1}}, {2, {1}}};
    element.countryCode = 17;
    // This number and the country code above come back in the chain key, as the 9 behind Bayern
    // and the 17 behind Deutschland.
    element.stateNumber = 9;
    GeoResultPtr holder;
    GeoPositionResult& position = Make<GeoPositionResult>(holder);
    position.SetPosition(10.0f, 48.0f);
    position.SetMapObject(object);
    const std::unique_ptr<IResultResolver> resolver = MakeAreaLevelResolver(link.Handle(), 1);
    EXPECT_TRUE(resolver->Complete(holder));
    EXPECT_EQ(Kinds(holder), (std::vector<int>{10, 7, 6, 3, 2, 1, 0}));
    // The key runs from the leaf to the root, and each part opens with its kind in brackets.
    // Comparing it checks names, postal code and numbers together; the two literals are joined
    // into one string at compile time.
    EXPECT_EQ(holder->GetChainKey(),
              L"[10]|10.00000,48.00000||10.00000|48.00000[7]|Neu-Ulm|[6]|Neu-Ulm|89231|0.00000|0.00000"
              L"[3]|Neu-Ulm Kreis|[2]|Bayern||9[1]|Schwaben|[0]|Deutschland||17");
    // A second run finds every level named and adds nothing.
    EXPECT_TRUE(resolver->Complete(holder));
    EXPECT_EQ(Kinds(holder).size(), 7u);
}

// Resolve is content with a place that has a name, while Complete also wants its record. For type
// 5 the place comes from element 900 and is 51, although its name Ulm-Mitte differs from Ulm; for
// type 1001 it is the area 50, whose name matches.
TEST_F(ResultResolversTest, NamedPlaceIsLookedUpAgainOnlyByCompleteWithoutItsRecord) {
    link->places[50] = std::make_shared<PlaceRecord>(PlaceRecord{L"Ulm", 50, -1, L"89073", 1});
    link->placesOfElements[900] = std::make_shared<PlaceRecord>(PlaceRecord{L"Ulm-Mitte", 51, -1, L"89073", 1});
    for (const uint16_t type : {uint16_t{5}, uint16_t{1001}}) {
        IMapElementPtr object;
        FakeElement& element = Object(object, type);
        element.areas[2] = {50};
        GeoResultPtr poi = Poi(-1, object);
        GeoResultPtr placeHolder;
        Make<GeoPlaceResult>(placeHolder).SetName(L"Ulm");
        Chain({poi, placeHolder});
        PlaceResolver resolver(link.Handle());
        // The counter runs on through both rounds of the loop, so Resolve is measured against its
        // value just before the call.
        const int before = link->lookups;
        EXPECT_TRUE(resolver.Resolve(poi));
        EXPECT_EQ(link->lookups, before);
        EXPECT_TRUE(resolver.Complete(poi));
        auto& place = static_cast<GeoPlaceResult&>(*poi->GetParent());
        ASSERT_TRUE(place.GetPlaceRecord()) << type;
        // Type codes up to 19 lie in the place of their element; others in the area named
        // like the place.
        EXPECT_EQ(place.GetPlaceId(), type == 5 ? 51 : 50);
        // Still two kinds: Complete must not put a second place beside the named one.
        EXPECT_EQ(Kinds(poi), (std::vector<int>{15, 6}));
    }
    // No place yet: a new one joins the chain.
    IMapElementPtr object;
    // No areas are set, so the place can come only from the entry for element 900. With no place
    // in the chain even Resolve does the lookup.
    Object(object, 5);
    GeoResultPtr poi = Poi(-1, object);
    PlaceResolver resolver(link.Handle());
    EXPECT_TRUE(resolver.Resolve(poi));
    EXPECT_EQ(Kinds(poi), (std::vector<int>{15, 6}));
    // Without a link the answer is false.
    PlaceResolver unlinked(nullptr);
    EXPECT_FALSE(unlinked.Complete(poi));
}

// The crossing finds its record through the street element above it in the chain. Two crossings
// are called Lindenweg, at 9.1 and 9.2, and the one at 9.1 must win because it comes first in the
// street's list.
TEST_F(ResultResolversTest, CrossingTakesTheFirstOfTheStreetsCrossingsWithItsName) {
    const auto record = std::make_shared<FakeStreetRecord>(L"Hauptstr.", std::vector<int32_t>{4});
    record->crossings = {CrossingNamed(L"Bahnhofstr.", {9.0f, 48.0f}), CrossingNamed(L"Lindenweg", {9.1f, 48.0f}),
                         CrossingNamed(L"Lindenweg", {9.2f, 48.0f})};
    GeoResultPtr elementHolder;
    GeoResultPtr crossingHolder;
    Make<GeoStreetElementResult>(elementHolder).SetRecord(record);
    GeoCrossingResult& crossing = Make<GeoCrossingResult>(crossingHolder);
    crossing.SetName(L"Lindenweg");
    Chain({crossingHolder, elementHolder});
    CrossingResolver resolver(link.Handle());
    EXPECT_TRUE(resolver.Resolve(crossingHolder));
    // Resolve succeeds without fetching the record; that is left to Complete.
    EXPECT_FALSE(crossing.GetCrossingRecord());
    EXPECT_TRUE(resolver.Complete(crossingHolder));
    ASSERT_TRUE(crossing.GetCrossingRecord());
    EXPECT_EQ(crossing.GetPosition(), (GeoPoint{9.1f, 48.0f}));

    // No crossing of that name, and no street at all, give false.
    GeoResultPtr otherHolder;
    Make<GeoCrossingResult>(otherHolder).SetName(L"Ring");
    // The street element now has two children. This works because the links go from child to
    // parent, so the first chain is not disturbed.
    Chain({otherHolder, elementHolder});
    EXPECT_FALSE(resolver.Complete(otherHolder));
    GeoResultPtr aloneHolder;
    Make<GeoCrossingResult>(aloneHolder).SetName(L"Ring");
    EXPECT_FALSE(resolver.Complete(aloneHolder));
    link->open = false;
    // The crossing already holds its record by now, yet a closed core makes even Resolve fail.
    EXPECT_FALSE(resolver.Resolve(crossingHolder));
}

// An address point does not carry street data itself, so the resolver has to look up the chain,
// past the house number, and pick the street resolver or the street element resolver by what it
// finds there.
TEST_F(ResultResolversTest, StreetChildRunsTheStreetLevelItsChainHas) {
    // Below a street: the street resolver, which wants the street lookup offered.
    GeoResultPtr streetHolder;
    Make<GeoStreetResult>(streetHolder)
        .SetStreetRecord(std::make_shared<FakeStreetRecord>(L"Hauptstr.", std::vector<int32_t>{4}));
    GeoResultPtr numberHolder = GeoResult::Create(16, 0);
    numberHolder->SetName(L"12");
    GeoResultPtr pointHolder = GeoResult::Create(17, 0);
    Chain({pointHolder, numberHolder, streetHolder, Country(L"D")});
    StreetChildResolver resolver(link.Handle());
    EXPECT_TRUE(resolver.Complete(pointHolder));
    // The same chain and the same resolver passed just before, so the switched-off street lookup
    // is the sole difference, and it is checked anew on each run.
    link->features.bytes[AddressAvailability::kGeoStreets] = 0;
    EXPECT_FALSE(resolver.Complete(pointHolder));
    // Below a street element: its resolver, which does not.
    GeoResultPtr elementHolder;
    Make<GeoStreetElementResult>(elementHolder).SetName(L"Hauptstr.");
    // Hangs the house number under the street element, which takes the street and the country out
    // of the chain. The street lookup stays switched off, so a true answer shows that the other
    // resolver ran.
    numberHolder->SetParent(elementHolder);
    EXPECT_TRUE(resolver.Resolve(pointHolder));
    EXPECT_EQ(Kinds(pointHolder), (std::vector<int>{17, 16, 8}));
    StreetChildResolver unlinked(nullptr);
    EXPECT_FALSE(unlinked.Resolve(pointHolder));
}

// Code 300 belongs to the subcategory Bakery and brings its category Food along, so two parents
// are inserted. Code 400 belongs directly to the category Fuel and brings one. Code 999 is
// unknown: the chain stays as it is, and the call still counts as a success.
TEST_F(ResultResolversTest, CategoryResolverInsertsTheCategoryOfTheCodeAndItsSubcategory) {
    LoadCategories();
    struct Case {
        int32_t code;
        std::vector<int> kinds;
        const wchar_t* names;
    } const cases[] = {
        {300, {15, 14, 13}, L"Kiosk<Bakery<Food"},
        {400, {15, 13}, L"Kiosk<Fuel"},
        {999, {15}, L"Kiosk"},
    };
    for (const Case& c : cases) {
        GeoResultPtr poi = Poi(c.code, nullptr);
        poi->SetName(L"Kiosk");
        GeoPoiCategoryResolver resolver(link.Handle());
        EXPECT_TRUE(resolver.Complete(poi));
        EXPECT_EQ(Kinds(poi), c.kinds);
        std::wstring names;
        // Joins the names from the leaf upwards, so that a single comparison checks both the order
        // and the text of the parents.
        for (GeoResultPtr r = poi; r; r = r->GetParent()) names += (names.empty() ? L"" : L"<") + Text(r->GetName());
        EXPECT_EQ(names, c.names);
        // Without a map object the chain ends here.
        EXPECT_EQ(resolver.GetNextResolver(), nullptr);
    }
    // A subcategory alone finds its category by its key's upper half.
    GeoResultPtr sub = Category(14, 0x10002);
    GeoPoiCategoryResolver resolver(link.Handle());
    EXPECT_TRUE(resolver.Resolve(sub));
    EXPECT_EQ(Kinds(sub), (std::vector<int>{14, 13}));
    EXPECT_EQ(Text(sub->GetParent()->GetName()), L"Food");

    // No table, or a closed core: false.
    link->table = nullptr;
    GeoResultPtr poi = Poi(300, nullptr);
    EXPECT_FALSE(resolver.Complete(poi));
    // The table is put back first, so that the closed core is the one reason left for the second
    // failure.
    link->table = &table;
    link->open = false;
    EXPECT_FALSE(resolver.Complete(poi));
    // Both failed calls must leave the POI without a half-built chain.
    EXPECT_EQ(Kinds(poi), (std::vector<int>{15}));
}

// The next resolver is chosen from the chain of the first run. The first POI has no city and gets
// the area level resolver; the second has one, but the same resolver object keeps its earlier
// choice. A resolver used for several results therefore goes on in the way its first result asked
// for.
TEST_F(ResultResolversTest, CategoryResolverMakesItsNextResolverOnceAndKeepsIt) {
    LoadCategories();
    IMapElementPtr object;
    Object(object);
    GeoPoiCategoryResolver resolver(link.Handle());
    GeoResultPtr first = Poi(300, object);
    EXPECT_TRUE(resolver.Complete(first));
    // Kept as a plain pointer to compare identities, which needs the resolver to outlive the
    // comparison.
    const IResultResolver* next = resolver.GetNextResolver();
    ASSERT_NE(next, nullptr);
    GeoResultPtr second = Poi(400, object);
    Chain({second, City(1, L"Ulm")});
    EXPECT_TRUE(resolver.Resolve(second));
    EXPECT_EQ(resolver.GetNextResolver(), next);
    // Made for a chain with a city it is the city resolver.
    GeoPoiCategoryResolver other(link.Handle());
    EXPECT_TRUE(other.Resolve(second));
    EXPECT_NE(dynamic_cast<const CityResolver*>(other.GetNextResolver()), nullptr);
    EXPECT_NE(dynamic_cast<const AreaLevelResolver*>(next), nullptr);
}

// Walks the kind numbers from 0 up to kKindCount, so a newly added kind is tested without a change
// here. No link is set on these results, and creating the resolver must work all the same.
TEST_F(ResultResolversTest, EveryKindCreatesItsResolver) {
    for (int kind = 0; kind < GeoResult::kKindCount; ++kind) {
        const GeoResultPtr result = GeoResult::Create(kind, 0);
        ASSERT_TRUE(result) << kind;
        EXPECT_NE(result->CreateResolver(), nullptr) << kind;
    }
    // Level 1 gives a whole row of resolvers, level 2 gives null, so a caller has to be ready for
    // a null result.
    EXPECT_EQ(MakeAreaLevelResolver(link.Handle(), 2), nullptr);
}

}  // namespace
