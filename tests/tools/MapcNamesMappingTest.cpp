/*
 * Checks how OSM text becomes map data: the encoder turns UTF-8 names into Windows-1252 and joins
 * a road's names, the mapping table gives tags their codes, and the collector applies that table
 * to whole inputs. The encoder counts its replacements across calls, so each test that needs one
 * makes its own.
 */
#include <gtest/gtest.h>

#include "tests/tools/MapToolsFixture.h"

namespace {

TEST(MapcNames, EncodesWindows1252AndCountsReplacements) {
    mapc::NameEncoder e = maptoolstest::Encoder();
    // The literal is split before the "e" because a hex escape takes in every hex digit that
    // follows it.
    EXPECT_EQ(e.Encode("Goethestra\xC3\x9F" "e"),
              std::string("\x47\x6F\x65\x74\x68\x65\x73\x74\x72\x61\xDF\x65"));
    EXPECT_EQ(e.Encode("Preis 5 \xE2\x82\xAC"), "Preis 5 \x80");
    EXPECT_EQ(e.replaced(), 0u);
    // The ó has its own byte, F3; the other two accented letters fall back to L and z.
    EXPECT_EQ(e.Encode("\xC5\x81\xC3\xB3" "d\xC5\xBA"), "L\xF3" "dz");  // Łódź
    EXPECT_EQ(e.Encode("\xE6\x9D\xB1"), "?");                         // a CJK character
    // Transliterated letters count as replaced too: two from the Polish name and one question mark
    // make three.
    EXPECT_EQ(e.replaced(), 3u);
    EXPECT_EQ(e.transliterated(), 2u);
}

TEST(MapcNames, RoadNameTextCarriesRouteNumbersAndAlternateNames) {
    mapc::NameEncoder e = maptoolstest::Encoder();
    const osmxml::Tags tags = {{"name", "M\xC3\xBCllerweg"}, {"ref", "B 30;B 31"}, {"alt_name", "Alte Stra\xC3\x9F" "e"},
                               {"old_name", "Postweg"}};
    // A slash precedes each route number, with "B 30;B 31" split at the semicolon, and a backslash
    // each further name.
    EXPECT_EQ(e.NameText(tags, mapc::NameRule::Road), "M\xFCllerweg/B 30/B 31\\Alte Stra\xDF" "e\\Postweg");
    EXPECT_EQ(e.NameText(tags, mapc::NameRule::Name), "M\xFCllerweg");
    // Without a name the text starts with the slash, which leaves the plain name empty.
    EXPECT_EQ(e.NameText({{"ref", "A 96"}}, mapc::NameRule::Road), "/A 96");
}

TEST(MapcMapping, EveryCodeTheProgramTestsHasItsMeaning) {
    const mapc::MappingTable& t = maptoolstest::Table();
    const std::pair<int, int> wanted[] = {{1001, 1100}, {1010, 1010}, {1020, 1020}, {1030, 1030}, {1040, 1040},
                                          {1100, 1100}, {1604, 1604}, {1605, 1605}, {2130, 2130}, {1000, 1999},
                                          {920, 923},   {1005, 1005}, {1007, 1007}};
    for (const auto& [first, last] : wanted) {
        bool found = false;
        // Both ends must match exactly: the entry for 1000 to 1999 does not stand in for 1010.
        for (const mapc::CodeMeaning& m : t.codes) found = found || (m.first == first && m.last == last && !m.text.empty());
        EXPECT_TRUE(found) << first << "-" << last;
    }
    // Every road rule lies in the road range; a rule's code always has a meaning (checked on load).
    for (const mapc::MappingRule& r : t.rules)
        if (r.routing >= 0 && r.type == 'L' && r.code != 1400) {
            EXPECT_TRUE(r.code >= 1001 && r.code <= 1100) << r.code;
        }
}

TEST(MapcMapping, RefusesACodeWithoutMeaningAndBadRules) {
    // The first text uses code 1011, which no code line declares; the second has the unknown type
    // X; the fourth declares a code without a text.
    const char* bad[] = {
        "code 1010 motorway\nrule main highway=motorway 1011 L 0 120 road -\n",
        "code 1010 motorway\nrule main highway=motorway 1010 X 0 120 road -\n",
        "code 920 exit\nrule main highway=motorway_junction 920 P 2 - name -\n",
        "code 1010\n",
        // A point of interest under the overlay maps' code bit 0x800.
        "code 3001 fuel\nrule main amenity=fuel 3001 P - - name fuel\n",
    };
    for (const char* text : bad) {
        mapc::MappingTable t;
        std::string error;
        EXPECT_FALSE(mapc::ParseMapping(text, "m.txt", t, error)) << text;
        // The message must begin with the name passed to the parser; searching from position 0
        // tests just the prefix.
        EXPECT_EQ(error.rfind("m.txt:", 0), 0u) << error;
    }
}

TEST(MapcMapping, OaklandSecondaryRoadsAreRoadsAndUnknownTagsAreCounted) {
    auto run = maptoolstest::CollectText(
        "<osm><node id='1' lat='1' lon='1'/><node id='2' lat='1.001' lon='1'/>"
        "<way id='3'><nd ref='1'/><nd ref='2'/><tag k='highway' v='raceway'/></way></osm>");
    ASSERT_TRUE(run->ok);
    // The way is counted once under its key and value and yields no segment.
    EXPECT_EQ(run->collector->unknown.at("highway=raceway"), 1u);
    EXPECT_TRUE(run->collector->segments.empty());

    MAPTOOLS_EXTRACT(path, maptoolstest::kOakland);
    std::string error;
    auto oakland = maptoolstest::Collect(mapc::OpenOsmInput(path, error), path);
    ASSERT_TRUE(oakland->ok);
    size_t secondary = 0;
    for (const mapc::Segment& s : oakland->collector->segments) {
        EXPECT_TRUE(s.code >= 1001 && s.code <= 1100) << s.code;
        // Adds one for a match and zero otherwise.
        secondary += s.code == 1040;
    }
    EXPECT_GT(secondary, 0u);
}

TEST(MapcMapping, SumoRacewayIsUnknownAndSkipped) {
    const char* extra = std::getenv("QELMO_EXTRA_EXTRACTS");
    // The test runs only when the variable is exactly "1". The null check comes first because a
    // string cannot be built from a null pointer, and skipping leaves the test before the extract
    // is requested.
    if (!extra || std::string(extra) != "1") GTEST_SKIP() << "QELMO_EXTRA_EXTRACTS=1 fetches the sumo extract";
    MAPTOOLS_EXTRACT(path, maptoolstest::kSpreewald);
    std::string error;
    auto run = maptoolstest::Collect(mapc::OpenOsmInput(path, error), path);
    ASSERT_TRUE(run->ok);
    // A missing key counts as zero here and fails the check, where at() would throw.
    EXPECT_GT(run->collector->unknown.count("highway=raceway"), 0u);
}

}  // namespace
