/*
 * Checks the path from style text to finished map styles. Palette and style sources are parsed
 * into an MplFile, linted against the mapping table for one level, added to a CompiledMap by the
 * style stage, and given draw classes by weight. A palette has to be parsed before any style that
 * uses its names. Parser and lint failures come back as false plus a message, so the tests compare
 * the error text as well as the result. Shipped sources are read in place, and the one test that
 * edits them works on a temporary copy.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/TempDeviceRoot.h"
#include "tests/tools/MapToolsFixture.h"
#include "tools/mapc/MapFiles.h"
#include "tools/mapc/StyleStage.h"

using namespace maptoolstest;

namespace {

const std::string kStyles = DataPath("map/styles");

// A failed parse marks the test as failed but still returns the palette as it stands, since ASSERT
// macros cannot be used in a function that returns a value. Later colour errors in the same test
// may therefore only follow from this one.
mapc::Palette ShippedPalette() {
    mapc::Palette palette;
    std::string error;
    EXPECT_TRUE(mapc::ParsePalette(ReadAll(kStyles + "/palette.txt"), "palette.txt", palette, error)) << error;
    return palette;
}

// Returns the first record with the id, or null. The pointer leads into the style's own vector, so
// it must not be used after records are added or the style is gone.
const testsupport::MplLineRecord* Line(const testsupport::MplFile& style, int id) {
    for (const auto& r : style.lines.records)
        if (r.id == id) return &r;
    return nullptr;
}

TEST(MapcStyleTest, ShippedSourcesParseAndCoverTheMappingTable) {
    const mapc::Palette palette = ShippedPalette();
    const std::pair<const char*, int> files[] = {
        {"level0-day.txt", 0}, {"level0-night.txt", 0}, {"level1-day.txt", 1}, {"level1-night.txt", 1}};
    for (const auto& [name, level] : files) {
        SCOPED_TRACE(name);
        testsupport::MplFile style;
        std::string error;
        ASSERT_TRUE(mapc::ParseStyle(ReadAll(kStyles + "/" + name), name, palette, style, error)) << error;
        // The level decides which classes lint asks for, so each file must be paired with its own
        // level.
        EXPECT_TRUE(mapc::LintStyle(style, name, Table(), level, error)) << error;
        EXPECT_EQ(style.version, 9u);
        const testsupport::MplLineRecord* motorway = Line(style, 1010);
        ASSERT_NE(motorway, nullptr);
        // Day and night must agree on these widths. At both levels the inner width is two less
        // than the outer: 9 and 7, then 5 and 3.
        EXPECT_EQ(motorway->width, level == 0 ? 9 : 5);
        EXPECT_EQ(motorway->innerWidth, level == 0 ? 7 : 3);
        EXPECT_FLOAT_EQ(motorway->displayLimit, 100000.0f);
    }
}

TEST(MapcStyleTest, ColoursAreStoredBlueGreenRedAndPaletteNamesResolve) {
    mapc::Palette palette;
    std::string error;
    ASSERT_TRUE(mapc::ParsePalette("# colours\nsea 102030\n", "p.txt", palette, error)) << error;
    // The text gives red first, the stored value keeps red in the lowest byte: 102030 has red 10,
    // green 20 and blue 30, and becomes 0x302010.
    EXPECT_EQ(palette.at("sea"), 0x302010u);
    testsupport::MplFile style;
    ASSERT_TRUE(mapc::ParseStyle("background sea\nline 1010\n  colour A0B0C0\n  width 4\n  display-limit 2.5\n"
                                 "area 2130\n  colour sea\n  display-limit 9\n",
                                 "s.txt", palette, style, error))
        << error;
    EXPECT_EQ(style.backgroundColour, 0x302010u);
    ASSERT_EQ(style.lines.records.size(), 1u);
    EXPECT_EQ(style.lines.records[0].colour, 0xC0B0A0u);
    EXPECT_EQ(style.lines.records[0].width, 4);
    EXPECT_FLOAT_EQ(style.lines.records[0].displayLimit, 2.5f);
    ASSERT_EQ(style.areas.records.size(), 1u);
    EXPECT_EQ(style.areas.records[0].colour, 0x302010u);
}

TEST(MapcStyleTest, BadSourcesNameFileAndLine) {
    const mapc::Palette palette{{"sea", 0x302010}};
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"background sea\nline 1010\n  colur 102030\n", "s.txt:3: unknown key \"colur\""},
        {"background sea\nline 1010\n  colour 10203\n", "s.txt:3: colour \"10203\" is neither"},
        {"background sea\nline 1010\n  colour 10203G\n", "s.txt:3: colour \"10203G\" is neither"},
        {"background sea\nline 1010\n  colour lake\n", "s.txt:3: colour \"lake\" is neither"},
        {"background sea\nline 1010\n  width -2\n", "s.txt:3: width \"-2\" is not"},
        {"background sea\nicon 3001\n  weight 5\nline 1010\n", "s.txt:2: icon 3001 has no icon name"},
        {"background sea\narea 2130\n  colour sea\nline 1010\n", "s.txt:2: area 2130 has no display-limit"},
        {"background sea\nicon 3001\n", "s.txt:2: icon 3001 has no icon name"},
        {"background sea\nline 1010\n  display-limit 9\nline 1010\n", "s.txt:4: line 1010 given twice"},
        {"background sea\nshape 1010\n", "s.txt:2: unknown block \"shape\""},
        {"background sea\n  width 2\n", "s.txt:2: a key outside a block"},
        {"background sea\narea 2130\n  width 2\n", "s.txt:3: unknown key \"width\""},
        {"line 1010\n  display-limit 9\n", "s.txt:1: no background colour"},
        {"background sea\nline 1010\n  display-limit -1\n", "s.txt:3: limit \"-1\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        testsupport::MplFile style;
        std::string error;
        EXPECT_FALSE(mapc::ParseStyle(c.text, "s.txt", palette, style, error));
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test and the rest of the message may change freely.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
    mapc::Palette bad;
    std::string error;
    EXPECT_FALSE(mapc::ParsePalette("sea 102030\nsea 405060\n", "p.txt", bad, error));
    EXPECT_EQ(error, "p.txt:2: colour \"sea\" named twice");
    EXPECT_FALSE(mapc::ParsePalette("sea #102030\n", "p.txt", bad, error));
    EXPECT_EQ(error.rfind("p.txt:1: ", 0), 0u) << error;
}

// The stage over a copy of the shipped sources: the level file names both styles; the
// copy without the record of class 1030 fails with the class and the file named.
TEST(MapcStyleTest, StageWritesStylesAndLintFailsOnAMissingClass) {
    TempDeviceRoot dir;
    const std::string folder = dir.Path() + "/styles";
    std::filesystem::copy(kStyles, folder);
    mapc::CompiledMap map;
    // The level file stands first, and the checks below rely on the styles being appended after
    // it: two levels with day and night each make four, five files in all.
    map.files.emplace_back("x.lvl", std::vector<uint8_t>{});
    const std::string level = "[PDA_Profile]\r\nYLevel_0=x.rid\r\n";
    map.files[0].second.assign(level.begin(), level.end());
    std::string error;
    ASSERT_TRUE(mapc::AddStyleStage(folder, Table(), 2, map, error)) << error;
    ASSERT_EQ(map.files.size(), 5u);
    EXPECT_EQ(map.files[1].first, "level0-day.mpl");
    EXPECT_EQ(map.files[4].first, "level1-night.mpl");
    // The style entries go directly under the section heading, ahead of the existing YLevel_0
    // line, and keep its CRLF line ends.
    EXPECT_EQ(std::string(map.files[0].second.begin(), map.files[0].second.end()),
              "[PDA_Profile]\r\nDay_Style_0=level0-day.mpl\r\nNight_Style_0=level0-night.mpl\r\n"
              "Day_Style_1=level1-day.mpl\r\nNight_Style_1=level1-night.mpl\r\nYLevel_0=x.rid\r\n");

    std::string day = ReadAll(folder + "/level0-day.txt");
    const size_t from = day.find("line 1030\n");
    ASSERT_NE(from, std::string::npos);
    // Cuts from the 1030 heading up to the 1040 heading, which relies on 1040 being the next block
    // in the shipped file. Any block between them would vanish too, and lint might then name
    // another class.
    day.erase(from, day.find("line 1040\n") - from);
    // The temporary stream is closed at the end of this statement, so the stage below reads the
    // complete edited file.
    std::ofstream(folder + "/level0-day.txt", std::ios::trunc) << day;
    mapc::CompiledMap again;
    again.files.emplace_back("x.lvl", map.files[0].second);
    EXPECT_FALSE(mapc::AddStyleStage(folder, Table(), 2, again, error));
    EXPECT_EQ(error, folder + "/level0-day.txt: class 1030 has no line record");
    // The overview level needs only the classes it holds.
    testsupport::MplFile overview;
    ASSERT_TRUE(mapc::ParseStyle(ReadAll(folder + "/level1-day.txt"), "l1", ShippedPalette(), overview, error)) << error;
    EXPECT_TRUE(mapc::LintStyle(overview, "l1", Table(), 1, error)) << error;
    // The same style that passes for level 1 must fail for level 0, which shows that the level
    // argument matters.
    EXPECT_FALSE(mapc::LintStyle(overview, "l1", Table(), 0, error));
}

// The element records' draw classes follow the weights; at one weight areas come under
// lines under icons, and codes of one weight and kind share a class.
TEST(MapcStyleTest, DrawClassesFollowTheWeights) {
    testsupport::MplFile style;
    std::string error;
    // The icon has no weight of its own. Its expected class lies between the areas of weight 100
    // and 130, which pins the default weight to that range.
    ASSERT_TRUE(mapc::ParseStyle("background 000000\n"
                                 "line 1010\n  weight 900\n  display-limit 9\n"
                                 "line 1080\n  weight 550\n  display-limit 9\n"
                                 "line 1090\n  weight 550\n  display-limit 9\n"
                                 "line 1070\n  weight 600\n  display-limit 9\n"
                                 "area 2130\n  weight 130\n  display-limit 9\n"
                                 "icon 3001\n  icon fuel\n  display-limit 9\n"
                                 "area 2120\n  weight 100\n  display-limit 9\n",
                                 "s.txt", {}, style, error))
        << error;
    std::map<int, uint8_t> classes;
    ASSERT_TRUE(mapc::DrawClassesOf(style, classes, error)) << error;
    const std::map<int, uint8_t> expected{{2120, 1}, {3001, 2}, {2130, 3}, {1080, 4}, {1090, 4}, {1070, 5}, {1010, 6}};
    EXPECT_EQ(classes, expected);

    // Adds 256 lines of different weights, each needing its own class. A uint8_t counted from 1
    // has only 255 values, so they cannot fit. The ids from 5000 keep clear of the records above.
    for (uint16_t i = 0; i < 256; ++i) {
        testsupport::MplLineRecord r;
        r.id = static_cast<uint16_t>(5000 + i);
        r.weight = i;
        style.lines.records.push_back(r);
    }
    EXPECT_FALSE(mapc::DrawClassesOf(style, classes, error));
    EXPECT_EQ(error.rfind("the style's weights make ", 0), 0u) << error;
}

}  // namespace
