/*
 * Tests the built-in stage matchers through their four operations, from the narrowest to the
 * widest: key at the start of the name, key at a word start, separate words at word starts, and
 * words anywhere. Each operation returns the quality of its own kind of match and reports the
 * narrower kinds through reference parameters. Two optional sets receive the name positions to
 * highlight and the letters that may be typed next. The level given at creation decides which
 * spellings count as equal. Stage tests, the reverse check of a candidate against a longer key,
 * are covered too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/mapdb/namematch/IStageMatcher.h"
#include "engine/mapdb/namematch/IStageTest.h"
#include "engine/mapdb/namematch/NextLetterSet.h"
#include "engine/mapdb/namematch/StageMatcherFactory.h"

namespace {

constexpr int kStageNo = IStageMatcher::kNoMatch;

// Lists the members in ascending order, so a failed comparison prints the positions themselves.
std::vector<int> Marked(const ByteBitSet& set) {
    std::vector<int> out;
    for (int i = 0; i < 256; ++i) {
        if (set.Contains(static_cast<uint32_t>(i))) out.push_back(i);
    }
    return out;
}

// The second argument is a count, not an end: Range(11, 7) covers 11 to 17.
std::vector<int> Range(int from, int count) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(from + i);
    return out;
}

std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(StageMatcherTest, WordsFoundInAnyOrderAtWordStarts) {
    IStageMatcherPtr m = CreateStageMatcher("Bahnhof Str", 0);
    ASSERT_TRUE(m);
    ByteBitSet highlight;
    const char* name = "STRASSE AM BAHNHOF";
    EXPECT_EQ(m->MatchPrefix(name, &highlight, nullptr), kStageNo);
    // A refused match leaves no marks behind.
    EXPECT_TRUE(highlight.IsEmpty());

    int prefix = -1;
    int keyAtStart = -1;
    EXPECT_EQ(m->MatchWordsAtWordStarts(name, prefix, keyAtStart, &highlight, nullptr), 0);
    // The separate words match, but the key as a whole does not. The two reference results say so,
    // which lets a caller rank this below a closer match.
    EXPECT_EQ(prefix, kStageNo);
    EXPECT_EQ(keyAtStart, kStageNo);
    // "STR" marks positions 0 to 2, and "BAHNHOF" starts at 11 and marks seven more. The order in
    // the name is the reverse of that in the key.
    EXPECT_EQ(Marked(highlight), Join(Range(0, 3), Range(11, 7)));

    // A word inside another word counts only anywhere.
    IStageMatcherPtr hof = CreateStageMatcher("hof", 0);
    int atStarts = -1;
    EXPECT_EQ(hof->MatchWordStart("BAHNHOF", prefix, &highlight, nullptr), kStageNo);
    EXPECT_EQ(hof->MatchWordsAtWordStarts("BAHNHOF", prefix, keyAtStart, &highlight, nullptr), kStageNo);
    EXPECT_EQ(hof->MatchWordsAnywhere("BAHNHOF", prefix, keyAtStart, atStarts, &highlight, nullptr), 0);
    EXPECT_EQ(atStarts, kStageNo);
    // "HOF" begins at position 4 of "BAHNHOF", inside the word, so only the widest of the three
    // operations finds it.
    EXPECT_EQ(Marked(highlight), Range(4, 3));
}

TEST(StageMatcherTest, HighlightKeepsTheBestKindOfMatch) {
    IStageMatcherPtr m = CreateStageMatcher("am bahn", 0);
    ByteBitSet highlight;
    int prefix = -1;
    int keyAtStart = -1;
    int atStarts = -1;
    // The whole key at the start wins over the later separate words.
    EXPECT_EQ(m->MatchWordsAnywhere("AM BAHNHOF AM BAHN", prefix, keyAtStart, atStarts, &highlight, nullptr), 0);
    EXPECT_EQ(prefix, 0);
    EXPECT_EQ(Marked(highlight), Range(0, 7));
    // The key at a word start wins over the words apart.
    EXPECT_EQ(m->MatchWordStart("HALLE AM BAHNHOF", prefix, &highlight, nullptr), 0);
    EXPECT_EQ(prefix, kStageNo);
    // The set still held positions 0 to 6 from the call before. Positions 0 to 5 are gone, so a
    // match replaces earlier marks and does not add to them.
    EXPECT_EQ(Marked(highlight), Range(6, 7));
    // Words apart: each marked.
    EXPECT_EQ(m->MatchWordsAtWordStarts("BAHNWEG AM SEE", prefix, keyAtStart, &highlight, nullptr), 0);
    EXPECT_EQ(keyAtStart, kStageNo);
    EXPECT_EQ(Marked(highlight), Join(Range(0, 4), Range(8, 2)));
}

TEST(StageMatcherTest, LevelsDecideWhichSpellingsMatch) {
    struct Case {
        const char* key;
        int level;
        const char* candidate;
        int quality;
    };
    // The quality tells which spelling was needed: 0 for plain, 1 for an umlaut written out, 2 for
    // a dropped accent. Level 1 accepts "MUELLER" for the umlaut, and level 3 also accepts the
    // bare "MUNCHEN". The literal with \xDF is split because the following 'e' would be read as
    // another hex digit.
    const Case cases[] = {
        {"MUNCHEN", 0, "M\xDCNCHEN", kStageNo},
        {"MUNCHEN", 3, "M\xDCNCHEN", 2},
        {"MUELLER", 1, "M\xDCLLER", 1},
        {"MUELLER", 0, "M\xDCLLER", kStageNo},
        {"m\xFCller", 0, "M\xDCLLER", 0},  // folded to capitals
        {"stra\xDF" "e", 1, "STRASSE", 1},
        {"BER", 0, "BERLIN", 0},
        {"", 2, "ANYTHING", 0},
        {"   ", 0, "ANYTHING", kStageNo},  // blanks are part of the prefix
    };
    for (const Case& c : cases) {
        IStageMatcherPtr m = CreateStageMatcher(c.key, c.level);
        ByteBitSet highlight;
        EXPECT_EQ(m->MatchPrefix(c.candidate, &highlight, nullptr), c.quality) << c.key << " " << c.level;
    }
}

TEST(StageMatcherTest, WordsAnywhereTakeEachLevelsSpellings) {
    struct Case {
        const char* key;
        int level;
        const char* candidate;
        int quality;
    };
    // Level 1 knows only the written-out umlaut, so "MULLER" needs level 2. A higher level keeps
    // the better quality where it can: "STRASSE" at level 2 still gives 1. "CHEN" matches at level
    // 0 with quality 0, because the umlaut lies outside the part that was compared.
    const Case cases[] = {
        {"MUELLER", 1, "HANS M\xDCLLER", 1},       {"M\xDCLLER", 1, "HANS MUELLER", 1},
        {"MULLER", 1, "HANS M\xDCLLER", kStageNo},      {"MULLER", 2, "HANS M\xDCLLER", 2},
        {"ECOLE", 2, "GRANDE \xC9" "COLE", 2},     {"ECOLE", 1, "GRANDE \xC9" "COLE", kStageNo},
        {"STRASSE", 2, "ALTE STRA\xDF" "E", 1},    {"MUNCHEN", 3, "BAD M\xDCNCHEN", 2},
        {"MUNCHEN", 0, "BAD M\xDCNCHEN", kStageNo},     {"CHEN", 0, "BAD M\xDCNCHEN", 0},
    };
    for (const Case& c : cases) {
        IStageMatcherPtr m = CreateStageMatcher(c.key, c.level);
        int prefix = -1;
        int keyAtStart = -1;
        int atStarts = -1;
        EXPECT_EQ(m->MatchWordsAnywhere(c.candidate, prefix, keyAtStart, atStarts, nullptr, nullptr), c.quality)
            << c.key << " " << c.level << " " << c.candidate;
    }
}

TEST(StageMatcherTest, EmptyKeyMatchesAndMarksNothing) {
    // A key of blanks has no words: the word operations take it as empty.
    for (const char* key : {"", " ", "  "}) {
        IStageMatcherPtr m = CreateStageMatcher(key, 0);
        ByteBitSet highlight;
        int prefix = -1;
        int keyAtStart = -1;
        int atStarts = -1;
        // The prefix operation takes blanks literally, and "BERLIN" does not begin with one; only
        // the truly empty key passes.
        EXPECT_EQ(m->MatchPrefix("BERLIN", &highlight, nullptr), key[0] == 0 ? 0 : kStageNo);
        EXPECT_EQ(m->MatchWordStart("BERLIN", prefix, &highlight, nullptr), 0);
        EXPECT_EQ(m->MatchWordsAnywhere("BERLIN", prefix, keyAtStart, atStarts, &highlight, nullptr), 0);
        // An empty name is still a name, and an empty key matches it.
        EXPECT_EQ(m->MatchWordsAnywhere("", prefix, keyAtStart, atStarts, &highlight, nullptr), 0);
        EXPECT_TRUE(highlight.IsEmpty()) << "'" << key << "'";
    }
}

TEST(StageMatcherTest, NextLettersAndTheWordBlank) {
    IStageMatcherPtr m = CreateStageMatcher(L"ber", 0);
    ByteBitSet next;
    // A 0 in this set stands for an ended name. It is put in beforehand to show that the call
    // removes it when the name goes on, here with 'L'.
    next.Add(0);
    EXPECT_EQ(m->MatchPrefix("BERLIN", nullptr, &next), 0);
    EXPECT_TRUE(next.Contains('L'));
    EXPECT_FALSE(next.Contains(0));
    EXPECT_FALSE(next.Contains(' '));

    int prefix = -1;
    int keyAtStart = -1;
    int atStarts = -1;
    EXPECT_EQ(m->MatchWordsAnywhere("BERLIN", prefix, keyAtStart, atStarts, nullptr, &next), 0);
    // After a match in the word search a further word may follow, so the blank is offered. The
    // prefix operation above does not offer it.
    EXPECT_TRUE(next.Contains(' '));
    EXPECT_FALSE(next.Contains(0));

    // No match: no blank offered.
    ByteBitSet none;
    EXPECT_EQ(m->MatchWordsAnywhere("HAMBURG", prefix, keyAtStart, atStarts, nullptr, &none), kStageNo);
    EXPECT_FALSE(none.Contains(' '));
}

TEST(StageMatcherTest, StageTestAcceptsEqualAndShorterCandidates) {
    // The roles are turned round: the candidate has to be a beginning of the key, or all of it.
    // "BADEN" fails at its fourth letter, where the key has a blank, and a candidate that goes on
    // past the key fails as well.
    IStageTestPtr t = CreateStageTest("Bad Homburg", 0);
    ByteBitSet next;
    EXPECT_TRUE(t->Test("BAD", &next));
    EXPECT_FALSE(next.Contains(0));
    EXPECT_TRUE(t->Test("BAD HOMBURG", &next));
    EXPECT_FALSE(t->Test("BADEN", &next));
    EXPECT_FALSE(t->Test("BAD HOMBURG VOR DER HOEHE", nullptr));
    EXPECT_FALSE(t->Test(std::string_view(), &next));
    EXPECT_TRUE(CreateStageTest(L"m\xFC", 1)->Test("MUE", nullptr));
    // A level outside 0 to 3 still gives an object that can be called; it refuses every candidate,
    // even an equal one.
    EXPECT_FALSE(CreateStageTest("BAD", 4)->Test("BAD", nullptr));
    EXPECT_FALSE(CreateStageTest("BAD", -1)->Test("BAD", nullptr));
}

TEST(StageMatcherTest, NullMatcherAndNullCandidates) {
    // For levels outside 0 to 3 the factory returns a matcher that refuses everything. It sets the
    // position results to no match but leaves both sets as they were, whereas a real matcher
    // clears the highlight.
    for (int level : {7, 4, -1}) {
        IStageMatcherPtr m = CreateStageMatcher("BER", level);
        ByteBitSet highlight;
        ByteBitSet next;
        highlight.Add(3);
        next.Add(0);
        int prefix = 0;
        int keyAtStart = 0;
        int atStarts = 0;
        EXPECT_EQ(m->MatchPrefix("BERLIN", &highlight, &next), kStageNo);
        EXPECT_EQ(m->MatchWordsAnywhere("BERLIN", prefix, keyAtStart, atStarts, &highlight, &next), kStageNo);
        EXPECT_EQ(prefix + keyAtStart + atStarts, 3 * kStageNo);
        EXPECT_EQ(Marked(highlight), std::vector<int>{3});
        EXPECT_EQ(Marked(next), std::vector<int>{0});
    }
    IStageMatcherPtr m = CreateStageMatcher(static_cast<const char*>(nullptr), 1);
    ByteBitSet highlight;
    highlight.Add(5);
    int prefix = 0;
    int keyAtStart = 0;
    EXPECT_EQ(m->MatchPrefix("X", &highlight, nullptr), 0);  // a null key is empty
    // Put in again, so that the check below shows what the next call does and not what the last
    // one did.
    highlight.Add(5);
    // A view without data differs from an empty name. The empty name matches an empty key, while
    // this is refused, with the marks cleared and the position set to no match.
    EXPECT_EQ(m->MatchWordsAtWordStarts(std::string_view(), prefix, keyAtStart, &highlight, nullptr), kStageNo);
    EXPECT_TRUE(highlight.IsEmpty());
    EXPECT_EQ(prefix, kStageNo);
}

TEST(StageMatcherTest, LongCandidatesAreCutForTheWordSearch) {
    // Both replacements keep the length at 300. "BAHN" then stands at 11 to 14, and "HAFEN" at 281
    // to 285, beyond the first 256 characters.
    std::string name(300, 'A');
    name.replace(10, 5, " BAHN");
    name.replace(280, 6, " HAFEN");
    IStageMatcherPtr m = CreateStageMatcher("BAHN", 0);
    ByteBitSet highlight;
    int prefix = 0;
    int keyAtStart = 0;
    int atStarts = 0;
    EXPECT_EQ(m->MatchWordsAnywhere(name, prefix, keyAtStart, atStarts, &highlight, nullptr), 0);
    EXPECT_EQ(Marked(highlight), Range(11, 4));
    // A word past character 256 is not found by the word search, but at a word start it is.
    IStageMatcherPtr hafen = CreateStageMatcher("HAFEN", 0);
    EXPECT_EQ(hafen->MatchWordsAnywhere(name, prefix, keyAtStart, atStarts, &highlight, nullptr), kStageNo);
    EXPECT_EQ(hafen->MatchWordStart(name, prefix, &highlight, nullptr), 0);
    // The set has room for 256 positions, so 281 to 285 show up as 25 to 29.
    EXPECT_EQ(Marked(highlight), Range(281 - 256, 5));  // positions wrap at 256
}

TEST(StageMatcherTest, WordsNeverOverlap) {
    // Both words must find their own place: "AB AB" has room for two, "AB" only for one.
    IStageMatcherPtr m = CreateStageMatcher("AB AB", 0);
    int prefix = 0;
    int keyAtStart = 0;
    int atStarts = 0;
    // "XAB" has a single "AB". The first word takes it, the second finds no place left, and the
    // whole match fails.
    EXPECT_EQ(m->MatchWordsAnywhere("XAB", prefix, keyAtStart, atStarts, nullptr, nullptr), kStageNo);
    EXPECT_EQ(m->MatchWordsAnywhere("XAB YAB", prefix, keyAtStart, atStarts, nullptr, nullptr), 0);
    // Both words stand inside others, after 'X' and 'Y', so the narrower kind at word starts stays
    // unmatched.
    EXPECT_EQ(atStarts, kStageNo);
}

TEST(StageMatcherTest, ManyWordsOnARepetitiveNameEnd) {
    // Every 'A' fits every word: without a bound the placements would never be exhausted.
    const std::string name(256, 'A');
    int prefix = 0;
    int keyAtStart = 0;
    int atStarts = 0;
    for (int level = 0; level < 4; ++level) {
        // The 'B' occurs nowhere in the name. Eight words with 256 places each could be combined
        // in up to 2 to the power of 64 ways before that is certain, so the search must give up
        // early and still report no match.
        IStageMatcherPtr m = CreateStageMatcher("A A A A A A A A B", level);
        EXPECT_EQ(m->MatchWordsAnywhere(name, prefix, keyAtStart, atStarts, nullptr, nullptr), kStageNo);
        // The bound must not cost a real match: eight words of one letter fit easily into 256
        // letters and have to be found at every level.
        IStageMatcherPtr found = CreateStageMatcher("A A A A A A A A", level);
        EXPECT_EQ(found->MatchWordsAnywhere(name, prefix, keyAtStart, atStarts, nullptr, nullptr), 0);
    }
}

}  // namespace
