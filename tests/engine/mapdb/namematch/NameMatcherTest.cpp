/*
 * Tests how NameMatcher turns a bit mask into ordered entries and scores a candidate by the first
 * entry it satisfies. Most tests plug in a scripted factory, whose stage matchers return preset
 * answers and log each call, so the scoring is seen apart from real text matching. The later tests
 * use the built-in matchers and check that wide text, numbers and prepared keys all lead to
 * working stages.
 */
#include <gtest/gtest.h>

#include <array>
#include <new>
#include <string>
#include <vector>

#include "engine/mapdb/namematch/NameKey8.h"
#include "engine/mapdb/namematch/NameMatcher.h"
#include "engine/mapdb/namematch/NextLetterSet.h"

namespace {

constexpr int kNo = IStageMatcher::kNoMatch;

// Answers every candidate with scripted group positions and records the calls.
struct Script {
    // Indexed by group: the entry at 0 answers for the name's start, at 3 for words anywhere.
    std::array<int, 4> positions{kNo, kNo, kNo, kNo};
    std::vector<std::pair<int, int>> calls;  // (stage, group)
};

// Maps the four operations of a stage matcher to groups 0 to 3. Each wider operation also hands
// back the results of the narrower groups through its reference parameters, as the interface
// demands.
class ScriptedStage : public IStageMatcher {
public:
    ScriptedStage(Script& script, int stage) : script_(script), stage_(stage) {}
    int MatchPrefix(std::string_view, ByteBitSet*, ByteBitSet*) override { return Answer(0, nullptr, nullptr, nullptr); }
    int MatchWordStart(std::string_view, int& p, ByteBitSet*, ByteBitSet*) override {
        return Answer(1, &p, nullptr, nullptr);
    }
    int MatchWordsAtWordStarts(std::string_view, int& p, int& w, ByteBitSet*, ByteBitSet*) override {
        return Answer(2, &p, &w, nullptr);
    }
    int MatchWordsAnywhere(std::string_view, int& p, int& w, int& s, ByteBitSet*, ByteBitSet*) override {
        return Answer(3, &p, &w, &s);
    }

private:
    // Logs the call, fills in the results of the lower groups and returns that of its own group.
    // For group 2 it writes positions 0 and 1 and returns position 2; the loop stops at the group,
    // so the null pointers are never written through.
    int Answer(int group, int* lower0, int* lower1, int* lower2) {
        script_.calls.emplace_back(stage_, group);
        int* lower[3] = {lower0, lower1, lower2};
        for (int k = 0; k < group; ++k) *lower[k] = script_.positions[k];
        return script_.positions[group];
    }

    // Held by reference, so the Script must outlive every matcher made from it; the tests declare
    // it first.
    Script& script_;
    int stage_;
};

// Notes the stage of each request in order, whether the text arrives as bytes or wide, which shows
// how many matchers were built and for which stages.
class ScriptedFactory : public IStageMatcherFactory {
public:
    explicit ScriptedFactory(Script& script) : script_(script) {}
    IStageMatcherPtr Create(std::string_view, int stage) override {
        created.push_back(stage);
        return IStageMatcherPtr(new (std::nothrow) ScriptedStage(script_, stage));
    }
    IStageMatcherPtr Create(std::wstring_view, int stage) override {
        created.push_back(stage);
        return IStageMatcherPtr(new (std::nothrow) ScriptedStage(script_, stage));
    }
    std::vector<int> created;

private:
    Script& script_;
};

constexpr int kLevel4Mask = 2343;  // bits 0, 1, 2, 5, 8 and 11

TEST(NameMatcherTest, SetUpBuildsEntriesLevelsAndStages) {
    Script script;
    ScriptedFactory factory(script);
    NameMatcher m(std::wstring(L"x"), kLevel4Mask, true, &factory);
    ASSERT_EQ(m.GetCount(), 6);
    // A bit divided by 3 gives the group, and the remainder gives the position. Bit 5 is group 1
    // at position 2, and bit 11 is group 3 at position 2.
    const int levels[] = {0, 1, 2, 2, 2, 2};
    const int groups[] = {0, 0, 0, 1, 2, 3};
    const int positions[] = {0, 1, 2, 2, 2, 2};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(m.GetEntryLevel(i), levels[i]) << i;
        EXPECT_EQ(m.GetEntryGroup(i), groups[i]) << i;
        EXPECT_EQ(m.GetEntryPosition(i), positions[i]) << i;
    }
    // One matcher is made per stage, not per entry: the four entries at position 2 share stage 2.
    EXPECT_EQ(factory.created, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(m.GetStage(), 2);

    // The end is cut to the number of entries, so 99 becomes 6. The stage follows the last entry
    // in the range: the range 0 to 1 holds only entry 0 and gives stage 0. An empty range has no
    // stage, and Match then returns -1.
    m.SetRange(2, 99);
    EXPECT_EQ(m.GetRangeFirst(), 2);
    EXPECT_EQ(m.GetRangeEnd(), 6);
    m.SetRange(0, 1);
    EXPECT_EQ(m.GetStage(), 0);
    m.SetRange(3, 3);
    EXPECT_EQ(m.GetStage(), NameMatcher::kNoStage);
    EXPECT_EQ(m.Match("x", nullptr, nullptr), -1);

    // Without the flag the middle positions go: 7 keeps bits 0 and 2.
    ScriptedFactory plainFactory(script);
    NameMatcher plain(std::wstring(L"x"), 7, false, &plainFactory);
    EXPECT_EQ(plain.GetMode(), 5);
    ASSERT_EQ(plain.GetCount(), 2);
    EXPECT_EQ(plain.GetEntryLevel(0), 0);
    EXPECT_EQ(plain.GetEntryLevel(1), 2);
    // The flag also changes what position 2 stands for: stage 3 without it, stage 2 with it.
    EXPECT_EQ(plainFactory.created, (std::vector<int>{0, 3}));
    EXPECT_EQ(plain.GetStage(), 3);

    ScriptedFactory emptyFactory(script);
    NameMatcher none(std::string("x"), 0, true, &emptyFactory);
    EXPECT_EQ(none.GetCount(), 0);
    EXPECT_EQ(none.GetStage(), NameMatcher::kNoStage);
    EXPECT_TRUE(emptyFactory.created.empty());
    EXPECT_EQ(none.Match("x", nullptr, nullptr), -1);
}

TEST(NameMatcherTest, ScoreIsTheFirstSatisfiedEntry) {
    struct Case {
        int mask;
        std::array<int, 4> positions;
        int score;
    };
    // The score is an entry index, where lower is better. With the full mask, quality 2 in group 1
    // first fits entry 3. Mask 0x21 has two entries, group 0 at position 0 and group 1 at position
    // 2: quality 2 in group 0 misses the first but satisfies the second, since a match in a
    // narrower group counts for a wider one. In the last row only group 2 would match, which this
    // mask does not ask for.
    const Case cases[] = {
        {kLevel4Mask, {kNo, kNo, kNo, kNo}, -1},
        {kLevel4Mask, {0, kNo, kNo, kNo}, 0},
        {kLevel4Mask, {1, kNo, kNo, kNo}, 1},
        {kLevel4Mask, {kNo, 2, kNo, kNo}, 3},
        {kLevel4Mask, {kNo, kNo, 0, kNo}, 4},
        {0x21, {2, kNo, kNo, kNo}, 1},  // a lower group matched at all
        {0x21, {kNo, 2, kNo, kNo}, 1},
        {0x21, {kNo, kNo, 0, kNo}, -1},
    };
    for (const Case& c : cases) {
        Script script;
        script.positions = c.positions;
        ScriptedFactory factory(script);
        NameMatcher m(std::wstring(L"x"), c.mask, true, &factory);
        EXPECT_EQ(m.Match("candidate", nullptr, nullptr), c.score) << c.mask << " " << c.positions[0];
        // One call per candidate is enough: the operation of the last entry's group also delivers
        // the results of the groups below it.
        ASSERT_EQ(script.calls.size(), 1u);
        EXPECT_EQ(script.calls[0].second, m.GetEntryGroup(m.GetCount() - 1));
    }
}

TEST(NameMatcherTest, BuiltInStagesMatchAtNameAndWordStarts) {
    // Group 0 exact at the start, then group 1 at any word start.
    NameMatcher m(std::wstring(L"bahn"), 0x1 | 0x8, true);
    NextLetterSet next;
    EXPECT_EQ(m.Match("BAHNHOFSTRASSE", &next, nullptr), 0);
    EXPECT_TRUE(next.Contains('H'));
    EXPECT_EQ(m.Match("AM BAHNHOF", nullptr, nullptr), 1);
    EXPECT_EQ(m.Match("BONN", nullptr, nullptr), -1);
    // The umlaut stage takes the spelled-out form.
    NameMatcher umlaut(std::wstring(L"mue"), 0x2, true);
    // The mask holds bit 1 alone, so its entry has index 0. The score is that index and not the
    // bit number.
    EXPECT_EQ(umlaut.Match("M\xDCNCHEN", nullptr, nullptr), 0);
}

TEST(NameMatcherTest, NumberAndPreparedKeySourcesMakeTheSameStages) {
    // The number is matched as text, from the start of the name. The explicit int32_t selects the
    // constructor for numbers.
    NameMatcher number(int32_t{10115}, 0x1, true);
    EXPECT_EQ(number.Match("10115 BERLIN", nullptr, nullptr), 0);
    EXPECT_EQ(number.Match("10117", nullptr, nullptr), -1);
    NameKey8 key;
    key.FromText("bahn");
    NameMatcher prepared(&key, 0x1 | 0x8, true);
    EXPECT_EQ(prepared.Match("AM BAHNHOF", nullptr, nullptr), 1);
    // A factory that makes text matchers only gets the number as its decimal text.
    Script script;
    ScriptedFactory factory(script);
    NameMatcher scripted(int32_t{-7}, kLevel4Mask, true, &factory);
    EXPECT_EQ(factory.created, (std::vector<int>{0, 1, 2}));
    NameMatcher fromKey(static_cast<const NameKey8*>(nullptr), 7, false, &factory);
    // The list goes on from the matcher before it. A null key still gets its stages, here 0 and 3
    // because the flag is off.
    EXPECT_EQ(factory.created, (std::vector<int>{0, 1, 2, 0, 3}));
}

}  // namespace
