// The ring of the last 100 positions and the questions the matching rules ask of it.
#include "engine/positioning/matcher/PositionHistory.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/positioning/matcher/MatcherTestSupport.h"

namespace matcher_test {
namespace {

// The defaults describe a matched position 5 m from a road at 50 km/h, so a test names only what
// differs. The tests use designated initialisers, which must follow the order of declaration:
// moving a field here can stop them from compiling.
struct EntryDef {
    bool matched = true;
    int16_t course = 0;
    int16_t speed = 50;
    float distance = 5.0f;
    bool onMapPiece = true;
    bool hasCandidate = true;
    uint32_t utcTime = 0;
    bool drApplies = false;
};

// The speed goes into both the fix and the candidate, the course into the fix alone, so
// HeadingChange has to read the fix to pass. The candidate's point stays at its default; a test
// that measures distances must set it.
MatchedPosition Entry(const EntryDef& entry) {
    MatchedPosition e;
    e.matched = entry.matched;
    e.drApplies = entry.drApplies;
    e.fix.course = entry.course;
    e.fix.speed = entry.speed;
    e.fix.utcTime = entry.utcTime;
    if (entry.hasCandidate) {
        MatchCandidate c;
        c.speed = entry.speed;
        c.distance = entry.distance;
        c.onMapPiece = entry.onMapPiece ? 1 : 0;
        // A candidate without a map piece carries id -1, as MatchCandidate::Raw gives it.
        c.segmentId = entry.onMapPiece ? 42 : -1;
        e.candidates.push_back(c);
    }
    return e;
}

// The time serves as a label by which a test recognises the entry when reading back.
MatchedPosition Numbered(uint32_t n) { return Entry({.utcTime = n}); }

// Pushes oldest first.
PositionHistory Of(const std::vector<EntryDef>& oldestFirst) {
    PositionHistory h;
    for (const EntryDef& s : oldestFirst) h.Push(Entry(s));
    return h;
}

// Latest starts the walk at the newest entry and each Previous goes one further back until it
// returns false. The history is taken by non-const reference because the walk position is kept in
// it. An empty history gives an empty list.
std::vector<uint32_t> ReadAll(PositionHistory& h) {
    std::vector<uint32_t> seen;
    MatchedPosition e;
    if (!h.Latest(e)) return seen;
    seen.push_back(e.fix.utcTime);
    while (h.Previous(e)) seen.push_back(e.fix.utcTime);
    return seen;
}

TEST(PositionHistoryTest, RingReadsBackUntilWalkedOnce) {
    PositionHistory h;
    MatchedPosition e;
    EXPECT_FALSE(h.Latest(e));
    // Previous must also cope with an empty ring and no Latest before it that succeeded.
    EXPECT_FALSE(h.Previous(e));

    for (uint32_t n = 1; n <= 3; ++n) h.Push(Numbered(n));
    EXPECT_EQ(ReadAll(h), (std::vector<uint32_t>{3, 2, 1}));

    // Exactly 100 entries: the ring is full, but nothing has been dropped yet.
    for (uint32_t n = 4; n <= 100; ++n) h.Push(Numbered(n));
    std::vector<uint32_t> all = ReadAll(h);
    ASSERT_EQ(all.size(), 100u);
    EXPECT_EQ(all.front(), 100u);
    EXPECT_EQ(all.back(), 1u);

    // Five more replace entries 1 to 5. Read back from 105, index 5 is entry 100 and the oldest
    // left is 6. The walk has to end there instead of going round the ring again.
    for (uint32_t n = 101; n <= 105; ++n) h.Push(Numbered(n));
    all = ReadAll(h);
    ASSERT_EQ(all.size(), 100u);
    EXPECT_EQ(all.front(), 105u);
    EXPECT_EQ(all[5], 100u);
    EXPECT_EQ(all.back(), 6u);
    EXPECT_EQ(h.GetCount(), 100);
}

// The last match is kept apart from the ring, so it outlives Clear. Only entry 1 qualifies: 2 is
// matched but dead reckoned, and 3 is unmatched.
TEST(PositionHistoryTest, ClearKeepsTheLastMatch) {
    PositionHistory h;
    h.Push(Entry({.utcTime = 1}));
    h.Push(Entry({.utcTime = 2, .drApplies = true}));  // dead reckoned: not the last match
    h.Push(Entry({.matched = false, .utcTime = 3}));
    EXPECT_EQ(h.GetLastMatched().fix.utcTime, 1u);
    h.Clear();
    MatchedPosition e;
    EXPECT_FALSE(h.Latest(e));
    EXPECT_FALSE(h.LatestMatched(e));
    ASSERT_TRUE(h.LastMatchedWithSegment(e));
    EXPECT_EQ(e.fix.utcTime, 1u);

    // Only a last match with a map piece counts.
    PositionHistory raw;
    // This entry is matched, yet its candidate lies on no map piece, so there is no segment to
    // return.
    raw.Push(Entry({.onMapPiece = false}));
    EXPECT_FALSE(raw.LastMatchedWithSegment(e));
    EXPECT_FALSE(PositionHistory().LastMatchedWithSegment(e));
}

TEST(PositionHistoryTest, LatestMatchedSkipsUnmatchedEntries) {
    PositionHistory h = Of({{.utcTime = 1}, {.utcTime = 2}, {.matched = false, .utcTime = 3}});
    MatchedPosition e;
    ASSERT_TRUE(h.LatestMatched(e));
    EXPECT_EQ(e.fix.utcTime, 2u);
    EXPECT_FALSE(Of({{.matched = false}}).LatestMatched(e));
}

// The result is the course of the newest moving entry, and sum receives the change over the
// entries looked at: 95, 92, 90 gives 3 + 2 = 5. An unmatched entry in between gives 0 for both,
// while no moving entry at all gives -1 with sum 0.
TEST(PositionHistoryTest, HeadingChange) {
    struct Case {
        const char* what;
        std::vector<EntryDef> oldestFirst;
        int count;
        int expected;
        int expectedSum;
    };
    const Case cases[] = {
        {"three moving entries", {{.course = 95}, {.course = 92}, {.course = 90}}, 3, 90, 5},
        {"counts only up to count", {{.course = 180}, {.course = 95}, {.course = 92}, {.course = 90}}, 3, 90, 5},
        {"across north", {{.course = 350}, {.course = 10}}, 2, 10, 20},
        {"unmatched between", {{.course = 95}, {.matched = false, .course = 92}, {.course = 90}}, 3, 0, 0},
        {"standing entries do not count", {{.course = 95}, {.course = 200, .speed = 3}, {.course = 90}}, 3, 90, 5},
        {"nothing moving", {{.course = 95, .speed = 2}}, 3, -1, 0},
        {"empty", {}, 3, -1, 0},
    };
    for (const Case& c : cases) {
        // No case expects -99, so the check below also proves that sum is written when the result
        // is -1.
        int sum = -99;
        EXPECT_EQ(Of(c.oldestFirst).HeadingChange(c.count, sum), c.expected) << c.what;
        EXPECT_EQ(sum, c.expectedSum) << c.what;
    }
}

TEST(PositionHistoryTest, OnAndNearRoadAndSpeeds) {
    const EntryDef near{.distance = 10.0f};
    const EntryDef far{.distance = 80.0f};
    // Matched, but with no road. Its distance of -1 would pass a bare comparison with 70, so
    // AllNearRoad has to reject such an entry by other means.
    const EntryDef raw{.distance = -1.0f, .onMapPiece = false};
    const EntryDef unmatched{.matched = false, .distance = -1.0f, .onMapPiece = false};
    const EntryDef noCandidate{.hasCandidate = false};

    // With no entries nothing contradicts AllNearRoad, so it is true; LatestOnRoad needs an entry
    // on a road and is false.
    EXPECT_TRUE(Of({}).AllNearRoad(3, 70.0f));
    // Only the newest three count, and the far entry is the fourth.
    EXPECT_TRUE(Of({far, near, near, near}).AllNearRoad(3, 70.0f));
    EXPECT_FALSE(Of({near, far, near}).AllNearRoad(3, 70.0f));
    EXPECT_FALSE(Of({near, raw, near}).AllNearRoad(3, 70.0f));
    // Entries that are unmatched or have no candidate are passed over and do not make the answer
    // false.
    EXPECT_TRUE(Of({near, unmatched, noCandidate, near}).AllNearRoad(2, 70.0f));
    // The limit itself still counts as near.
    EXPECT_TRUE(Of({{.distance = 0.0f}}).AllNearRoad(1, 0.0f));

    EXPECT_FALSE(Of({}).LatestOnRoad(3));
    EXPECT_FALSE(Of({unmatched}).LatestOnRoad(3));
    // The unmatched entry does not break the run, and the raw one is too old to be reached. With a
    // count of 3 in the next check it is reached.
    EXPECT_TRUE(Of({raw, near, unmatched, near}).LatestOnRoad(2));
    EXPECT_FALSE(Of({raw, near, near}).LatestOnRoad(3));

    EXPECT_TRUE(Of({{.speed = 40}, {.speed = 2}}).AnyFasterThan(30));
    // The comparison is strict, so 30 is not faster than 30, and the 90 of an unmatched entry is
    // ignored.
    EXPECT_FALSE(Of({{.speed = 30}, {.matched = false, .speed = 90}}).AnyFasterThan(30));
}

// Derives from MetricTest because the test sets the process-wide area metric, which must not leak
// into other tests.
class RecalculateSpeedTest : public MetricTest {};

TEST_F(RecalculateSpeedTest, FromTheLatestMatchedEntry) {
    UseAreaAt(kOrigin);
    PositionHistory h;
    MatchedPosition previous = Entry({.utcTime = 1000});
    previous.candidates[0].point = kOrigin;
    h.Push(previous);
    h.Push(Entry({.matched = false, .utcTime = 1005}));

    MatchCandidate c;
    c.point = Moved(kOrigin, 0.0f, 101.0f);
    c.speed = 0;
    ASSERT_TRUE(h.RecalculateSpeed(Entry({.utcTime = 1010}), c));
    // 101 m in the 10 s since the matched entry at 1000 is 10.1 m/s or 36.36 km/h, stored as 36.
    // The unmatched entry at 1005 must not serve as the base.
    EXPECT_EQ(c.speed, 36);
    // Time may run backwards between entries.
    ASSERT_TRUE(h.RecalculateSpeed(Entry({.utcTime = 990}), c));
    EXPECT_EQ(c.speed, 36);

    c.speed = 7;
    // No time has passed, so there is nothing to divide by: the call fails and leaves the
    // candidate's speed as it was.
    EXPECT_FALSE(h.RecalculateSpeed(Entry({.utcTime = 1000}), c));
    EXPECT_EQ(c.speed, 7);
    EXPECT_FALSE(PositionHistory().RecalculateSpeed(Entry({.utcTime = 1010}), c));

    // A jump across the map stays within the speed field.
    c.point = GeoPoint{-170.0f, -60.0f};
    ASSERT_TRUE(h.RecalculateSpeed(Entry({.utcTime = 1001}), c));
    // The speed is limited to the largest int16_t value; a plain conversion could not hold it.
    EXPECT_EQ(c.speed, INT16_MAX);
}

TEST(MatchCandidateTest, RawCandidateIsTheFixItself) {
    GpsFix fix;
    fix.longitude = 10.5f;
    fix.latitude = 50.5f;
    fix.course = 123;
    fix.speed = 45;
    const MatchCandidate c = MatchCandidate::Raw(fix);
    EXPECT_EQ(c.point, (GeoPoint{10.5f, 50.5f}));
    EXPECT_EQ(c.segmentStart, GeoPoint{});
    EXPECT_EQ(c.segmentEnd, GeoPoint{});
    EXPECT_EQ(c.segmentId, -1);
    EXPECT_EQ(c.segmentId2, -1);
    EXPECT_EQ(c.heading, 123);
    EXPECT_EQ(c.speed, 45);
    EXPECT_EQ(c.onMapPiece, 0);
    // -1 marks the missing road distance, since 0 is a real distance of a point right on the road.
    EXPECT_EQ(c.distance, -1.0f);
    EXPECT_EQ(c.onRoute, 0);
    EXPECT_EQ(c.score, 0.0f);
    EXPECT_EQ(c.rawQuality, 0);
    EXPECT_EQ(c.deadReckoned, 0);
}

}  // namespace
}  // namespace matcher_test
