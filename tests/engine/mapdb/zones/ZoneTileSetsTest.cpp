/*
 * Checks the loading of a zone tile set file and the lookups on it, using files written into the
 * fixture's root. Load comes first; Activate then adds the tiles of one zone to a shared active
 * set, which IsActive reads and ClearActive empties. Damaged or absent files have to make Load
 * answer false.
 */
#include "engine/mapdb/zones/ZoneTileSets.h"

#include <gtest/gtest.h>

#include "tests/engine/mapdb/zones/ZoneFixture.h"

namespace {

using testsupport::ArsFileWriter;

class ZoneTileSetsTest : public ZoneFixture {};

TEST_F(ZoneTileSetsTest, ReadsCostsAndActivatesTileSets) {
    ArsFileWriter w(2, 3);
    w.Cost(0, 1, 17).Cost(2, 0, 5).Tile(0, 0).Tile(1, 9).Tile(2, 15);
    root_.WriteFile(kArsPath, w.Bytes());
    ZoneTileSets sets;
    ASSERT_TRUE(sets.Load(kArsPath));
    EXPECT_EQ(sets.BytesPerSet(), 2u);
    EXPECT_EQ(sets.ZoneCount(), 3u);
    EXPECT_EQ(sets.GetCost(0, 1), 17u);
    EXPECT_EQ(sets.GetCost(2, 0), 5u);
    EXPECT_EQ(sets.GetCost(1, 0), 0xFFFFFFFFu);
    // Zone 3 is past the three loaded zones and gives the same all-ones cost as the unwritten pair
    // above.
    EXPECT_EQ(sets.GetCost(3, 0), 0xFFFFFFFFu);

    for (uint32_t t = 0; t < 16; ++t) EXPECT_FALSE(sets.IsActive(t)) << t;
    sets.Activate(1);
    sets.Activate(2);
    // Zone 7 does not exist and adds nothing, so only tile 9 of zone 1 and tile 15 of zone 2 are
    // active.
    sets.Activate(7);
    for (uint32_t t = 0; t < 16; ++t) EXPECT_EQ(sets.IsActive(t), t == 9 || t == 15) << t;
    // Two bytes per set cover tiles 0 to 15; higher numbers answer false.
    EXPECT_FALSE(sets.IsActive(16));
    EXPECT_FALSE(sets.IsActive(65535));
    sets.ClearActive();
    EXPECT_FALSE(sets.IsActive(9));
}

TEST_F(ZoneTileSetsTest, CorruptedFilesAreRefused) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    std::vector<uint8_t> shortByOne = ArsFileWriter(2, 3).Bytes();
    shortByOne.pop_back();
    const Case cases[] = {
        {"empty", {}},
        {"header cut", {1, 0, 0, 0, 1, 0}},
        {"one byte short", shortByOne},
        {"more zones stated", ArsFileWriter(2, 3).StatedHeader(2, 4).Bytes()},
        {"wider sets stated", ArsFileWriter(2, 3).StatedHeader(3, 3).Bytes()},
        {"oversized zone count", ArsFileWriter(0, 0).StatedHeader(0, 0x40000000).Bytes()},
        {"oversized sets", ArsFileWriter(0, 1).StatedHeader(0xFFFFFFFF, 1).Bytes()},
    };
    for (const Case& c : cases) {
        root_.WriteFile(kArsPath, c.bytes);
        ZoneTileSets sets;
        EXPECT_FALSE(sets.Load(kArsPath)) << c.name;
        EXPECT_FALSE(sets.IsActive(0)) << c.name;
    }
    ZoneTileSets sets;
    EXPECT_FALSE(sets.Load(L"\\Maps\\Zoned\\none.ars"));
}

}  // namespace
