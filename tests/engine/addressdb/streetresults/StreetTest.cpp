/*
 * Checks how a street is put together from map elements, from a street element file or from a
 * packed id, and how a group joins several elements of one name. Names and elements go into map_
 * first, then OpenMap opens the map, and the fixture itself is handed to the Street or StreetGroup
 * as its source. A street id packs two things: the low 28 bits hold the element and the top four
 * the index of the name, with 0xF for no name.
 */
#include "engine/addressdb/streetresults/Street.h"

#include <gtest/gtest.h>

#include "engine/addressdb/streetquery/CrossingObject.h"
#include "engine/addressdb/streetresults/StreetGroup.h"
#include "engine/addressdb/streetresults/StreetHouseNumberRange.h"
#include "tests/engine/addressdb/AddressMapFixture.h"
#include "tests/support/writers/FsrFileWriter.h"
#include "tests/support/writers/HouseNumberFilesWriter.h"

namespace {

using testsupport::ElementDef;
using testsupport::StreetElementEntry;

class StreetTest : public AddressMapFixture {
protected:
    // A road segment of the code from (x, y) to (x + 100, y), named.
    int32_t Segment(int32_t name, int32_t x, int32_t y, uint16_t code, uint32_t flags = 0) {
        ElementDef e = testsupport::Polyline({{x, 4951500}, {x + 100, 4951500 + y}}, code);
        e.nameRef = name;
        e.flags = flags;
        return map_.Add(e);
    }
};

TEST_F(StreetTest, ElementWithoutMatchingNameIsAStreetOfItsOwn) {
    OpenMap();
    // The point (code 7) has no name "Lindenweg"; element 999 does not exist.
    for (int32_t element : {129, 999}) {
        Street street(*this, element, L"Lindenweg", -1, -1, 0);
        // Without a match the name index becomes 0xF, so element 129 (0x81) gives 0xF0000081. The
        // street still holds that one element, even for 999.
        EXPECT_EQ(street.GetId(), static_cast<uint32_t>(element) | 0xF0000000u);
        EXPECT_STREQ(street.GetName(), L"");
        EXPECT_EQ(street.GetElementIds(), std::vector<int32_t>{element});
    }
}

TEST_F(StreetTest, EqualNamesChooseTheAskedKindElseTheLast) {
    // Two equal names and a different third, with kinds 1, 2 and 3. Kind 101 picks index 0 (100 +
    // 1) and kind 2 picks index 1; -1 and 7 match no kind, so the last name equal to "Ring" wins,
    // which is index 1 and not 2.
    const int32_t ring = map_.names.Add({{"~Ring", 1}, {"~Ring", 2}, {"~Allee", 3}});
    const int32_t element = Segment(ring, 852000, 0, 1010);
    OpenMap();
    struct Case {
        int32_t kind;
        uint32_t index;
    };
    // The first name's kind carries 100 for being first.
    for (const Case& c : {Case{101, 0}, Case{2, 1}, Case{-1, 1}, Case{7, 1}}) {
        Street street(*this, element, L"Ring", c.kind, -1, 0);
        EXPECT_EQ(street.GetId(), static_cast<uint32_t>(element) | c.index << 28) << c.kind;
        EXPECT_STREQ(street.GetName(), L"Ring");
        EXPECT_STREQ(street.GetFirstName(), L"Ring");
    }
    // A street by id reads its name by the index; one past the names has none.
    Street third(*this, static_cast<uint32_t>(element) | 2u << 28, -1, -1, 0);
    EXPECT_STREQ(third.GetName(), L"Allee");
    EXPECT_EQ(third.GetNameKind(), 3);
    // The element has names 0 to 2, so index 9 finds nothing, while the first name is read without
    // the index and stays "Ring".
    Street beyond(*this, static_cast<uint32_t>(element) | 9u << 28, -1, -1, 0);
    EXPECT_STREQ(beyond.GetName(), L"");
    EXPECT_STREQ(beyond.GetFirstName(), L"Ring");
}

// The three segments touch end to end, from 852000 to 852300. Flag 0x4000 makes b the
// representative, so the street's id is b whichever segment the search starts from; the name index
// is 0 and adds no high bits.
TEST_F(StreetTest, SegmentsOfOneStreetShareTheRepresentativesId) {
    const int32_t linden = map_.names.Add("~Lindenweg");
    const int32_t a = Segment(linden, 852000, 0, 1010);
    const int32_t b = Segment(linden, 852100, 0, 1010, 0x4000);
    const int32_t c = Segment(linden, 852200, 0, 1010);
    OpenMap();
    for (int32_t element : {a, b, c}) {
        Street street(*this, element, L"Lindenweg", -1, -1, 0);
        EXPECT_EQ(street.GetId(), static_cast<uint32_t>(b)) << element;
    }
    Street street(*this, a, L"Lindenweg", -1, -1, 0);
    EXPECT_EQ(street.GetElementIds(), (std::vector<int32_t>{a, b, c}));
    EXPECT_FALSE(street.IsListedStreet());
    // Code 1010 lies in the crossing range; the default street (code 3) does not.
    Street plain(*this, 128, L"Hauptstr.", -1, -1, 0);
    EXPECT_TRUE(plain.GetCrossings().empty());
}

TEST_F(StreetTest, CrossingsNeedANamedStreetOfACrossingCode) {
    const int32_t linden = map_.names.Add("~Lindenweg");
    const int32_t a = Segment(linden, 852000, 0, 1010, 0x4000);
    // The ring starts at (852100, 4951500), the very point where the Lindenweg segment ends, and
    // that shared point is the crossing.
    ElementDef ring = testsupport::Polyline({{852100, 4951500}, {852100, 4951600}}, 1010);
    ring.nameRef = map_.names.Add("~Ring");
    const int32_t r = map_.Add(ring);
    OpenMap();
    Street street(*this, a, L"Lindenweg", -1, -1, 0);
    const std::vector<CrossingObjectPtr> crossings = street.GetCrossings();
    ASSERT_EQ(crossings.size(), 1u);
    EXPECT_EQ(crossings[0]->SecondElement(), r);
    EXPECT_EQ(crossings[0]->SecondName(), L"Ring");
    // The same element without a name of the street.
    Street unnamed(*this, static_cast<uint32_t>(a) | IStreet::kNoName, -1, -1, 0);
    EXPECT_TRUE(unnamed.GetCrossings().empty());
}

TEST_F(StreetTest, ListedStreetTakesItsElementsFromTheStreetElementFile) {
    const int32_t linden = map_.names.Add("~Lindenweg");
    const int32_t a = Segment(linden, 852000, 0, 1010, 0x4000);
    testsupport::StreetElementFileWriter streets;
    // Area 7 lists 77 and 78 for the entry of a. This test adds neither to the map, so finding
    // them in the result shows that they came from the file.
    streets.areas.push_back({7, {StreetElementEntry::Numbered(static_cast<uint32_t>(a), {77, 78})}});
    OpenMap(&streets);
    Street listed(*this, static_cast<uint32_t>(a), -1, 7, Street::kAreaMode);
    // The order of these three checks matters: the street counts as listed until its elements are
    // asked for, and after GetElementIds the same call returns false.
    EXPECT_TRUE(listed.IsListedStreet());
    EXPECT_EQ(listed.GetElementIds(), (std::vector<int32_t>{77, 78}));
    EXPECT_FALSE(listed.IsListedStreet());
    // Another mode assembles the street from the map.
    Street assembled(*this, static_cast<uint32_t>(a), -1, 7, 0);
    EXPECT_FALSE(assembled.IsListedStreet());
    EXPECT_EQ(assembled.GetElementIds(), std::vector<int32_t>{a});
}

TEST_F(StreetTest, GroupKeepsOnlyUncoveredRepresentatives) {
    const int32_t linden = map_.names.Add("~Lindenweg");
    const int32_t a = Segment(linden, 852000, 0, 1010);
    const int32_t b = Segment(linden, 852100, 0, 1010);
    const int32_t far = Segment(linden, 860000, 0, 1010);
    OpenMap();
    // b begins where a ends, so the two are one street; far starts 7800 units past the end of b
    // and is a street of its own. Resolve therefore collects three elements but keeps two
    // representatives, as a is already covered by the street of b.
    StreetGroup group(*this, L"Lindenweg", {far, b, a}, -1, 0);
    EXPECT_EQ(group.Resolve(), (std::vector<int32_t>{a, b, far}));
    EXPECT_EQ(group.GetRepresentativeIds(), (std::vector<int32_t>{b, far}));
}

// "Cookie2Plz.fsr" with a postal code in slot 0 from each element id given on.
std::vector<uint8_t> PostalCodes(const std::vector<std::pair<int32_t, std::string>>& runs) {
    // A run holds from its first element up to the first of the next run, so {1, "AB12"}, {c,
    // "CD34"} gives a and b the code AB12 and c the code CD34.
    testsupport::FsrFileWriter writer;
    writer.recordSize = 100;
    writer.types = {4, 9, 9, 9, 9, 9, 9};
    writer.keyFields = 1;
    for (const auto& [first, code] : runs) {
        std::vector<uint8_t> record(100, 0);
        // The key goes in with its lowest byte first, so 300 becomes 2C 01 00 00. The code text
        // follows from byte 4 and must fit in the 96 bytes left.
        for (int i = 0; i < 4; ++i) record[i] = static_cast<uint8_t>(static_cast<uint32_t>(first) >> (8 * i));
        std::copy(code.begin(), code.end(), record.begin() + 4);
        writer.records.push_back(record);
    }
    return writer.Build();
}

TEST_F(StreetTest, PostalCodeFilterIgnoresCase) {
    const int32_t linden = map_.names.Add("~Lindenweg");
    const int32_t a = Segment(linden, 852000, 0, 1010);
    const int32_t b = Segment(linden, 852100, 0, 1010);
    const int32_t c = Segment(linden, 852200, 0, 1010);
    map_.extraFiles["Cookie2Plz.fsr"] = PostalCodes({{1, "AB12"}, {c, "CD34"}});
    OpenMap();
    // Only a is given, and the filter is in the other case than the file. The street grows from a
    // to b, but c, though it touches b, has CD34 and stays out. The filter is reported as it was
    // passed.
    StreetGroup group(*this, L"Lindenweg", {a}, L"ab12", -1, 0);
    EXPECT_EQ(group.Resolve(), (std::vector<int32_t>{a, b}));
    EXPECT_EQ(group.GetPostalCodeFilter(), L"ab12");
}

TEST_F(StreetTest, HouseNumberRangeSpansBothSidesOfEveryElement) {
    const int32_t linden = map_.names.Add("~Lindenweg");
    const int32_t a = Segment(linden, 852000, 0, 1010, 0x4000);
    const int32_t b = Segment(linden, 852100, 0, 1010);
    struct Case {
        const char* what;
        std::vector<testsupport::HouseNumberPair> pairs;
        bool result;
        std::vector<uint32_t> numbers;  // first lowest, highest, second lowest, highest
        // The second side's flag comes first, so a row ending in 0, 1 expects a change of the
        // first scheme.
        uint8_t secondVaries, firstVaries;
    };
    // In a pair the element is followed by the schemes of the first and second side and then by a
    // number for each side. In the first row the first side has 10, 2 and 4, giving 2 to 10; the
    // second has 1, 0 and 7, giving 1 to 7, because scheme 1 does not count the 0.
    const Case cases[] = {
        // Schemes 2 and 1 differ from each other but stay the same along the street.
        {"same schemes", {{a, 2, 1, 10, 1, 0, 0}, {a, 2, 1, 2, 0, 0, 0}, {b, 2, 1, 4, 7, 0, 0}}, true,
         {2, 10, 1, 7}, 0, 0},
        {"first scheme changes", {{a, 2, 1, 10, 1, 0, 0}, {b, 3, 1, 4, 7, 0, 0}}, true, {4, 10, 1, 7}, 0, 1},
        {"second scheme changes", {{a, 2, 1, 10, 1, 0, 0}, {b, 2, 5, 4, 7, 0, 0}}, true, {4, 10, 1, 7}, 1, 0},
        // Scheme 12 keeps zero numbers: the second side has only 0, its lowest is reported as 0.
        {"only zeros", {{a, 12, 12, 8, 0, 0, 0}}, true, {8, 8, 0, 0}, 0, 0},
        {"no records", {}, false, {}, 0, 0},
    };
    for (const Case& c : cases) {
        // The map is reopened for every row, since HouseNumbers.fsr changes. TearDown also runs
        // before the first OpenMap here and once more from gtest after the test, so it has to
        // tolerate repeated calls. The street of the previous row is already destroyed by then.
        TearDown();
        map_.extraFiles["HouseNumbers.fsr"] = testsupport::HouseNumbersFsr(c.pairs).Build();
        OpenMap();
        Street street(*this, a, L"Lindenweg", -1, -1, 0);
        ASSERT_EQ(street.GetElementIds(), (std::vector<int32_t>{a, b})) << c.what;
        StreetHouseNumberRange range;
        EXPECT_EQ(street.GetHouseNumberRange(range, 0xFFFFFFFFu), c.result) << c.what;
        // A false result leaves nothing to compare, so the row without records ends here.
        if (!c.result) continue;
        EXPECT_EQ(std::vector<uint32_t>({range.firstLowest, range.firstHighest, range.secondLowest,
                                         range.secondHighest}),
                  c.numbers)
            << c.what;
        EXPECT_EQ(range.secondSchemeVaries, c.secondVaries) << c.what;
        EXPECT_EQ(range.firstSchemeVaries, c.firstVaries) << c.what;
    }
}

TEST_F(StreetTest, GroupResolvesFromTheLoadedAreaInNameMode) {
    testsupport::StreetElementFileWriter streets;
    streets.areas.push_back({7, {StreetElementEntry::Named("Ring", {11}, {12, 13})}});
    OpenMap(&streets);
    // Name mode is switched on before the area is loaded; the entry of area 7 is listed under the
    // name "Ring" and not under a number.
    file_.SetNameMode(true);
    file_.LoadArea(7);
    // Element 40 is not in the entry for "Ring", so it appears neither in the result nor among the
    // representatives; 12 and 13 come in through the entry.
    StreetGroup group(*this, L"Ring", {11, 40}, 7, 1);
    EXPECT_EQ(group.Resolve(), (std::vector<int32_t>{11, 12, 13}));
    EXPECT_EQ(group.GetRepresentativeIds(), std::vector<int32_t>{11});
}

TEST_F(StreetTest, OvermapGroupStoresOvermapIdsOnce) {
    OpenMap();
    // Added ids are stored with the high bits of the first one: 5 becomes 0x38000005, which is
    // already there, 6 becomes 0x38000006, and the second 6 is dropped. Resolve yields no elements
    // for this group.
    const int32_t first = static_cast<int32_t>(0x38000005u);
    StreetGroup group(*this, true, 3, L"Ring", first, -1, 0);
    group.AddElement(5);
    group.AddElement(6);
    group.AddElement(6);
    EXPECT_EQ(group.GetRepresentativeIds(), (std::vector<int32_t>{first, static_cast<int32_t>(0x38000006u)}));
    EXPECT_TRUE(group.Resolve().empty());
}

}  // namespace
