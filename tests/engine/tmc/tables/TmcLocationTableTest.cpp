/*
 * Parses the tables, roads and points of location archives and checks lookup and counters. Lookup
 * goes in two steps: a country code and table number select a table, which then finds roads and
 * points by code, with a null pointer for what is absent. Roads and points belong to a table, so
 * the tests write that table first.
 */
#include "engine/tmc/tables/TmcLocationTable.h"

#include <gtest/gtest.h>

#include "engine/tmc/TmcConstants.h"
#include "tests/engine/tmc/TmcTestFixture.h"

namespace {

using namespace tmctest;

TEST(TmcLocationTableTest, FixtureReadsWhole) {
    const TmcLocationTables tables = ParseLocations(LocationWriter());
    EXPECT_EQ(tables.Stats().skipped, 0u);
    const TmcLocationTable* table = tables.Find(kCc, kLtn);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Info().country, 17);
    EXPECT_EQ(table->Info().name, L"Deutschland");
    const TmcRoad* road = table->FindRoad(8);
    ASSERT_NE(road, nullptr);
    EXPECT_EQ(road->secondEnd, L"M\u00FCnchen");
    const TmcPoint* p = table->FindPoint(12346);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->positiveOffset, 12347);
    EXPECT_EQ(p->negativeOffset, 12345);
    // Coordinates are whole millionths of a degree: 48950000 is 48.95 degrees.
    EXPECT_EQ(p->latitude, 48950000);
    EXPECT_EQ(p->negativeLinks, (std::vector<std::pair<uint32_t, uint32_t>>{{1001, 3}, {1002, 3}}));
}

TEST(TmcLocationTableTest, BadLinesAreSkippedAndCounted) {
    testsupport::TmcTableWriter w;
    w.Table(kCc, kLtn, 17, "D", "ok");
    // The literal 13;1 has to match kCc and kLtn, or this line would count as a new table instead
    // of a duplicate.
    w.Line("Tables.txt", "13;1;17;D;duplicate");
    w.Line("Tables.txt", "16;1;17;D;cc out of range");
    w.Line("Tables.txt", "3;64;17;D;ltn out of range");
    w.Line("Tables.txt", "3;1;17;D");  // few fields
    w.Road(kCc, kLtn, 8, 0, "A8", "a", "b");
    w.Road(kCc, kLtn, 9, 3, "A9", "a", "b");                 // class
    w.Road(kCc, kLtn, 10, 0, "A1234567890123456", "a", "b");  // road number too long
    w.Road(kCc, 2, 11, 0, "A5", "a", "b");                   // no such table
    w.Road(kCc, kLtn, 8, 1, "B8", "a", "b");                 // duplicate: the first stays
    // Both link lists at the end are empty, which is allowed. An empty item inside a list is not:
    // 5/1| below loses the whole point.
    const std::string good = "13;1;100;8;n;a;0;0;8000000;48000000;;";
    w.Line("Points.txt", good);
    const char* bad[] = {
        "13;1;0;8;n;a;0;0;0;0;;",                // code 0
        "13;1;65535;8;n;a;0;0;0;0;;",            // code out of range
        "13;1;101;8;n;a;0;0;180000001;0;;",      // longitude
        "13;1;102;8;n;a;0;0;0;-90000001;;",      // latitude
        "13;1;103;8;n;a;0;0;0;x;;",              // not a number
        "13;1;104;8;n;a;0;0;0;0;268435456/1;",   // link id too large
        "13;1;105;8;n;a;0;0;0;0;5/4;",           // link direction
        "13;1;106;8;n;a;0;0;0;0;5/1|;",          // empty item
        "13;1;107;8;n;a;0;0;0;0;5;",             // no direction
        "13;1;108;8;n;a;0;0;0;0",                // few fields
    };
    for (const char* line : bad) w.Line("Points.txt", line);
    std::string tooMany;
    // Builds 1/1|2/1|3/1 and so on. Every link is valid by itself, so the point can fail just for
    // having one link more than the limit.
    for (uint32_t i = 1; i <= tmc::kMaxLinksPerList + 1; ++i) tooMany += (i > 1 ? "|" : "") + std::to_string(i) + "/1";
    w.Line("Points.txt", "13;1;109;8;n;a;0;0;0;0;;" + tooMany);
    w.Line("Points.txt", "13;1;100;8;again;a;0;0;0;0;;");

    const TmcLocationTables tables = ParseLocations(w);
    const TmcLocationTable* table = tables.Find(kCc, kLtn);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Info().name, L"ok");
    EXPECT_EQ(table->FindRoad(8)->number, L"A8");
    EXPECT_EQ(table->FindRoad(9), nullptr);
    EXPECT_EQ(table->FindPoint(100)->name, L"n");
    // Codes 0 and 65535 are not looked up here; the skipped total covers them.
    for (uint16_t code = 101; code <= 109; ++code) EXPECT_EQ(table->FindPoint(code), nullptr) << code;
    EXPECT_EQ(tables.Stats().accepted, 3u);
    EXPECT_EQ(tables.Stats().duplicates, 3u);
    // Three tables, three roads and eleven points: the ten listed above and the one with too many
    // links. Accepted are one table, road 8 and point 100, each of which also has one duplicate.
    EXPECT_EQ(tables.Stats().skipped, 3u + 3u + 11u);
}

TEST(TmcLocationTableTest, TableNumberZeroNeedsASingleTable) {
    testsupport::TmcTableWriter w;
    w.Table(kCc, 1, 17, "D", "one").Table(kCc, 2, 17, "D", "two").Table(5, 7, 9, "X", "only");
    const TmcLocationTables tables = ParseLocations(w);
    // Number 0 stands for the country's single table. With two tables under kCc the choice would
    // be ambiguous, so nothing is found; country 5 has one table and gets it. Any other number
    // must match exactly, so 8 does not find table 7.
    EXPECT_EQ(tables.Find(kCc, 0), nullptr);
    ASSERT_NE(tables.Find(5, 0), nullptr);
    EXPECT_EQ(tables.Find(5, 0)->Info().name, L"only");
    EXPECT_EQ(tables.Find(5, 8), nullptr);
    EXPECT_FALSE(tables.HasPoints());
}

}  // namespace
