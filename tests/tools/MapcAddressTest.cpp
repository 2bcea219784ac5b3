// The address stage of the map compiler, read back through the address index: streets
// grouped from their segments, crossings, cities, and the files' stability.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

#include "engine/addressdb/index/AddressIndexImpl.h"
#include "engine/addressdb/places/PlaceIndex.h"
#include "engine/addressdb/places/TitleCaseName.h"
#include "engine/addressdb/streetsearch/StreetCandidateLookup.h"
#include "engine/addressdb/view/PlaceObject.h"
#include "engine/mapdb/areas/AreaDatabase.h"
#include "engine/mapdb/areas/AreaId.h"
#include "engine/mapdb/poisearch/PoiTypeIndex.h"
#include "engine/mapdb/places/PlaceResult.h"
#include "engine/mapdb/adas/PoiDescription.h"
#include "engine/mapdb/housenumbers/HouseNumberRecord.h"
#include "engine/addressdb/results/IAddressEntry.h"
#include "engine/addressdb/results/IAddressResultList.h"
#include "engine/addressdb/streets/ICrossingAreaSource.h"
#include "engine/addressdb/streetfile/StreetElementFile.h"
#include "engine/addressdb/streetquery/StreetPositionResult.h"
#include "engine/addressdb/streetquery/StreetQueryContext.h"
#include "engine/addressdb/streetresults/IStreetResultOwner.h"
#include "engine/addressdb/view/AddressViewImpl.h"
#include "engine/mapdb/namematch/NameKey8.h"
#include "engine/mapdb/namematch/NextLetterSet.h"
#include "platform/text/TextConvert.h"
#include "tests/tools/MapcMapFixture.h"
#include "tests/tools/OsmSnippet.h"
#include "tools/mapc/AddressStage.h"
#include "tools/mapc/PoiStage.h"

namespace {

using maptoolstest::Doc;
using Strings = std::vector<std::wstring>;

// The country and state numbers here must agree with kCountry and kRegion below, which the search
// request uses.
constexpr const char* kDesc = "map-name Test Map\nmap-id TestMap\ncountry Testland 17 TL\nstate Teststaat 3\n";
constexpr uint32_t kCountry = 17;
// Country in the upper part, state in the low byte: 17 * 256 + 3 = 4355.
constexpr uint32_t kRegion = 17 << 8 | 3;

// The crossing records carry their areas: the map is never asked.
class NoAreas final : public ICrossingAreaSource {
public:
    int32_t GetElementAreaId(int32_t) override { return -1; }
    std::vector<int32_t> GetAreasOfType(int32_t, int) override { return {}; }
};

// One hit of a list, copied out so that it can be used after the list is gone. The two key words
// go back into the index for follow-up questions; key[1] tells apart streets that share a name.
struct Entry {
    std::wstring name;
    uint32_t key[2];
};

// HasCurrent has to be asked before the first Current, since a list may be empty; Next then moves
// on and says whether there is another hit. A null list gives no entries.
std::vector<Entry> Entries(const AddressResultListPtr& list) {
    std::vector<Entry> out;
    if (!list) return out;
    for (bool more = list->HasCurrent(); more; more = list->Next()) {
        const uint32_t* id = list->Current()->Id();
        out.push_back({list->Current()->Name(), {id[0], id[1]}});
    }
    return out;
}

// A null list becomes the single name "<null>", so a test expecting an empty result fails when it
// gets no list at all.
Strings Names(const AddressResultListPtr& list) {
    if (!list) return {L"<null>"};
    Strings out;
    for (const Entry& e : Entries(list)) out.push_back(e.name);
    return out;
}

// The records of one group of the global POI file, in file order.
struct GlobalPoi {
    std::string name;
    uint32_t id = 0;
    uint16_t code = 0, poiClass = 0;
};
// Walks from the group's first record until the type number changes, because the iterator itself
// runs on into the next group. A group that isn't found gives an empty vector; an unreadable
// record fails the test and ends the walk with what was read so far.
std::vector<GlobalPoi> GlobalPoisOf(PlaceIndex& places, uint16_t group) {
    std::vector<GlobalPoi> out;
    FsrIterator it;
    if (!places.FindGlobalPois(group, it)) return out;
    for (; it.IsValid(); it.Next()) {
        PoiTypeRecord record;
        if (!record.Read(it.Record(), it.RecordSize())) {
            ADD_FAILURE() << "unreadable global POI record";
            break;
        }
        if (record.typeNumber != group) break;
        out.push_back({std::string(record.name), record.id, record.code, record.poiClass});
    }
    return out;
}

// One municipality: Hauptstraße in two pieces 1.3 km apart, Bahnhofstraße crossing its
// western piece at B, a road named only by its route number.
Doc Village(int64_t& crossingNode) {
    // Coordinates are grid steps, x to the east and y to the north. The boundary spans x -5 to 30,
    // so all the streets lie inside the one municipality.
    Doc d;
    d.Boundary({d.Ring({{-5, -5}, {30, -5}, {30, 5}, {-5, 5}})}, 8, "Kirchdorf");
    const int64_t a = d.Node(0, 0), b = d.Node(2, 0), c = d.Node(4, 0);
    // These two ways share node b and so touch. The third way of the name starts at x = 22, 18
    // steps after c, and shares no node with them.
    d.Street({a, b}, "Hauptstraße");
    d.Street({b, c}, "Hauptstraße");
    d.Street({d.Node(22, 0), d.Node(24, 0)}, "Hauptstraße");
    // Node b is the middle point of this way. The shared node makes the crossing and cuts the way
    // in two segments.
    d.Street({d.Node(2, -2), b, d.Node(2, 2)}, "Bahnhofstraße");
    // The empty name matters: with nothing but a route number this road must stay out of the
    // street list.
    d.Street({d.Node(10, -3), d.Node(10, 3)}, "", {{"ref", "K 12"}});
    d.Street({d.Node(14, -3), d.Node(14, 3)}, "Lindenallee", {{"old_name", "Adolfstraße"}, {"alt_name", "Allee"}});
    crossingNode = b;
    return d;
}

class MapcAddress : public maptoolstest::MapDeviceFixture {
protected:
    // Compiles the snippet, writes the files to the fixture's folder and opens an index on them
    // with a search request for kRegion. The ASSERT leaves this helper only, not the test that
    // called it, so after a failed compilation index_ is still null.
    void Compile(const Doc& doc) {
        compiled_ = maptoolstest::CompileText(doc.Text(), kDesc);
        ASSERT_TRUE(compiled_->map.ok);
        WriteFolder(compiled_->map);
        index_ = std::make_unique<AddressIndexImpl>(kFolder, areas_);
        SearchRequestInfo r;
        r.countryCode = kCountry;
        r.regionCode = kRegion;
        r.kindMode = 2;
        r.maskA = 1;
        r.matcherFlag = 1;
        index_->SetSearchRequest(r);
    }
    // The manifest rows whose first column is the given kind. Needs Compile first, as it reads
    // compiled_. The columns used below are, for a street, name in 3 and group in 6; for a
    // crossing, latitude in 3 and longitude in 4, in millionths of a degree.
    std::vector<std::vector<std::string>> Rows(const std::string& kind) const {
        std::vector<std::vector<std::string>> out;
        for (auto& r : maptoolstest::ManifestRows(compiled_->map.manifest))
            if (r[0] == kind) out.push_back(r);
        return out;
    }

    // Declared ahead of index_, which is built with it, so it is destroyed after the index.
    NoAreas areas_;
    std::unique_ptr<maptoolstest::Compiled> compiled_;
    std::unique_ptr<AddressIndexImpl> index_;
};

TEST_F(MapcAddress, SegmentsOfOneNameFormOneStreetAndAGapMakesASecondOfTheGroup) {
    int64_t node = 0;
    Compile(Village(node));
    NextLetterSet next;
    // Bahnhofstraße has two segments (B cuts it) and is listed once.
    EXPECT_EQ(Names(index_->FindStreets(L"BAHNH", &next)), Strings{L"BAHNHOFSTRAßE"});
    // After BAHNH the next letter of the one matching name is the O of BAHNHOF.
    EXPECT_TRUE(next.Contains('O'));
    // Typed as in the source, lower case and sharp s.
    EXPECT_EQ(Names(index_->FindStreets(L"bahnhofstraß", nullptr)), Strings{L"BAHNHOFSTRAßE"});
    // The two pieces of Hauptstraße: two streets of one group.
    EXPECT_EQ(Names(index_->FindStreets(L"HAUPT", nullptr)), (Strings{L"HAUPTSTRAßE", L"HAUPTSTRAßE"}));
    // Both rows of Hauptstraße must carry the same group value, so the set ends with one member
    // although two rows put theirs in.
    std::set<std::string> groups;
    size_t named = 0;
    for (const auto& r : Rows("street")) {
        ++named;
        if (r[3] == "Hauptstraße") groups.insert(r[6]);
    }
    // Four rows: two for the pieces of Hauptstraße, one each for Bahnhofstraße and Lindenallee.
    EXPECT_EQ(named, 4u);  // the road named by its route number alone is no street
    // Alternate names find the street too.
    for (const wchar_t* typed : {L"ADOLF", L"ALLEE", L"LINDEN"}) {
        // Each typed text must give exactly one hit: Adolfstraße is the old name, Allee the
        // alternate one, and Lindenallee the name itself. The city question then shows that the
        // key of such a hit leads on to the right town, not merely that the text matched.
        const std::vector<Entry> found = Entries(index_->FindStreets(typed, nullptr));
        ASSERT_EQ(found.size(), 1u) << platform::WideToUtf8(typed);
        uint32_t count = 0;
        EXPECT_EQ(Names(index_->FindCitiesOfStreet(found[0].key, L"", &count, nullptr)), Strings{L"KIRCHDORF"});
    }
    EXPECT_EQ(groups.size(), 1u);

    NextLetterSet cityNext;
    EXPECT_EQ(Names(index_->FindCities(L"KIRCH", &cityNext)), Strings{L"KIRCHDORF"});
    EXPECT_TRUE(cityNext.Contains('D'));
    const std::vector<Entry> bahnhof = Entries(index_->FindStreets(L"BAHNH", nullptr));
    ASSERT_EQ(bahnhof.size(), 1u);
    uint32_t count = 0;
    // The empty text asks for every city of the street, so a second city would show up here as a
    // failure.
    EXPECT_EQ(Names(index_->FindCitiesOfStreet(bahnhof[0].key, L"", &count, nullptr)), Strings{L"KIRCHDORF"});
}

// Bahnhofstraße meets the western piece of Hauptstraße and not the eastern one, so the two hits
// for HAUPT must behave differently although their names are equal.
TEST_F(MapcAddress, ACrossingIsFoundFromEitherStreetAtTheSharedNode) {
    int64_t node = 0;
    Compile(Village(node));
    const std::vector<Entry> bahnhof = Entries(index_->FindStreets(L"BAHNH", nullptr));
    const std::vector<Entry> haupt = Entries(index_->FindStreets(L"HAUPT", nullptr));
    ASSERT_EQ(bahnhof.size(), 1u);
    ASSERT_EQ(haupt.size(), 2u);
    // With no letters typed, the full list of crossing streets comes back. Hauptstraße is in it
    // once, though its western piece has two segments that both end at the node.
    EXPECT_EQ(Names(index_->FindCrossingStreets(bahnhof[0].key, L"", nullptr)), Strings{L"HAUPTSTRAßE"});
    const std::vector<Entry> crossing = Entries(index_->FindCrossingStreets(bahnhof[0].key, L"H", nullptr));
    ASSERT_EQ(crossing.size(), 1u);
    // The key of a crossing hit is itself a street key, so it can be used as the start for the way
    // back.
    EXPECT_EQ(Names(index_->FindCrossingStreets(crossing[0].key, L"", nullptr)), Strings{L"BAHNHOFSTRAßE"});
    // The piece whose key[1] differs from the crossing one is the eastern piece. Its order among
    // the two hits isn't relied on.
    const Entry& far = haupt[0].key[1] == crossing[0].key[1] ? haupt[1] : haupt[0];
    // An empty list is expected, not a null one: Names would turn null into "<null>" and the
    // comparison would fail.
    EXPECT_EQ(Names(index_->FindCrossingStreets(far.key, L"", nullptr)), Strings{});
    uint32_t count = 0;
    EXPECT_EQ(Names(index_->FindCitiesOfCrossing(bahnhof[0].key, crossing[0].key, L"", &count, nullptr)),
              Strings{L"KIRCHDORF"});

    const auto rows = Rows("crossing");
    // One shared node gives one crossing row, not one for each direction or each pair of segments.
    ASSERT_EQ(rows.size(), 1u);
    // Village builds the same document again, so the node ids come out the same. Ids in this
    // snippet count from 1 in the order of creation, hence the index node - 1. The node is copied,
    // because the temporary document is gone after this statement.
    const osmxml::Node at = Village(node).doc.nodes[static_cast<size_t>(node - 1)];
    EXPECT_EQ(std::stoi(rows[0][3]), mapc::ToMicro(at.lat7));
    EXPECT_EQ(std::stoi(rows[0][4]), mapc::ToMicro(at.lon7));
}

// Both runs start from one text, so a difference can come only from the compiler, for example from
// the order of a container keyed by address.
TEST_F(MapcAddress, TwoCompilationsGiveTheSameStreetFiles) {
    int64_t node = 0;
    const std::string text = Village(node).Text();
    const auto one = maptoolstest::CompileText(text, kDesc);
    const auto two = maptoolstest::CompileText(text, kDesc);
    ASSERT_TRUE(one->map.ok && two->map.ok);
    // Compares the files by name and content, so an extra file on either side fails as well.
    EXPECT_EQ(maptoolstest::FileMap(one->map), maptoolstest::FileMap(two->map));
    // Makes sure the comparison above covered the street files; two maps that both lacked them
    // would also be equal.
    for (const char* name : {"CStreets.itbl", "CStreets.stb", "Cities.stb", "CStreetCross.lst", "LStreet.stre"})
        EXPECT_EQ(maptoolstest::FileMap(one->map).count(name), 1u) << name;
}

// Which element stands for a place: the point of the place's own name before other named
// points, any element located in a municipality without points, the municipality's own for
// a district without any.
TEST_F(MapcAddress, EachPlaceStandsOnItsOwnPointElseAnElementOfIt) {
    // Kirchdorf and the district Oberdorf inside it have no point at all. Dorfstraße runs from x =
    // 0 to 4 and so crosses the district's edge at x = 2. Both places are expected to stand on
    // that street's segment.
    Doc d;
    d.Boundary({d.Ring({{-5, -5}, {10, -5}, {10, 5}, {-5, 5}})}, 8, "Kirchdorf");
    d.Boundary({d.Ring({{-5, -5}, {2, -5}, {2, 5}, {-5, 5}})}, 9, "Oberdorf");
    d.Street({d.Node(0, 0), d.Node(4, 0)}, "Dorfstraße");
    d.Boundary({d.Ring({{20, -5}, {40, -5}, {40, 5}, {20, 5}})}, 8, "Bergheim");
    // The filling station comes before the place node in the source, so taking the first named
    // point would choose Aral. The place's own name must win.
    d.Node(24, 1, {{"amenity", "fuel"}, {"name", "Aral"}});
    d.Node(30, 1, {{"place", "village"}, {"name", "Bergheim"}});
    d.Street({d.Node(22, 0), d.Node(38, 0)}, "Talweg");
    Compile(d);
    std::map<std::string, std::string> idOf;  // element name -> id
    // Rows of points are read after the segments, so a point would replace a segment of the same
    // name. All the names here differ.
    for (const char* kind : {"segment", "poi"})
        for (const auto& r : Rows(kind)) idOf[r[3]] = r[1];
    ASSERT_TRUE(db_.Open(LevelPath(compiled_->desc).c_str(), 0));
    PlaceIndex places(cache_);
    const std::pair<const char*, const char*> cases[] = {
        {"Kirchdorf", "Dorfstraße"}, {"Oberdorf", "Dorfstraße"}, {"Bergheim", "Bergheim"}};
    const auto rows = Rows("place");
    for (const auto& [place, element] : cases) {
        // Finds the manifest row by the place's name: column 1 is the place's code, column 4 the
        // element it stands on.
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r[3] == place; });
        ASSERT_NE(row, rows.end()) << place;
        // An element name that the compiler didn't list gives an empty id here, which differs from
        // the row's value and so fails.
        EXPECT_EQ((*row)[4], idOf[element]) << place;
        const PlaceObjectPtr object = places.GetPlace(std::stoi((*row)[1]), db_);
        ASSERT_TRUE(object) << place;
        EXPECT_EQ(object->GetName(), platform::Utf8ToWide(place));
        // The manifest says what the compiler meant to write; this reads the same element number
        // back from the compiled files through the engine.
        EXPECT_EQ(object->GetElementNumber(), std::stoi(idOf[element]));
    }
    // Two municipalities and one district. The place node named Bergheim adds no second place
    // beside the municipality of that name.
    EXPECT_EQ(rows.size(), 3u);
}

}  // namespace

namespace {

// The demo map's towns and streets as the region manifest lists them.
class MapcDemoAddresses : public maptoolstest::MapDeviceFixture {
protected:
    // The demo map is shared by the tests, but its files are written for each test anew. The
    // request asks for region 17 * 256 + 1 = 4353. A failed ASSERT in SetUp keeps the test body
    // from running, so the tests needn't check index_.
    void SetUp() override {
        ASSERT_TRUE(maptoolstest::Demo().map.ok);
        WriteFolder(maptoolstest::Demo().map);
        index_ = std::make_unique<AddressIndexImpl>(kFolder, areas_);
        SearchRequestInfo r;
        r.countryCode = kCountry;
        r.regionCode = kCountry << 8 | 1;
        r.kindMode = 2;
        r.maskA = 1;
        r.matcherFlag = 1;
        index_->SetSearchRequest(r);
        // Rows of the source's own manifest, which say what the map should contain;
        // Demo().map.manifest is what the compiler reports. The columns used are, for a town,
        // name, postal code, latitude and longitude; for a street, town and name; for an address,
        // town, street, number, latitude and longitude.
        region_ = maptoolstest::ManifestRows(maptoolstest::ReadAll(maptoolstest::DemoManifestPath()));
    }
    // The name as the index holds it.
    static std::wstring Folded(const std::string& utf8) {
        mapc::NameEncoder names;
        std::wstring out;
        for (const char c : mapc::FoldName(names.Encode(utf8))) out.push_back(platform::Cp1252ToWideChar(static_cast<uint8_t>(c)));
        return out;
    }

    NoAreas areas_;
    std::unique_ptr<AddressIndexImpl> index_;
    std::vector<std::vector<std::string>> region_;
};

// Typed text against the demo map's names at the search's levels: runs of blanks count as
// one, and accents typed on letters stored without them are no hindrance where the level
// ignores accents (flag 1: the stages of the transcriptions).
TEST_F(MapcDemoAddresses, TypedNamesFindTheDemoNames) {
    // Sets of search stages, passed as maskB. Each contains all bits of the one before: 39 is 1 +
    // 2 + 4 + 32, 295 adds 256, and 2343 adds 2048. A case that passes with a small set therefore
    // makes a stronger statement than one that needs a large one.
    constexpr uint32_t kPlainOnly = 1, kToLoose = 39, kToWords = 295, kEverything = 2343;
    const struct {
        // One search: the text as typed, matcherFlag and maskB of the request, and whether cities
        // or streets are asked. The flag is varied for the same text, since it changes which set
        // is needed: "Müllérweg" is asked with kToLoose under flag 1 and with kToWords under flag
        // 0.
        const wchar_t* typed;
        uint32_t flag, mask;
        bool city;
        const char* name;  // as the source names it
    } cases[] = {
        {L"Haupt str", 1, kEverything, false, "Hauptstraße"},
        {L"Haupt  str", 1, kEverything, false, "Hauptstraße"},
        {L"Haupt  str", 0, kEverything, false, "Hauptstraße"},
        {L"Lindenau Nord", 1, kPlainOnly, true, "Lindenau Nord"},
        {L"Lindenau  Nord", 1, kPlainOnly, true, "Lindenau Nord"},
        {L"Lindenau  Nord", 0, kToLoose, true, "Lindenau Nord"},
        {L"Lindenau - Nord", 1, kToLoose, true, "Lindenau Nord"},
        {L"Müller", 1, kPlainOnly, false, "Müllerweg"},
        {L"MÜLLER", 1, kPlainOnly, false, "Müllerweg"},
        {L"Muller", 1, kToLoose, false, "Müllerweg"},
        {L"Muller", 0, kToLoose, false, "Müllerweg"},
        {L"Mueller", 1, kToLoose, false, "Müllerweg"},
        {L"Müllérweg", 1, kToLoose, false, "Müllerweg"},
        {L"Müllérweg", 0, kToWords, false, "Müllerweg"},
        {L"Lindénau", 1, kToLoose, true, "Lindenau"},
        {L"Lindénau", 0, kToWords, true, "Lindenau"},
        {L"Hàuptstraße", 0, kToLoose, false, "Hauptstraße"},
        {L"Hauptstrasse", 1, kToLoose, false, "Hauptstraße"},
        {L"Strasse", 1, kEverything, false, "Bahnhofstraße"},
        {L"Straße", 1, kEverything, false, "Bahnhofstraße"},
        {L"Straße", 0, kEverything, false, "Bahnhofstraße"},
    };
    for (const auto& c : cases) {
        // The request stays in the index until the next one, so every case sets a complete one and
        // nothing is left over from the case before.
        SearchRequestInfo r;
        r.countryCode = kCountry;
        r.regionCode = kCountry << 8 | 1;
        r.kindMode = 2;
        r.maskA = 1;
        r.maskB = c.mask;
        r.matcherFlag = c.flag;
        index_->SetSearchRequest(r);
        const Strings found = Names(c.city ? index_->FindCities(c.typed, nullptr) : index_->FindStreets(c.typed, nullptr));
        // The name must be among the hits, not the sole one: "Haupt str" may match a street of
        // that name in several towns, and "Strasse" matches a word part inside many names.
        EXPECT_NE(std::find(found.begin(), found.end(), Folded(c.name)), found.end())
            << platform::WideToUtf8(c.typed) << " flag " << c.flag << " mask " << c.mask;
    }
}

// The compiler stores names under the search's own key, without blanks at the ends.
TEST(MapcNameFolding, StoredNamesTakeTheSearchKey) {
    // The literal with \xDF is split before the e, because a hex escape takes in every hex digit
    // that follows and would read \xDFe as one character. The last two inputs are empty and all
    // blanks, where trimming has nothing to keep.
    for (const char* name : {"Haupt  Stra\xDF" "e", "  Lindenau -- Nord ", "M\xFCller", "M\xDCLLER", "L'\xC9glise", "a\tb", "", "  "}) {
        std::string key = MakeSearchKey8(platform::Cp1252ToWide(name)).Key();
        // For a key of nothing but blanks the search gives npos; the minimum turns that into the
        // key's length and everything is erased.
        key.erase(0, std::min(key.size(), key.find_first_not_of(' ')));
        // Erases from behind the last letter. "AB " has its last letter at 1, so the erase starts
        // at 2. With no letter at all npos + 1 wraps to 0 and the key is emptied.
        key.erase(key.find_last_not_of(' ') + 1);
        EXPECT_EQ(mapc::FoldName(name), key) << name;
        // A run of blanks inside the name must have become one, or a name typed with a single
        // blank would miss it.
        EXPECT_EQ(key.find("  "), std::string::npos) << name;
    }
}

// Two loops over the source's manifest. Towns are looked up by three letters, streets by five, and
// each street must be tied to its town exactly once.
TEST_F(MapcDemoAddresses, EveryTownIsFoundByItsFirstLettersAndEveryStreetOnceInItsTown) {
    size_t towns = 0, streets = 0;
    for (const auto& row : region_) {
        if (row[0] != "town") continue;
        ++towns;
        const std::wstring name = Folded(row[1]);
        NextLetterSet next;
        // The text is cut after the conversion to wide characters, so an umlaut counts as one
        // letter and isn't split between its UTF-8 bytes.
        const Strings hits = Names(index_->FindCities(platform::Utf8ToWide(row[1]).substr(0, 3), &next));
        EXPECT_NE(std::find(hits.begin(), hits.end(), name), hits.end()) << row[1];
        // With three letters typed, the fourth letter of the folded name has to be offered as a
        // possible next one.
        EXPECT_TRUE(next.Contains(static_cast<uint8_t>(name[3]))) << row[1];
        // Towns from 10000 inhabitants are priority records: of the demo's, Lindenau (12400).
        const AddressResultListPtr list = index_->FindCities(name, nullptr);
        ASSERT_TRUE(list && list->HasCurrent()) << row[1];
        EXPECT_EQ(list->Current()->AttributeC(), row[1] == "Lindenau" ? 1 : 0) << row[1];
    }
    for (const auto& row : region_) {
        if (row[0] != "street") continue;
        ++streets;
        const std::wstring town = Folded(row[1]), name = Folded(row[2]);
        // Counts how often the town turns up among the cities of all streets of this name. Zero
        // means that the street is lost or tied to another town, two that it was split or listed
        // twice. Streets of the same name in other towns add nothing, as their cities differ.
        size_t inTown = 0;
        for (const Entry& e : Entries(index_->FindStreets(platform::Utf8ToWide(row[2]).substr(0, 5), nullptr))) {
            // Five letters also bring up other names with the same beginning; those are passed
            // over.
            if (e.name != name) continue;
            uint32_t count = 0;
            const Strings cities = Names(index_->FindCitiesOfStreet(e.key, L"", &count, nullptr));
            inTown += std::count(cities.begin(), cities.end(), town);
        }
        EXPECT_EQ(inTown, 1u) << row[1] << " " << row[2];
    }
    EXPECT_EQ(towns, 3u);
    EXPECT_EQ(streets, 100u);
}

}  // namespace

namespace {

// Distance of two points given in millionths of a degree, on a flat map. One such unit is 0.1112 m
// to the north and, at this latitude, 0.667 of that to the east: 100 units are 11.1 m in latitude
// but 7.4 m in longitude. Good for short distances near 48 N, not for maps elsewhere.
double Metres(int32_t lat1, int32_t lon1, int32_t lat2, int32_t lon2) {
    const double dy = (lat1 - lat2) * 0.1112, dx = (lon1 - lon2) * 0.1112 * 0.667;  // near 48 N
    return std::sqrt(dx * dx + dy * dy);
}

// Rounds instead of cutting off, since a decimal fraction times 1e6 may end up just below the
// whole number and would lose one unit.
int32_t Micro(const std::string& degrees) { return static_cast<int32_t>(std::lround(std::stod(degrees) * 1e6)); }

// The "number" lines of a compiled map's manifest: the address search puts each number where
// it meets its street (the line's foot point), not at its element's middle. How many lines.
size_t ExpectEachNumberAtItsFoot(MapDatabase& db, const std::string& manifest) {
    StreetQueryContext context(db, false);
    size_t checked = 0;
    for (const auto& r : maptoolstest::ManifestRows(manifest)) {
        if (r[0] != "number") continue;
        const char letter = r[2].back();
        // stoi stops at the first character that isn't a digit, so "12a" gives 12, and its last
        // character gives the letter 'A'. A plain "12" ends in a digit and gets letter 0.
        const HouseNumber wanted{static_cast<uint32_t>(std::stoi(r[2])),
                                 static_cast<uint16_t>(std::isalpha(static_cast<unsigned char>(letter)) != 0 ? std::toupper(letter) : 0)};
        std::vector<StreetPositionResultPtr> positions;
        // Just the one element named by the row is searched, so a number that the compiler put on
        // a neighbouring element isn't found here.
        context.LocateHouseNumber(positions, {std::stoi(r[4])}, wanted, false, L"", 0xFFFFFFFFu);
        ++checked;
        // A fatal ASSERT needs a function returning void, so the failure is added by hand and the
        // loop goes on with the next row. The row was already counted.
        if (positions.size() != 1u) {
            ADD_FAILURE() << r[2] << " on " << r[4] << ": " << positions.size() << " positions";
            continue;
        }
        // y is the latitude and x the longitude, both in degrees; the manifest has latitude first
        // and in millionths.
        const GeoPoint at = positions[0]->GetPosition();
        EXPECT_LT(Metres(std::lround(at.y * 1e6), std::lround(at.x * 1e6), std::stoi(r[5]), std::stoi(r[6])), 5.0) << r[2] << " on " << r[4];
    }
    return checked;
}

// For each address of the source: find its street in its town, ask the index for the number, and
// compare the compiled foot point and side with the source's position and the number's parity.
TEST_F(MapcDemoAddresses, EveryAddressIsListedAndPlacedOnItsSide) {
    // The compiled numbers by street record and number.
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> placed;
    std::map<std::string, std::pair<std::string, std::string>> streetOf;  // record -> town, name
    for (const auto& r : maptoolstest::ManifestRows(maptoolstest::Demo().map.manifest)) {
        // Keyed by street record and number together, because the same number occurs on many
        // streets.
        if (r[0] == "number") placed[{r[1], r[2]}] = r;
        if (r[0] == "street") streetOf[r[1]] = {r[4], r[3]};
    }
    size_t checked = 0;
    for (const auto& row : region_) {
        if (row[0] != "address") continue;
        const std::wstring town = Folded(row[1]), name = Folded(row[2]);
        // The street in its town, and its numbers as typed.
        std::vector<std::wstring> numbers;
        for (const Entry& e : Entries(index_->FindStreets(platform::Utf8ToWide(row[2]).substr(0, 5), nullptr))) {
            if (e.name != name) continue;
            uint32_t count = 0;
            const Strings cities = Names(index_->FindCitiesOfStreet(e.key, L"", &count, nullptr));
            // A street of the same name in another town. Its numbers must not count, or an address
            // lost here could be covered by the one there.
            if (std::find(cities.begin(), cities.end(), town) == cities.end()) continue;
            const Strings listed = Names(index_->FindHouseNumbers(e.key, platform::Utf8ToWide(row[3]), nullptr));
            numbers.insert(numbers.end(), listed.begin(), listed.end());
            // The second word of the street's key is the record by which the number rows name
            // their street, so the search result leads directly to the compiled row.
            auto p = placed.find({std::to_string(e.key[1]), row[3]});
            ASSERT_NE(p, placed.end()) << row[1] << " " << row[2] << " " << row[3];
            const auto& n = p->second;
            // The source gives the house, the compiled row the point on the street's line. The 30
            // m leave room for the house standing back from the road.
            EXPECT_LT(Metres(std::stoi(n[5]), std::stoi(n[6]), Micro(row[4]), Micro(row[5])), 30.0) << row[2] << " " << row[3];
            // In the demo data even numbers are on the right and odd ones on the left; 14 % 2 is 0
            // and asks for "right".
            EXPECT_EQ(n[3], std::stoi(row[3]) % 2 == 0 ? "right" : "left") << row[2] << " " << row[3];
            ++checked;
        }
        // Also fails when no street matched at all, as the list of numbers is then empty.
        EXPECT_NE(std::find(numbers.begin(), numbers.end(), platform::Utf8ToWide(row[3])), numbers.end()) << row[2] << " " << row[3];
    }
    // Guards against a silent pass: counted are the matches of an address with its street, so one
    // that finds no street or two streets shifts the sum.
    EXPECT_EQ(checked, 300u);
}

}  // namespace

namespace {

// The result has two parts: whether there is a usable number, and whether the whole text was
// understood. "12 1/2" is accepted as 12 but isn't exact, and the backward range "14-12" shrinks
// to 14 alone, also inexact. "12 B" gives the letter in lower case. Zero, no digits and a number
// too large are refused.
TEST(MapcHouseNumberText, BaseNumberLetterAndRange) {
    struct Case {
        const char* text;
        bool ok, exact;
        uint32_t first, last;
        char letter;
    };
    const Case cases[] = {
        {"12", true, true, 12, 12, 0},       {"12a", true, true, 12, 12, 'a'},   {"12 B", true, true, 12, 12, 'b'},
        {"12-14", true, true, 12, 14, 0},    {"12 1/2", true, false, 12, 12, 0}, {"99999", true, true, 99999, 99999, 0},
        {"0", false, true, 0, 0, 0},         {"", false, true, 0, 0, 0},         {"abc", false, true, 0, 0, 0},
        {"999999999999", false, true, 0, 0, 0}, {"14-12", true, false, 14, 14, 0},
    };
    for (const Case& c : cases) {
        mapc::HouseNumberText n;
        bool exact = true;
        EXPECT_EQ(mapc::ParseHouseNumber(c.text, n, exact), c.ok) << c.text;
        // For a refused text the other fields have no agreed content, so they aren't compared.
        if (!c.ok) continue;
        EXPECT_EQ(exact, c.exact) << c.text;
        EXPECT_EQ(n.first, c.first) << c.text;
        EXPECT_EQ(n.last, c.last) << c.text;
        EXPECT_EQ(n.letter, c.letter) << c.text;
    }
}

// Adds numbers of several odd shapes around Bahnhofstraße, which runs along x = 2, and then checks
// both what the index lists and what the compiler says about the rest.
TEST_F(MapcAddress, OddNumbersAndInterpolationsAreListedAndBadOnesReported) {
    int64_t node = 0;
    Doc d = Village(node);
    // Returns the node's id, needed for the interpolation ways and for the text of a message.
    auto number = [&](int x, int y, const std::string& n, const std::string& street = "Bahnhofstraße") {
        return d.Node(x, y, {{"addr:housenumber", n}, {"addr:street", street}});
    };
    number(1, -1, "12a");
    number(3, -1, "20-22");
    number(1, 1, "0");
    number(1, 1, "");
    number(3, 1, "7 1/2");
    const int64_t nowhere = number(1, 1, "5", "Nirgendweg");  // no such street: named, not indexed
    // An odd interpolation from 31 to 39 fills in 33, 35 and 37. The middle node of the way has no
    // number and just shapes the line.
    const int64_t low = number(1, -2, "31"), high = number(1, 2, "39");
    d.Way({low, d.Node(1, 0), high}, {{"addr:interpolation", "odd"}});
    // One end of this way has no number, so nothing can be filled in. The lone 40 must still be
    // listed as a number of its own.
    const int64_t lone = number(3, -2, "40");
    d.Way({lone, d.Node(3, 2)}, {{"addr:interpolation", "even"}});
    Compile(d);
    const std::vector<Entry> street = Entries(index_->FindStreets(L"BAHNH", nullptr));
    ASSERT_EQ(street.size(), 1u);
    // In numeric order; as text, 12 would come before 7. "12a" shows as 12 and "7 1/2" as 7.
    // "20-22" gives 20 and 22 without 21, and the two refused numbers and the 5 of the unknown
    // street aren't there.
    EXPECT_EQ(Names(index_->FindHouseNumbers(street[0].key, L"", nullptr)),
              (Strings{L"7", L"12", L"20", L"22", L"31", L"33", L"35", L"37", L"39", L"40"}));
    const auto& diag = compiled_->diag;
    // Looks for a part of a message, so the wording around it may change without breaking the
    // test.
    auto said = [&](const std::string& part) {
        return std::any_of(diag.messages.begin(), diag.messages.end(), [&](const std::string& m) { return m.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(said("\"0\" passed over"));
    EXPECT_TRUE(said("\"7 1/2\" kept as 7"));
    EXPECT_TRUE(said("fewer than two numbered ends"));
    EXPECT_TRUE(said("house number \"5\" of node " + std::to_string(nowhere) + " names no street \"Nirgendweg\" near it"));
    // Bad numbers in the source are told as messages and don't count as errors, so a map is still
    // made.
    EXPECT_EQ(diag.errors, 0u);
}

}  // namespace

namespace {

// Looks up each town's postal code in two ways: through the areas that carry it, and through the
// full code, which gives a point.
TEST_F(MapcDemoAddresses, TheTownsPostalCodeFindsTheTown) {
    PlaceIndex places(cache_);
    uint8_t available[PlaceIndex::kAvailabilityBytes] = {};
    ASSERT_TRUE(places.Open(std::wstring(kFolder) + L"\\DemoLandTavo.lvl", available));
    EXPECT_EQ(available[1], 1);
    EXPECT_EQ(available[3], 1);
    // The city row's number holds the area in all bits but the lowest, so shifting right by one
    // gives the id that the search returns; 41 and 40 both stand for 20.
    std::map<int32_t, std::string> cityOfArea;
    for (const auto& r : maptoolstest::ManifestRows(maptoolstest::Demo().map.manifest))
        if (r[0] == "city") cityOfArea[std::stoi(r[2]) >> 1] = r[3];
    size_t towns = 0;
    for (const auto& row : region_) {
        if (row[0] != "town") continue;
        ++towns;
        const std::wstring code = platform::Utf8ToWide(row[2]);
        // Several areas may share one code, so all hits are collected and the town has to be among
        // them.
        std::vector<std::string> found;
        // The cursor is copied out of the returned pointer, so it stays valid when that temporary
        // pointer goes away at the end of the declaration.
        for (PlaceResultEnumerator cursor = *places.FindPostalCodes(code, kCountry); cursor.IsValid(); cursor.Next()) {
            const PlaceResultPtr item = cursor.MakeResult();
            ASSERT_TRUE(item);
            EXPECT_EQ(item->name, row[2]);
            found.push_back(cityOfArea[item->id]);
            const int32_t lat = Micro(row[3]), lon = Micro(row[4]);
            // The rectangle is in millionths of a degree, in the order west, south, east, north.
            // The town's own point must lie in the area of every hit.
            EXPECT_TRUE(item->rect[0] <= lon && lon <= item->rect[2] && item->rect[1] <= lat && lat <= item->rect[3]) << row[1];
        }
        EXPECT_NE(std::find(found.begin(), found.end(), row[1]), found.end()) << row[1];
        FullPostalCodeCursorPtr full = places.FindFullPostalCodes(code, kCountry);
        ASSERT_TRUE(full);
        ASSERT_TRUE(full->IsValid()) << row[1];
        const PlaceCodeResultPtr item = full->MakeResult();
        ASSERT_TRUE(item);
        EXPECT_EQ(item->name, row[2]);
        // values holds the longitude first and the latitude second, the reverse of what Metres
        // takes. The point stands for the whole code area, so it may be up to 3 km from the town's
        // centre.
        EXPECT_LT(Metres(item->values[1], item->values[0], Micro(row[3]), Micro(row[4])), 3000.0) << row[1];
    }
    EXPECT_EQ(towns, 3u);
    places.Close();
}

}  // namespace

namespace {

// The names of regions come out of the index in title case, so the expected ones are put through
// the engine's own function. It works in place on the range between the two pointers.
std::wstring TitleCased(const std::string& utf8) {
    std::wstring text = platform::Utf8ToWide(utf8);
    TitleCaseName(text.data(), text.data() + text.size());
    return text;
}

// Goes through the compiled admin rows by level: 2 is the country, 4 a state, 8 a municipality,
// and above 8 a district. The first two must be listed as regions, the others must each have a
// place.
TEST_F(MapcDemoAddresses, EveryMunicipalityAndDistrictIsAPlaceBesideItsRegions) {
    ASSERT_TRUE(db_.Open(LevelPath(maptoolstest::Demo().desc).c_str(), 0));
    PlaceIndex places(cache_);
    uint8_t available[PlaceIndex::kAvailabilityBytes] = {};
    ASSERT_TRUE(places.Open(std::wstring(kFolder) + L"\\DemoLandTavo.lvl", available));
    // Keyed by the area's number as text, which is column 2 of a place row and column 1 of an
    // admin row.
    std::map<std::string, std::vector<std::string>> placeOfArea;
    for (const auto& r : maptoolstest::ManifestRows(maptoolstest::Demo().map.manifest))
        if (r[0] == "place") placeOfArea[r[2]] = r;
    size_t municipalities = 0, districts = 0;
    for (const auto& r : maptoolstest::ManifestRows(maptoolstest::Demo().map.manifest)) {
        if (r[0] != "admin") continue;
        const int level = std::stoi(r[2]);
        const int32_t area = std::stoi(r[1]);
        if (level == 2) {
            // The region of the country, asked in any language: its one name.
            const Strings expected{TitleCased(r[3])};
            Strings found;
            for (const RegionEntryPtr& e : places.ListRegionsOfCountry(7, db_)) found.push_back(e->name);
            // The whole list is compared, so a second region or the same one listed twice fails.
            EXPECT_EQ(found, expected);
            EXPECT_EQ(db_.GetAreaName(area), platform::Utf8ToWide(r[3]));
        }
        if (level == 4) {
            Strings found;
            for (const RegionEntryPtr& e : places.ListPostalRegionsOfCountry(kCountry, 0, db_)) found.push_back(e->name);
            // For states it is enough that the name is in the list, which may hold others too.
            EXPECT_NE(std::find(found.begin(), found.end(), TitleCased(r[3])), found.end()) << r[3];
            EXPECT_EQ(db_.GetAreaName(area), platform::Utf8ToWide(r[3]));
        }
        if (level < 8) continue;
        (level == 8 ? municipalities : districts)++;
        // Checked ahead of the lookup below, since operator[] would quietly create an empty row
        // and the reads from it would go past its end.
        ASSERT_EQ(placeOfArea.count(r[1]), 1u) << r[3];
        const auto& row = placeOfArea[r[1]];
        const int32_t code = std::stoi(row[1]);
        EXPECT_TRUE(IsNTreeId(code));
        const PlaceObjectPtr place = places.GetPlace(code, db_);
        ASSERT_TRUE(place) << r[3];
        EXPECT_EQ(place->GetName(), platform::Utf8ToWide(r[3]));
        // The place read through the engine must stand on the element that the compiler's row
        // names.
        EXPECT_EQ(place->GetElementNumber(), std::stoi(row[4]));
        // A town stands on its place node.
        if (level == 8) {
            EXPECT_EQ(place->GetDisplayName(), platform::Utf8ToWide(r[3]));
        }
        // The place has the rectangle of its whole area, not that of the element it stands on.
        EXPECT_EQ(place->GetBoundingRect(), db_.GetAreaDatabase().GetAreaRect(area)) << r[3];
    }
    EXPECT_EQ(municipalities, 3u);
    EXPECT_GT(districts, 0u);
    places.Close();
}

// Compares the records of group 301 with the compiled poi rows in both directions: each named
// station has its record, and no record is left over.
TEST_F(MapcDemoAddresses, EveryNamedFuelStationIsAGlobalPoiOfItsGroup) {
    PlaceIndex places(cache_);
    uint8_t available[PlaceIndex::kAvailabilityBytes] = {};
    ASSERT_TRUE(places.Open(std::wstring(kFolder) + L"\\DemoLandTavo.lvl", available));
    ASSERT_EQ(available[PlaceIndex::kGlobalPoisByte], 1);
    const FsrFile& file = places.GetGlobalPois().File();
    // Group 301 holds the single code 301, so a search for the group asks for nothing else.
    EXPECT_EQ(StreetCandidateLookup::GlobalPoiCodes(file, 301), std::set<uint16_t>{301});
    std::map<uint32_t, std::string> listed;
    for (const GlobalPoi& record : GlobalPoisOf(places, 301)) {
        EXPECT_EQ(record.code, 301);
        // 100 is the class of a point's own name here; alternate names get a lower one.
        EXPECT_EQ(record.poiClass, 100);
        listed[record.id] = record.name;
    }
    size_t stations = 0;
    for (const auto& r : maptoolstest::ManifestRows(maptoolstest::Demo().map.manifest)) {
        if (r[0] != "poi" || r[2] != "301" || r[3].empty()) continue;
        ++stations;
        mapc::NameEncoder names;
        // The file holds names in the encoder's single-byte form, so the UTF-8 name is encoded
        // ahead of the comparison. A station without a record gives an empty string here and
        // fails.
        EXPECT_EQ(listed[static_cast<uint32_t>(std::stoul(r[1]))], names.Encode(r[3])) << r[3];
    }
    EXPECT_GT(stations, 0u);
    // With every station matched by name above, equal counts mean that there are no further
    // records.
    EXPECT_EQ(listed.size(), stations);
    places.Close();
}

// Takes the phone numbers straight from the OSM text, without the project's reader, and compares
// them with the description the engine gives for the compiled station.
TEST_F(MapcDemoAddresses, AFuelStationsDescriptionGivesItsPhoneNumber) {
    ASSERT_TRUE(db_.Open(LevelPath(maptoolstest::Demo().desc).c_str(), 0));
    // The phone numbers of the source, by station name.
    std::map<std::string, std::set<std::string>> phones;  // names repeat between towns
    {
        std::istringstream osm(maptoolstest::ReadAll(maptoolstest::DemoOsmPath()));
        std::string line, name;
        while (std::getline(osm, line)) {
            // A new node starts without a name, so a phone can't be credited to the node before
            // it.
            if (line.find("<node") != std::string::npos) name.clear();
            // Returns the value of the tag with that key on this line, or an empty string. For
            // k="phone" v="123" it steps over everything up to the opening quote of the value and
            // takes the text up to the next quote. This relies on the file having a tag on one
            // line, with k ahead of v.
            const auto value = [&](const char* key) {
                const std::string k = std::string("k=\"") + key + "\" v=\"";
                const size_t at = line.find(k);
                return at == std::string::npos ? std::string() : line.substr(at + k.size(), line.find('"', at + k.size()) - at - k.size());
            };
            if (!value("name").empty()) name = value("name");
            // The name must come before the phone within the node; a phone seen while no name is
            // known is passed over.
            if (!value("phone").empty() && !name.empty()) phones[name].insert(value("phone"));
        }
    }
    size_t stations = 0;
    for (const auto& r : maptoolstest::ManifestRows(maptoolstest::Demo().map.manifest)) {
        // Unlike in the test before, unnamed stations aren't left out here: each station of the
        // demo map needs a name and a phone.
        if (r[0] != "poi" || r[2] != "301") continue;
        ++stations;
        const PoiDescriptionPtr d = db_.GetPoiDescription(std::stoi(r[1]));
        ASSERT_NE(d, nullptr) << r[3];
        const std::wstring text = d->GetText();
        // The first line of the description is the name, with its spelling as in the source.
        EXPECT_EQ(text.substr(0, text.find(L"\r\n")), platform::Utf8ToWide(r[3]));
        ASSERT_EQ(phones.count(r[3]), 1u) << r[3];
        // Three line ends are stepped over, so the phone number stands on the fourth line.
        const size_t phoneLine = 3;
        std::wstring line = text;
        for (size_t k = 0; k < phoneLine; ++k) line = line.substr(std::min(line.size(), line.find(L"\r\n") + 2));
        line = line.substr(0, line.find(L"\r\n"));
        // Stations of one name may exist in several towns, so any phone the source gives for that
        // name is accepted.
        EXPECT_EQ(phones[r[3]].count(platform::WideToUtf8(line)), 1u) << platform::WideToUtf8(text);
    }
    EXPECT_GT(stations, 0u);
}

}  // namespace

namespace {

// The test extracts compiled and searched by street and number.
class MapcExtractAddresses : public maptoolstest::MapDeviceFixture {
protected:
    // Like the helper for snippets, but reads a real extract and a description file. The country
    // and state passed in must be those of that description, as they form the region code of the
    // request: 17 and 2 give 4354. A failed ASSERT returns to the test, which then goes on with
    // index_ still null.
    void Compile(const std::string& path, const std::string& descName, uint32_t country, uint32_t state) {
        std::string error;
        auto source = mapc::OpenOsmInput(path, error);
        ASSERT_NE(source, nullptr) << error;
        const std::string desc = maptoolstest::DataPath("region/tests/" + descName);
        compiled_ = maptoolstest::CompileSource(std::move(source), path, maptoolstest::ReadAll(desc), desc);
        ASSERT_TRUE(compiled_->map.ok);
        WriteFolder(compiled_->map);
        index_ = std::make_unique<AddressIndexImpl>(kFolder, areas_);
        SearchRequestInfo r;
        r.countryCode = country;
        r.regionCode = country << 8 | state;
        r.kindMode = 2;
        r.maskA = 1;
        r.matcherFlag = 1;
        index_->SetSearchRequest(r);
    }
    // The numbers listed for every street of the name.
    Strings Numbers(const std::wstring& street) {
        Strings out;
        for (const Entry& e : Entries(index_->FindStreets(street, nullptr))) {
            const AddressResultListPtr list = index_->FindHouseNumbers(e.key, L"", nullptr);
            EXPECT_TRUE(list) << platform::WideToUtf8(street);
            const Strings listed = Names(list);
            // A null list has already failed above; leaving it out keeps the marker "<null>" from
            // appearing among the numbers.
            if (list) out.insert(out.end(), listed.begin(), listed.end());
        }
        return out;
    }

    NoAreas areas_;
    std::unique_ptr<maptoolstest::Compiled> compiled_;
    std::unique_ptr<AddressIndexImpl> index_;
};

TEST_F(MapcExtractAddresses, BavarianNumbersOfNodesAndBuildings) {
    // Ends the test here when the extract isn't there: skipped as a rule, failed where the
    // environment variable asks for the extracts.
    MAPTOOLS_EXTRACT(path, maptoolstest::kBavaria);
    Compile(path, "bavaria.desc", 17, 2);
    uint32_t count = 0;
    const std::vector<Entry> goethe = Entries(index_->FindStreets(L"Goethestraße", nullptr));
    ASSERT_EQ(goethe.size(), 1u);
    EXPECT_EQ(Names(index_->FindCitiesOfStreet(goethe[0].key, L"", &count, nullptr)), Strings{L"KIRCHBERG AN DER ILLER"});
    const Strings goetheNumbers = Numbers(L"Goethestraße");
    EXPECT_NE(std::find(goetheNumbers.begin(), goetheNumbers.end(), L"12"), goetheNumbers.end());
    // The complete list, so a number too many fails as well; for the other two streets only
    // certain numbers are looked for.
    EXPECT_EQ(Numbers(L"Haydnstraße"), (Strings{L"1", L"3", L"4", L"5", L"6", L"7"}));
    const Strings wagner = Numbers(L"Richard-Wagner-Straße");
    for (const wchar_t* n : {L"19", L"20"}) EXPECT_NE(std::find(wagner.begin(), wagner.end(), n), wagner.end()) << n;
    // Each number of the real data is found at its own address point's foot on its street.
    ASSERT_TRUE(db_.Open(LevelPath(compiled_->desc).c_str(), 0));
    // At least 13 rows must have been compared, so an empty manifest can't pass.
    EXPECT_GE(ExpectEachNumberAtItsFoot(db_, compiled_->map.manifest), 13u);
}

// A street without numbers must still be found and must give an empty list, not a null one;
// Numbers reports null as a failure.
TEST_F(MapcExtractAddresses, OaklandStreetsWithAndWithoutNumbers) {
    MAPTOOLS_EXTRACT(path, maptoolstest::kOakland);
    Compile(path, "oakland.desc", 49, 6);
    // The extract's only two numbers are on 7th Street (a node and a building).
    const std::pair<const wchar_t*, Strings> cases[] = {{L"7TH STREET", {L"1612", L"1666"}}, {L"CAMPBELL STREET", {}}};
    for (const auto& [name, numbers] : cases) {
        const Strings found = Names(index_->FindStreets(name, nullptr));
        EXPECT_NE(std::find(found.begin(), found.end(), name), found.end()) << platform::WideToUtf8(name);
        EXPECT_EQ(Numbers(name), numbers) << platform::WideToUtf8(name);
    }
}

}  // namespace

namespace {

// Builds the category file from the committed table and checks its parts, then feeds in faulty
// texts and looks for the fitting message.
TEST(MapcPoiCategories, EveryCategoryCodeWithEnglishAndGermanNames) {
    const std::string path = maptoolstest::DataPath("map/poi-categories.txt");
    std::string out, error;
    ASSERT_TRUE(mapc::PoiCategoryFile(maptoolstest::ReadAll(path), path, maptoolstest::Table(), out, error)) << error;
    // Line ends are CRLF, and each code is closed by a bar. The sections [1] and [2] hold the
    // names for the language numbers 1 and 2.
    EXPECT_NE(out.find("[General]\r\nNumCat=5\r\nCat_1=301|\r\n"), std::string::npos) << out;
    EXPECT_NE(out.find("[1]\r\nCat_1=Fuel station\r\n"), std::string::npos) << out;
    EXPECT_NE(out.find("[2]\r\nCat_1=Tankstelle\r\n"), std::string::npos) << out;
    // Every code of a category rule is listed (the loader would miss its points otherwise).
    for (const mapc::MappingRule& r : maptoolstest::Table().rules) {
        if (!r.category.empty()) {
            // The equals sign and the bar enclose the code, so 301 isn't taken as found inside a
            // longer number such as 1301.
            EXPECT_NE(out.find("=" + std::to_string(r.code) + "|"), std::string::npos) << r.code;
        }
    }

    // In order: a code that no rule has, a code of a rule left out, a category without names for
    // the languages, and a language without its number. In each case the text is refused and the
    // message names the cause.
    const struct {
        const char* text;
        const char* message;
    } bad[] = {
        {"language 1 English\ncategory 301,302,303,304,305,9999\tAll\n", "\"9999\" is no code of a category rule"},
        {"language 1 English\ncategory 301,302,303\tSome\n", "304 is in no category"},
        {"language 1 English\ncategory 301,302,303,304,305\n", "a name for each language"},
        {"language English\n", "needs its number"},
    };
    for (const auto& b : bad) {
        EXPECT_FALSE(mapc::PoiCategoryFile(b.text, "cat.txt", maptoolstest::Table(), out, error)) << b.text;
        EXPECT_NE(error.find(b.message), std::string::npos) << error;
    }
}

}  // namespace

namespace {

// Reads the numbers of each element directly from the map database, without the address index, and
// checks that each is in the list of its own side.
TEST_F(MapcDemoAddresses, EachElementListsItsNumbersOnTheirSide) {
    ASSERT_TRUE(db_.Open(LevelPath(maptoolstest::Demo().desc).c_str(), 0));
    size_t checked = 0;
    for (const auto& r : maptoolstest::ManifestRows(maptoolstest::Demo().map.manifest)) {
        if (r[0] != "number") continue;
        HouseNumberRecord record;
        ASSERT_TRUE(db_.GetHouseNumbers(std::stoi(r[4]), record, 100000)) << r[4];
        const auto& side = r[3] == "left" ? record.left : record.right;
        EXPECT_EQ((r[3] == "left" ? record.leftScheme : record.rightScheme), 15);
        // Compares the number without its letter, so "12a" is looked for as 12.
        const auto number = std::stoi(r[2]);
        EXPECT_TRUE(std::any_of(side.begin(), side.end(), [&](const HouseNumberListEntry& e) { return e.number == number; }))
            << r[2] << " " << r[3];
        ++checked;
    }
    EXPECT_GE(checked, 300u);
    // The second pass must go through as many rows as the first, which shows that both looked at
    // the whole manifest.
    EXPECT_EQ(ExpectEachNumberAtItsFoot(db_, maptoolstest::Demo().map.manifest), checked);
}

}  // namespace

namespace {

// Streets spelt with sharp s, searched through the demo archive: by the prefix as the source
// spells it at the plain level, and spelt out ("SS") at the umlaut-transcribing level only.
TEST_F(MapcDemoAddresses, SharpSIsFoundAsSpeltAndSpeltOutThroughTheArchive) {
    // The same map once more, now packed into one archive instead of lying in the folder as single
    // files.
    root_.WriteFile(kArchive, mapc::PackMap(maptoolstest::Demo().map));
    // Declared ahead of the index, so the archive stays mounted until the index is gone.
    SfsArchiveMount mount(kArchive);
    ASSERT_TRUE(mount.IsMounted(kArchive));
    AddressIndexImpl index(L"\\Card\\Maps", areas_);
    // Sets a new request for every search, since the index keeps the last one. Only the stages
    // vary; next is filled when the caller passes it.
    auto search = [&](const std::wstring& typed, uint32_t stages, NextLetterSet* next = nullptr) {
        SearchRequestInfo r;
        r.countryCode = kCountry;
        r.regionCode = kCountry << 8 | 1;
        r.maskB = stages;
        r.matcherFlag = 1;
        index.SetSearchRequest(r);
        return Names(index.FindStreets(typed, next));
    };
    constexpr uint32_t kPlain = 1, kPlainAndUmlaut = 3;
    size_t checked = 0;
    for (const auto& row : region_) {
        // Both the row and the literal are UTF-8, so the search compares the two bytes of the
        // sharp s.
        if (row[0] != "street" || row[2].find("ß") == std::string::npos) continue;
        ++checked;
        const std::wstring source = platform::Utf8ToWide(row[2]), folded = Folded(row[2]);
        // For "Hauptstraße" asTyped is "Hauptstraß", in the source's own case and with the sharp s
        // as its last letter. The spelt form is HAUPTSTRASS.
        const std::wstring asTyped = source.substr(0, source.find(L'ß') + 1);
        std::wstring spelt = folded.substr(0, folded.find(L'ß'));
        spelt += L"SS";
        // The first pair shows that the sharp s needs no transcription; the second that SS finds
        // it once the umlaut stage is added, 1 + 2 = 3.
        const std::pair<std::wstring, uint32_t> found[] = {{asTyped, kPlain}, {spelt, kPlainAndUmlaut}};
        for (const auto& [typed, stages] : found) {
            const Strings hits = search(typed, stages);
            EXPECT_NE(std::find(hits.begin(), hits.end(), folded), hits.end()) << row[2] << " " << platform::WideToUtf8(typed);
        }
        const Strings plain = search(spelt, kPlain);
        // The counter-check: without the umlaut stage the spelt form must not find the street, or
        // the test above would prove nothing about that stage.
        EXPECT_EQ(std::find(plain.begin(), plain.end(), folded), plain.end()) << row[2];
        // Before the sharp s the umlaut level offers it both ways.
        NextLetterSet next;
        search(folded.substr(0, folded.find(L'ß')), kPlainAndUmlaut, &next);
        // 0xDF is the sharp s in code page 1252. After HAUPTSTRA a keyboard must offer both it and
        // the S that begins the spelt form.
        EXPECT_TRUE(next.Contains(0xDF) && next.Contains('S')) << row[2];
    }
    EXPECT_GT(checked, 3u);
}

}  // namespace

namespace {

// Crossings of two streets of the region's manifest, searched from either street and placed
// by the address view on the node they share.
class MapcDemoCrossings : public MapcDemoAddresses, public IStreetResultOwner {
protected:
    // The address view gets the fixture itself as its owner and reaches the opened map and the
    // street element file through these two functions.
    MapDatabase& GetMapDatabase() override { return db_; }
    StreetElementFile& GetStreetElementFile() override { return streets_; }

    // The street of that index record among the hits of its first five letters.
    AddressEntryPtr FindStreet(const std::string& name, uint32_t indexRecord) {
        // Five letters bring up several streets and the same name may occur in more than one town,
        // so the hit is picked by its record number. With a null list the loop doesn't start, and
        // the result is null, as it is when no record fits.
        const AddressResultListPtr list = index_->FindStreets(platform::Utf8ToWide(name).substr(0, 5), nullptr);
        for (bool more = list && list->HasCurrent(); more; more = list->Next())
            if (list->Current()->Id()[1] == indexRecord) return list->Current();
        return nullptr;
    }
    AddressEntryPtr FindCrossing(const AddressEntryPtr& street, const std::string& name, uint32_t indexRecord) {
        // Starts from the first street's key, so just its crossings are searched, by three letters
        // of the second name.
        const AddressResultListPtr list =
            index_->FindCrossingStreets(street->Id(), platform::Utf8ToWide(name).substr(0, 3), nullptr);
        for (bool more = list && list->HasCurrent(); more; more = list->Next())
            if (list->Current()->Id()[1] == indexRecord) return list->Current();
        return nullptr;
    }

    StreetElementFile streets_;
};

// For each compiled crossing whose two streets are in the source's manifest: find one street, find
// the other among its crossings, and let the view give the points. Then the same from the other
// street.
TEST_F(MapcDemoCrossings, ACrossingOfTwoManifestStreetsIsFoundFromEitherAtTheSharedNode) {
    ASSERT_TRUE(db_.Open(LevelPath(maptoolstest::Demo().desc).c_str(), 0));
    // The view takes the folder with a backslash at its end; the index takes it without one.
    AddressViewImpl view(*this, std::wstring(kFolder) + L"\\");
    std::set<std::pair<std::string, std::string>> manifestStreets;  // town, name
    for (const auto& row : region_)
        if (row[0] == "street") manifestStreets.insert({row[1], row[2]});
    std::map<std::string, std::vector<std::string>> streetOf;  // record in block -> row
    std::vector<std::vector<std::string>> crossings;
    for (const auto& r : maptoolstest::ManifestRows(maptoolstest::Demo().map.manifest)) {
        if (r[0] == "street") streetOf[r[1]] = r;
        if (r[0] == "crossing") crossings.push_back(r);
    }
    size_t checked = 0;
    for (const auto& c : crossings) {
        const auto& one = streetOf[c[1]];
        const auto& two = streetOf[c[2]];
        // Crossings with a street outside the source's list are left out, as that list says which
        // names and towns can be relied on.
        if (!manifestStreets.count({one[4], one[3]}) || !manifestStreets.count({two[4], two[3]})) continue;
        const std::string what = one[3] + " x " + two[3] + " in " + one[4];
        // The row has latitude ahead of longitude, the point has longitude as x. As a float a
        // latitude near 48 has steps of about 0.0000038 degrees, or 0.4 m, which the tolerance of
        // 2 m below allows for.
        const GeoPoint node{static_cast<float>(std::stoi(c[4]) * 1e-6), static_cast<float>(std::stoi(c[3]) * 1e-6)};
        for (const bool fromFirst : {true, false}) {
            const auto& from = fromFirst ? one : two;
            const auto& to = fromFirst ? two : one;
            // Column 2 of a street row is the record in the index, the one a hit carries in the
            // second word of its key; column 1 is the record that crossing rows refer to.
            const AddressEntryPtr street = FindStreet(from[3], static_cast<uint32_t>(std::stoul(from[2])));
            ASSERT_TRUE(street) << what;
            const AddressEntryPtr second = FindCrossing(street, to[3], static_cast<uint32_t>(std::stoul(to[2])));
            ASSERT_TRUE(second) << what;
            std::vector<CrossingObject> points;
            bool found = false;
            ASSERT_TRUE(view.GetCrossings(street, second, points, found)) << what;
            // The call reports success and a find separately, so both are checked before the
            // points are used.
            ASSERT_TRUE(found) << what;
            // Two streets may cross more than once. One of the points has to be at this row's
            // node; other rows stand for the others.
            EXPECT_TRUE(std::any_of(points.begin(), points.end(), [&](const CrossingObject& p) {
                return Metres(std::lround(p.Position().y * 1e6), std::lround(p.Position().x * 1e6), std::lround(node.y * 1e6),
                              std::lround(node.x * 1e6)) < 2.0;
            })) << what;
        }
        ++checked;
    }
    // Makes sure that the filter above left enough crossings for the test to mean something.
    EXPECT_GT(checked, 20u);
}

}  // namespace

namespace {

// A station's alternate and old names stand beside its own name in the global POI file,
// as records of a class below 100 (alternate names) on the same element.
TEST_F(MapcAddress, AlternateNamesOfAPoiAreGlobalPoiRecordsOfTheirOwn) {
    Doc d;
    d.Boundary({d.Ring({{-5, -5}, {10, -5}, {10, 5}, {-5, 5}})}, 8, "Kirchdorf");
    d.Street({d.Node(0, 0), d.Node(4, 0)}, "Dorfstraße");
    // Three names on one node, so three records with the same element id are expected: one of
    // class 100 and two of class 1.
    d.Node(1, 1, {{"amenity", "fuel"}, {"name", "Aral"}, {"alt_name", "Tankstelle Nord"}, {"old_name", "Esso"}});
    // The old name equals the present one and must not give a second record.
    d.Node(3, 1, {{"amenity", "fuel"}, {"name", "Jet"}, {"old_name", "Jet"}});
    Compile(d);
    PlaceIndex places(cache_);
    uint8_t available[PlaceIndex::kAvailabilityBytes] = {};
    ASSERT_TRUE(places.Open(LevelPath(compiled_->desc), available));
    ASSERT_EQ(available[PlaceIndex::kGlobalPoisByte], 1);
    std::map<std::string, std::string> idOf;
    for (const auto& r : Rows("poi")) idOf[r[3]] = r[1];
    // A set, so the order of the records in the file doesn't matter. The element id in each tuple
    // ties the alternate names to their station.
    std::set<std::tuple<std::string, std::string, uint16_t>> listed;  // name, element, class
    for (const GlobalPoi& record : GlobalPoisOf(places, 301)) listed.insert({record.name, std::to_string(record.id), record.poiClass});
    const std::set<std::tuple<std::string, std::string, uint16_t>> expected = {
        {"Aral", idOf["Aral"], 100}, {"Tankstelle Nord", idOf["Aral"], 1}, {"Esso", idOf["Aral"], 1}, {"Jet", idOf["Jet"], 100}};
    EXPECT_EQ(listed, expected);
    places.Close();
}

}  // namespace

namespace {

// A municipality with its town, a village without a boundary of its own, and a hamlet that
// lies outside every municipality.
class MapcPlaces : public MapcAddress, public IStreetResultOwner {
protected:
    // As in the crossing tests, the fixture hands its own map and street file to the address view.
    MapDatabase& GetMapDatabase() override { return db_; }
    StreetElementFile& GetStreetElementFile() override { return streets_; }
    StreetElementFile streets_;
};

TEST_F(MapcPlaces, EveryCityResolvesToItsPlaceAndAVillageIsACityOfItsStreets) {
    Doc d;
    // The boundary reaches from x = -5 to 40. The village at x = 30 lies inside it, the hamlet at
    // x = 70 outside.
    d.Boundary({d.Ring({{-5, -5}, {40, -5}, {40, 5}, {-5, 5}})}, 8, "Kirchdorf");
    d.Node(2, 1, {{"place", "town"}, {"name", "Kirchdorf"}});
    d.Node(30, 1, {{"place", "village"}, {"name", "Schönbühl"}});
    const int64_t outside = d.Node(70, 0, {{"place", "hamlet"}, {"name", "Außenweiler"}});
    d.Street({d.Node(0, 0), d.Node(4, 0)}, "Bahnhofstraße");
    d.Street({d.Node(28, 0), d.Node(32, 0)}, "Talweg");
    Compile(d);
    ASSERT_TRUE(db_.Open(LevelPath(compiled_->desc).c_str(), 0));
    // The hamlet is passed over with a message that gives its node id and name, so it can be found
    // in the source.
    EXPECT_TRUE(std::any_of(compiled_->diag.messages.begin(), compiled_->diag.messages.end(), [&](const std::string& m) {
        return m.find("place node " + std::to_string(outside) + " \"Außenweiler\" lies outside every municipality") !=
               std::string::npos;
    }));
    PlaceIndex places(cache_);
    AddressViewImpl view(*this, std::wstring(kFolder) + L"\\");
    const std::tuple<const wchar_t*, const wchar_t*, const wchar_t*> cases[] = {{L"KIRCH", L"KIRCHDORF", L"Kirchdorf"},
                                                                                 {L"SCHÖN", L"SCHÖNBÜHL", L"Schönbühl"}};
    for (const auto& [typed, name, written] : cases) {
        SCOPED_TRACE(platform::WideToUtf8(name));
        const AddressResultListPtr list = index_->FindCities(typed, nullptr);
        ASSERT_TRUE(list && list->HasCurrent());
        const AddressEntryPtr city = list->Current();
        EXPECT_EQ(city->Name(), name);
        // A city's key holds the place code above the lowest bit, so the shift gives the number
        // that GetPlace takes.
        const PlaceObjectPtr place = places.GetPlace(static_cast<int32_t>(city->Id()[0] >> 1), db_);
        ASSERT_TRUE(place);
        // The index gives the folded name, the place the name as written in the source.
        EXPECT_EQ(place->GetName(), written);
        const PlaceObjectPtr resolved = view.ResolvePlace(city);
        ASSERT_TRUE(resolved);
        EXPECT_NE(resolved->GetElementNumber(), 0);
        // The view and the place index reach the place by different calls and must agree on its
        // element. The check against 0 above keeps two empty results from counting as agreement.
        EXPECT_EQ(resolved->GetElementNumber(), place->GetElementNumber());
    }
    // The hamlet belongs to no municipality and so isn't offered as a city.
    EXPECT_EQ(Names(index_->FindCities(L"AUSSEN", nullptr)), Strings{});
    const std::vector<Entry> talweg = Entries(index_->FindStreets(L"TALWEG", nullptr));
    ASSERT_EQ(talweg.size(), 1u);
    uint32_t count = 0;
    const Strings cities = Names(index_->FindCitiesOfStreet(talweg[0].key, L"", &count, nullptr));
    // Talweg runs past the village's node at x = 30 and lies in the municipality as well. The
    // village has to be among its cities; the list may hold Kirchdorf too.
    EXPECT_NE(std::find(cities.begin(), cities.end(), L"SCHÖNBÜHL"), cities.end()) << testing::PrintToString(cities);
    const AddressResultListPtr schoen = index_->FindCities(L"SCHÖN", nullptr);
    const AddressResultListPtr talList = index_->FindStreets(L"TALWEG", nullptr);
    ASSERT_TRUE(schoen && schoen->HasCurrent() && talList && talList->HasCurrent());
    std::vector<int32_t> elements;
    bool found = false;
    // Asks for the street's elements within the village, which has no boundary to cut them out
    // with, and still expects at least one.
    ASSERT_TRUE(view.GetStreetInPlace(talList->Current(), schoen->Current(), elements, found));
    EXPECT_TRUE(found);
    EXPECT_FALSE(elements.empty());
}

}  // namespace

namespace {

// Numbers far apart along one long street, a building, an interpolation line, a number across
// the municipality border: each number is found where its own address point meets the street.
TEST_F(MapcPlaces, EachHouseNumberIsFoundAtItsOwnAddressPoint) {
    Doc d;
    d.Boundary({d.Ring({{-5, -5}, {13, -5}, {13, 5}, {-5, 5}})}, 8, "Kirchdorf");
    d.Boundary({d.Ring({{13, -5}, {40, -5}, {40, 5}, {13, 5}})}, 8, "Nachbarort");
    // The street is 14 steps long and the border is at x = 13, so its last step lies in the
    // neighbouring municipality.
    d.Street({d.Node(0, 0), d.Node(7, 0), d.Node(14, 0)}, "Lange Straße");
    auto number = [&](int x, int y, const std::string& n) {
        return d.Node(x, y, {{"addr:housenumber", n}, {"addr:street", "Lange Straße"}});
    };
    number(1, 1, "1");
    number(2, 1, "3");
    number(12, 1, "5");
    number(14, 1, "7");  // across the border from its street's municipality
    // The four corners are created first, as a braced list is evaluated from left to right. The
    // last entry then takes the id of the fourth node from the end, which is the first corner, and
    // closes the ring. The corners lie between x = 11 and 12, so the building meets the street at
    // 11.5.
    d.Way({d.Node(11, -1), d.Node(12, -1), d.Node(12, -2), d.Node(11, -2), d.doc.nodes[d.doc.nodes.size() - 4].id},
          {{"building", "house"}, {"addr:housenumber", "30"}, {"addr:street", "Lange Straße"}});
    // From 10 at x = 3 to 20 at x = 9 there are five steps of two numbers over six grid steps, so
    // 1.2 for each. 14 is two steps on, at 3 + 2.4 = 5.4, and 18 is four, at 3 + 4.8 = 7.8.
    const int64_t ten = number(3, -1, "10"), twenty = number(9, -1, "20");
    d.Way({ten, d.Node(6, -1), twenty}, {{"addr:interpolation", "even"}});
    Compile(d);
    ASSERT_TRUE(db_.Open(LevelPath(compiled_->desc).c_str(), 0));
    AddressViewImpl view(*this, std::wstring(kFolder) + L"\\");
    const AddressResultListPtr city = index_->FindCities(L"KIRCH", nullptr);
    const AddressResultListPtr street = index_->FindStreets(L"LANGE", nullptr);
    ASSERT_TRUE(city && city->HasCurrent() && street && street->HasCurrent());
    std::vector<int32_t> elements;
    bool inPlace = false;
    // Gives the elements that the searches below are limited to, as they would be after choosing
    // the city and then the street.
    ASSERT_TRUE(view.GetStreetInPlace(street->Current(), city->Current(), elements, inPlace));
    ASSERT_TRUE(inPlace);
    StreetQueryContext context(db_, false);
    // The number and where it meets the street, in grid steps along it.
    const std::pair<uint32_t, double> cases[] = {{1, 1}, {3, 2}, {5, 12}, {7, 14}, {30, 11.5}, {10, 3}, {14, 5.4}, {18, 7.8}, {20, 9}};
    for (const auto& [n, x] : cases) {
        SCOPED_TRACE(n);
        std::vector<StreetPositionResultPtr> positions;
        // All the elements are passed in, so finding the right place along the street is left to
        // the search. Exactly one position must come back, also for 7, whose address point is
        // beyond the border.
        context.LocateHouseNumber(positions, elements, HouseNumber{n, 0}, false, L"LANGE STRASSE", 0xFFFFFFFFu);
        ASSERT_EQ(positions.size(), 1u);
        const GeoPoint at = positions[0]->GetPosition();
        // kLat and kLon are in ten-millionths of a degree, so a tenth gives millionths. The street
        // runs along y = 0, so the latitude is the same for all and x alone moves the longitude.
        const int32_t lat = maptoolstest::kLat / 10, lon = static_cast<int32_t>(std::lround((maptoolstest::kLon + x * maptoolstest::kStep) / 10.0));
        EXPECT_LT(Metres(std::lround(at.y * 1e6), std::lround(at.x * 1e6), lat, lon), 10.0) << at.x << " " << at.y;
    }
}

}  // namespace

