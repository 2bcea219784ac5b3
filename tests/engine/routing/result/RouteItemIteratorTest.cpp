/*
 * Walks calculated routes built from small artificial maps and checks what each item shows: link
 * id, length, time, attribute word and shape. The iterator completes items from the map as the
 * walk reaches them, and clones share those items, so revisits and parallel walks must see the
 * same result. Further tests cover the optional split of the first link at a turn, the side links
 * at junctions, and the free functions that merge flag bytes, flip directions and cut shapes.
 */
#include "engine/routing/result/RouteItemIterator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <latch>
#include <list>
#include <thread>
#include <vector>

#include "engine/mapdb/route/FlipAttributeDirection.h"
#include "engine/routing/result/RouteShape.h"
#include "foundation/geo/GeoDistance.h"
#include "tests/engine/routing/result/RouteMapFixture.h"

namespace {

using testsupport::RouteBuilder;

GeoPoint P(double x, double y) { return GeoPoint{static_cast<float>(x), static_cast<float>(y)}; }
// Route points pass through the builder's rounding, so expected points must do the same to compare
// equal.
GeoPoint R(double x, double y) { return RouteBuilder::Rounded(P(x, y)); }

// The nearest point east of `from` whose flat distance from it is at least `metres`.
GeoPoint EastBy(GeoPoint from, double metres) {
    // Starts at about nine tenths of the distance, taking 111000 m per degree, and then steps east
    // one float at a time. Near 1.0 a step is about 0.013 m, so the result overshoots by less than
    // 0.02 m. The first guess must fall short, because the loop cannot go back.
    GeoPoint p = from;
    p.x = static_cast<float>(from.x + metres / 111000.0 * 0.9);
    while (GeoDistanceFlat(p, from.x, from.y) < metres) p.x = std::nextafter(p.x, 2.0f);
    return p;
}

// The iterator answers invalid positions with an item whose fields are all zero or empty, not with
// a null pointer, so callers can read it without a check.
bool IsNullItem(const RouteElement* item) {
    return item != nullptr && item->position == GeoPoint{} && item->linkId == 0 && item->length == 0 &&
           item->time == 0 && item->attributes == 0 && item->polyline.empty() && item->street[0] == 0 &&
           item->street[1] == 0 && item->street[2] == 0 && item->node.address.page == 0 &&
           item->node.address.offset == 0 && item->node.word == 0 && item->node.level == 0 && item->sourceLinkId == 0;
}

class RouteWalkTest : public RouteMapFixture {
protected:
    // Ten links in a row from (1.0, 1.0) eastwards, 0.001 degree each, one item per link.
    void Chain(int links) {
        for (int k = 0; k < links; ++k) {
            const int32_t id = route_.AddLink({P(1.0 + k * 0.001, 1.0), P(1.001 + k * 0.001, 1.0)});
            route_.Item(R(1.0 + k * 0.001, 1.0), id, 111, 10);
        }
        // The destination lies 0.0004 degree before the end of the last link, so that link's shape
        // has to be cut.
        route_.Destination(R(1.0 + links * 0.001 - 0.0004, 1.0));
    }
};

TEST_F(RouteWalkTest, PositionsOutsideTheRouteGiveTheNullItem) {
    Chain(8);
    const RouteIteratorPtr walk = Walk();
    ASSERT_TRUE(walk);
    EXPECT_EQ(walk->Count(), 8);
    // Stepping back from item 0 fails but still moves the walk to a place before the route; the
    // Next below then lands on item 0, not on item 1.
    EXPECT_FALSE(walk->Previous()) << "before item 0";
    EXPECT_FALSE(walk->IsValid());
    EXPECT_TRUE(IsNullItem(walk->Current()));
    // Peeking from outside the route also gives the null item, although item 0 would be the next
    // one.
    EXPECT_TRUE(IsNullItem(walk->PeekNext()));
    EXPECT_TRUE(walk->Next());
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(walk->Next());
    EXPECT_EQ(walk->Current()->linkId, RouteBuilder::kFirstLinkId + 5);

    // CreateIterator starts again at item 0, whereas Clone keeps the position, here item 5.
    const RouteIteratorPtr fresh = walk->CreateIterator();
    const RouteIteratorPtr clone = walk->Clone();
    EXPECT_EQ(fresh->Current()->linkId, RouteBuilder::kFirstLinkId);
    EXPECT_EQ(clone->Current()->linkId, RouteBuilder::kFirstLinkId + 5);
    EXPECT_EQ(clone->PeekNext()->linkId, RouteBuilder::kFirstLinkId + 6);

    EXPECT_TRUE(walk->Next());
    EXPECT_TRUE(walk->Next());
    EXPECT_TRUE(IsNullItem(walk->PeekNext())) << "on the last item";
    EXPECT_FALSE(walk->Next());
    EXPECT_TRUE(IsNullItem(walk->Current()));
    // Next past the end had moved the walk one place behind the last item, so a single step back
    // is enough to return.
    EXPECT_TRUE(walk->Previous()) << "back onto the last item";
    EXPECT_EQ(walk->Current()->linkId, RouteBuilder::kFirstLinkId + 7);
}

TEST_F(RouteWalkTest, EmptyRouteAndMissingCalculation) {
    route_.Destination(R(1.0, 1.0));
    const RouteIteratorPtr empty = Walk(true);
    EXPECT_FALSE(empty->IsValid());
    EXPECT_EQ(empty->Count(), 0);
    // The vector starts with a leftover point to show that a failed GetShape empties it.
    std::vector<GeoPoint> shape{P(0, 0)};
    EXPECT_FALSE(empty->GetShape({R(1.0, 1.0), 1}, shape));
    EXPECT_TRUE(shape.empty());

    // Without a calculation Create still returns an iterator; it is simply never valid.
    const RouteIteratorPtr none = RouteItemIterator::Create(RouteCalculationPtr(), Engine(), 0, true);
    EXPECT_FALSE(none->IsValid());
    EXPECT_TRUE(IsNullItem(none->Current()));
    EXPECT_FALSE(none->Next());
}

struct TurnCase {
    const char* name;
    bool linkRunsBackwards;  // the link is stored from its turn end
    double reach;            // metres from the link's turn end to the second item
    int32_t duration;        // of the first item
    bool split;
};

class TurnSplitTest : public RouteMapFixture, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TurnSplitTest, FirstLinkIsSplitWhenItEndsAtTheTurn) {
    const TurnCase& c = GetParam();
    const GeoPoint start = R(1.0, 1.0);
    const GeoPoint turn = R(1.001, 1.0);
    // Stored in either direction, the link covers the same stretch, and the split must find the
    // end near the turn from the second item.
    const int32_t first = c.linkRunsBackwards ? route_.AddLink({P(1.001, 1.0), P(1.0, 1.0)})
                                              : route_.AddLink({P(1.0, 1.0), P(1.001, 1.0)});
    const int32_t second = route_.AddLink({P(1.001, 1.0), P(1.002, 1.0)});
    const GeoPoint itemPoint = R(1.0004, 1.0);
    const GeoPoint next = EastBy(turn, c.reach);
    // Guards the setup: if the point overshot further, the 4.9 m cases could cross the 5 m limit
    // and test the wrong side.
    ASSERT_LT(GeoDistanceFlat(next, turn.x, turn.y), c.reach + 0.02);
    route_.Item(itemPoint, first, 60, c.duration).Item(next, second, 111, 10).Destination(R(1.0015, 1.0));

    const RouteIteratorPtr walk = Walk(true);
    if (!c.split) {
        EXPECT_EQ(walk->Count(), 2);
        EXPECT_EQ(walk->Current()->length, 60);
        EXPECT_EQ(walk->Current()->position, itemPoint);
        return;
    }
    // The link's length is cut to whole metres, as the items hold integers.
    const auto length = static_cast<int32_t>(GeoDistance(start.x, start.y, turn.x, turn.y));
    ASSERT_EQ(walk->Count(), 3);
    // The items are copied by value because they are compared after the walk has moved on.
    const RouteElement head = *walk->Current();
    ASSERT_TRUE(walk->Next());
    const RouteElement whole = *walk->Current();
    EXPECT_EQ(head.linkId, first);
    EXPECT_EQ(head.position, itemPoint);
    // The first item gets what its 60 m leave of the link, and an extra item for the whole link
    // follows. For a length of 111 that is 51 and 111.
    EXPECT_EQ(head.length, length - 60);
    EXPECT_EQ(whole.linkId, first);
    EXPECT_EQ(whole.position, start) << "the link's start in driving direction";
    EXPECT_EQ(whole.length, length);
    // Times follow from the original item's speed. 60 m in 6 gives 10, so 51 m take 5 and 111 m
    // take 11 after cutting. A duration of 0 gives speed 0 and both times stay 0, which avoids a
    // division by zero.
    const double speed = c.duration != 0 ? 60.0 / c.duration : 0.0;
    EXPECT_EQ(head.time, speed > 0 ? static_cast<int32_t>((length - 60) / speed) : 0);
    EXPECT_EQ(whole.time, speed > 0 ? static_cast<int32_t>(length / speed) : 0);
}

// The limit is strict: 4.9 m splits and exactly 5.0 m does not, whichever way the link is stored.
INSTANTIATE_TEST_SUITE_P(Cases, TurnSplitTest,
                         ::testing::Values(TurnCase{"near", false, 4.9, 6, true},
                                           TurnCase{"at5m", false, 5.0, 6, false},
                                           TurnCase{"reversed", true, 4.9, 6, true},
                                           TurnCase{"reversedAt5m", true, 5.0, 6, false},
                                           TurnCase{"noDuration", false, 4.9, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RouteWalkTest, TurnSplitNeedsTheFlagAndALinkWithPoints) {
    const int32_t first = route_.AddLink({P(1.0, 1.0), P(1.001, 1.0)});
    // One metre from the turn is close enough for a split, so distance is not what prevents it
    // below.
    const GeoPoint next = EastBy(R(1.001, 1.0), 1.0);
    route_.Item(R(1.0004, 1.0), first, 60, 6).Item(next, first + 1, 111, 10);
    EXPECT_EQ(Walk(false)->Count(), 2) << "without the flag";
    // A link that is not in the map has no points, hence no turn end to measure from.
    route_.items.elements[0].linkId = 4000;  // not in the map
    EXPECT_EQ(Walk(true)->Count(), 2);
    route_.items.elements.resize(1);
    route_.items.elements[0].linkId = first;
    EXPECT_EQ(Walk(true)->Count(), 1) << "a single item has no second point";
}

TEST(ElementFlagsTest, FlagBytesReplaceTheSearchBitsOfTheMapWord) {
    const struct {
        uint8_t f0, f1, f2;
        uint32_t bits;
    } cases[] = {
        {0, 0x08, 0, 1u << 0},
        {23, 0x10, 0, 1u << 1},
        {0x20 | 23, 0x10, 0, 1u << 1},  // only the low five bits of F0 count
        {24, 0x10, 0, 0},
        {0, 0x20, 0, 1u << 2},
        {0, 0x40, 0, 1u << 3},
        {0, 0x80, 0, 1u << 4},
        {0, 0, 0x04, 1u << 5},
        {0, 0, 0x08, 1u << 6},
        {0, 0, 0x10, 1u << 7},
        {0, 0, 0x20, 1u << 8},
        {0, 0, 0x40, 1u << 28},
        {0, 0, 0x80, 1u << 29},
        {0, 0, 0x01, 1u << 9},
        {0, 0, 0x02, 1u << 10},
        {0xFF, 0x07, 0, 0},  // F0 alone and F1 bits 0-2 set nothing
    };
    // The thirteen bits that the flag bytes own: 0 to 10, 28 and 29.
    constexpr uint32_t kSearchBits = 0x7FFu | (1u << 28) | (1u << 29);
    for (const auto& c : cases) {
        const uint8_t flags[3] = {c.f0, c.f1, c.f2};
        EXPECT_EQ(MergeElementFlags(0, flags), c.bits) << int{c.f0} << " " << int{c.f1} << " " << int{c.f2};
        // Starting from all ones shows that the owned bits are replaced, not merely added: those
        // the flag bytes leave unset are cleared, and all other bits of the map word survive.
        EXPECT_EQ(MergeElementFlags(0xFFFFFFFFu, flags), ~kSearchBits | c.bits);
    }
}

TEST_F(RouteWalkTest, ItemsTakeTheMapWordWithTheirFlagBytes) {
    const int32_t link = route_.AddLink({P(1.0, 1.0), P(1.001, 1.0)}, 0x3C0F8000u);
    route_.Item(R(1.0004, 1.0), link, 60, 6, 0, 0x08, 0x40)
        .Item(R(1.001, 1.0), 4000, 5, 1, 0, 0x20, 0x81)
        .Destination(R(1.0015, 1.0));
    const RouteIteratorPtr walk = Walk();
    const uint8_t flags[3] = {0, 0x08, 0x40};
    // Guards the setup: the map word must have some of bits 12 to 27 set, otherwise losing it
    // would go unnoticed.
    EXPECT_NE(MapWord(link) & 0x0FFFF000u, 0u);
    EXPECT_EQ(walk->Current()->attributes, MergeElementFlags(MapWord(link), flags));

    ASSERT_TRUE(walk->Next());
    // 0x20 in F1 gives bit 2; 0x81 in F2 gives bits 29 and 9.
    EXPECT_EQ(walk->Current()->attributes, (1u << 2) | (1u << 29) | (1u << 9)) << "missing link: flag bits only";
    EXPECT_TRUE(walk->Current()->polyline.empty());
    ASSERT_TRUE(walk->Previous());
    ASSERT_TRUE(walk->Next());
    EXPECT_EQ(walk->Current()->attributes, (1u << 2) | (1u << 29) | (1u << 9)) << "second visit";
}

TEST_F(RouteWalkTest, ReversedItemsFlipTheirDirections) {
    // One-way code in bits 9-10 from F2; the map gives bit 12 (flag bit 15) of a pair.
    const struct {
        uint8_t code;
        uint32_t flipped;
    } cases[] = {{0, 0}, {1, 3}, {2, 2}, {3, 1}};
    const int32_t first = route_.AddLink({P(1.0, 1.0), P(1.001, 1.0)});
    // Stored from east to west but driven eastwards, so the iterator has to reverse it.
    const int32_t backwards = route_.AddLink({P(1.002, 1.0), P(1.001, 1.0)}, 1u << 15);
    for (const auto& c : cases) {
        route_.items.elements.clear();
        route_.Item(R(1.0, 1.0), first, 111, 10).Item(R(1.001, 1.0), backwards, 111, 10, 0, 0, c.code);
        route_.Destination(R(1.0015, 1.0));
        const RouteIteratorPtr walk = Walk();
        ASSERT_TRUE(walk->Next());
        const uint32_t word = walk->Current()->attributes;
        // Reversing exchanges codes 1 and 3, while 0 and 2 mean the same both ways and stay.
        EXPECT_EQ((word >> 9) & 3u, c.flipped) << int{c.code};
        EXPECT_EQ(word & (3u << 12), 1u << 13) << "pair (12,13) swapped";
        // Bit 27 marks an item whose link is driven against its stored direction.
        EXPECT_NE(word & (1u << 27), 0u);
        EXPECT_EQ(walk->Current()->polyline, (std::vector<GeoPoint>{R(1.001, 1.0), R(1.0015, 1.0)}))
            << "reversed, then cut at the destination";
    }
    // Flipping twice restores the word; its code in bits 9 and 10 goes from 3 to 1 and back to 3.
    EXPECT_EQ(FlipAttributeDirection(FlipAttributeDirection(0x00ABC600u)), 0x00ABC600u);
}

TEST_F(RouteWalkTest, ShapesAreOrientedAndCutAtStartAndDestination) {
    const int32_t a = route_.AddLink({P(1.0, 1.0), P(1.0005, 1.0), P(1.001, 1.0)});
    const int32_t b = route_.AddLink({P(1.001, 1.0), P(1.0015, 1.0), P(1.002, 1.0)});
    const int32_t back = route_.AddLink({P(1.001, 1.0), P(1.0, 1.0)});
    const int32_t c = route_.AddLink({P(1.002, 1.0), P(1.0025, 1.0), P(1.003, 1.0)});

    // One item: cut at its point and at the destination.
    route_.Item(R(1.0004, 1.0), a, 40, 4).Destination(R(1.0008, 1.0));
    EXPECT_EQ(Walk()->Current()->polyline, (std::vector<GeoPoint>{R(1.0004, 1.0), R(1.0005, 1.0), R(1.0008, 1.0)}));
    // One item running against the link's direction.
    route_.items.elements[0].position = R(1.0008, 1.0);
    // With the destination now west of the item's point, the shape has to be turned round before
    // both cuts.
    route_.Destination(R(1.0002, 1.0));
    EXPECT_EQ(Walk()->Current()->polyline, (std::vector<GeoPoint>{R(1.0008, 1.0), R(1.0005, 1.0), R(1.0002, 1.0)}));

    // First of several: oriented towards the second item, cut at its point only; a middle
    // item keeps its whole link; the last one ends at the destination.
    route_.items.elements.clear();
    route_.Item(R(1.0004, 1.0), back, 60, 6).Item(R(1.001, 1.0), b, 111, 10).Item(R(1.002, 1.0), c, 111, 10);
    route_.Destination(R(1.0028, 1.0));
    const RouteIteratorPtr walk = Walk();
    // The link is stored from 1.001 to 1.0. The second item starts at 1.001, so the shape is
    // reversed to end there and then begins at the item's own point.
    EXPECT_EQ(walk->Current()->polyline, (std::vector<GeoPoint>{R(1.0004, 1.0), R(1.001, 1.0)}));
    EXPECT_NE(walk->Current()->attributes & (1u << 27), 0u) << "reversed";
    ASSERT_TRUE(walk->Next());
    EXPECT_EQ(walk->Current()->polyline, MapPoints(b));
    EXPECT_EQ(walk->Current()->attributes & (1u << 27), 0u);
    ASSERT_TRUE(walk->Next());
    EXPECT_EQ(walk->Current()->polyline, (std::vector<GeoPoint>{R(1.002, 1.0), R(1.0025, 1.0), R(1.0028, 1.0)}));
}

TEST_F(RouteWalkTest, LinksWithoutTwoPointsGiveShortShapes) {
    const int32_t a = route_.AddLink({P(1.0, 1.0), P(1.001, 1.0)});
    const int32_t dot = route_.AddPointLink(P(1.001, 1.0));
    route_.Item(R(1.0, 1.0), a, 111, 10).Item(R(1.001, 1.0), dot, 0, 0).Destination(R(1.001, 1.0));
    const RouteIteratorPtr walk = Walk();
    ASSERT_TRUE(walk->Next());
    EXPECT_EQ(walk->Current()->polyline, (std::vector<GeoPoint>{R(1.001, 1.0)}));

    // With the first item gone the point link is both first and last, so both cuts and the split
    // check meet a shape of one point.
    route_.items.elements.erase(route_.items.elements.begin());
    EXPECT_EQ(Walk(true)->Current()->polyline, (std::vector<GeoPoint>{R(1.001, 1.0)})) << "only item";
}

TEST(RouteShapeTest, NearestSegmentAndCutting) {
    const std::vector<GeoPoint> corner{P(0, 0), P(1, 0), P(1, 1)};
    // The result is the index of the segment's end point: segment 1 runs from point 0 to point 1.
    // The corner belongs to segments 1 and 2 alike, and 2 wins. A single point gives 0.
    EXPECT_EQ(NearestShapeSegment(corner, P(1, 0)), 2u) << "equal distances: the later segment";
    EXPECT_EQ(NearestShapeSegment(corner, P(0.5, -1)), 1u);
    EXPECT_EQ(NearestShapeSegment({P(0, 0)}, P(0, 0)), 0u);

    const std::vector<GeoPoint> line{P(0, 0), P(1, 0), P(2, 0), P(3, 0)};
    // The cut point itself becomes the new end and is not moved onto the line, so (2.5, 0.1) keeps
    // its 0.1. A point beyond the line replaces the nearest end point: cutting the end at 9 turns
    // 3 into 9.
    const struct {
        bool start;
        GeoPoint at;
        std::vector<GeoPoint> expected;
    } cases[] = {
        {true, P(2.5, 0.1), {P(2.5, 0.1), P(3, 0)}},
        {true, P(-1, 0), {P(-1, 0), P(1, 0), P(2, 0), P(3, 0)}},
        {false, P(0.2, 0), {P(0, 0), P(0.2, 0)}},
        {false, P(1.5, 0), {P(0, 0), P(1, 0), P(1.5, 0)}},
        {false, P(9, 0), {P(0, 0), P(1, 0), P(2, 0), P(9, 0)}},
    };
    for (const auto& c : cases) {
        // The cuts work in place, so each case needs a fresh copy of the line.
        std::vector<GeoPoint> shape = line;
        (c.start ? CutShapeStart : CutShapeEnd)(shape, c.at);
        EXPECT_EQ(shape, c.expected) << c.start << " " << c.at.x;
    }
    // Shapes with fewer than two points have no segment to cut, so they must come back unchanged.
    for (std::vector<GeoPoint> shape : {std::vector<GeoPoint>{}, std::vector<GeoPoint>{P(4, 4)}}) {
        const std::vector<GeoPoint> before = shape;
        CutShapeStart(shape, P(0, 0));
        CutShapeEnd(shape, P(0, 0));
        EXPECT_EQ(shape, before);
        EXPECT_EQ(ShapeLengthToEnd(shape, P(0, 0)), 0.0);
    }
}

class JunctionTest : public RouteWalkTest {
protected:
    void SetUp() override {
        a_ = route_.AddLink({P(1.0, 1.0), P(1.001, 1.0)});
        b_ = route_.AddLink({P(1.001, 1.0), P(1.002, 1.0)});
        c_ = route_.AddLink({P(1.002, 1.0), P(1.003, 1.0)});
        // This side link is stored running into the junction at (1.001, 1.0), while the closed one
        // below starts there and repeats a point on purpose.
        side_ = route_.AddLink({P(1.001, 1.001), P(1.001, 1.0)}, 0x3C0F8000u);
        closed_ = route_.AddLink({P(1.001, 1.0), P(1.001, 0.999), P(1.001, 0.999), P(1.001, 0.998)});
        route_.Item(R(1.0, 1.0), a_, 111, 10).Item(R(1.001, 1.0), b_, 111, 10).Item(R(1.002, 1.0), c_, 111, 10);
        route_.Destination(R(1.0025, 1.0));
        // One entry has all attribute bits set and the other none, so it can be seen which bits of
        // the final word come from the graph.
        SideRoadEntry open{R(1.001, 1.0), side_, {0, 0}, 0xFFFFFFFFu};
        SideRoadEntry shut{R(1.001, 1.0), closed_, {0, 0}, 0};
        // Junctions are found by the pair of entry and exit link; the value holds the allowed
        // entries first, then the forbidden ones.
        route_.graph->junctions[{a_, b_}] = {{open}, {shut}};
        route_.graph->junctions[{b_, c_}] = {{}, {shut}};
    }
    int32_t a_ = 0, b_ = 0, c_ = 0, side_ = 0, closed_ = 0;
};

TEST_F(JunctionTest, DetailsAreLoadedOncePerItemAndOnlyWithAPreviousLink) {
    const RouteIteratorPtr walk = Walk(false, 12);
    // Both lists start with a dummy entry to show that the call clears them, even where there is
    // nothing to report.
    std::list<SideRoadEntry> allowed{SideRoadEntry{}};
    std::list<SideRoadEntry> forbidden{SideRoadEntry{}};
    walk->GetJunctionLinks(allowed, forbidden);
    EXPECT_TRUE(allowed.empty() && forbidden.empty()) << "the first item has no previous link";
    EXPECT_EQ(route_.graph->Queries(), 0);

    ASSERT_TRUE(walk->Next());
    walk->GetJunctionLinks(allowed, forbidden);
    walk->GetJunctionLinks(allowed, forbidden);
    // The second call is answered from the details already loaded, so the graph is asked once per
    // item.
    EXPECT_EQ(route_.graph->Queries(), 1);
    EXPECT_EQ(route_.graph->LastVehicleType(), 12);
    EXPECT_EQ(route_.graph->LastQuery().entryLinkId, a_);
    EXPECT_EQ(route_.graph->LastQuery().exitLinkId, b_);
    EXPECT_EQ(route_.graph->LastQuery().position, R(1.001, 1.0));
    ASSERT_EQ(allowed.size(), 1u);
    ASSERT_EQ(forbidden.size(), 1u);
    // Bits 0 to 2, 4, 6 to 8, 28 and 29 are taken from the graph entry and the rest from the map
    // word. The open entry therefore has all of them set, the closed one none.
    constexpr uint32_t kFromGraph = 0x300001D7u;
    // The side link runs into the junction, so its shape and word are reversed.
    EXPECT_EQ(allowed.front().attributes, FlipAttributeDirection((MapWord(side_) & ~kFromGraph) | kFromGraph));
    EXPECT_EQ(forbidden.front().attributes, MapWord(closed_) & ~kFromGraph);

    std::vector<GeoPoint> shape;
    // Once the junction details are loaded, GetShape also finds side links by their point and id.
    ASSERT_TRUE(walk->GetShape({R(1.001, 1.0), side_}, shape));
    EXPECT_EQ(shape, (std::vector<GeoPoint>{R(1.001, 1.0), R(1.001, 1.001)}));
    ASSERT_TRUE(walk->GetShape({R(1.001, 1.0), closed_}, shape));
    EXPECT_EQ(shape, (std::vector<GeoPoint>{R(1.001, 1.0), R(1.001, 0.999), R(1.001, 0.998)}))
        << "consecutive duplicates dropped";

    ASSERT_TRUE(walk->Next());
    EXPECT_FALSE(walk->GetShape({R(1.001, 1.0), side_}, shape)) << "the last junction's links are gone";
    walk->GetJunctionLinks(allowed, forbidden);
    EXPECT_EQ(route_.graph->Queries(), 2);
    EXPECT_TRUE(allowed.empty());
    EXPECT_EQ(forbidden.size(), 1u);

    const RouteIteratorPtr clone = walk->Clone();
    clone->GetJunctionLinks(allowed, forbidden);
    // The count stays at 2 because the clone was made after the details of this item were loaded.
    EXPECT_EQ(route_.graph->Queries(), 2) << "a clone takes the details along";
}

TEST_F(JunctionTest, GetShapeSearchesPassedItemsOnly) {
    const RouteIteratorPtr walk = Walk();
    std::vector<GeoPoint> shape;
    // The search runs from the current item back to the start, so only the item the walk stands on
    // can be found here.
    EXPECT_TRUE(walk->GetShape({R(1.0, 1.0), a_}, shape));
    EXPECT_EQ(shape, MapPoints(a_));
    EXPECT_FALSE(walk->GetShape({R(1.001, 1.0), b_}, shape)) << "ahead of the walk";
    EXPECT_TRUE(shape.empty());
    // The same link may occur at more than one place, so the id alone does not identify an item.
    EXPECT_FALSE(walk->GetShape({R(1.0, 1.0001), a_}, shape)) << "the point must match too";

    while (walk->Next()) {
    }
    // Behind the last item there is no current one; the search must begin at the last item and
    // still reach b_ in the middle.
    ASSERT_TRUE(walk->GetShape({R(1.001, 1.0), b_}, shape)) << "searched from the last item past the end";
    EXPECT_EQ(shape, MapPoints(b_));
}

TEST_F(RouteWalkTest, ClonesOnTwoThreadsCompleteTheSharedItems) {
    constexpr int kLinks = 300;
    Chain(kLinks);
    for (int round = 0; round < 8; ++round) {
        // A new walk per round gives the threads items that nobody has completed yet, so each
        // round repeats the race to fill them in.
        const RouteIteratorPtr origin = Walk();
        std::vector<std::vector<GeoPoint>> seen[2];
        std::latch start(2);
        auto run = [&](int t) {
            const RouteIteratorPtr walk = t == 0 ? origin->Clone() : origin->CreateIterator();
            // Neither thread starts before the other is ready; without the latch the first could
            // finish its walk before the second began.
            start.arrive_and_wait();
            do {
                // Each thread writes to its own vector, so the iterators and their items are all
                // the two have in common.
                seen[t].push_back(walk->Current()->polyline);
                std::vector<GeoPoint> shape;
                EXPECT_TRUE(walk->GetShape({walk->Current()->position, walk->Current()->linkId}, shape));
                // Cloning and peeking happen while the other thread may be completing the same
                // items.
                const RouteIteratorPtr fork = walk->Clone();
                EXPECT_EQ(fork->PeekNext()->linkId, walk->PeekNext()->linkId);
            } while (walk->Next());
        };
        std::thread first(run, 0);
        std::thread second(run, 1);
        first.join();
        second.join();
        ASSERT_EQ(seen[0].size(), static_cast<size_t>(kLinks));
        ASSERT_EQ(seen[0], seen[1]);
        // The last shape runs from 1.299 to the destination at 1.2996, so the cut must have been
        // made exactly once although two walks reached the item.
        EXPECT_EQ(seen[0].back(),
                  (std::vector<GeoPoint>{R(1.0 + (kLinks - 1) * 0.001, 1.0), R(1.0 + kLinks * 0.001 - 0.0004, 1.0)}));
    }
}

}  // namespace
