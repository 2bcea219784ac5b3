/*
 * Exercises the address results, from countries down to places and positions, against a fake
 * record link whose tables the tests fill by hand. The fixture registers the address makers for
 * the length of a test and puts the earlier ones back afterwards. A test gets a result by parsing
 * a chain text or by making an empty one and giving it the link, then sets codes, ids or records
 * and reads name, key, position and attributes back. The link's open flag and language steer when
 * a result goes back to the core, and its counters show how often it did.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/routing/nearby/ResultAttributes.h"
#include "engine/routing/nearby/ResultKindRegistry.h"
#include "search/results/GeoAreaResult.h"
#include "search/results/GeoCityResult.h"
#include "search/results/GeoCountryResult.h"
#include "search/results/GeoFederalStateResult.h"
#include "search/results/GeoPlaceResult.h"
#include "search/results/GeoPositionResult.h"
#include "tests/search/FakeRecordLink.h"

namespace {

using searchtest::LinkHolder;

// Turns a null name into a visible text, because building a wstring from a null pointer is
// undefined. An expected (null) therefore stands for no name at all, which differs from an empty
// one.
std::wstring Text(const wchar_t* text) { return text != nullptr ? text : L"(null)"; }

std::wstring KeyOf(GeoResult& result) {
    std::wstring key;
    result.GetKey(key);
    return key;
}

class AddressResultKindsTest : public ::testing::Test {
protected:
    // The makers are saved before RegisterAddressResultKinds runs. In the other order kept_ would
    // hold the new makers and the destructor would have nothing older to restore.
    AddressResultKindsTest() {
        for (int kind = 0; kind < GeoResult::kKindCount; ++kind) kept_[kind] = FindResultKind(kind);
        RegisterAddressResultKinds();
    }
    ~AddressResultKindsTest() override {
        for (int kind = 0; kind < GeoResult::kKindCount; ++kind) (void)RegisterResultKind(kind, kept_[kind]);
    }

    // Reads a chain text and returns its first result as Kind. The holder owns that result, so the
    // reference lasts no longer than the holder keeps it; parsing into a holder already in use
    // gives up the earlier result.
    template <class Kind>
    Kind& Parse(const wchar_t* chain, GeoResultPtr& holder) {
        holder = GeoResult::ParseChain(link.Handle(), chain, 0);
        EXPECT_TRUE(holder) << chain;
        auto* kind = dynamic_cast<Kind*>(holder.Get());
        EXPECT_NE(kind, nullptr) << chain;
        return *kind;
    }
    // Makes an empty result directly, without the registry. The holder takes ownership before
    // anything else happens, and the link is set by hand because no ParseChain call passes it in.
    template <class Kind>
    Kind& Make(GeoResultPtr& holder) {
        auto* kind = new Kind();
        holder = GeoResultPtr(kind);
        kind->SetSource(link.Handle());
        return *kind;
    }

    LinkHolder link;

private:
    // Indexed by kind, with the makers as they were before the test.
    ResultKindMaker kept_[GeoResult::kKindCount] = {};
};

// The record's name replaces the parsed one once the link is open, and follows later language
// changes. Two reads in language 0 cost one lookup, so the record is kept until the language
// differs.
TEST_F(AddressResultKindsTest, CountryNameFollowsTheLanguageOnceTheCoreIsOpen) {
    link->countries[{17, 0}] = std::make_shared<CountryRecord>(CountryRecord{L"Germany", 17, {}});
    link->countries[{17, 3}] = std::make_shared<CountryRecord>(CountryRecord{L"Allemagne", 17, {}});
    // Closed before parsing, so the name in the text is all the result has to go by.
    link->open = false;
    GeoResultPtr holder;
    GeoCountryResult& country = Parse<GeoCountryResult>(L"[0]|Deutschland||17", holder);
    EXPECT_EQ(country.GetCode(), 17);
    EXPECT_EQ(Text(country.GetName()), L"Deutschland");
    EXPECT_EQ(link->lookups, 0);
    link->open = true;
    EXPECT_EQ(Text(country.GetName()), L"Germany");
    EXPECT_EQ(Text(country.GetName()), L"Germany");
    EXPECT_EQ(link->lookups, 1);
    link->language = 3;
    EXPECT_EQ(Text(country.GetName()), L"Allemagne");
    // A language without a record keeps the name.
    link->language = 4;
    EXPECT_EQ(Text(country.GetName()), L"Allemagne");
    // The key is written with the name now shown, not with the Deutschland it was parsed from.
    EXPECT_EQ(KeyOf(country), L"[0]|Allemagne||17");

    std::wstring vehicle;
    EXPECT_TRUE(country.GetAttributes()->GetText(ResultAttributes::kVehicleCode, vehicle));
    EXPECT_EQ(vehicle, L"D");
    // Another code drops the record of the old one.
    country.SetCode(0);
    // The name came from the dropped record and goes with it, hence null rather than Allemagne.
    EXPECT_EQ(Text(country.GetName()), L"(null)");
    EXPECT_FALSE(country.GetAttributes()->Has(ResultAttributes::kVehicleCode));
}

// ParseKey gets the text behind the kind in brackets and refuses it with null when the code is
// missing. In |X| the text ends before the code field, in |X|| the field is empty, and |X||40
// gives 40.
TEST_F(AddressResultKindsTest, CountryKeyWithoutCodeKeepsCodeZero) {
    GeoResultPtr holder;
    GeoCountryResult& country = Make<GeoCountryResult>(holder);
    EXPECT_EQ(country.ParseKey(L"|X|"), nullptr);
    EXPECT_EQ(country.GetCode(), 0);
    EXPECT_EQ(country.ParseKey(L"|X||"), nullptr);
    EXPECT_NE(country.ParseKey(L"|X||40"), nullptr);
    EXPECT_EQ(country.GetCode(), 40);

    GeoResultPtr otherHolder;
    GeoCountryResult& other = Make<GeoCountryResult>(otherHolder);
    link->open = false;
    (void)other.ParseKey(L"|X||41");
    // Both results are given the name X, yet 40 and 41 differ and 40 and 40 match, so the name
    // does not make up for another code.
    country.SetName(L"X");
    EXPECT_FALSE(country.IsEqual(other));
    other.SetCode(40);
    EXPECT_TRUE(country.IsEqual(other));
}

TEST_F(AddressResultKindsTest, StateNamesInItsOwnLanguageVariantAndShowsNoCodeAs65535) {
    GeoResultPtr holder;
    GeoFederalStateResult& state = Make<GeoFederalStateResult>(holder);
    EXPECT_EQ(state.GetCode(), 65535);
    EXPECT_EQ(KeyOf(state), L"[2]|||65535");

    link->states[{5, 0}] = std::make_shared<StateRecord>(StateRecord{L"Bavaria0", 3, 5});
    link->states[{5, 3}] = std::make_shared<StateRecord>(StateRecord{L"Bavaria", 3, 5});
    // Every record here carries 3 as its second field. When the link's language is 3 too, the
    // entry under 100 + 3 = 103 wins and gives Bayern, not the plain Bavaria under 3. In language
    // 4 the entry under 4 gives Baviere.
    link->states[{5, 103}] = std::make_shared<StateRecord>(StateRecord{L"Bayern", 3, 5});
    link->states[{5, 4}] = std::make_shared<StateRecord>(StateRecord{L"Baviere", 3, 5});
    state.SetCode(5);
    link->language = 3;
    EXPECT_EQ(Text(state.GetName()), L"Bayern");
    link->language = 4;
    EXPECT_EQ(Text(state.GetName()), L"Baviere");
    std::wstring local;
    // The local name stays with language 3 while the link is at 4. It is the plain entry under 3,
    // so Bavaria and not Bayern.
    EXPECT_TRUE(state.GetAttributes()->GetText(ResultAttributes::kLocalStateName, local));
    EXPECT_EQ(local, L"Bavaria");

    // Code 0 has no name and asks nothing.
    state.SetCode(0);
    // Counted after SetCode, so that just the reads below are measured. The new language would be
    // a reason to look the name up again if the code were not 0.
    const int before = link->lookups;
    link->language = 5;
    EXPECT_EQ(state.GetName(), nullptr);
    EXPECT_FALSE(state.GetAttributes()->Has(ResultAttributes::kLocalStateName));
    EXPECT_EQ(link->lookups, before);

    GeoResultPtr parsedHolder;
    GeoFederalStateResult& parsed = Parse<GeoFederalStateResult>(L"[2]|Bayern||5", parsedHolder);
    EXPECT_EQ(parsed.GetCode(), 5);
}

TEST_F(AddressResultKindsTest, CityIsNamedFromItsAreaAndLooksItsPositionUpOnce) {
    link->areaNames[9] = L"Ulm";
    // The record ties the tables together: 89073 becomes the info text, 9 is the city id and leads
    // to the name Ulm, and 500 leads to the point.
    link->cities[9] = std::make_shared<CityRecord>(CityRecord{L"89073", 9, 500});
    link->points[500] = GeoPoint{10.0f, 48.4f};
    GeoResultPtr holder;
    GeoCityResult& city = Make<GeoCityResult>(holder);
    city.SetRecord(link->cities[9]);
    EXPECT_EQ(Text(city.GetName()), L"Ulm");
    EXPECT_EQ(Text(city.GetInfoText()), L"89073");
    EXPECT_EQ(city.GetCityId(), 9);
    EXPECT_EQ(KeyOf(city), L"[5]|Ulm|89073|10.00000|48.40000");
    EXPECT_TRUE(city.GetMapObject());
    (void)city.GetAttributes();
    // Key, map object and attributes have all been read by now, and one lookup served them.
    EXPECT_EQ(link->cityLookups, 1);

    GeoResultPtr readHolder;
    GeoCityResult& read = Parse<GeoCityResult>(L"[5]|Ulm|89073|10.00000|48.40000", readHolder);
    // The key has no field for the city id, so a parsed city reports -1. Its position comes from
    // the text, which is why the lookup count stays at 1 below.
    EXPECT_EQ(read.GetCityId(), -1);
    GeoPoint position;
    EXPECT_TRUE(read.GetAttributes()->GetPoint(ResultAttributes::kPosition, position));
    EXPECT_EQ(position, (GeoPoint{10.0f, 48.4f}));
    EXPECT_EQ(link->cityLookups, 1);
    // Without an id on one side the info texts decide.
    EXPECT_TRUE(read.IsEqual(city));
    GeoResultPtr otherHolder;
    GeoCityResult& other = Parse<GeoCityResult>(L"[5]|Ulm|89075|10.00000|48.40000", otherHolder);
    EXPECT_FALSE(read.IsEqual(other));
    // A key that ends before the second coordinate still gives a city, but one without position.
    // This parse reuses otherHolder, so the reference other must not be used from here on.
    EXPECT_EQ(Parse<GeoCityResult>(L"[5]|Ulm|89073|10.0", otherHolder).GetAttributes()->Has(ResultAttributes::kPosition),
              false);

    // A closed core names nothing.
    link->open = false;
    // A new id set while the link is closed leaves the old name standing. A null record, by
    // contrast, clears id and name even then.
    city.SetCityId(10);
    EXPECT_EQ(Text(city.GetName()), L"Ulm");
    city.SetRecord(nullptr);
    EXPECT_EQ(city.GetCityId(), -1);
    EXPECT_EQ(city.GetName(), nullptr);
}

// One bad coordinate costs the pair: in 10.0|-1e30 the good 10.0 is not kept either, and both are
// written as 0.00000. The value 180.5 fits a float and the field but is beyond any longitude. The
// city itself survives, and what it writes must parse again.
TEST_F(AddressResultKindsTest, CityKeyOffTheEarthReadsWithoutPositionAndWritesBackReadably) {
    // Values no float holds, one whose five decimals overrun the key's point field, and
    // texts that read as not a number or infinity.
    const wchar_t* const keys[] = {L"[5]|Ulm|89073|1e39|48.4", L"[5]|Ulm|89073|10.0|-1e30",
                                   L"[5]|Ulm|89073|nan|48.4", L"[5]|Ulm|89073|10.0|inf",
                                   L"[5]|Ulm|89073|180.5|48.4"};
    for (const wchar_t* key : keys) {
        GeoResultPtr holder;
        GeoCityResult& city = Parse<GeoCityResult>(key, holder);
        EXPECT_FALSE(city.GetAttributes()->Has(ResultAttributes::kPosition)) << key;
        const std::wstring written = KeyOf(city);
        EXPECT_EQ(written, L"[5]|Ulm|89073|0.00000|0.00000") << key;
        EXPECT_TRUE(GeoResult::ParseChain(link.Handle(), written.c_str(), 0)) << key;
    }
}

// Without ids each coordinate is compared by itself. A shift of 0.00008 in both passes although
// the straight distance is about 0.000113, while 0.0001 in one of them fails. Negative shifts and
// the swapped call make sure that the sign of the difference plays no part.
TEST_F(AddressResultKindsTest, PlacesWithoutIdsAreEqualWithinTheDistanceInEitherDirection) {
    struct Case {
        float dx;
        float dy;
        bool equal;
    } const cases[] = {
        {0.0f, 0.0f, true},      {0.00008f, 0.00008f, true}, {-0.00008f, -0.00008f, true},
        {0.0001f, 0.0f, false},  {0.0f, -0.0001f, false},    {0.00008f, 0.0001f, false},
    };
    for (const Case& c : cases) {
        GeoResultPtr a;
        GeoResultPtr b;
        GeoPlaceResult& first = Make<GeoPlaceResult>(a);
        GeoPlaceResult& second = Make<GeoPlaceResult>(b);
        first.SetPosition(10.0f, 48.0f);
        // Floats near 48 lie about 0.0000038 apart, so a shift of 0.0001 in the second coordinate
        // is stored as roughly 0.000099. A limit of exactly 0.0001 would let that case pass.
        second.SetPosition(10.0f + c.dx, 48.0f + c.dy);
        EXPECT_EQ(first.IsEqual(second), c.equal) << c.dx << "," << c.dy;
        EXPECT_EQ(second.IsEqual(first), c.equal) << c.dx << "," << c.dy;
        // With both ids known only the ids count.
        first.SetPlaceId(4);
        second.SetPlaceId(4);
        // This holds for the distant pairs too, although their positions alone made them unequal
        // just above.
        EXPECT_TRUE(first.IsEqual(second));
    }
}

TEST_F(AddressResultKindsTest, PlaceRecordSetsTextsFlagsAndPositionAndAnAreaRecordDropsIt) {
    link->points[77] = GeoPoint{9.5f, 47.5f};
    GeoResultPtr holder;
    GeoPlaceResult& place = Make<GeoPlaceResult>(holder);
    // From this record 12 becomes the place id, 77 leads to the point, Ulm is the info text and
    // 0x21 the place flags.
    place.SetPlaceRecord(std::make_shared<PlaceRecord>(PlaceRecord{L"Söflingen", 12, 77, L"Ulm", 0x21}));
    EXPECT_EQ(place.GetPlaceId(), 12);
    EXPECT_EQ(Text(place.GetInfoText()), L"Ulm");
    EXPECT_EQ(place.GetPosition(), (GeoPoint{9.5f, 47.5f}));
    int32_t flags = 0;
    EXPECT_TRUE(place.GetAttributes()->GetInt(ResultAttributes::kPlaceFlags, flags));
    EXPECT_EQ(flags, 0x21);

    // Place record and area record replace each other. Id, info text and flags of the former place
    // must go, or the area would show data that belongs to Söflingen.
    place.SetAreaRecord(std::make_shared<AddressAreaRecord>(AddressAreaRecord{L"Alb-Donau", nullptr}));
    EXPECT_EQ(place.GetPlaceRecord(), nullptr);
    EXPECT_EQ(place.GetPlaceId(), -1);
    EXPECT_EQ(Text(place.GetName()), L"Alb-Donau");
    EXPECT_EQ(place.GetInfoText(), nullptr);
    EXPECT_FALSE(place.GetAttributes()->Has(ResultAttributes::kPlaceFlags));

    place.SetPlaceRecord(nullptr);
    EXPECT_EQ(place.GetName(), nullptr);
    EXPECT_FALSE(place.GetAttributes()->Has(ResultAttributes::kPosition));

    // A place record held without map object attaches it when asked.
    link->open = false;
    // Set while the link is closed, so no map object can be attached yet. The first request after
    // opening makes up for it, and point 77 becomes the position.
    place.SetPlaceRecord(std::make_shared<PlaceRecord>(PlaceRecord{L"Wiblingen", 13, 77, L"", 0}));
    EXPECT_FALSE(place.GetMapObject());
    link->open = true;
    EXPECT_TRUE(place.GetMapObject());
    EXPECT_EQ(place.GetPosition(), (GeoPoint{9.5f, 47.5f}));
}

TEST_F(AddressResultKindsTest, PositionIsNamedAfterItsFirstCoordinates) {
    GeoResultPtr holder;
    GeoPositionResult& position = Make<GeoPositionResult>(holder);
    position.SetPosition(11.5f, 48.1f);
    EXPECT_EQ(Text(position.GetName()), L"11.50000,48.10000");
    // The second call moves the result but does not rename it, so name and position may differ
    // from here on.
    position.SetPosition(12.0f, 49.0f);
    EXPECT_EQ(Text(position.GetName()), L"11.50000,48.10000");

    GeoResultPtr zeroHolder;
    GeoPositionResult& zero = Make<GeoPositionResult>(zeroHolder);
    // A first coordinate of 0 is a real value and must not be taken for a position that was never
    // set.
    zero.SetPosition(0.0f, 48.1f);
    EXPECT_EQ(Text(zero.GetName()), L"0.00000,48.10000");

    GeoResultPtr readHolder;
    // An empty name field in the key is filled from the key's own coordinates.
    EXPECT_EQ(Text(Parse<GeoPositionResult>(L"[10]|||11.50000|48.10000", readHolder).GetName()), L"11.50000,48.10000");

    GeoResultPtr namedHolder;
    GeoNamedPositionResult& named = Make<GeoNamedPositionResult>(namedHolder);
    named.SetRecord(std::make_shared<PositionRecord>(PositionRecord{L"Münster", GeoPoint{9.99f, 48.4f}}));
    EXPECT_EQ(Text(named.GetName()), L"Münster");
    EXPECT_EQ(Text(named.GetInfoText()), L"Münster");
    EXPECT_EQ(named.GetPosition(), (GeoPoint{9.99f, 48.4f}));
    named.SetRecord(nullptr);
    EXPECT_EQ(named.GetName(), nullptr);
    EXPECT_EQ(named.GetPosition(), (GeoPoint{}));
}

TEST_F(AddressResultKindsTest, EveryKindIsMadeAndAreasCitiesAndPlacesAreDuplicated) {
    for (const int kind : {0, 1, 2, 3, 4, 5, 6, 7, 10, 12}) {
        GeoResultPtr made = GeoResult::Create(kind, 0);
        // Stops the test when no maker answers, because the lines below dereference the result.
        ASSERT_TRUE(made) << kind;
        EXPECT_EQ(made->GetKind(), kind);
        made->SetName(L"N");
        // Duplicate returns a plain pointer that the caller has to delete, so it goes into a
        // unique_ptr. Kinds outside 4 to 7 return null.
        std::unique_ptr<GeoResult> copy(made->Duplicate());
        const bool duplicated = kind >= 4 && kind <= 7;
        ASSERT_EQ(copy != nullptr, duplicated) << kind;
        if (duplicated) {
            EXPECT_TRUE(copy->IsEqual(*made)) << kind;
        }
    }
    GeoResultPtr holder;
    GeoPlaceResult& place = Make<GeoPlaceResult>(holder);
    // The loop above compares results that were given just a name; this checks that the id is
    // copied as well.
    place.SetPlaceId(31);
    std::unique_ptr<GeoResult> copy(place.Duplicate());
    EXPECT_EQ(dynamic_cast<GeoPlaceResult&>(*copy).GetPlaceId(), 31);
}

}  // namespace
