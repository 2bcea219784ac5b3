/*
 * Draws small street maps with Road, opens them as a database and checks what StreetQueryContext
 * answers about house numbers and crossings. Roads and house numbers are set up first, then Open()
 * supplies the database for a context; the context's second argument chooses whether names are
 * given by their qualifier. House numbers are located on an element's shape, with a fallback to
 * the street's centre. Crossings come from other streets that share an end point with the queried
 * elements. Free functions for distance, ordering and common end points are tested beside them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/addressdb/elements/AddressGeometry.h"
#include "engine/addressdb/streetquery/CrossingObject.h"
#include "engine/addressdb/streetquery/StreetPositionResult.h"
#include "engine/addressdb/streetquery/StreetQueryContext.h"
#include "tests/engine/addressdb/StreetMapTestBase.h"
#include "tests/support/writers/HouseNumberFilesWriter.h"

namespace {

using testsupport::HouseNumberPair;

constexpr uint32_t kSpan = 1000;

// The second member stays 0 for a plain number; a letter goes there, as in {0, 'A'}.
HouseNumber N(uint32_t number) { return {number, 0}; }

class StreetQueryContextTest : public StreetMapTestBase {
protected:
    // Each call replaces the whole house number file, so the pairs of all elements must be passed
    // together. The tests call it before Open().
    void SetNumbers(std::vector<HouseNumberPair> pairs) {
        map_.extraFiles["HouseNumbers.fsr"] = testsupport::HouseNumbersFsr(pairs).Build();
    }
    // Five positioned numbers 1 to 9 on side 1 (scheme 15 keeps them as listed).
    static std::vector<HouseNumberPair> Positioned(int32_t id) {
        std::vector<HouseNumberPair> pairs;
        // The second and third values are the schemes of side 0 and side 1, and the fourth and
        // fifth are the numbers on those sides. Here side 0 stays empty, and side 1 gets 1, 3, 5,
        // 7 and 9.
        for (int32_t n = 1; n <= 9; n += 2) pairs.push_back({id, 0, 15, 0, n, 0, 0});
        return pairs;
    }
    std::vector<StreetPositionResultPtr> Locate(StreetQueryContext& context, const std::vector<int32_t>& ids,
                                                HouseNumber number, bool fallback, const std::wstring& street) {
        std::vector<StreetPositionResultPtr> out;
        context.LocateHouseNumber(out, ids, number, fallback, street, kSpan);
        return out;
    }
};

TEST_F(StreetQueryContextTest, PositionedNumberLiesAlongTheElementOnItsSide) {
    const int32_t first = Road("~Lindenweg", {{0, 0}, {0, 100}});
    const int32_t second = Road("~Lindenweg", {{0, 100}, {0, 300}});
    std::vector<HouseNumberPair> pairs = Positioned(first);
    for (const HouseNumberPair& p : Positioned(second)) pairs.push_back(p);
    SetNumbers(pairs);
    StreetQueryContext context(Open(), false);
    // The ids are passed in reverse, yet the results come back with the first element leading, so
    // callers cannot match results to ids by index.
    const auto results = Locate(context, {second, first}, N(5), false, L"Lindenweg");
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0]->GetElementId(), first);
    EXPECT_EQ(results[1]->GetElementId(), second);
    EXPECT_EQ(results[0]->GetKind(), StreetPositionResult::kSide1);
    EXPECT_EQ(results[0]->GetName(), L"Lindenweg");
    // The third of five: the element's middle.
    EXPECT_NEAR(results[0]->GetPosition().x, Degrees(0, 50).x, 2e-6);
    EXPECT_NEAR(results[0]->GetPosition().y, Degrees(0, 50).y, 2e-6);
    // Five numbers divide 200 m into pieces of 40 m. The centre of the third is 100 m along, which
    // is y = 200 because this element starts at 100.
    EXPECT_NEAR(results[1]->GetPosition().y, Degrees(0, 200).y, 2e-6);
    EXPECT_TRUE(context.HasHouseNumber({first}, N(9), kSpan));
    // 4 lies between the listed 3 and 5 but is not itself listed, so a surrounding stretch is not
    // enough under this scheme.
    EXPECT_FALSE(context.HasHouseNumber({first}, N(4), kSpan));
    EXPECT_FALSE(context.HasHouseNumber({first}, HouseNumber{0, 'A'}, kSpan));
    EXPECT_FALSE(context.HasHouseNumber({}, N(9), kSpan));
    std::vector<std::wstring> texts;
    EXPECT_TRUE(context.ListHouseNumbers({first, second}, texts, kSpan));
    // Both elements carry the same five numbers, and each is listed once.
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"1", L"3", L"5", L"7", L"9"}));
}

TEST_F(StreetQueryContextTest, UnpositionedNumbersAndZeroLengthElementsTakeAPointOfTheElement) {
    const int32_t bent = Road("~Lindenweg", {{0, 0}, {0, 100}, {100, 100}});
    const int32_t still = Road("~Lindenweg", {{500, 0}, {500, 0}});
    // Scheme 3 (not above 9): not positioned.
    SetNumbers({{bent, 3, 0, 1, 0, 0, 0}, {bent, 3, 0, 11, 0, 0, 0}, {still, 0, 15, 0, 2, 0, 0},
                {still, 0, 15, 0, 4, 0, 0}});
    StreetQueryContext context(Open(), false);
    auto results = Locate(context, {bent}, N(5), false, L"Lindenweg");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]->GetKind(), StreetPositionResult::kSide0);
    // 5 is found inside the stretch from 1 to 11, but without a position along it. The result is
    // the middle one of the three shape points, the bend, and not a place computed from the
    // number.
    EXPECT_EQ(results[0]->GetPosition(), Degrees(0, 100));
    results = Locate(context, {still}, N(4), false, L"Lindenweg");
    ASSERT_EQ(results.size(), 1u);
    // Scheme 15 is positioned, but an element without length cannot be divided into pieces, so one
    // of its own points has to serve.
    EXPECT_EQ(results[0]->GetPosition(), Degrees(500, 0));
}

TEST_F(StreetQueryContextTest, FallbackGivesTheElementNearestTheStreetsCentre) {
    const int32_t south = Road("~Lindenweg", {{0, 0}, {0, 100}});
    const int32_t middle = Road("Altstadt~Lindenweg", {{0, 100}, {0, 200}});
    const int32_t north = Road("~Lindenweg", {{0, 200}, {0, 300}});
    SetNumbers({{south, 0, 15, 0, 2, 0, 0}});
    StreetQueryContext context(Open(), false);
    // Without the fallback flag a number that is not on the map gives no result at all.
    EXPECT_TRUE(Locate(context, {south, middle, north}, N(7), false, L"Lindenweg").empty());
    auto results = Locate(context, {south}, N(7), true, L"Lindenweg");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]->GetKind(), StreetPositionResult::kStreetCentre);
    // An element with two points is represented by its second point, so the result is the end at
    // 100 and not the halfway point at 50.
    EXPECT_EQ(results[0]->GetPosition(), Degrees(0, 100));
    // Number 0 goes the same way as an unknown number. The three elements span 0 to 300, so the
    // centre is near 150 and the middle element wins; its second point gives y = 200.
    results = Locate(context, {south, middle, north}, N(0), true, L"Lindenweg");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]->GetElementId(), middle);
    EXPECT_EQ(results[0]->GetPosition(), Degrees(0, 200));
    StreetQueryContext qualifying(Open(), true);
    results = Locate(qualifying, {south, middle, north}, N(7), true, L"Lindenweg");
    ASSERT_EQ(results.size(), 1u);
    // The qualifying context returns the part before the tilde in place of the street name.
    EXPECT_EQ(results[0]->GetName(), L"Altstadt");
    // Even with the fallback there must be at least one element to choose from.
    EXPECT_TRUE(Locate(context, {}, N(7), true, L"Lindenweg").empty());
}

TEST_F(StreetQueryContextTest, ListedNumbersOfSeveralElementsAreSortedWithoutRepeats) {
    const int32_t a = Road("~Lindenweg", {{0, 0}, {0, 100}});
    const int32_t b = Road("~Lindenweg", {{0, 100}, {0, 200}});
    // Scheme 2 from 8 to 12 on a; 10 and 14 listed on b.
    SetNumbers({{a, 2, 0, 8, 0, 0, 0}, {a, 2, 0, 12, 0, 0, 0}, {b, 5, 0, 10, 0, 0, 0}, {b, 5, 0, 14, 0, 0, 0}});
    StreetQueryContext context(Open(), false);
    std::vector<std::wstring> texts;
    EXPECT_TRUE(context.ListHouseNumbers({a, b}, texts, kSpan));
    // The stretch on a gives 8, 10 and 12, and b adds 10 and 14. The 10 appears once, and the
    // order is that of text, not of numbers, which puts "8" last.
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"10", L"12", L"14", L"8"}));
    std::vector<std::wstring> none;
    // An unknown element id is tolerated and simply yields no numbers.
    EXPECT_FALSE(context.ListHouseNumbers({9999}, none, kSpan));
}

TEST_F(StreetQueryContextTest, NegativeNumberOnCardNeitherHangsNorOverruns) {
    const int32_t road = Road("~Lindenweg", {{0, 0}, {0, 100}});
    // -1 reads as the largest number: a stretch of four billion, positioned (scheme 14).
    SetNumbers({{road, 14, 0, 1, 0, 0, 0}, {road, 14, 0, -1, 0, 0, 0}});
    StreetQueryContext context(Open(), false);
    // The element lists its first 10,000 numbers, not four billion.
    std::vector<std::wstring> texts;
    EXPECT_TRUE(context.ListHouseNumbers({road}, texts, kSpan));
    EXPECT_EQ(texts.size(), 10000u);
    const auto results = Locate(context, {road}, N(5), false, L"Lindenweg");
    ASSERT_EQ(results.size(), 1u);
    // Among billions of equal pieces the one for number 5 lies practically at the start of the
    // element, hence y = 0.
    EXPECT_NEAR(results[0]->GetPosition().y, Degrees(0, 0).y, 2e-6);
}

TEST(StreetQueryDistanceTest, DistanceToPolylineTakesTheNearestSegmentPoint) {
    const std::vector<GeoPoint> line{{0.0f, 0.0f}, {0.01f, 0.0f}, {0.01f, 0.01f}};
    // The nearest place is inside the first segment, 0.001 degrees away, and a degree is about 111
    // km. Measuring to the corner points alone would give more than 500 m.
    EXPECT_NEAR(StreetQueryContext::DistanceToPolyline({0.005f, 0.001f}, line), 111.1, 0.5);
    EXPECT_NEAR(StreetQueryContext::DistanceToPolyline({0.012f, 0.005f}, line), 222.3, 0.5);
    EXPECT_NEAR(StreetQueryContext::DistanceToPolyline({0.0f, 0.0f}, line), 0.0, 1e-6);
    // An empty line yields a huge value instead of 0, so it cannot win a search for the nearest
    // line.
    EXPECT_GT(StreetQueryContext::DistanceToPolyline({0.0f, 0.0f}, {}), 1e300);
}

class CrossingTest : public StreetMapTestBase {};

TEST_F(CrossingTest, StreetsMeetingAtElementEndsAreFoundOncePerNameSortedByName) {
    // The queried street runs along y = 0 in three touching elements, from 0 to 300. In a road's
    // name the part before the tilde is the qualifier, and a backslash separates several names.
    const int32_t s1 = Road("Altstadt~Hauptstr", {{0, 0}, {100, 0}});
    const int32_t s2 = Road("~Hauptstr", {{100, 0}, {200, 0}});
    const int32_t s3 = Road("~Hauptstr", {{200, 0}, {300, 0}});
    // Met first at s1's first point; the second Zeppelinstr element (at s1's last) is not taken.
    const int32_t zeppelinFirst = Road("~Zeppelinstr", {{0, -100}, {0, 0}});
    Road("~Zeppelinstr", {{100, 0}, {100, 100}});
    const int32_t ahorn = Road("~Ahornweg\\~Birkenweg", {{200, 0}, {200, -100}});
    // Not crossings: touching only with its middle, an own element, same name, codes, one point.
    Road("~Mittelweg", {{300, -100}, {300, 0}, {300, 100}});
    // This road is not among the queried ids, so it is its name that keeps it from being a
    // crossing.
    Road("~Hauptstr", {{300, 0}, {400, 0}});
    Road("~Eichenweg", {{100, 0}, {150, -100}}, 1002);
    Road("~Buchenweg", {{200, 0}, {250, 100}}, 1091);
    // It shares a name with the Ahornweg element met at the same point and gives no crossing of
    // its own.
    Road("~Birkenweg", {{200, 0}, {150, 100}});
    Road("", {{100, 0}, {100, -100}});
    // It is passed as a queried element, but with a single point it does not meet Kastanienweg,
    // although that road starts exactly there.
    const int32_t lone = Road("~Hauptstr", {{600, 0}});
    Road("~Kastanienweg", {{600, 0}, {700, 0}});
    MapDatabase& db = Open();

    StreetQueryContext plain(db, false);
    const auto crossings = plain.FindCrossings(L"Hauptstr", {s1, s2, s3, lone});
    ASSERT_EQ(crossings.size(), 2u);
    // Zeppelinstr is met first along the street, but the result is ordered by name. Of the two
    // names on the crossing element the first is reported.
    EXPECT_EQ(crossings[0]->SecondName(), L"Ahornweg");
    EXPECT_EQ(crossings[0]->FirstName(), L"");
    // Both s2 and s3 touch Ahornweg at 200; the crossing is credited to s2, which comes first in
    // the id list.
    EXPECT_EQ(crossings[0]->FirstElement(), s2);
    EXPECT_EQ(crossings[0]->SecondElement(), ahorn);
    EXPECT_EQ(crossings[0]->Position(), Degrees(200, 0));
    EXPECT_EQ(crossings[1]->SecondName(), L"Zeppelinstr");
    EXPECT_EQ(crossings[1]->FirstElement(), s1);
    EXPECT_EQ(crossings[1]->SecondElement(), zeppelinFirst);

    StreetQueryContext qualifying(db, true);
    const auto qualified = qualifying.FindCrossings(L"Hauptstr", {s1, s2, s3});
    ASSERT_EQ(qualified.size(), 2u);
    // s2 carries the name at its start: the street name is its own qualifier.
    EXPECT_EQ(qualified[0]->Text(), L"Hauptstr|Ahornweg");
    // The text joins both names with a bar. Here the crossing belongs to s1, whose qualifier is
    // Altstadt.
    EXPECT_EQ(qualified[1]->Text(), L"Altstadt|Zeppelinstr");
    EXPECT_EQ(qualified[1]->FirstName(), L"Altstadt");
    EXPECT_EQ(qualified[1]->SecondName(), L"Zeppelinstr");
}

TEST_F(CrossingTest, OwnElementsTouchingEachOtherGiveNothing) {
    const int32_t a = Road("~Hauptstr", {{0, 0}, {100, 0}});
    const int32_t b = Road("~Hauptstr", {{100, 0}, {100, 100}});
    StreetQueryContext context(Open(), false);
    // The elements do meet at (100, 0), but a street does not cross itself.
    EXPECT_TRUE(context.FindCrossings(L"Hauptstr", {a, b}).empty());
    EXPECT_TRUE(context.FindCrossings(L"Hauptstr", {9999}).empty());
}

TEST(CrossingObjectTest, OrderAndLookupBySecondElement) {
    std::vector<CrossingObject> list{{1, 30, L"Ulmenweg", {}}, {1, 20, L"x|Ahornweg", {}}, {2, 10, L"y|Ulmenweg", {}}};
    // Names compare by the part after the bar, so "x|Ahornweg" leads. The two Ulmenweg entries
    // change places, which a stable sort would not do if they compared equal; the second name
    // alone therefore does not settle the order.
    std::stable_sort(list.begin(), list.end(), CompareCrossingsBySecondName);
    EXPECT_EQ(list[0].SecondElement(), 20);
    EXPECT_EQ(list[1].SecondElement(), 10);
    EXPECT_EQ(list[2].SecondElement(), 30);
    // The first element and the name differ from the stored entry on purpose, because the lookup
    // goes by the second element alone. The second elements now stand as 20, 10, 30, so a binary
    // search on them would not work.
    const CrossingObject wanted(7, 30, L"", {});
    EXPECT_EQ(FindCrossingBySecondElement(list.begin(), list.end(), wanted), list.begin() + 2);
    const CrossingObject missing(7, 31, L"", {});
    EXPECT_EQ(FindCrossingBySecondElement(list.begin(), list.end(), missing), list.end());
    const CrossingObject copy = list[0];
    EXPECT_EQ(copy.FirstName(), L"x");
}

TEST_F(StreetQueryContextTest, CommonEndPointOfTwoElements) {
    const int32_t a = Road("~A", {{0, 0}, {100, 0}});
    const int32_t b = Road("~B", {{0, 0}, {0, 100}});
    const int32_t c = Road("~C", {{500, 500}, {600, 500}});
    const int32_t d = Road("~D", {{0, 100}, {100, 0}});
    MapDatabase& db = Open();
    EXPECT_EQ(CommonEndPoint(db, a, b, -1), Micro(0, 0));
    // Elements without a shared end give a default point rather than an error, and so does an
    // unknown id.
    EXPECT_EQ(CommonEndPoint(db, a, c, -1), GeoPointMicro{});
    EXPECT_EQ(CommonEndPoint(db, a, d, -1), Micro(100, 0));
    // (100, 0) is the last point of both elements. End 1 therefore finds it and end 0 does not,
    // while -1 puts no limit on the end.
    EXPECT_EQ(CommonEndPoint(db, a, d, 1), Micro(100, 0));
    EXPECT_EQ(CommonEndPoint(db, a, d, 0), GeoPointMicro{});
    EXPECT_EQ(CommonEndPoint(db, a, 9999, -1), GeoPointMicro{});
}

}  // namespace
