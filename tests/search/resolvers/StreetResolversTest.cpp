/*
 * Tests the resolvers that connect a street or a piece of a street with its record. The fake link
 * plays the street database: a test sets what it will answer, runs Resolve or Complete, and then
 * checks both the result and the questions the link has noted down. A street element is looked up
 * by its map element and then by its neighbours, a street by its name within a place or a city.
 * Since the link keeps its notes and answers between calls, loops reset them before each case.
 */
#include "search/resolvers/StreetResolvers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "search/results/GeoCityResult.h"
#include "search/results/GeoCountryResult.h"
#include "search/results/GeoPlaceResult.h"
#include "search/results/GeoPositionResult.h"
#include "search/results/GeoStreetElementResult.h"
#include "search/results/GeoStreetResult.h"
#include "tests/search/StreetKindsFixture.h"

namespace {

using searchtest::Entry;
using searchtest::FakeElement;
using searchtest::FakeStreetRecord;

// The builders return holders that own the results; tests join these into chains, leaf first.
class StreetResolversTest : public searchtest::StreetKindsFixture {
protected:
    // The ids are the map elements the street consists of. The default {4} is for tests where it
    // matters just that there is one.
    static std::shared_ptr<FakeStreetRecord> Street(const std::wstring& name, std::vector<int32_t> ids = {4}) {
        return std::make_shared<FakeStreetRecord>(name, std::move(ids));
    }
    // A position on a map object of the class; the link finds the object by id 900.
    GeoResultPtr PositionOn(uint16_t type, FakeElement** element = nullptr) {
        // The object runs from 10.0 to 10.001, and the position set below, 10.0005, is halfway
        // along it.
        FakeElement& object = AddObject(900, type, {{10.0f, 48.0f}, {10.001f, 48.0f}});
        // The literal is split because a hex escape takes in all hex digits that follow: written
        // in one piece, the e would become part of the character code.
        object.displayNames = {L"Hauptstra\xDF" L"e"};
        object.postalCode = L"89073";
        // Gives the test access to the object, so that it can change the shape class or the names
        // after the position has been made.
        if (element != nullptr) *element = &object;
        GeoResultPtr holder;
        GeoPositionResult& position = Make<GeoPositionResult>(holder);
        position.SetPosition(10.0005f, 48.0f);
        position.SetMapObject(link->objects[900]);
        return holder;
    }
    // A street as it comes from a name search: it has a name record but no street record, so its
    // data still has to be looked up.
    GeoResultPtr NamedStreet(const std::wstring& name) {
        GeoResultPtr holder;
        Make<GeoStreetResult>(holder).SetNameRecord(Entry(name));
        return holder;
    }
    GeoResultPtr Place(int32_t id) {
        GeoResultPtr holder;
        GeoPlaceResult& place = Make<GeoPlaceResult>(holder);
        place.SetName(L"Ulm");
        place.SetPlaceId(id);
        return holder;
    }
    // The info text serves as the city's part of a street lookup, for example 89073.
    GeoResultPtr CityWithText(const wchar_t* text) {
        GeoResultPtr holder;
        GeoCityResult& city = Make<GeoCityResult>(holder);
        city.SetName(L"Ulm");
        city.SetInfoText(text);
        return holder;
    }
    GeoResultPtr Country(int32_t code) {
        GeoResultPtr holder;
        GeoCountryResult& country = Make<GeoCountryResult>(holder);
        country.SetName(L"D");
        country.SetCode(code);
        return holder;
    }
};

// Types 1010 to 1030 get no street element: 1009 and 1031 lie just outside and do, while both ends
// and 1015 do not. Shape class 0 and an object without a name are ruled out as well. Resolve
// answers true in all of these cases, so the answer alone does not tell whether a parent was made.
TEST_F(StreetResolversTest, OnlyStreetRecordsOfTheMapGetAStreetElementAncestor) {
    struct Case {
        uint16_t type;
        int shapeClass;
        bool named;
        bool made;
    } const cases[] = {
        {1009, 1, true, true},  {1010, 1, true, false},  {1015, 1, true, false}, {1030, 1, true, false},
        {1031, 1, true, true},  {1005, 0, true, false},  {1005, 1, false, false},
    };
    for (const Case& c : cases) {
        FakeElement* object = nullptr;
        GeoResultPtr leaf = PositionOn(c.type, &object);
        object->shapeClass = c.shapeClass;
        if (!c.named) object->displayNames.clear();
        StreetElementResolver resolver(link.Handle());
        EXPECT_TRUE(resolver.Resolve(leaf));
        // Fatal, because the block below goes through the parent, which exists only when the chain
        // has two members.
        ASSERT_EQ(Kinds(leaf).size(), c.made ? 2u : 1u) << c.type << " " << c.shapeClass;
        if (c.made) {
            GeoResult& element = *leaf->GetParent();
            EXPECT_EQ(element.GetKind(), 8);
            EXPECT_EQ(element.Name(), L"Hauptstra\xDF" L"e");
            // The info text of the new parent is the postal code of the map object.
            EXPECT_EQ(element.InfoText(), L"89073");
        }
    }
}

// Goes through three stages with one resolver: no record at all, a record found through a
// neighbour, and a record already present.
TEST_F(StreetResolversTest, StreetElementFindsItsRecordByItsElementElseByANeighbourOfItsName) {
    FakeElement& object = AddObject(900, 1005, {{10.0f, 48.0f}, {10.001f, 48.0f}});
    // Area 33 comes back as the last value of the street question below.
    object.areas[1] = {33};
    GeoResultPtr leaf;
    GeoStreetElementResult& element = Make<GeoStreetElementResult>(leaf);
    element.SetName(L"Hauptstra\xDF" L"e");
    element.SetPosition(10.0005f, 48.0f);
    element.SetMapObject(link->objects[900]);
    StreetElementResolver resolver(link.Handle());
    // Nothing found: the street element keeps its name.
    EXPECT_TRUE(resolver.Complete(leaf));
    // A missing record does not stop the levels above: a parent of kind 7 is still added, and the
    // call succeeds.
    EXPECT_EQ(Kinds(leaf), (std::vector<int>{8, 7}));
    EXPECT_FALSE(element.GetRecord());
    EXPECT_EQ(element.Name(), L"Hauptstra\xDF" L"e");
    ASSERT_EQ(link->streetAsks.size(), 1u);
    EXPECT_EQ(link->streetAsks[0], (searchtest::FakeRecordLink::StreetAsk{900, L"Hauptstra\xDF" L"e", L"", 33}));

    // A neighbour of another name is skipped; one of the same name gives the record.
    FakeElement& other = AddObject(901, 1005, {{10.0005f, 48.0f}, {10.0005f, 48.1f}});
    other.displayNames = {L"Lindenweg"};
    FakeElement& same = AddObject(902, 1005, {{10.0005f, 48.0f}, {10.0005f, 47.9f}});
    // Set in allNames and not in displayNames, so the neighbour must be recognised by the full
    // list of its names.
    same.allNames = {L"Hauptstra\xDF" L"e"};
    link->elements = {link->objects[900], link->objects[901], link->objects[902]};
    const auto record = Street(L"Hauptstra\xDF" L"e", {902});
    // Stored under 902 alone. The question for 900 goes on finding nothing, which is what sends
    // the resolver to the neighbours.
    link->streetsInPlace[902] = record;
    link->streetAsks.clear();
    EXPECT_TRUE(resolver.Complete(leaf));
    EXPECT_EQ(element.GetRecord(), record);
    // The first question is for the element itself, the second for 902. Element 901 does not cause
    // one, as its name is compared before the link is asked.
    ASSERT_EQ(link->streetAsks.size(), 2u);
    EXPECT_EQ(link->streetAsks[1].id, 902);
    // Once it holds its record it is not looked up again.
    EXPECT_TRUE(resolver.Complete(leaf));
    EXPECT_EQ(link->streetAsks.size(), 2u);

    link->open = false;
    // The record is in place by now, but a closed core still gives false.
    EXPECT_FALSE(resolver.Complete(leaf));
}

// A street that has a record with element ids needs no lookup, which the walk counter shows.
TEST_F(StreetResolversTest, NamedStreetWithElementIdsCompletesAfterTheInnerResolver) {
    GeoResultPtr street;
    Make<GeoStreetResult>(street).SetStreetRecord(Street(L"Hauptstr."));
    Chain({street, Country(17)});
    StreetResolver resolver(link.Handle());
    EXPECT_TRUE(resolver.Complete(street));
    EXPECT_EQ(link->streetWalks, 0);
    EXPECT_TRUE(resolver.Resolve(street));

    // The street lookup not offered: false.
    link->features.bytes[AddressAvailability::kGeoStreets] = 0;
    // The street would not have needed the lookup, and still Complete fails once it is not
    // offered.
    EXPECT_FALSE(resolver.Complete(street));
}

// A place id is enough by itself. Without a place the lookup needs both a text on the city and a
// country code other than 0; if either is missing, Complete gives false without asking the link.
TEST_F(StreetResolversTest, StreetIsLookedUpInItsPlaceOrInItsCityWithACountry) {
    struct Case {
        bool place;
        const wchar_t* cityText;
        int32_t country;
        bool asked;
    } const cases[] = {
        {true, L"", 0, true},
        {false, L"89073", 17, true},
        {false, L"", 17, false},
        {false, L"89073", 0, false},
    };
    for (const Case& c : cases) {
        link->streetWalks = 0;
        link->walkResults = {Street(L"Hauptstrasse")};
        GeoResultPtr street = NamedStreet(L"Hauptstrasse");
        if (c.place) Chain({street, Place(12), CityWithText(c.cityText), Country(c.country)});
        else Chain({street, CityWithText(c.cityText), Country(c.country)});
        StreetResolver resolver(link.Handle());
        EXPECT_EQ(resolver.Complete(street), c.asked) << c.cityText << " " << c.country;
        EXPECT_EQ(link->streetWalks, c.asked ? 1 : 0);
        if (c.asked) {
            // With a place the question carries its id 12, country 0 and no text. With a city it
            // carries country 17, the text 89073 and -1 for the place.
            EXPECT_EQ(link->walkAsk, (searchtest::FakeRecordLink::StreetAsk{c.place ? 0 : 17, L"Hauptstrasse",
                                                                           c.place ? L"" : c.cityText,
                                                                           c.place ? 12 : -1}));
        }
    }
}

// The second case shows that the exact name beats the position in the list: index 0 is taken
// although another record follows. The spelling with \xDF does not count as the same name. In the
// third case neither name fits, so the last record, index 1, is taken.
TEST_F(StreetResolversTest, StreetTakesTheRecordOfItsExactNameElseTheLast) {
    struct Case {
        std::vector<std::wstring> names;
        size_t taken;
    } const cases[] = {
        {{L"Hauptstra\xDF" L"e", L"Hauptstrasse"}, 1},
        {{L"Hauptstrasse", L"Hauptstra\xDF" L"e"}, 0},
        {{L"Lindenweg", L"Bahnhofstr."}, 1},
    };
    for (const Case& c : cases) {
        link->walkResults.clear();
        for (const std::wstring& name : c.names) link->walkResults.push_back(Street(name, {5}));
        GeoResultPtr street = NamedStreet(L"Hauptstrasse");
        Chain({street, Place(12)});
        StreetResolver resolver(link.Handle());
        EXPECT_TRUE(resolver.Complete(street));
        auto& result = static_cast<GeoStreetResult&>(*street);
        EXPECT_EQ(result.GetStreetRecord(), link->walkResults[c.taken]);
        // The street takes over the name of the record, even one that differs: in the third case
        // Hauptstrasse turns into Bahnhofstr.
        EXPECT_EQ(result.Name(), c.names[c.taken]);
        EXPECT_EQ(result.GetElementIds(), (std::vector<int32_t>{5}));
    }
    // Nothing yielded: false, and the street keeps its name.
    link->walkResults.clear();
    GeoResultPtr street = NamedStreet(L"Hauptstrasse");
    Chain({street, Place(12)});
    StreetResolver resolver(link.Handle());
    EXPECT_FALSE(resolver.Complete(street));
    EXPECT_EQ(street->Name(), L"Hauptstrasse");
}

// Collects the inputs for which there is nothing to look up, and separates those that still
// succeed from those that fail.
TEST_F(StreetResolversTest, MissingLinkOrUnnamedStreetGivesFalse) {
    // A street without name and map object: the level above answers, nothing is asked.
    GeoResultPtr street = NamedStreet(L"");
    Chain({street, Place(12)});
    StreetResolver resolver(link.Handle());
    EXPECT_TRUE(resolver.Complete(street));
    EXPECT_EQ(link->streetWalks, 0);
    StreetResolver unlinked(nullptr);
    GeoResultPtr named = NamedStreet(L"Hauptstr.");
    EXPECT_FALSE(unlinked.Complete(named));
    StreetElementResolver unlinkedElement(nullptr);
    // The street is not a street element, but without a link the answer is false in any case.
    EXPECT_FALSE(unlinkedElement.Complete(named));
    GeoResultPtr none;
    // An empty holder is allowed as input and must give false in both calls.
    EXPECT_FALSE(resolver.Resolve(none));
    EXPECT_FALSE(resolver.Complete(none));
}

}  // namespace
