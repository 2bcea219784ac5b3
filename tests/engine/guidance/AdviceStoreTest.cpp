// The advice store's list access and its search for the advices ahead of a route position.
#include "engine/guidance/advice/AdviceStore.h"

#include <gtest/gtest.h>

#include "tests/support/RouteFixture.h"

namespace {

using testsupport::RouteFixture;

// The element and the next element together form the pair by which a record is matched to a route
// position; the key only tells the records apart in the checks.
AdviceRecord At(int32_t element, int32_t next, const wchar_t* key) {
    AdviceRecord r;
    r.manoeuvre.elementId = element;
    r.manoeuvre.nextElementId = next;
    r.phraseKey = key;
    return r;
}

TEST(AdviceStoreTest, ListAccess) {
    AdviceStore store;
    store.Append(At(1, 2, L"a"));
    store.Append(At(2, 3, L"b"));
    AdviceRecord out = At(9, 9, L"untouched");
    // Valid indexes run from 0 to Count() - 1. On a miss GetAt returns false and leaves the
    // caller's record as it was.
    EXPECT_FALSE(store.GetAt(-1, out));
    EXPECT_FALSE(store.GetAt(2, out));
    EXPECT_EQ(out.phraseKey, L"untouched");
    // SetAt only replaces. Index 2 is one past the last record and is ignored, not treated as an
    // append, so the count stays 2.
    store.SetAt(2, At(5, 5, L"c"));
    store.SetAt(-1, At(5, 5, L"c"));
    EXPECT_EQ(store.Count(), 2);
    store.SetAt(1, At(5, 5, L"c"));
    ASSERT_TRUE(store.GetAt(1, out));
    EXPECT_EQ(out.phraseKey, L"c");
    // Copies are independent.
    AdviceStore copy = store;
    copy.Clear();
    EXPECT_EQ(store.Count(), 2);
    EXPECT_EQ(copy.Count(), 0);
}

TEST(AdviceStoreTest, FindNextAdviceWalksAhead) {
    const RouteFixture route = RouteFixture::OfLinks({10, 11, 12, 13});
    AdviceStore store;
    store.Append(At(11, 12, L"second"));
    store.Append(At(13, -1, L"last"));
    // On this route 12 is followed by 13, so a record for the pair (12, 99) never matches,
    // although its first element is on the route.
    store.Append(At(12, 99, L"elsewhere"));

    RouteIteratorPtr it = route.Iterator(0);
    AdviceRecord out;
    // The search starts with the pair (10, 11), finds no record, moves on and matches (11, 12). It
    // compares pairs, so the order of the records in the store does not matter.
    ASSERT_TRUE(store.FindNextAdvice(*it, out));
    EXPECT_EQ(out.phraseKey, L"second");
    EXPECT_EQ(it->Current()->linkId, 12);  // the caller's iterator moved on
    // At the last item the pair is (13, -1).
    RouteIteratorPtr last = route.Iterator(3);
    ASSERT_TRUE(store.FindNextAdvice(*last, out));
    EXPECT_EQ(out.phraseKey, L"last");
    // The iterator is left one item behind the match, so a repeated call continues from there.
    // After a match at the last item that means past the end, where the next search finds nothing.
    EXPECT_FALSE(last->IsValid());
    EXPECT_FALSE(store.FindNextAdvice(*last, out));

    AdviceStore none;
    RouteIteratorPtr start = route.Iterator(0);
    EXPECT_FALSE(none.FindNextAdvice(*start, out));

    RouteIteratorPtr at = route.Iterator(1);
    // The iterator stands on 11 with 12 next, which is the pair of record 0. That record is
    // replaced in place and keeps its index.
    store.ReplaceAtRoutePosition(*at, At(11, 12, L"replaced"));
    ASSERT_TRUE(store.GetAt(0, out));
    EXPECT_EQ(out.phraseKey, L"replaced");
    // Item 4 lies behind the four items of the route. With no pair to match, the call neither
    // replaces nor appends.
    RouteIteratorPtr past = route.Iterator(4);
    store.ReplaceAtRoutePosition(*past, At(0, 0, L"nowhere"));
    EXPECT_EQ(store.Count(), 3);
}

TEST(AdviceStoreTest, NextTwoAdvicesAreCachedPerStore) {
    const RouteFixture route = RouteFixture::OfLinks({1, 2, 3, 4, 5, 6});
    AdviceStore store;
    store.Append(At(2, 3, L"first"));
    store.Append(At(4, 5, L"second"));
    AdviceStore other;
    other.Append(At(5, 6, L"other"));

    AdviceRecord next;
    AdviceRecord after;
    RouteIteratorPtr it = route.Iterator(0);
    ASSERT_TRUE(store.GetNextTwoAdvices(*it, next, after));
    EXPECT_EQ(next.phraseKey, L"first");
    EXPECT_EQ(after.phraseKey, L"second");

    // The store changes; the same position still gets the cached pair.
    store.Clear();
    // The first search moved its iterator ahead, so the same position needs a new one.
    RouteIteratorPtr again = route.Iterator(0);
    AdviceRecord next2;
    AdviceRecord after2;
    ASSERT_TRUE(store.GetNextTwoAdvices(*again, next2, after2));
    EXPECT_EQ(next2.phraseKey, L"first");
    EXPECT_EQ(after2.phraseKey, L"second");
    EXPECT_EQ(again->Current()->linkId, 1);  // answered without a search

    // Another store has a cache of its own.
    RouteIteratorPtr fresh = route.Iterator(0);
    AdviceRecord mine;
    AdviceRecord none;
    // The result is false because no second advice was found, yet the first is still filled in.
    EXPECT_FALSE(other.GetNextTwoAdvices(*fresh, mine, none));
    EXPECT_EQ(mine.phraseKey, L"other");
    // Only the first was found: a later call before that position gets it with an empty second.
    RouteIteratorPtr back = route.Iterator(2);
    AdviceRecord cachedNext;
    AdviceRecord cachedAfter = At(0, 0, L"stale");
    // Item 2 is link 3, still ahead of the advice at 5, so the cache answers, this time with true.
    // Whether there is a second advice is told by its IsValid, not by the result; the stale record
    // passed in is overwritten with an empty one.
    ASSERT_TRUE(other.GetNextTwoAdvices(*back, cachedNext, cachedAfter));
    EXPECT_EQ(cachedNext.phraseKey, L"other");
    EXPECT_FALSE(cachedAfter.IsValid());
}

}  // namespace

namespace {

// The fixture the guidance tests walk: branch lists per item and the destination's kind and side.
TEST(AdviceStoreTest, RouteFixtureCarriesBranchesAndDestination) {
    testsupport::RouteFixtureItem junction;
    junction.linkId = 3;
    junction.attributes = 1u << 11;
    junction.allowed.push_back(SideRoadEntry{{1.0f, 2.0f}, 40, {0, 0}, 7});
    junction.forbidden.push_back(SideRoadEntry{{1.0f, 2.0f}, 41, {0, 0}, 0});
    RouteFixture route = RouteFixture::OfLinks({2});
    // The junction is added behind link 2, so it becomes item 1 and the last item, and the
    // destination takes its link id, 3.
    route.Add(junction).Destination(LocationKind::HouseAddress, RoadSide::Left);

    RouteIteratorPtr it = route.Iterator(1);
    std::list<SideRoadEntry> allowed;
    std::list<SideRoadEntry> forbidden;
    it->GetJunctionLinks(allowed, forbidden);
    ASSERT_EQ(allowed.size(), 1u);
    EXPECT_EQ(allowed.front().linkId, 40);
    ASSERT_EQ(forbidden.size(), 1u);
    EXPECT_EQ(forbidden.front().linkId, 41);
    EXPECT_EQ(it->Current()->attributes, 1u << 11);
    it->Previous();
    // Both lists still hold the entries of the junction. Finding the allowed list empty shows that
    // the call clears it before filling.
    it->GetJunctionLinks(allowed, forbidden);
    EXPECT_TRUE(allowed.empty());

    const RouteResult result = route.Result();
    EXPECT_EQ(result.length, 100);
    ASSERT_TRUE(result.destination);
    // Kind and side share one integer, each in bits of its own, so the expected value is the two
    // combined with OR.
    EXPECT_EQ(result.destination->GetKind(),
              static_cast<int32_t>(LocationKind::HouseAddress) | static_cast<int32_t>(RoadSide::Left));
    EXPECT_EQ(result.destination->GetLinkId(), 3);
}

}  // namespace
