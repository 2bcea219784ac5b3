/*
 * Tests loading a zone definition file: a zone count, inner and outer rectangles, the header S:
 * and then switch lines, which list the zones used between a pair of zones. Load turns these lines
 * into a table that UsesZone reads by from, to and zone. What Load read or refused also appears as
 * debug output, which the tests check together with the result.
 */
#include "engine/mapdb/zones/ZoneMatrix.h"

#include <gtest/gtest.h>

#include "tests/engine/mapdb/zones/ZoneFixture.h"

namespace {

using testsupport::SwitchLineDef;
using testsupport::ZoneDefText;
using testsupport::ZoneRectDef;

class ZoneMatrixTest : public ZoneFixture {};

// Zone i covers x from i to i + 1 and y from 0 to 1; the outer rectangles keep their default
// values.
std::vector<ZoneRectDef> FourZones() {
    std::vector<ZoneRectDef> zones(4);
    for (int i = 0; i < 4; ++i) {
        zones[i].inner[0] = static_cast<float>(i);
        zones[i].inner[1] = 0.0f;
        zones[i].inner[2] = static_cast<float>(i + 1);
        zones[i].inner[3] = 1.0f;
    }
    return zones;
}

TEST_F(ZoneMatrixTest, SwitchLineMarksBothDirections) {
    root_.WriteFile(kZoneDefPath, ZoneDefText(FourZones(), {{0, 3, "0,1,3"}}));
    ZoneMatrix m;
    ASSERT_TRUE(m.Load(kZoneDefPath));
    ASSERT_EQ(m.ZoneCount(), 4);
    for (int z = 0; z < 4; ++z) {
        // The line lists 0, 1 and 3, so zone 2 is the gap. The pair 0 and 2 has no line and must
        // stay without zones.
        const uint8_t expected = z == 2 ? 0 : 1;
        EXPECT_EQ(m.UsesZone(0, 3, z), expected) << z;
        EXPECT_EQ(m.UsesZone(3, 0, z), expected) << z;
        EXPECT_EQ(m.UsesZone(0, 2, z), 0) << z;
    }
    // Indexes outside the table, above or below, answer 0.
    EXPECT_EQ(m.UsesZone(0, 3, 4), 0);
    EXPECT_EQ(m.UsesZone(-1, 3, 0), 0);
    EXPECT_TRUE(DebugLineSeen(L"From 0 to 3 uses rect 1 "));
    EXPECT_TRUE(DebugLineSeen(L"Inner Rect 2 is 2.000000, 0.000000, 3.000000, 1.000000 "));
}

TEST_F(ZoneMatrixTest, RectanglesAreNormalised) {
    std::vector<ZoneRectDef> zones(1);
    // The corners are given in reverse: 5, 8, 1, 2 has to come back as 1, 2, 5, 8.
    zones[0] = ZoneRectDef{{5.0f, 8.0f, 1.0f, 2.0f}, {9.0f, 9.0f, -1.0f, -1.0f}};
    root_.WriteFile(kZoneDefPath, ZoneDefText(zones, {}));
    ZoneMatrix m;
    ASSERT_TRUE(m.Load(kZoneDefPath));
    EXPECT_EQ(m.InnerRect(0), (GeoRect{1.0f, 2.0f, 5.0f, 8.0f}));
    EXPECT_EQ(m.OuterRect(0), (GeoRect{-1.0f, -1.0f, 9.0f, 9.0f}));
    EXPECT_TRUE(DebugLineSeen(L"Outer Rect 0 is -1.000000, -1.000000, 9.000000, 9.000000 "));
}

TEST_F(ZoneMatrixTest, ItemsThatNameNoZoneAreReportedAndSkipped) {
    // The numbers 4 and -2 are out of range for four zones and get reported. The empty item and
    // the x must not be read as zone 0, which the check on zone 0 would reveal. Loading goes on,
    // so the 2 at the end still counts.
    root_.WriteFile(kZoneDefPath, ZoneDefText(FourZones(), {{0, 3, "1,4,-2,,x,2"}}));
    ZoneMatrix m;
    ASSERT_TRUE(m.Load(kZoneDefPath));
    EXPECT_TRUE(DebugLineSeen(L"to large item 4 on switchline 0 3 "));
    EXPECT_TRUE(DebugLineSeen(L"to large item -2 on switchline 0 3 "));
    EXPECT_EQ(m.UsesZone(0, 3, 0), 0);
    EXPECT_EQ(m.UsesZone(0, 3, 1), 1);
    EXPECT_EQ(m.UsesZone(0, 3, 2), 1);
    EXPECT_EQ(m.UsesZone(0, 3, 3), 0);
}

TEST_F(ZoneMatrixTest, MissingFileFails) {
    ZoneMatrix m;
    EXPECT_FALSE(m.Load(kZoneDefPath));
    EXPECT_TRUE(DebugLineSeen(L"File open failed"));
}

TEST_F(ZoneMatrixTest, CorruptedFilesAreRefused) {
    const std::string good = ZoneDefText(FourZones(), {{0, 3, "0,1,3"}});
    struct Case {
        const char* name;
        std::string text;
    };
    // The cuts are measured from S:. Four characters on, the header line is complete but the
    // switch count is missing; seven characters on, the count of 1 is there but its line is not.
    // Zone numbers in a switch line's ends must lie in 0 to 3; unlike a bad item in the list, a
    // bad end refuses the whole file.
    const Case cases[] = {
        {"empty", ""},
        {"count not a number", "many\r\n"},
        {"negative count", "-1\r\nS:\r\n0\r\n"},
        {"oversized count", "100000\r\n"},
        {"huge count", "99999999999999999999\r\n"},
        {"zones cut short", good.substr(0, 40)},
        {"no switch header", ZoneDefText(FourZones(), {{0, 3, "0"}}, "X:")},
        {"switch count missing", ZoneDefText(FourZones(), {}).substr(0, good.find("S:") + 4)},
        {"switch lines cut short", ZoneDefText(FourZones(), {{0, 3, "0"}}).substr(0, good.find("S:") + 7)},
        {"from out of range", ZoneDefText(FourZones(), {{4, 0, "0"}})},
        {"to out of range", ZoneDefText(FourZones(), {{0, 9, "0"}})},
        {"negative from", ZoneDefText(FourZones(), {{-1, 0, "0"}})},
    };
    for (const Case& c : cases) {
        platform::ClearDebugOutput();
        root_.WriteFile(kZoneDefPath, c.text);
        ZoneMatrix m;
        EXPECT_FALSE(m.Load(kZoneDefPath)) << c.name;
        // A refused file must leave no zones behind, even when the rectangles were read before the
        // error.
        EXPECT_EQ(m.ZoneCount(), 0) << c.name;
        EXPECT_FALSE(platform::DebugOutputLines().empty()) << c.name;
    }
    root_.WriteFile(kZoneDefPath, ZoneDefText(FourZones(), {}, "X:"));
    ZoneMatrix m;
    EXPECT_FALSE(m.Load(kZoneDefPath));
    EXPECT_TRUE(DebugLineSeen(L"Switch Matrix Header not found"));
}

}  // namespace
