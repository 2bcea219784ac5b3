/*
 * Checks how TmcLocationChain::Build walks from a start point along the offsets of a location
 * table and gathers points and links. Each test writes a table, parses it and builds from point 1
 * with a given extent. The results of interest are where the walk ends, whether it is marked as
 * cut short, and how many links did not fit.
 */
#include "engine/tmc/service/TmcLocationChain.h"

#include <gtest/gtest.h>

#include "engine/tmc/TmcConstants.h"
#include "tests/engine/tmc/TmcTestFixture.h"

namespace {

using namespace tmctest;
using testsupport::TmcTableWriter;

// A straight road of points 1..count, each linked to the next by link 100 + code.
TmcTableWriter Straight(int count) {
    TmcTableWriter w;
    w.Table(kCc, kLtn, 17, "D", "test");
    for (int code = 1; code <= count; ++code) {
        // Offsets of 0 close the road at both ends: the last point has no next one, and point 1
        // gets 0 as its previous.
        w.AddPoint({kCc, kLtn, code, 1, "P" + std::to_string(code), "", code < count ? code + 1 : 0, code - 1,
                    code * 1000, 0, {}, {{static_cast<uint32_t>(100 + code), 3}}});
    }
    return w;
}

TEST(TmcLocationChainTest, BrokenChainsEndWhereTheyBreak) {
    struct Case {
        const char* name;
        TmcTableWriter writer;
        unsigned extent;
        size_t points;
        bool cutShort;
    };
    TmcTableWriter cyclic;
    cyclic.Table(kCc, kLtn, 17, "D", "test");
    cyclic.AddPoint({kCc, kLtn, 1, 1, "a", "", 2, 0, 0, 0, {}, {}});
    cyclic.AddPoint({kCc, kLtn, 2, 1, "b", "", 3, 0, 0, 0, {}, {}});
    // The third point leads back to the first. The walk must end there with three points, though
    // an extent of 7 asks for eight.
    cyclic.AddPoint({kCc, kLtn, 3, 1, "c", "", 1, 0, 0, 0, {}, {}});
    TmcTableWriter missing;
    missing.Table(kCc, kLtn, 17, "D", "test");
    // The next point, 77, is not in the table, so only the start remains.
    missing.AddPoint({kCc, kLtn, 1, 1, "a", "", 77, 0, 0, 0, {}, {}});
    Case cases[] = {
        {"cyclic", cyclic, 7, 3, true},
        {"missing", missing, 3, 1, true},
        {"too long", Straight(80), 100, 1 + tmc::kMaxChainSteps, true},
        {"exact", Straight(10), 9, 10, false},
    };
    for (const Case& c : cases) {
        const TmcLocationTables tables = ParseLocations(c.writer);
        const TmcLocationTable* table = tables.Find(kCc, kLtn);
        ASSERT_NE(table, nullptr) << c.name;
        // The extent counts steps, so a full chain has one point more: 9 steps give 10 points in
        // the exact case. The road of 80 points is cut by kMaxChainSteps before its extent of 100
        // is reached.
        const TmcLocationChain chain = TmcLocationChain::Build(*table, *table->FindPoint(1), c.extent, 0, false);
        EXPECT_EQ(chain.points.size(), c.points) << c.name;
        EXPECT_EQ(chain.cutShort, c.cutShort) << c.name;
    }
}

TEST(TmcLocationChainTest, LinksStopAtTheLimit) {
    // 17 points with 256 links each towards the previous one: more than 4096 in all.
    TmcTableWriter w;
    w.Table(kCc, kLtn, 17, "D", "test");
    for (int code = 1; code <= 17; ++code) {
        TmcTableWriter::Links back;
        // Ids run from code * 1000 to code * 1000 + 255, and the single link the other way uses +
        // 500, so no id occurs twice in the table.
        for (uint32_t i = 0; i < tmc::kMaxLinksPerList; ++i) back.emplace_back(code * 1000 + i, 3);
        w.AddPoint({kCc, kLtn, code, 1, "p", "", code + 1, code - 1, 0, 0,
                    {{static_cast<uint32_t>(code * 1000 + 500), 1}}, back});
    }
    const TmcLocationTables tables = ParseLocations(w);
    const TmcLocationTable* table = tables.Find(kCc, kLtn);
    ASSERT_NE(table, nullptr);
    const TmcLocationChain chain = TmcLocationChain::Build(*table, *table->FindPoint(1), 16, 0, false);
    EXPECT_EQ(chain.links.size(), tmc::kMaxBlockEntries);
    EXPECT_EQ(chain.droppedLinks, 0u);  // exactly 16 x 256
    // Both directions add one link of each point it comes from: those no longer fit.
    const TmcLocationChain both = TmcLocationChain::Build(*table, *table->FindPoint(1), 16, 0, true);
    EXPECT_EQ(both.links.size(), tmc::kMaxBlockEntries);
    // The limit is already full after the 4096 links of one direction, so one link for each of the
    // 16 steps is dropped and counted.
    EXPECT_EQ(both.droppedLinks, 16u);
}

}  // namespace
