/*
 * The text functions of SignpostCollector are checked on plain strings and lists, without map or
 * route: parsing, splitting, intersecting and matching first, then MergeSignpost, which combines
 * them. The caller of a merge holds the destination list, both text lists and the seed flag and
 * passes the same ones to successive merges, each of which may narrow them. The last destination
 * lives in the collector and, once set, changes how a merge fills the list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/guidance/analyser/SignpostCollector.h"

namespace {

// The second field is the key. It is empty in parsed entries; matching fills it with the text that
// the two names were found to share.
DestinationEntry Dest(int32_t code, std::wstring key, std::wstring name) {
    return DestinationEntry{code, std::move(key), std::move(name)};
}

// The target id is fixed because no check here looks at it.
SignpostEntry Text(std::wstring text, std::wstring shortText = L"", std::wstring extraText = L"") {
    SignpostEntry s;
    s.toId = 3;
    s.text = std::move(text);
    s.shortText = std::move(shortText);
    s.extraText = std::move(extraText);
    return s;
}

TEST(SignpostDestinationsTest, DestinationTextsParseSafely) {
    struct Case {
        const char* what;
        std::wstring text;
        DestinationList expected;
    };
    // The code is the number in front of a ";" and the name runs to the next ";" less four
    // characters. "AB" is too short for that, so it keeps all the text after it, while parsing
    // still goes on with code 2. Reading a code stops at the first character that does not fit: "
    // -7z" gives -7 and "x1" gives 0. Values outside 32 bits are held at the nearest limit.
    const Case cases[] = {
        {"two items", L"1;Mannheim1234;2;Speyer5678", {Dest(1, L"", L"Mannheim"), Dest(2, L"", L"Speyer")}},
        {"no separator", L"Mannheim1234", {}},
        {"empty", L"", {}},
        {"short name keeps the rest", L"1;AB;2;Speyer1234", {Dest(1, L"", L"AB;2;Speyer1234"), Dest(2, L"", L"Speyer")}},
        {"short last name", L"1;AB", {Dest(1, L"", L"AB")}},
        {"code not a number", L"x1;Ulm1234", {Dest(0, L"", L"Ulm")}},
        {"code with blank and sign", L" -7z;Ulm1234", {Dest(-7, L"", L"Ulm")}},
        {"code too large", L"99999999999;Ulm1234", {Dest(2147483647, L"", L"Ulm")}},
        {"code too small", L"-99999999999;Ulm1234", {Dest(-2147483647 - 1, L"", L"Ulm")}},
        {"only a separator", L";", {Dest(0, L"", L"")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SignpostCollector::ParseDestinations(c.text), c.expected);
    }
    EXPECT_TRUE(SignpostCollector::ParseDestinations(std::wstring(10000, L'a')).empty());
    std::wstring many;
    // Each round ends in a ";", so the text ends in one too; it must not produce a 1001st entry.
    for (int i = 0; i < 1000; ++i) many += L"1;Name1234;";
    EXPECT_EQ(SignpostCollector::ParseDestinations(many).size(), 1000u);
}

TEST(SignpostDestinationsTest, SplitKeepsEveryItemAndIntersectKeepsOrderAndRepeats) {
    // An empty text gives a list with one empty item, not an empty list. A separator at the end
    // likewise leaves an empty item behind it.
    EXPECT_EQ(SignpostCollector::SplitShortText(L""), (SignpostTextList{L""}));
    EXPECT_EQ(SignpostCollector::SplitShortText(L"A5;B3;"), (SignpostTextList{L"A5", L"B3", L""}));
    // Extra texts are split at "/" only, so a ";" stays inside the item.
    EXPECT_EQ(SignpostCollector::SplitExtraText(L"Nord/Sued;x"), (SignpostTextList{L"Nord", L"Sued;x"}));
    // The result follows the first list and repeats an item for each equal one in the second: "A"
    // twice, "C" once, "B" not at all.
    EXPECT_EQ(SignpostCollector::IntersectShortTexts({L"A", L"B", L"C"}, {L"C", L"A", L"A"}),
              (SignpostTextList{L"A", L"A", L"C"}));
    EXPECT_EQ(SignpostCollector::IntersectExtraTexts({L""}, {L""}), (SignpostTextList{L""}));
}

class MergeTest : public ::testing::Test {
protected:
    bool Merge(const std::wstring& text, const std::wstring& shortText = L"", const std::wstring& extraText = L"") {
        // Lists and flag are members of the fixture, so calls in one test build on each other as
        // the merges of one search do.
        return collector_.MergeSignpost(Text(text, shortText, extraText), destinations_, shortTexts_, extraTexts_,
                                        seed_);
    }

    SignpostCollector collector_;
    DestinationList destinations_;
    SignpostTextList shortTexts_;
    SignpostTextList extraTexts_;
    // While true, the next merge without a remembered destination takes its destinations as the
    // starting list. That merge sets it to false.
    bool seed_ = true;
};

TEST_F(MergeTest, TheFirstSignpostSeedsTheList) {
    EXPECT_TRUE(Merge(L"1;Mannheim1234", L"A5", L"Nord"));
    EXPECT_FALSE(seed_);
    EXPECT_EQ(destinations_, (DestinationList{Dest(1, L"", L"Mannheim")}));
    EXPECT_EQ(shortTexts_, (SignpostTextList{L"A5"}));
    EXPECT_EQ(extraTexts_, (SignpostTextList{L"Nord"}));
}

TEST_F(MergeTest, ATextWithoutSeparatorMatchesOnlyAnEmptyList) {
    // No destinations against an empty list count as a match, and the seed is spent although
    // nothing was stored.
    EXPECT_TRUE(Merge(L"no destinations"));
    EXPECT_TRUE(destinations_.empty());
    EXPECT_FALSE(seed_);
    // Seeding is over: later destinations are not taken, and they all count as matched.
    EXPECT_TRUE(Merge(L"1;Mannheim1234"));
    EXPECT_TRUE(destinations_.empty());

    destinations_ = {Dest(1, L"", L"Ulm")};
    // Once the list has an entry, a text without destinations no longer matches, and the list is
    // left as it was.
    EXPECT_FALSE(Merge(L"no destinations"));
    EXPECT_EQ(destinations_, (DestinationList{Dest(1, L"", L"Ulm")}));
}

TEST_F(MergeTest, ANonMatchingSignpostLeavesTheListButNarrowsTheTexts) {
    ASSERT_TRUE(Merge(L"1;Mannheim1234", L"A5;B3", L"Nord/Ost"));
    // False speaks of the destinations only, so a caller cannot conclude that nothing changed. The
    // short texts shrink from {A5, B3} to {B3}. "West" shares nothing with {Nord, Ost}, and an
    // empty intersection leaves the extra texts alone.
    EXPECT_FALSE(Merge(L"1;Speyer1234", L"B3", L"West"));
    EXPECT_EQ(destinations_, (DestinationList{Dest(1, L"", L"Mannheim")}));
    EXPECT_EQ(shortTexts_, (SignpostTextList{L"B3"}));
    EXPECT_EQ(extraTexts_, (SignpostTextList{L"Nord", L"Ost"}));
}

TEST_F(MergeTest, EmptyShortTextsIntersectToOneEmptyItem) {
    ASSERT_TRUE(Merge(L"1;Ulm1234"));
    // Both sides split into one empty item, and these two match. The lists therefore stay at one
    // item however often empty texts are merged.
    ASSERT_TRUE(Merge(L"1;Ulm1234"));
    EXPECT_EQ(shortTexts_, (SignpostTextList{L""}));
    EXPECT_EQ(extraTexts_, (SignpostTextList{L""}));
}

TEST_F(MergeTest, WithALastDestinationTheListTakesItsMatchesOrAllNewEntries) {
    collector_.SetLastDestination(L"Mannheim");
    // Neither name matches "Mannheim", so all new entries are taken, with empty keys.
    EXPECT_TRUE(Merge(L"1;Speyer1234;2;Ulm1234"));
    EXPECT_EQ(destinations_, (DestinationList{Dest(1, L"", L"Speyer"), Dest(2, L"", L"Ulm")}));
    EXPECT_TRUE(seed_);  // the seed is not used while a destination is remembered

    destinations_.clear();
    // Here one name contains the remembered destination, so only that entry is taken, with
    // "Mannheim" as its key, and "Speyer" is left out.
    EXPECT_TRUE(Merge(L"1;Speyer1234;2;Mannheim Nord1234"));
    EXPECT_EQ(destinations_, (DestinationList{Dest(2, L"Mannheim", L"Mannheim Nord")}));
}

TEST(SignpostDestinationsTest, MatchingRulesInOrder) {
    SignpostCollector collector;
    struct Case {
        const char* what;
        std::wstring last;
        DestinationList current;
        DestinationList fresh;
        DestinationList expected;
    };
    // The rows follow the order of the rules: the last destination first, then the key, then one
    // name inside the other. Code and name come from the current entry, and the key becomes the
    // shared text. One current "Ulm" against two new ones gives two entries, but the second of two
    // equal current neighbours is passed over. Empty names need a rule of their own, since a plain
    // search finds an empty string in any text.
    const Case cases[] = {
        {"both contain the last destination", L"Mann", {Dest(1, L"", L"Mannheim")}, {Dest(2, L"", L"Mannheim Ost")},
         {Dest(1, L"Mann", L"Mannheim")}},
        {"the key occurs in the new name", L"", {Dest(1, L"Ulm", L"Ulm West")}, {Dest(2, L"", L"Neu-Ulm")},
         {Dest(1, L"Ulm", L"Ulm West")}},
        {"the current name contains the new one", L"", {Dest(1, L"", L"Mannheim Ost")}, {Dest(2, L"", L"Mannheim")},
         {Dest(1, L"Mannheim", L"Mannheim Ost")}},
        {"the new name contains the current one", L"", {Dest(1, L"", L"Ulm")}, {Dest(2, L"", L"Ulm Nord")},
         {Dest(1, L"Ulm", L"Ulm")}},
        {"one entry per matching new entry", L"", {Dest(1, L"", L"Ulm")}, {Dest(2, L"", L"Ulm"), Dest(3, L"", L"Ulm")},
         {Dest(1, L"Ulm", L"Ulm"), Dest(1, L"Ulm", L"Ulm")}},
        {"equal neighbours match once", L"", {Dest(1, L"", L"Ulm"), Dest(2, L"", L"Ulm"), Dest(3, L"", L"Bonn")},
         {Dest(4, L"", L"Ulm"), Dest(5, L"", L"Bonn")},
         {Dest(1, L"Ulm", L"Ulm"), Dest(3, L"Bonn", L"Bonn")}},
        {"an empty name matches no empty one", L"", {Dest(1, L"", L"")}, {Dest(2, L"", L"")}, {}},
        {"nothing shared", L"", {Dest(1, L"", L"Ulm")}, {Dest(2, L"", L"Bonn")}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All rows share one collector, so the remembered name is set anew each time and cannot
        // come from the row before.
        collector.SetLastDestination(c.last);
        EXPECT_EQ(collector.MatchDestinations(c.current, c.fresh), c.expected);
    }
}

TEST(SignpostDestinationsTest, MatchLastDestinationSkipsOnlyRepeatsOfTheFirstName) {
    SignpostCollector collector;
    collector.SetLastDestination(L"Ulm");
    // Entry 2 repeats the first name and is skipped; entry 4 repeats only its neighbour and stays.
    // Containment counts both ways: "Neu-Ulm" contains "Ulm", and "U" is contained in it.
    const DestinationList fresh = {Dest(1, L"", L"Ulm"), Dest(2, L"", L"Ulm"), Dest(3, L"", L"Neu-Ulm"),
                                   Dest(4, L"", L"Neu-Ulm"), Dest(5, L"", L"U")};
    EXPECT_EQ(collector.MatchLastDestination(fresh),
              (DestinationList{Dest(1, L"Ulm", L"Ulm"), Dest(3, L"Ulm", L"Neu-Ulm"), Dest(4, L"Ulm", L"Neu-Ulm"),
                               Dest(5, L"Ulm", L"U")}));
}

}  // namespace
