/*
 * Gives the map compiler small hand-made maps with defects, then checks both its messages and what
 * the finished map says when it is read back. In the fixture tests the path is the same:
 * CompileAndOpen compiles the text under one fixed description, writes the files, opens them in
 * db_ and returns the element ids by name, which the tests use as keys for their database queries.
 * Messages are compared by a part of their text, so the wording around that part is free to
 * change. The last test opens no map and calls the description parser alone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/mapdb/names/NameFile.h"
#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/mapdb/records/FsrFile.h"
#include "platform/text/TextConvert.h"
#include "tests/tools/MapcMapFixture.h"
#include "tests/tools/OsmSnippet.h"

namespace {

using maptoolstest::Doc;

// The tests read these values back: 17 is the expected country code and "Test Map" the name a
// municipality gets when nothing else offers one, so a change here has to be followed there.
constexpr const char* kBadInputDesc = "map-name Test Map\nmap-id TestMap\ncountry Testland 17 TL\nstate Teststaat 3\n";

bool HasMessage(const mapc::Diagnostics& diag, const std::string& part) {
    return std::any_of(diag.messages.begin(), diag.messages.end(), [&](const std::string& m) { return m.find(part) != std::string::npos; });
}

class MapcBadInput : public maptoolstest::MapDeviceFixture {
protected:
    // Compiles, writes and opens; the ids of the manifest's elements by name.
    std::map<std::string, int32_t> CompileAndOpen(const Doc& doc, std::unique_ptr<maptoolstest::Compiled>& out) {
        // The result goes to the caller's pointer before the check, so its diagnostics can be read
        // even when compiling failed.
        out = maptoolstest::CompileText(doc.Text(), kBadInputDesc);
        std::map<std::string, int32_t> ids;
        if (!out->map.ok) {
            // ADD_FAILURE and a plain return stand here because the ASSERT macros return no value
            // and do not build in a function that has to return one. The caller gets an empty map,
            // and ids.at() then throws.
            ADD_FAILURE() << "not compiled";
            return ids;
        }
        WriteFolder(out->map);
        EXPECT_TRUE(db_.Open(LevelPath(out->desc).c_str(), 0));
        // Column 1 of an element row is the id and column 3 the name. When two elements share a
        // name the later row replaces the earlier, so a test needs distinct names for what it
        // looks up.
        for (const auto& f : maptoolstest::ManifestRows(out->map.manifest))
            if (maptoolstest::IsElementRow(f) && f.size() > 3) ids[f[3]] = std::stoi(f[1]);
        return ids;
    }
    std::wstring AreaOf(int32_t id) { return db_.GetAreaName(db_.GetElementAreaId(id)); }
};

TEST_F(MapcBadInput, RingsAreClosedOrDroppedAndMissingMembersReported) {
    Doc d;
    // An unclosed municipality ring around (0..10, 0..10), one crossing itself around
    // (20..30), and one whose only member is missing.
    d.Boundary({d.Ring({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true)}, 8, "Offenbach");
    // The corners are joined in this order, so the edge (20,0)-(30,10) meets the edge
    // (30,0)-(20,10) at (25,5) and the ring has the shape of a bow tie.
    d.Boundary({d.Ring({{20, 0}, {30, 10}, {30, 0}, {20, 10}})}, 8, "Kreuzung");
    d.Boundary({999}, 8, "Nirgends");
    d.Road(2, 2, 4, 4, {{"name", "Innenweg"}});
    d.Road(24, 2, 26, 2, {{"name", "Kreuzweg"}});
    std::unique_ptr<maptoolstest::Compiled> c;
    const auto ids = CompileAndOpen(d, c);
    EXPECT_TRUE(HasMessage(c->diag, "unclosed ring closed"));
    EXPECT_TRUE(HasMessage(c->diag, "crosses itself: dropped"));
    EXPECT_TRUE(HasMessage(c->diag, "names missing way 999"));
    EXPECT_EQ(AreaOf(ids.at("Innenweg")), L"Offenbach");
    // The dropped boundary's road lies in no municipality: the state takes it.
    EXPECT_EQ(db_.GetAreaType(db_.GetElementAreaId(ids.at("Kreuzweg"))), 8);
}

TEST_F(MapcBadInput, AnElementOutsideEveryBoundaryBelongsToTheCountry) {
    Doc d;
    d.Boundary({d.Ring({{0, 0}, {10, 0}, {10, 10}, {0, 10}})}, 2, "Testland");
    d.Boundary({d.Ring({{1, 1}, {5, 1}, {5, 5}, {1, 5}})}, 8, "Innenstadt");
    // Marktweg lies inside both boundaries and has to go to the inner one, of level 8. Fernweg at
    // (20,20) lies outside both, so it falls to the country itself, area type 10, and still
    // carries the country code of the description.
    d.Road(2, 2, 3, 3, {{"name", "Marktweg"}});
    d.Road(20, 20, 21, 21, {{"name", "Fernweg"}});
    std::unique_ptr<maptoolstest::Compiled> c;
    const auto ids = CompileAndOpen(d, c);
    EXPECT_EQ(AreaOf(ids.at("Marktweg")), L"Innenstadt");
    EXPECT_EQ(db_.GetAreaType(db_.GetElementAreaId(ids.at("Fernweg"))), 10);
    EXPECT_EQ(db_.GetCountryCode(ids.at("Fernweg")), 17);
}

TEST_F(MapcBadInput, MoreThan64PostalCodesSplitTheRunAndLongNamesAreCut) {
    Doc d;
    // Each road has a postal code of its own, 10000 to 10069. A record takes 64 of them, so the
    // first run is full and the other six need a second one.
    for (int i = 0; i < 70; ++i) d.Road(i, 0, i, 1, {{"name", "Weg " + std::to_string(i)}, {"tiger:zip_left", std::to_string(10000 + i)}});
    const std::string longName(300, 'x');
    d.Road(0, 5, 1, 5, {{"name", longName}});
    d.Road(0, 7, 1, 7, {{"name", "Alt|Neu"}});
    std::unique_ptr<maptoolstest::Compiled> c;
    const auto ids = CompileAndOpen(d, c);
    EXPECT_TRUE(HasMessage(c->diag, "bytes: cut"));
    for (int i = 0; i < 70; ++i) {
        IMapElementPtr e = db_.GetElement(ids.at("Weg " + std::to_string(i)));
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->GetPostalCode(), std::to_wstring(10000 + i));
    }
    // Two runs and the closing record.
    FsrFile plz;
    ASSERT_TRUE(plz.OpenFromFile((std::wstring(kFolder) + L"\\Cookie2Plz.fsr").c_str()));
    EXPECT_EQ(plz.GetRecordCount(), 3u);
    // A record is 4 bytes and 64 slots of 16 bytes, 1028 in all.
    EXPECT_EQ(plz.GetRecordSize(), 4u + 64 * 16);
    std::wstring name;
    // The manifest lists the name already cut, so the key is the first kMaxNameBytes letters and
    // not all 300. Each x is one byte, which makes the byte limit a letter count too.
    const ElementType type = db_.ReadElementType(ids.at(longName.substr(0, mapc::kMaxNameBytes)));
    ASSERT_TRUE(db_.GetNames().GetName(type.nameRef, name, false));
    EXPECT_EQ(name, std::wstring(mapc::kMaxNameBytes, L'x'));
    // The bar in "Alt|Neu" has become a space, in the manifest as well as in the name file.
    ASSERT_TRUE(db_.GetNames().GetName(db_.ReadElementType(ids.at("Alt Neu")).nameRef, name, false));
    EXPECT_EQ(name, L"Alt Neu");
}

TEST_F(MapcBadInput, FallbackMunicipalityIsNamedByCityTagsThenPlacesThenTheMap) {
    struct Case {
        bool cities, places;
        const wchar_t* name;
    };
    // Each case takes away the source that won the case before: city tags win over places, places
    // over the map name, and the map name is left when there is neither.
    const Case cases[] = {{true, true, L"Adressstadt"}, {false, true, L"Grossdorf"}, {false, false, L"Test Map"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(platform::WideToUtf8(c.name));
        Doc d;
        d.Road(0, 0, 1, 1, {{"name", "Dorfstraße"}});
        if (c.cities) {
            // Adressstadt stands on two address nodes and Nebenort on one, so the more frequent
            // city gives the name.
            d.Node(2, 2, {{"addr:city", "Adressstadt"}, {"addr:postcode", "12345"}});
            d.Node(3, 2, {{"addr:city", "Adressstadt"}});
            d.Node(4, 2, {{"addr:city", "Nebenort"}});
        }
        if (c.places) {
            // Far enough that the road is in neither's surroundings.
            d.Node(30, 30, {{"name", "Kleinweiler"}, {"place", "hamlet"}, {"population", "90000"}});
            // The village wins with 900 people against the hamlet with 90000: the kind of place
            // counts before the population.
            d.Node(31, 31, {{"name", "Grossdorf"}, {"place", "village"}, {"population", "900"}});
        }
        std::unique_ptr<maptoolstest::Compiled> compiled;
        const auto ids = CompileAndOpen(d, compiled);
        EXPECT_EQ(AreaOf(ids.at("Dorfstraße")), c.name);
        // The next case writes its map and opens the same db_ again, so this one is closed first.
        db_.Close();
    }
}

TEST(MapcDesc, RefusesDescriptionsItCannotUse) {
    struct Case {
        const char* text;
        const char* error;  // empty: accepted
    };
    // Each row after the first departs from it in one point. A country number has to be written in
    // digits, and a state number, which may be left out, is refused when it is 0.
    const Case cases[] = {
        {"map-name A\nmap-id A1\ncountry X 17 XX\n", ""},
        {"map-name A\ncountry X 17 XX\n", "map-id, map-name and country are needed"},
        {"map-name A\nmap-id A-1\ncountry X 17 XX\n", "map-id needs letters and digits"},
        {"map-name A\nmap-id A1\ncoord W\ncountry X 17 XX\n", "coord is E, NA or EA"},
        {"map-name A\nmap-id A1\ncountry X seventeen XX\n", "country NAME NUMBER"},
        {"map-name A\nmap-id A1\ncountry X 17 XX\nstate S 0\n", "state NAME [NUMBER]"},
    };
    for (const Case& c : cases) {
        mapc::MapDesc desc;
        std::string error;
        EXPECT_EQ(mapc::ParseMapDesc(c.text, "t.desc", desc, error), *c.error == '\0') << c.text;
        // An empty text is found in any string, so the accepted row is decided by the return value
        // above alone.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    // The region generator's lines are passed over; the state defaults to the country.
    mapc::MapDesc desc;
    std::string error;
    ASSERT_TRUE(mapc::ParseMapDesc("seed 1\nmap-name Demo Land\nmap-id D\ncountry Land 49 US\n", "t.desc", desc, error));
    EXPECT_EQ(desc.mapName, "Demo Land");
    EXPECT_EQ(desc.countryNumber, 49);
    EXPECT_EQ(desc.stateName, "Land");
    // No coord line was given, so E is the default.
    EXPECT_EQ(desc.coord, "E");
}

}  // namespace
