// The sign-post, speed-limit and lane records of the routing component.
#include <gtest/gtest.h>

#include "tests/engine/routing/component/RoutingFixture.h"

namespace routingtest {
namespace {

using RoutingSpeedLimitTest = RoutingFixture;

PositionInfo At(int32_t link, int16_t kmh) {
    PositionInfo position;
    position.segmentId = link;
    position.speed = kmh;
    return position;
}

TEST_F(RoutingSpeedLimitTest, LinkWithoutDataGivesTheDefaultRecordAtEveryPosition) {
    (*Link().elements)[5] = IMapElementPtr(new MapElement(5, 1004, 20));
    // Element 5 exists with country 20, but no limit is stored for link 5, so GetSpeedLimitData
    // returns false. The record then shows country 17, not 20.
    Server().PositionListeners().Raise(At(5, 50));
    Server().PositionListeners().Raise(At(5, 60));
    ASSERT_EQ(listener.speedLimits.size(), 2u);
    for (const SpeedLimitInfo& info : listener.speedLimits) {
        EXPECT_EQ(info.link, -1);
        EXPECT_EQ(info.limit, -1);
        EXPECT_EQ(info.excess, -1);
        EXPECT_EQ(info.country, 17);
    }
    // The speed still follows each position although the rest of the record stays at its defaults.
    EXPECT_EQ(listener.speedLimits[1].speed, 60);
}

TEST_F(RoutingSpeedLimitTest, LimitsAreTakenInTheCountrysUnit) {
    // For countries 48 and 49 the speed is converted to miles per hour: 100 km/h gives 62, and 62
    // - 70 is an excess of -8. Elsewhere it stays in km/h: 64 - 50 = 14. Limits 998 and 0 come out
    // as -1 with excess -1, while 997 is kept as a number: 64 - 997 = -933. In the last row 30
    // replaces 100 and brings condition 7 with it.
    const struct {
        uint16_t country;
        SpeedLimitData data;
        int16_t kmh;
        int32_t limit;
        int32_t speed;
        int32_t excess;
        int32_t condition;
    } cases[] = {
        {48, {70, false, -1, 0}, 100, 70, 62, -8, 0},
        {49, {70, false, -1, 0}, 50, 70, 31, -39, 0},
        {17, {50, false, -1, 0}, 64, 50, 64, 14, 0},
        {17, {998, false, -1, 0}, 64, -1, 64, -1, 0},
        {17, {0, false, -1, 0}, 64, -1, 64, -1, 0},
        {17, {997, false, -1, 0}, 64, 997, 64, -933, 0},
        {17, {100, true, 30, 7}, 40, 30, 40, 10, 7},
    };
    int32_t link = 100;
    for (const auto& c : cases) {
        // Each case gets a link of its own, from 101 on, because the limit is looked up only when
        // the link changes.
        ++link;
        (*Link().elements)[link] = IMapElementPtr(new MapElement(link, 1004, c.country));
        Link().limits[link] = c.data;
        Server().PositionListeners().Raise(At(link, c.kmh));
        const SpeedLimitInfo& info = listener.speedLimits.back();
        EXPECT_EQ(info.link, link);
        EXPECT_EQ(info.country, c.country);
        EXPECT_EQ(info.milesPerHour, c.country == 48 || c.country == 49);
        EXPECT_EQ(info.limit, c.limit) << link;
        EXPECT_EQ(info.speed, c.speed) << link;
        EXPECT_EQ(info.excess, c.excess) << link;
        EXPECT_EQ(info.condition, c.condition) << link;
    }
}

TEST_F(RoutingSpeedLimitTest, TheLinkIsLookedUpOnlyWhenItChanges) {
    (*Link().elements)[7] = IMapElementPtr(new MapElement(7, 1004, 17));
    Link().limits[7] = SpeedLimitData{80, false, -1, 0};
    // The attributes come from the router, not from the limit data, and show up in the record as
    // linkFlag.
    Router().attributes[7] = 0x21;
    Server().PositionListeners().Raise(At(7, 70));
    EXPECT_TRUE(listener.speedLimits.back().linkFlag);
    // Changed map data is not read again while the vehicle stays on the link.
    Link().limits[7] = SpeedLimitData{120, false, -1, 0};
    Server().PositionListeners().Raise(At(7, 90));
    EXPECT_EQ(listener.speedLimits.back().limit, 80);
    // 90 - 80 = 10. Had the changed limit of 120 been read, the excess would be -30.
    EXPECT_EQ(listener.speedLimits.back().excess, 10);
}

class RoutingSignPostTest : public RoutingFixture {
protected:
    // A route over links 20 .. 29 whose advices stand on the given item.
    RoutingSignPostTest() {
        std::vector<testsupport::FakeRouteItem> items;
        for (int32_t link = 20; link < 30; ++link) items.push_back({link, 100, {}});
        route_ = testsupport::MakeFakeRouteResult(items);
        for (int32_t link = 20; link < 30; ++link) Class(link, 1004);
    }
    // Overwrites the stored element, so it can be called again for the same link.
    void Class(int32_t link, uint16_t typeCode, uint16_t country = 17) {
        (*Link().elements)[link] = IMapElementPtr(new MapElement(link, typeCode, country));
    }
    // The cursor is moved index steps from the start of the route: index 0 stands on link 20,
    // index 1 on link 21. The texts are filled in even for signLink -1, so the id alone tells that
    // there is no sign.
    std::shared_ptr<FakeAdvice> Advice(int index, int32_t signLink) {
        RouteIteratorPtr walk = route_.CreateIterator();
        for (int i = 0; i < index; ++i) walk->Next();
        auto advice = std::make_shared<FakeAdvice>(L"[Turn]", walk);
        advice->sign.id = signLink;
        advice->sign.text = L"Zurich";
        advice->sign.shortText = L"A1";
        advice->sign.extraText = L"Bern";
        return advice;
    }
    void Raise(const std::shared_ptr<FakeAdvice>& advice) { Server().AdviceListeners().Raise(ListOf(advice)); }

    RouteResult route_;
};

TEST_F(RoutingSignPostTest, ASignIsTakenOverOnceForItsItem) {
    // Only the current link gets country 31. Sign link 22 keeps 17, so the record shows which of
    // the two the country is taken from.
    Class(20, 1004, 31);
    Raise(Advice(0, 22));
    ASSERT_EQ(listener.signPosts.size(), 1u);
    const SignPostInfo& sign = listener.signPosts[0];
    EXPECT_EQ(sign.firstText, L"Zurich");
    EXPECT_EQ(sign.secondText, L"A1");
    EXPECT_EQ(sign.extraTexts, std::list<std::wstring>{L"Bern"});
    EXPECT_EQ(sign.signLink, 22);
    EXPECT_EQ(sign.currentLink, 20);
    EXPECT_EQ(sign.country, 31);
    EXPECT_EQ(sign.style, SignPostInfo::kMainRoadStyle);

    // The same current item, even with another sign, rebuilds nothing; so does another
    // advice on the same link.
    Raise(Advice(0, 25));
    Raise(Advice(0, 22));
    EXPECT_EQ(listener.signPosts.size(), 1u);
    // A new item without sign: the record loses its sign.
    Raise(Advice(1, -1));
    ASSERT_EQ(listener.signPosts.size(), 2u);
    EXPECT_EQ(listener.signPosts[1].signLink, -1);
    EXPECT_EQ(listener.signPosts[1].currentLink, -1);
}

TEST_F(RoutingSignPostTest, StyleFollowsTheHighwayClassNearTheSign) {
    // The advice stands on link 20 and its sign on link 22. A 1010 link at 20, 22 or 28 gives
    // style 0. At 21, between the two, or at 29 it does not count, and the style is 1 as with no
    // such link at all.
    const struct {
        int32_t highwayLink;  // -1 none
        int32_t style;
    } cases[] = {{20, 0}, {22, 0}, {28, 0}, {29, 1}, {21, 1}, {-1, 1}};
    for (const auto& c : cases) {
        for (int32_t link = 20; link < 30; ++link) Class(link, link == c.highwayLink ? 1010 : 1004);
        // Each case raises an advice on the same item, which an existing component would ignore,
        // so a new one is built. The listener keeps its earlier records, hence back().
        Make();
        Raise(Advice(0, 22));
        EXPECT_EQ(listener.signPosts.back().style, c.style) << c.highwayLink;
    }
    // GetServerObject now returns null, so no element can be read for class or country.
    Link().withMap = false;
    Make();
    Raise(Advice(0, 22));
    EXPECT_EQ(listener.signPosts.back().style, SignPostInfo::kBasicStyle);
    EXPECT_EQ(listener.signPosts.back().country, 17);
}

TEST_F(RoutingSignPostTest, LanesChangeOnlyWithTheirFirstValueAndTheRouteResultClearsThem) {
    auto advice = Advice(0, -1);
    advice->lanes = LaneInfo{5, 6, {LaneEntry{}}};
    Raise(advice);
    ASSERT_EQ(listener.lanes.size(), 1u);
    EXPECT_EQ(listener.lanes[0].fromElement, 5);
    EXPECT_EQ(routing->GetLaneInfo()->IsValid(), true);

    auto same = Advice(1, -1);
    // Only the first value, 5, matches the lanes already held. The differing second value and the
    // empty entry list are not enough to raise an event.
    same->lanes = LaneInfo{5, 9, {}};
    Raise(same);
    EXPECT_EQ(listener.lanes.size(), 1u);

    const RouteResult result(8);
    // The route result drops the lanes, which raises one more event with the cleared record.
    Server().RouteResultListeners().Raise(&result, true);
    ASSERT_EQ(listener.lanes.size(), 2u);
    EXPECT_EQ(listener.lanes[1].fromElement, -1);
    EXPECT_FALSE(routing->GetLaneInfo()->IsValid());
}

}  // namespace
}  // namespace routingtest
