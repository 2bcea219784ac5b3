/*
 * Checks in which order a cursor hands out the candidates of a street query and which of them it
 * leaves out. The tests put hand-made candidates into the search cache of adb_ under query_, build
 * a cursor for the same query and read the ids or names back. Cache and cursor both work from
 * query_, so a test sets its fields before it installs the entries. The filter behind the cursor
 * is also asked directly, through StreetQueryMatchState, where single marks and cached levels
 * matter.
 */
#include "engine/addressdb/streetsearch/StreetCursor.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/addressdb/streetresults/IStreetGroup.h"
#include "engine/addressdb/streetsearch/StreetGroupCursor.h"
#include "engine/addressdb/streetsearch/StreetQueryMatchState.h"
#include "tests/engine/addressdb/streetsearch/StreetSearchTestBase.h"

namespace {

// Three stages: plain prefix, then two looser ones.
constexpr int32_t kThreeLevels = 7;
// One code on each side of the filter rule: the representative marks decide about 1050 and are
// ignored for 500.
constexpr uint16_t kPoiCode = 500;
constexpr uint16_t kRoadCode = 1050;

// With the default level of -1 the candidate's level stays unknown, so its name has to be matched
// against the query. A level of 0 or more settles the stage beforehand, and the name plays no
// part: "A" at level 0 is a hit for LIN.
StreetCandidate Entry(const std::string& name, int32_t id, int level = -1, uint16_t code = kPoiCode,
                      uint16_t flags = 0) {
    StreetCandidate e(name, id, nullptr, code, flags);
    if (level >= 0) e.CacheLevel(level);
    return e;
}

class StreetCursorTest : public StreetSearchTestBase {
protected:
    void SetUp() override {
        OpenAddresses();
        query_.kind = StreetQuery::kRect;
        query_.rect = Rect(-1000, -1000, 1000, 1000).ToMicroDegrees();
        query_.settings.matchMode = kThreeLevels;
        query_.name = L"LIN";
    }

    // Installs under query_ as it stands at the call, so a changed query needs a new call. The
    // entries come in by value, which lets a test pass the same vector again for its next cursor.
    StreetCursor Cursor(std::vector<StreetCandidate> entries, uint32_t* counters = nullptr) {
        adb_.GetSearchCache().Install(query_, std::move(entries));
        return StreetCursor(adb_, query_, counters);
    }

    StreetQuery query_;
};

TEST_F(StreetCursorTest, LevelsComeInTurnEachInVectorOrder) {
    const std::vector<StreetCandidate> entries = {Entry("A", 1, 2), Entry("B", 2, 0), Entry("C", 3, 1),
                                                  Entry("D", 4, 0)};
    StreetCursor byLevel = Cursor(entries);
    // B and D have level 0, C has 1 and A has 2, hence 2, 4, 3, 1. Ids() runs the cursor to its
    // end, which the next two checks rely on.
    EXPECT_EQ(Ids(&byLevel), (std::vector<uint32_t>{2, 4, 3, 1}));
    EXPECT_FALSE(byLevel.IsValid());
    EXPECT_EQ(byLevel.Current(), nullptr);

    // Around a point with flag A: one pass over all levels.
    query_.kind = StreetQuery::kAround;
    query_.settings.flagA = 1;
    StreetCursor onePass = Cursor(entries);
    EXPECT_EQ(Ids(&onePass), (std::vector<uint32_t>{1, 2, 3, 4}));
    // Flag A alone does not change a rectangle query.
    query_.kind = StreetQuery::kRect;
    StreetCursor rect = Cursor(entries);
    EXPECT_EQ(Ids(&rect), (std::vector<uint32_t>{2, 4, 3, 1}));
}

TEST_F(StreetCursorTest, RecordFilterAppliesTheMarks) {
    using C = StreetCandidate;
    const struct {
        uint16_t code;
        uint16_t flags;
        int32_t extended;
        uint8_t flagC;
        bool passes;
    } cases[] = {
        {kPoiCode, C::kDuplicate, 0, 0, false},
        {kRoadCode, 0, 0, 0, true},
        {kRoadCode, C::kRepresentativeName, 0, 0, false},
        {kRoadCode, C::kRepresentativeName | C::kRepresentative, 0, 0, true},
        {kRoadCode, 0, 1, 0, false},
        {kRoadCode, C::kRepresentativeName, 1, 0, true},
        // Outside the street codes the representative marks mean nothing.
        {kPoiCode, C::kRepresentativeName, 0, 0, true},
        {kPoiCode, 0, 1, 0, true},
        {kRoadCode, C::kRouteName, 0, 0, true},
        {kRoadCode, C::kRouteName, 0, 1, false},
        {kPoiCode, 0, 0, 1, true},
    };
    // LINDENWEG matches LIN at the first stage, so a rejection here can come from the marks alone.
    // A return value of 0 counts as passed.
    for (const auto& c : cases) {
        StreetQuery q = query_;
        q.extended = c.extended;
        q.settings.flagC = c.flagC;
        StreetQueryMatchState state(q, nullptr);
        StreetCandidate e = Entry("LINDENWEG", 1, -1, c.code, c.flags);
        EXPECT_EQ(state.Filter(e) == 0, c.passes) << c.code << " " << c.flags << " " << c.extended;
    }
    // An unknown level is matched once and kept, no match as the level count.
    StreetQueryMatchState state(query_, nullptr);
    // Level 0 of LINDENWEG lies below the range 1 to 2, so the filter gives -1 although the name
    // matches. The level is cached even for a rejected entry.
    state.SetRange(1, 2);
    StreetCandidate linden = Entry("LINDENWEG", 1);
    StreetCandidate other = Entry("ULMENWEG", 2);
    EXPECT_EQ(state.Filter(linden), -1);
    EXPECT_EQ(linden.CachedLevel(), 0);
    EXPECT_EQ(state.Filter(other), -1);
    EXPECT_EQ(other.CachedLevel(), state.GetLevelCount());
}

TEST_F(StreetCursorTest, CountersCountEveryEntryOnceAtConstruction) {
    // Filled with nines so that a counter that is not cleared first shows up in the comparison.
    uint32_t counters[StreetQueryMatchState::kCounterCount] = {9, 9, 9, 9, 9, 9, 9, 9};
    StreetCursor cursor = Cursor({Entry("A", 1, 0), Entry("LINDE", 2), Entry("B", 3, 1), Entry("C", 4, 2),
                                  Entry("D", 5, 0, kPoiCode, StreetCandidate::kDuplicate), Entry("ULME", 6)},
                                 counters);
    // Level 0 holds A and LINDE, which is matched by name, level 1 holds B and level 2 holds C. D
    // is dropped as a duplicate and ULME does not match, so neither is counted.
    EXPECT_EQ((std::vector<uint32_t>(counters, counters + 4)), (std::vector<uint32_t>{2, 1, 1, 0}));
    EXPECT_EQ(Ids(&cursor), (std::vector<uint32_t>{1, 2, 3, 4}));
    EXPECT_EQ((std::vector<uint32_t>(counters, counters + 4)), (std::vector<uint32_t>{2, 1, 1, 0}));
}

TEST_F(StreetCursorTest, StreetsCarryTheNameIndexAndTheWidenedName) {
    StreetCursor cursor = Cursor({Entry("LINDENWEG", 131, 0, kPoiCode, 2)});
    ASSERT_TRUE(cursor.IsValid());
    // The flag value 2 comes back in the bits from 28 up: 131 + 536870912 = 536871043.
    EXPECT_EQ(cursor.Current()->GetId(), 131u | 2u << 28);
    EXPECT_FALSE(cursor.Next());
}

TEST_F(StreetCursorTest, GroupCursorMergesRunsOfOneName) {
    query_.extended = 1;
    query_.postalCode = L"60311";
    using C = StreetCandidate;
    const uint16_t rep = C::kRepresentativeName;
    // With extended set to 1 a road needs the representative name mark, so the second AHORNWEG is
    // filtered out. Both BIRKENWEG entries pass and must come out as one group.
    adb_.GetSearchCache().Install(query_, {Entry("AHORNWEG", 1, 0, kRoadCode, rep), Entry("AHORNWEG", 2, 0, kRoadCode),
                                           Entry("BIRKENWEG", 3, 0, kRoadCode, rep),
                                           Entry("BIRKENWEG", 4, 0, kRoadCode, rep)});
    StreetGroupCursor groups(adb_, query_, nullptr);
    std::vector<std::wstring> names;
    for (bool valid = groups.IsValid(); valid; valid = groups.Next()) {
        names.push_back(groups.Current()->GetName());
        EXPECT_EQ(groups.Current()->GetPostalCodeFilter(), L"60311");
    }
    EXPECT_EQ(names, (std::vector<std::wstring>{L"AHORNWEG", L"BIRKENWEG"}));
}

// A reset (also before every route calculation) frees the cache's entries while a cursor
// runs: the cursor goes on with the entries it started on.
TEST_F(StreetCursorTest, ResetWhileACursorRunsLeavesItsEntries) {
    std::vector<StreetCandidate> entries;
    // i % 3 spreads the entries over the three stages, so reaching 200 takes a walk through each
    // of them.
    for (int i = 0; i < 200; ++i) entries.push_back(Entry("N" + std::to_string(i), i + 1, i % 3));
    StreetCursor cursor = Cursor(entries);
    std::thread resetter([this] {
        for (int i = 0; i < 50; ++i) adb_.ResetSearchCache();
    });
    // Starts at 1 because a new cursor already stands on its first entry.
    size_t count = 1;
    while (cursor.Next()) ++count;
    // Joined before the cache is looked at: the last reset is then surely done, and nothing
    // installs entries after it.
    resetter.join();
    EXPECT_EQ(count, 200u);
    EXPECT_EQ(Cached(), nullptr);
}

}  // namespace
