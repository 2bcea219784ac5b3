// The manoeuvre drawings: kinds by code and item, U-turns, linked pairs, T-junction turns
// and roundabout geometry.
#include <gtest/gtest.h>

#include "engine/guidance/advisor/ManoeuvrePictograms.h"
#include "tests/engine/guidance/AdvisorFixture.h"

namespace {

using namespace advisortest;
using testsupport::RouteFixture;

class ManoeuvrePictogramsTest : public AdvisorTest {
protected:
    void SetUp() override {
        // The rules and the data files are written before a test calls Make(), so that the
        // generator finds them.
        WriteRules();
        WriteData();
    }
    // A record at the route item with the code.
    static AdviceRecord At(const RouteFixture& route, int index, int32_t code, uint8_t rightHand = 1) {
        AdviceRecord r;
        r.phraseKey = L"Key";
        r.manoeuvre.cursor = route.Iterator(index);
        r.manoeuvre.manoeuvreCode = code;
        r.manoeuvre.rightHandTraffic = rightHand;
        return r;
    }
    // Passes the generator's analyser and the current map, so a drawing is measured on the route
    // that Make() was given.
    std::optional<Pictogram> Of(const AdviceGenerator& g, const AdviceRecord& r) {
        return PictogramOf(r, g.Analyser(), map_.Map().get());
    }
};

TEST_F(ManoeuvrePictogramsTest, KindsByCodeAndItem) {
    const RouteFixture route = FixtureRoute();
    auto g = Make(route, Mode(5));
    // Several codes can share one drawing: 31, 36 and 37 give kind 11 here. The item counts too:
    // code 4 gives 3 at item 10, but 0 at the plain junctions of the double turn test below.
    const struct {
        int index;
        int32_t code;
        int32_t kind;
    } cases[] = {
        {1, 8, 4},   {1, 9, 5},   {1, 34, 8},  {1, 35, 9},  {1, 31, 11}, {1, 37, 11},
        {4, 36, 11},  // the arrival wins over the roundabout
        {6, 23, 10}, {1, 2, 0},   {10, 4, 3},   // the item after is inside a junction complex
    };
    for (const auto& c : cases) {
        const std::optional<Pictogram> p = Of(*g, At(route, c.index, c.code));
        // The assertion ends the test before an empty optional would be dereferenced in the next
        // line.
        ASSERT_TRUE(p.has_value()) << c.index << " " << c.code;
        EXPECT_EQ(p->kind, c.kind) << c.index << " " << c.code;
    }
    AdviceRecord noCursor = At(route, 1, 8);
    noCursor.manoeuvre.cursor = RouteIteratorPtr();
    EXPECT_FALSE(Of(*g, noCursor).has_value());
    // Index 40 is off the end of the route, so there is no item to draw, just as without a cursor.
    EXPECT_FALSE(Of(*g, At(route, 40, 8)).has_value());
}

TEST_F(ManoeuvrePictogramsTest, UTurnPointsToTheDrivingSide) {
    const RouteFixture route = FixtureRoute();
    auto g = Make(route, Mode(5));
    const std::optional<Pictogram> right = Of(*g, At(route, 1, 5, 1));
    const std::optional<Pictogram> left = Of(*g, At(route, 1, 5, 0));
    ASSERT_TRUE(right && left);
    EXPECT_EQ(right->kind, 12);
    // With right-hand traffic the turn back goes to the left, which is the negative side; with
    // left-hand traffic it is positive. Both are half turns, so only the sign tells the drawings
    // apart.
    EXPECT_EQ(right->angle, -180.0f);
    EXPECT_EQ(left->angle, 180.0f);
    EXPECT_EQ(left->rightHandTraffic, 0);
}

TEST_F(ManoeuvrePictogramsTest, LinkedPairNeedsBothDrawings) {
    const RouteFixture route = FixtureRoute();
    auto g = Make(route, Mode(5));
    AdviceRecord first = At(route, 1, 8);
    AdviceRecord broken = At(route, 2, 9);
    broken.manoeuvre.cursor = RouteIteratorPtr();
    const AdviceRecord good = At(route, 2, 9);
    // The first record is not linked yet, so the broken second one is not looked at and one
    // drawing comes back.
    EXPECT_EQ(PictogramsOfPair(first, &broken, g->Analyser(), nullptr).size(), 1u);
    first.manoeuvre.linkedNext = 1;
    // Once linked, the pair is drawn as a whole or not at all: a second record without a cursor,
    // or none, leaves an empty list although the first could be drawn.
    EXPECT_TRUE(PictogramsOfPair(first, &broken, g->Analyser(), nullptr).empty());
    EXPECT_TRUE(PictogramsOfPair(first, nullptr, g->Analyser(), nullptr).empty());
    const PictogramList both = PictogramsOfPair(first, &good, g->Analyser(), nullptr);
    ASSERT_EQ(both.size(), 2u);
    // Code 9 gives kind 5, as in the table of kinds, so the second drawing belongs to the second
    // record and the order is kept.
    EXPECT_EQ(both[1]->kind, 5);
    AdviceRecord noCursor = first;
    noCursor.manoeuvre.cursor = RouteIteratorPtr();
    EXPECT_TRUE(PictogramsOfPair(noCursor, &good, g->Analyser(), nullptr).empty());
}

TEST_F(ManoeuvrePictogramsTest, TurnsNearARightAngleAreDrawnAsDoubleTurns) {
    // A turn is straightened to 90 degrees when it is close enough and the other road lies
    // opposite. 80 is 10 off and becomes 90; 70 is 20 off and stays as it is; in the last row the
    // other road at -70 is 20 off, so the 80 stays too.
    const struct {
        double turn;
        double other;  // the one other road, from the arriving heading
        bool doubleTurn;
        float angle;
    } cases[] = {
        {80, -90, true, 90.0f},
        {-100, 90, true, -90.0f},
        {70, -90, false, 70.0f},   // outside the tolerance of 15
        {80, -70, false, 80.0f},   // the other road is no opposite arm
    };
    for (const auto& c : cases) {
        MapFixture fresh;
        // The cases reuse the links 1 to 3, so the map is emptied before the pen writes to it.
        map_ = fresh;
        RoutePen pen(map_);
        pen.Item(1, 0, 300).Item(2, c.turn, 300, 0, 1050, {c.other}, {}).Item(3, 0, 300);
        const RouteFixture route = pen.Build();
        auto g = Make(route, Mode(5));
        const std::optional<Pictogram> p = Of(*g, At(route, 0, 4));
        ASSERT_TRUE(p.has_value()) << c.turn;
        EXPECT_EQ(p->kind, 0);
        EXPECT_NEAR(p->angle, c.angle, 0.5) << c.turn;
        ASSERT_EQ(p->armsA.size(), 1u) << c.turn;
        // In a double turn the arm is straightened with the route and drawn as its mirror image:
        // -100 becomes -90 and its arm 90. Otherwise the arm keeps its measured angle.
        const float arm = c.doubleTurn ? -c.angle : static_cast<float>(c.other);
        EXPECT_NEAR(p->armsA[0], arm, 0.5) << c.turn;
    }
}

TEST_F(ManoeuvrePictogramsTest, RoundaboutExitsAreDrawnAroundTheRing) {
    const RouteFixture route = FixtureRoute();
    auto g = Make(route, Mode(5));
    const std::optional<Pictogram> p = Of(*g, At(route, 6, 23));
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->kind, 10);
    // The entry is drawn at the bottom; this exit lies to its right, one arm at each ring item passed.
    EXPECT_GT(p->angle, 0.0f);
    EXPECT_LT(p->angle, 180.0f);
    EXPECT_EQ(p->armsA.size(), 2u);
    EXPECT_EQ(p->armsB.size(), 2u);
}

TEST_F(ManoeuvrePictogramsTest, RoundaboutExitJustBeforeTheEntryIsDrawnAtMinus165) {
    // A ring of 10-degree steps on the equator, driven anticlockwise: the exit after n
    // ring items lies at 180 - 10 n degrees from the centre, the entry at 180.
    const struct {
        int ringItems;
        // The rule 180 - 10 n gives -160 for 34 items and -90 for 27. For 35 it would give -170,
        // but the drawing stops at -165 so that the exit does not run into the entry.
        float angle;
    } cases[] = {{34, -160.0f}, {35, -165.0f}, {27, -90.0f}};
    const uint32_t ring = RouteItemBits::RoundAbout;
    for (const auto& c : cases) {
        MapFixture fresh;
        map_ = fresh;
        // On the equator a degree of longitude is about as long as one of latitude, so the ring is
        // not squeezed and its angles come out even.
        RoutePen pen(map_, GeoPoint{10.0f, 0.0f});
        pen.Item(1, 0, 300);
        // The first ring item turns right off the road and the others bend 10 degrees to the left,
        // which drives the ring anticlockwise.
        for (int i = 0; i < c.ringItems; ++i) pen.Item(100 + i, i == 0 ? 90 : -10, 10, ring, 1050, {}, {});
        // 36 steps of 10 degrees close the circle. The part that is not driven exists only in the
        // map, yet the drawing needs the full ring to find its centre.
        for (int i = c.ringItems; i < 36; ++i) pen.MapOnly(100 + i, -10, 10, ring);  // the rest of the ring
        pen.Item(2, 90, 300, 0, 1050, {{-90, 1050, ring}}).Item(3, 0, 300);
        const RouteFixture route = pen.Build();
        auto g = Make(route, Mode(5));
        // Item 0 is the road in, so index n is the last of the n ring items, the one before the
        // exit.
        const std::optional<Pictogram> p = Of(*g, At(route, c.ringItems, 20 + c.ringItems));
        ASSERT_TRUE(p.has_value()) << c.ringItems;
        EXPECT_EQ(p->kind, 10);
        EXPECT_NEAR(p->angle, c.angle, 0.5) << c.ringItems;
        // The ring items passed have no side roads, so there is nothing to draw on this side.
        EXPECT_TRUE(p->armsA.empty());
    }
}

TEST(PictogramBearingTest, BearingsFromTheCentre) {
    const GeoPoint c{10.0f, 50.0f};
    // The rotation is added to the bearing and the sum is brought back into the half circle either
    // side of north: 90 + 100 = 190 becomes -170, and -90 - 100 = -190 becomes 170. Due south is
    // given as 180, not -180.
    const struct {
        GeoPoint q;
        float rotation;
        float bearing;
    } cases[] = {
        {{10.0f, 51.0f}, 0.0f, 0.0f},    {{11.0f, 50.0f}, 0.0f, 90.0f},    {{9.0f, 50.0f}, 0.0f, -90.0f},
        {{10.0f, 49.0f}, 0.0f, 180.0f},  {{11.0f, 50.0f}, 100.0f, -170.0f}, {{9.0f, 50.0f}, -100.0f, 170.0f},
    };
    for (const auto& t : cases) {
        const std::optional<float> b = PictogramBearing(c, t.q, t.rotation);
        ASSERT_TRUE(b.has_value());
        EXPECT_NEAR(*b, t.bearing, 1e-3) << t.q.x << " " << t.q.y << " " << t.rotation;
    }
    // A point has no direction to itself, so the result is empty rather than 0, which would mean
    // north.
    EXPECT_FALSE(PictogramBearing(c, c, 0.0f).has_value());
}

}  // namespace
