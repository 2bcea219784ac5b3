/*
 * Checks how a match level is computed, stored and reused in a result's state word. The low four
 * bits form one cell: the kComputed bit plus a level, where a level equal to the level count means
 * no match. Init ties the view to a query and a next-letter set, EvaluateAll fills the cells, and
 * Evaluate returns a level or -1. The last test adds PoiSearch::Run, which pushes a cell when a
 * character is typed and pops it when one is deleted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/mapdb/namematch/NextLetterSet.h"
#include "engine/mapdb/poisearch/PoiMatchView.h"
#include "engine/mapdb/poisearch/PoiQuery.h"
#include "engine/mapdb/poisearch/PoiSearch.h"
#include "tests/support/FakePoiDatabase.h"

namespace {

// Group 0 exact (entry 0), then any word start (entry 1).
constexpr int kStartThenWords = 0x1 | 0x8;

PoiResult Result(const char* name, uint16_t code = 7, uint16_t flags = 0) {
    PoiResult r;
    r.name = name;
    r.code = code;
    r.flags = flags;
    return r;
}

TEST(PoiMatchViewTest, EvaluatesAndRemembersLevels) {
    PoiQuery q;
    q.name = L"ba";
    q.matchMode = kStartThenWords;
    NextLetterSet next;
    next.Add('Q');
    PoiMatchView view;
    view.Init(q, &next);
    EXPECT_FALSE(next.Contains('Q')) << "cleared by Init";
    ASSERT_EQ(view.LevelCount(), 2);

    std::vector<PoiResult> results = {Result("Bahnhof"), Result("Am Bach"), Result("Dom"), Result(nullptr)};
    view.EvaluateAll(results);
    EXPECT_EQ(results[0].state, PoiResult::kComputed | 0);
    EXPECT_EQ(results[1].state, PoiResult::kComputed | 1);
    EXPECT_EQ(results[2].state, PoiResult::kComputed | 2) << "no match: the level count";
    EXPECT_EQ(results[3].state, PoiResult::kComputed | 2);
    // After "ba", Bahnhof goes on with h and Bach with c; the set holds these letters in upper
    // case.
    EXPECT_TRUE(next.Contains('H'));
    EXPECT_TRUE(next.Contains('C'));

    // Computed levels answer without the matcher, inside the window only.
    EXPECT_EQ(view.Evaluate(results[0], nullptr), 0);
    EXPECT_EQ(view.Evaluate(results[1], nullptr), 1);
    EXPECT_EQ(view.Evaluate(results[2], nullptr), -1);
    view.SetWindow(1, 2);
    EXPECT_EQ(view.Evaluate(results[0], nullptr), -1);
    EXPECT_EQ(view.Evaluate(results[1], nullptr), 1);

    // A level inherited from a shorter text bounds the result before any matching.
    PoiResult inherited = Result("Bahnhof");
    inherited.state = 2;  // not computed, level = count: no match for the shorter text
    view.SetWindow(0, 2);
    // Bahnhof does match "ba", so -1 can come only from the inherited cell, and the unchanged
    // state shows that nothing was evaluated.
    EXPECT_EQ(view.Evaluate(inherited, nullptr), -1);
    EXPECT_EQ(inherited.state, 2u);
}

TEST(PoiMatchViewTest, ExclusionsByFlagsAndCodes) {
    PoiQuery q;
    q.name = L"b";
    q.matchMode = 1;
    PoiMatchView view;
    view.Init(q, nullptr);
    struct Case {
        uint8_t baseNameCodes;
        uint8_t excludeAlternates;
        uint16_t code;
        uint16_t flags;
        int level;
    };
    const Case cases[] = {
        {0, 0, 7, 0, 0},
        {0, 0, 7, PoiResult::kExcluded, -1},
        {0, 1, 7, PoiResult::kAlternate, -1},
        {0, 0, 7, PoiResult::kAlternate, 0},
        {1, 0, 1500, 0, -1},                       // base names only
        {1, 0, 1500, PoiResult::kBaseOnce, 0},
        {1, 0, 2000, 0, 0},                        // outside the marked codes
        {0, 0, 1500, PoiResult::kBaseOnce, -1},    // one base mark without the second
        {0, 0, 1500, PoiResult::kBaseTwice, 0},
        {0, 0, 999, PoiResult::kBaseOnce, 0},
    };
    for (const Case& c : cases) {
        // The view got q once, before the loop, yet these changes must take effect: it reads the
        // caller's query, which therefore has to outlive the view.
        q.baseNameCodes = c.baseNameCodes;
        q.excludeAlternates = c.excludeAlternates;
        // A fresh result starts with state 0; a reused one would answer with the level computed
        // for the previous case.
        PoiResult r = Result("Bonn", c.code, c.flags);
        EXPECT_EQ(view.Evaluate(r, nullptr), c.level) << c.code << " " << c.flags;
    }
    // Without a next-letter set EvaluateAll does nothing.
    std::vector<PoiResult> results = {Result("Bonn")};
    view.EvaluateAll(results);
    EXPECT_EQ(results[0].state, 0u);
}

TEST(PoiMatchViewTest, TypingAndDeletingKeepsTheShorterTextsLevel) {
    testsupport::FakeAddressDatabase db;
    db.map.AddPoint(8.0, 50.0, 7, L"Bahnhof");
    db.map.AddPoint(8.0, 50.0, 7, L"Dom");
    PoiQuery q;
    q.kind = PoiQuery::kAllInArea;
    q.area = GeoRectMicro{7000000, 49000000, 9000000, 51000000};
    q.matchMode = 1;
    q.name = L"b";
    NextLetterSet next;
    PoiSearch::Run(db, q);
    PoiMatchView view;
    view.Init(q, &next);
    std::vector<PoiResult>& results = db.results.Results();
    view.EvaluateAll(results);
    const uint32_t bahnhof = results[0].state;
    EXPECT_EQ(bahnhof, PoiResult::kComputed | 0);

    q.name = L"bo";
    PoiSearch::Run(db, q);
    EXPECT_EQ(results[0].state, (bahnhof << 4) | 0u) << "one cell pushed";
    view.Init(q, &next);
    view.EvaluateAll(results);
    // The push turned cell 8 into 0x80, and evaluation makes that 0x89: level 1 equals the level
    // count of 1, while the old cell stays untouched in the upper bits.
    EXPECT_EQ(results[0].state & 0xF, PoiResult::kComputed | 1u) << "Bahnhof does not match BO";
    // Dom's cell was 9, so the push gives 9 << 4 | 1. A longer text cannot match where the shorter
    // one failed, so the low cell keeps its computed bit clear.
    EXPECT_EQ(results[1].state, 0x91u) << "Dom did not match B: not evaluated again";

    q.name = L"b";
    PoiSearch::Run(db, q);
    EXPECT_EQ(results[0].state, bahnhof) << "the cell is popped, the level kept";
    EXPECT_EQ(db.map.queries, 1);
}

}  // namespace
