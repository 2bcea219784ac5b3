/*
 * Parses event tables built in memory by a writer and checks the resulting definitions, phrases
 * and counters. One test takes the fixture's complete table, the other mixes faulty, repeated and
 * valid lines. A faulty line costs just itself: parsing goes on, and the counters account for it.
 */
#include "engine/tmc/tables/TmcEventTable.h"

#include <gtest/gtest.h>

#include "tests/engine/tmc/TmcTestFixture.h"

namespace {

using namespace tmctest;

TEST(TmcEventTableTest, FixtureReadsWhole) {
    const TmcEventTable table = ParseEvents(EventWriter());
    EXPECT_EQ(table.Stats().skipped, 0u);
    const TmcEventDefinition* e = table.FindEvent(kStationary);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->updateClass, 1);
    EXPECT_EQ(e->category, 'J');
    EXPECT_EQ(e->blockValue, -1);
    EXPECT_EQ(e->speedHigh, 10);
    EXPECT_EQ(e->iconName, L"jam.bmp");
    EXPECT_EQ(e->quantifiedText, L"stationary traffic for (Q) km");
    EXPECT_TRUE(table.FindEvent(kCleared)->cancel);
    EXPECT_EQ(table.Phrase("direction"), L"direction %1");
    // A phrase that the table lacks comes back as an empty string.
    EXPECT_EQ(table.Phrase("until"), L"");
    ASSERT_NE(table.FindSupplementary(7), nullptr);
}

TEST(TmcEventTableTest, BadLinesAreSkippedAndCounted) {
    testsupport::TmcTableWriter w;
    const char* bad[] = {
        "0;1;J;1;N;D;-1;0;0;0;0;0;i;t;q",      // code 0
        "2048;1;J;1;N;D;-1;0;0;0;0;0;i;t;q",   // code too large
        "5;40;J;1;N;D;-1;0;0;0;0;0;i;t;q",     // update class
        "5;1;Q;1;N;D;-1;0;0;0;0;0;i;t;q",      // category
        "5;1;J;3;N;D;-1;0;0;0;0;0;i;t;q",      // directions
        "5;1;J;1;A;D;-1;0;0;0;0;0;i;t;q",      // urgency
        "5;1;J;1;N;DL;-1;0;0;0;0;0;i;t;q",     // duration type
        "5;1;J;1;N;D;13;0;0;0;0;0;i;t;q",      // quantifier type
        "5;1;J;1;N;D;-1;2;0;0;0;0;i;t;q",      // cancel
        "5;1;J;1;N;D;-1;0;0;32768;0;0;i;t;q",  // block value
        "5;1;J;1;N;D;-1;0;0;0;0;256;i;t;q",    // speed
        "5;1;J;1;N;D;-1;0;0;0;0;0;i;t",        // few fields
    };
    for (const char* line : bad) w.Line("Events.txt", line);
    // Code 5 is still free here, since rejected lines do not claim their code. The values -32768
    // and 255 are accepted, while 256 for the speed was refused above.
    w.Line("Events.txt", "5;1;J;1;N;D;-1;0;0;-32768;0;255;i;first;q");
    w.Line("Events.txt", "5;2;J;1;N;D;-1;0;0;0;0;0;i;second;q");
    w.Phrase("direction", "direction %1").Phrase("direction", "again").Phrase("nonsense", "x");
    w.Line("Phrases.txt", "at");
    w.Supplementary(256, "too large");
    const TmcEventTable table = ParseEvents(w);
    ASSERT_NE(table.FindEvent(5), nullptr);
    EXPECT_EQ(table.FindEvent(5)->text, L"first");
    EXPECT_EQ(table.FindEvent(5)->blockValue, -32768);
    EXPECT_EQ(table.Phrase("direction"), L"direction %1");
    EXPECT_EQ(table.Stats().accepted, 2u);
    EXPECT_EQ(table.Stats().duplicates, 2u);
    // Twelve bad events, then the unknown phrase key and the phrase line without text, then the
    // supplementary code 256. The duplicates are the second event 5 and the second direction.
    EXPECT_EQ(table.Stats().skipped, 12u + 2u + 1u);
}

}  // namespace
