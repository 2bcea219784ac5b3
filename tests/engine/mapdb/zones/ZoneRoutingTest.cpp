/*
 * Tests how two files together limit routing to certain tiles. Open takes the map path and loads
 * the zone definitions and the .ars file, which holds a cost per zone pair and a set of tiles per
 * zone. SelectZones finds the zones at start and destination, picks the cheapest pair and allows
 * the tiles of the zones on its switch line. Without loaded files, a zone at either end or a cost,
 * there is no restriction and IsTileAllowed accepts every tile, so selection must come before the
 * tile checks.
 */
#include "engine/mapdb/zones/ZoneRouting.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/engine/mapdb/zones/ZoneFixture.h"

namespace {

using testsupport::ArsFileWriter;
using testsupport::SwitchLineDef;
using testsupport::ZoneDefText;
using testsupport::ZoneRectDef;

// Zones of one degree side by side along the equator: zone i covers x in [i, i + 1).
std::vector<ZoneRectDef> StripZones(int count) {
    std::vector<ZoneRectDef> zones(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        ZoneRectDef& z = zones[static_cast<size_t>(i)];
        z.inner[0] = static_cast<float>(i);
        z.inner[1] = 0.0f;
        z.inner[2] = static_cast<float>(i + 1);
        z.inner[3] = 1.0f;
        for (int k = 0; k < 4; ++k) z.outer[k] = z.inner[k];
    }
    return zones;
}

// Zone z holds tiles 10 z and 10 z + 1.
ArsFileWriter StripTiles(int count) {
    // The first argument is the size of a zone's tile set in bytes: 16 bytes hold tiles 0 to 127,
    // enough for tile 71, the highest one eight zones need.
    ArsFileWriter w(16, static_cast<uint32_t>(count));
    for (int z = 0; z < count; ++z) {
        w.Tile(static_cast<uint32_t>(z), static_cast<uint32_t>(10 * z));
        w.Tile(static_cast<uint32_t>(z), static_cast<uint32_t>(10 * z + 1));
    }
    return w;
}

class ZoneRoutingTest : public ZoneFixture {
protected:
    void WriteZones(const std::vector<ZoneRectDef>& zones, const std::vector<SwitchLineDef>& lines,
                    const ArsFileWriter& ars) {
        root_.WriteFile(kZoneDefPath, ZoneDefText(zones, lines));
        root_.WriteFile(kArsPath, ars.Bytes());
    }
    static bool AllTilesAllowed(const ZoneRouting& zones) {
        // The counter is wider than a tile number; a 16-bit one would wrap before reaching 65536
        // and the loop would not end.
        for (uint32_t t = 0; t < 65536; t += 7)
            if (!zones.IsTileAllowed(static_cast<uint16_t>(t))) return false;
        return true;
    }
};

TEST_F(ZoneRoutingTest, MissingFileLeavesRoutingUnrestricted) {
    for (int missing = 0; missing < 2; ++missing) {
        SCOPED_TRACE(missing);
        // Both files are written and then one is removed, so either file missing alone must make
        // Open fail.
        WriteZones(StripZones(4), {{0, 3, "0,1,3"}}, StripTiles(4).Cost(0, 3, 1));
        std::filesystem::remove(root_.LinuxPath(missing == 0 ? "Maps/Zoned/zonedef.zdf" : "Maps/Zoned/2.ars"));
        ZoneRouting zones;
        EXPECT_FALSE(zones.Open(kMapPath));
        EXPECT_FALSE(zones.IsLoaded());
        zones.SelectZones(0.5f, 0.5f, 3.5f, 0.5f);
        EXPECT_FALSE(zones.IsRestricted());
        EXPECT_TRUE(AllTilesAllowed(zones));
    }
}

TEST_F(ZoneRoutingTest, SwitchLineAllowsItsZonesBothWays) {
    // Costs are stored per direction, so both are given here, while the single switch line serves
    // both directions.
    WriteZones(StripZones(4), {{0, 3, "0,1,3"}}, StripTiles(4).Cost(0, 3, 50).Cost(3, 0, 50));
    ZoneRouting zones;
    ASSERT_TRUE(zones.Open(kMapPath));
    const float ends[2][2] = {{0.5f, 3.5f}, {3.5f, 0.5f}};
    for (const auto& end : ends) {
        zones.SelectZones(end[0], 0.5f, end[1], 0.5f);
        ASSERT_TRUE(zones.IsRestricted());
        for (uint16_t zone = 0; zone < 4; ++zone) {
            const bool used = zone != 2;
            EXPECT_EQ(zones.IsTileAllowed(static_cast<uint16_t>(10 * zone)), used) << zone;
            EXPECT_EQ(zones.IsTileAllowed(static_cast<uint16_t>(10 * zone + 1)), used) << zone;
        }
        // Tile 5 belongs to no zone and is refused as long as a restriction is active.
        EXPECT_FALSE(zones.IsTileAllowed(5));
    }
    zones.Close();
    EXPECT_FALSE(zones.IsLoaded());
    EXPECT_TRUE(AllTilesAllowed(zones));
}

TEST_F(ZoneRoutingTest, EastAndNorthEdgesBelongToTheNeighbour) {
    WriteZones(StripZones(4), {{1, 3, "1,3"}, {0, 3, "0,3"}}, StripTiles(4).Cost(0, 3, 9).Cost(1, 3, 9));
    ZoneRouting zones;
    ASSERT_TRUE(zones.Open(kMapPath));
    // x = 1 is zone 0's east edge: the start lies in zone 1 only.
    zones.SelectZones(1.0f, 0.5f, 3.5f, 0.5f);
    ASSERT_EQ(zones.StartZoneCount(), 1);
    EXPECT_EQ(zones.StartZone(0), 1);
    // The pair 1 to 3 uses zones 1 and 3, so zone 0's tile 0 is closed and zone 1's tile 10 is
    // open.
    EXPECT_FALSE(zones.IsTileAllowed(0));
    EXPECT_TRUE(zones.IsTileAllowed(10));
    // y = 1 is the north edge of every zone: no start zone, no restriction.
    zones.SelectZones(0.5f, 1.0f, 3.5f, 0.5f);
    EXPECT_EQ(zones.StartZoneCount(), 0);
    EXPECT_FALSE(zones.IsRestricted());
    // West and south edges are inside.
    zones.SelectZones(0.0f, 0.0f, 3.5f, 0.5f);
    EXPECT_EQ(zones.StartZoneCount(), 1);
    EXPECT_TRUE(zones.IsRestricted());
}

TEST_F(ZoneRoutingTest, FirstCheapestPairWins) {
    // Zone 5 widened to [2, 6): the start at x = 2.5 lies in zones 2 and 5.
    std::vector<ZoneRectDef> rects = StripZones(8);
    // Only the inner rectangle grows; the outer one still starts at 5. That zone 5 is found at 2.5
    // shows that selection goes by the inner rectangle.
    rects[5].inner[0] = 2.0f;
    ArsFileWriter ars = StripTiles(8);
    ars.Cost(2, 7, 40).Cost(5, 7, 40);
    WriteZones(rects, {{2, 7, "2,7"}, {5, 7, "5,7"}}, ars);
    ZoneRouting zones;
    ASSERT_TRUE(zones.Open(kMapPath));
    zones.SelectZones(2.5f, 0.5f, 7.5f, 0.5f);
    ASSERT_EQ(zones.StartZoneCount(), 2);
    ASSERT_TRUE(zones.IsRestricted());
    // Both pairs cost 40 and the earlier one, 2 to 7, is kept: tiles 20 and 70 are open, zone 5's
    // tile 50 is closed.
    EXPECT_TRUE(zones.IsTileAllowed(20));
    EXPECT_FALSE(zones.IsTileAllowed(50));
    EXPECT_TRUE(zones.IsTileAllowed(70));

    // A cheaper later pair takes over; a pair without cost restricts nothing.
    root_.WriteFile(kArsPath, StripTiles(8).Cost(2, 7, 41).Cost(5, 7, 40).Bytes());
    // Opening again without Close replaces the zones loaded before.
    ASSERT_TRUE(zones.Open(kMapPath));
    zones.SelectZones(2.5f, 0.5f, 7.5f, 0.5f);
    EXPECT_FALSE(zones.IsTileAllowed(20));
    EXPECT_TRUE(zones.IsTileAllowed(50));
    root_.WriteFile(kArsPath, StripTiles(8).Bytes());
    ASSERT_TRUE(zones.Open(kMapPath));
    zones.SelectZones(2.5f, 0.5f, 7.5f, 0.5f);
    EXPECT_FALSE(zones.IsRestricted());
    EXPECT_TRUE(AllTilesAllowed(zones));
}

TEST_F(ZoneRoutingTest, AtMostFiveZonesAtEachEnd) {
    std::vector<ZoneRectDef> rects(7);
    // The seven zones are identical, so the point lies in every one of them and only the limit
    // keeps the count at five, zones 0 to 4.
    for (auto& r : rects) r = ZoneRectDef{{0, 0, 1, 1}, {0, 0, 1, 1}};
    // Only the pair through the sixth zone has a cost: it is never considered.
    WriteZones(rects, {{5, 5, "5"}}, ArsFileWriter(1, 7).Cost(5, 5, 1));
    ZoneRouting zones;
    ASSERT_TRUE(zones.Open(kMapPath));
    zones.SelectZones(0.5f, 0.5f, 0.5f, 0.5f);
    EXPECT_EQ(zones.StartZoneCount(), 5);
    EXPECT_EQ(zones.DestinationZoneCount(), 5);
    EXPECT_EQ(zones.DestinationZone(4), 4);
    EXPECT_FALSE(zones.IsRestricted());
}

TEST_F(ZoneRoutingTest, TileNineIsBitSixOfByteOne) {
    std::vector<ZoneRectDef> rects = StripZones(2);
    ArsFileWriter ars(2, 2);
    ars.Cost(0, 1, 3).Tile(1, 9);
    std::vector<uint8_t> bytes = ars.Bytes();
    // The offset adds up as 8 bytes of header, four costs of 4 bytes, zone 0's set of 2 bytes and
    // one more byte. Tiles count from the highest bit down: 9 is byte 1, second bit from the top,
    // 0x40.
    ASSERT_EQ(bytes[8 + 16 + 2 + 1], 0x40);  // zone 1's set, byte 1
    WriteZones(rects, {{0, 1, "1"}}, ars);
    ZoneRouting zones;
    ASSERT_TRUE(zones.Open(kMapPath));
    zones.SelectZones(0.5f, 0.5f, 1.5f, 0.5f);
    // The sets hold 16 tiles; tiles 16 to 31 lie beyond them and must be refused, not read.
    for (uint16_t t = 0; t < 32; ++t) EXPECT_EQ(zones.IsTileAllowed(t), t == 9) << t;
}

TEST_F(ZoneRoutingTest, DisagreeingFilesAreRefused) {
    // Four zones in the definition file against three in the .ars file.
    WriteZones(StripZones(4), {{0, 3, "0,3"}}, StripTiles(3));
    ZoneRouting zones;
    EXPECT_FALSE(zones.Open(kMapPath));
    zones.SelectZones(0.5f, 0.5f, 3.5f, 0.5f);
    EXPECT_TRUE(AllTilesAllowed(zones));
    // A failed open also drops zones loaded before.
    WriteZones(StripZones(4), {{0, 3, "0,3"}}, StripTiles(4).Cost(0, 3, 1));
    ASSERT_TRUE(zones.Open(kMapPath));
    // Three bytes are too short for the header of 8.
    root_.WriteFile(kArsPath, std::vector<uint8_t>{1, 2, 3});
    EXPECT_FALSE(zones.Open(kMapPath));
    zones.SelectZones(0.5f, 0.5f, 3.5f, 0.5f);
    EXPECT_TRUE(AllTilesAllowed(zones));
}

}  // namespace
