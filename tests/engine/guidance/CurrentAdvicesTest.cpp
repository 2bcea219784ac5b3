// The two advices ahead of the vehicle: search, the walks that extend the store, the
// measures along the route, bad positions and the lane hold rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/guidance/advisor/AdviceGenerator.h"
#include "platform/debug/DebugOutput.h"
#include "tests/engine/guidance/AdvisorFixture.h"

namespace {

using namespace advisortest;
using testsupport::RouteFixture;

class CurrentAdvicesTest : public AdvisorTest {};

TEST_F(CurrentAdvicesTest, BadPositionsAndIteratorsGiveNullAndChangeNothing) {
    WriteRules();
    WriteData();
    const RouteFixture route = FixtureRoute();
    auto g = Make(route);
    const std::vector<std::wstring> keys = Keys(*g);
    PositionInfo elsewhere = On(route, 2, 10);
    elsewhere.segmentId = 4;  // the item after
    EXPECT_EQ(g->CreateAdvices(elsewhere, route.Iterator(2), 0), nullptr);
    PositionInfo unmatched = On(route, 2, 10);
    unmatched.segmentId = -1;
    EXPECT_EQ(g->CreateAdvices(unmatched, route.Iterator(2), 0), nullptr);
    EXPECT_EQ(g->CreateAdvices(On(route, 2), RouteIteratorPtr(), 0), nullptr);
    EXPECT_EQ(g->CreateAdvices(On(route, 2), route.Iterator(40), 0), nullptr);
    EXPECT_EQ(g->GetAdvices(nullptr, route.Iterator(2).Get(), 0), nullptr);
    EXPECT_EQ(Keys(*g), keys);
    EXPECT_EQ(g->JunctionView(), JunctionViewRecord());

    auto empty = Make(RouteFixture());
    EXPECT_EQ(empty->CreateAdvices(On(route, 0), RouteFixture().Iterator(), 0), nullptr);
}

TEST_F(CurrentAdvicesTest, PositionAndIteratorThroughTheInterface) {
    WriteRules();
    WriteData();
    const RouteFixture route = FixtureRoute();
    auto g = Make(route);
    const PositionInfo position = On(route, 0, 250);
    const std::vector<IAdvicePtr> advices = All(g->GetAdvices(&position, route.Iterator(0).Get(), 0));
    ASSERT_EQ(advices.size(), 2u);
    EXPECT_EQ(advices[0]->GetLegDistance(), 450);
    EXPECT_STREQ(advices[0]->GetSpokenText(), L"[prepare] [turn_left]");
    EXPECT_EQ(advices[1]->GetManoeuvreCode(), 23);
    EXPECT_EQ(advices[0]->IsRightHandTraffic(), 1);
}

// The advice after the current one is not composed for a stage: while driving the whole
// route it carries the static text the route list gives it, never its bare phrase key.
TEST_F(CurrentAdvicesTest, FollowingAdviceCarriesItsStaticText) {
    WriteRules();
    WriteData();
    const RouteFixture route = FixtureRoute();
    const std::vector<std::wstring> listed = Keys(*Make(route, Mode(AdviceGenerator::kRouteDescriptionMode)));
    auto g = Make(route);
    int followers = 0;
    for (int item = 0; route.Iterator(item)->IsValid(); ++item) {
        for (int metres = 0; metres < route.Iterator(item)->Current()->length; metres += 50) {
            const std::vector<IAdvicePtr> advices = All(g->CreateAdvices(On(route, item, metres), route.Iterator(item), 0));
            if (advices.size() < 2) continue;
            ++followers;
            const std::wstring spoken = advices[1]->GetSpokenText();
            EXPECT_TRUE(std::find(listed.begin(), listed.end(), spoken) != listed.end())
                << item << " " << metres << ": " << std::string(spoken.begin(), spoken.end());
        }
    }
    EXPECT_GT(followers, 20);
}

TEST_F(CurrentAdvicesTest, NoAdviceAheadRunsOneMoreWalkUnlessTheDestinationIsNear) {
    const struct {
        const wchar_t* keepStraight;
        int storeAfter;
        size_t listSize;
    } cases[] = {
        // The store's cache keeps the pair without a second advice until the item is passed.
        {L"KeepStraight", 6, 1},
        {L"KeepStraight+approaching_destination", 4, 1},
    };
    for (const auto& c : cases) {
        dataSet_.reset();
        writer_ = GuidanceDataWriter();
        writer_.AddLine("Version.txt", "6.2.16");
        Module("Geometric_Setting_3", {"Absolute_Direction_Of_TS_Is_StraightAhead"},
               {{L"True", L"NoAdvice"}, {L"False", c.keepStraight}});
        WriteRules({{L"Crossings", L"2"}});
        WriteData();
        const RouteFixture route = FixtureRoute();
        auto g = Make(route);
        ASSERT_EQ(g->Store().Count(), 2);
        // Past the roundabout: the store has nothing ahead, the next walk brings two more.
        std::vector<IAdvicePtr> advices = All(g->CreateAdvices(On(route, 7, 10), route.Iterator(7), 0));
        ASSERT_EQ(advices.size(), 2u);
        EXPECT_NEAR(advices[0]->GetLegDistance(), 1290, 1);
        EXPECT_EQ(g->Store().Count(), 4);
        // On the stretch of the last stored advice.
        advices = All(g->CreateAdvices(On(route, 10, 10), route.Iterator(10), 0));
        EXPECT_EQ(advices.size(), c.listSize) << c.keepStraight;
        EXPECT_EQ(g->Store().Count(), c.storeAfter) << c.keepStraight;
    }
}

TEST_F(CurrentAdvicesTest, NothingToAdviseReportsToTheDebugOutput) {
    WriteRules();
    WriteData();
    RoutePen pen(map_);
    pen.Item(1, 0, 300).Item(2, 0, 300).Item(3, 0, 300);
    RouteFixture route = pen.Build();
    route.DestinationLink(99);
    ZiduvavParams params;
    params.destinationCheck = 1;
    auto g = Make(route, params);
    EXPECT_EQ(g->Store().Count(), 0);
    platform::ClearDebugOutput();
    EXPECT_EQ(g->CreateAdvices(On(route, 1, 10), route.Iterator(1), 0), nullptr);
    const std::vector<std::wstring> lines = platform::DebugOutputLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), L"CreateAdvices returns NULL"), lines.end());
}

TEST_F(CurrentAdvicesTest, MeasureAlongTheRoute) {
    WriteRules();
    const RouteFixture route = FixtureRoute();
    const struct {
        int item;
        double at;
        int32_t target;
        bool include;
        int32_t distance;
        int32_t time;
    } cases[] = {
        {0, 100, 1, true, 300, 30},     // the rest of the own item
        {0, 100, 1, false, 300, 30},    // the own item is the target
        {0, 100, 2, true, 600, 60},     // plus the target
        {0, 100, 2, false, 300, 30},    // to its start
        {0, 100, 4, false, 900, 90},
        {5, 0, 2, true, -1, -1},        // behind
        {18, 0, 99, true, -1, -1},      // not on the route
    };
    for (const auto& c : cases) {
        const AdviceGenerator::Measure m =
            AdviceGenerator::MeasureTo(On(route, c.item, c.at).matchedPoint, route.Iterator(c.item), c.target, c.include);
        EXPECT_NEAR(m.distance, c.distance, 1) << c.item << " " << c.target;
        EXPECT_NEAR(m.time, c.time, 1) << c.item << " " << c.target;
    }
}

TEST_F(CurrentAdvicesTest, LaneHoldStartsOnTheFromElementOrJustPastAShortOne) {
    const LaneInfo lanes{5, 7, {}};
    const auto element = [](int32_t id, int32_t length) {
        RouteElement e;
        e.linkId = id;
        e.length = length;
        return e;
    };
    const struct {
        RouteElement here;
        bool hasPrevious;
        RouteElement previous;
        bool holds;
    } cases[] = {
        {element(5, 100), false, {}, true},
        {element(6, 100), true, element(5, 33), true},
        {element(6, 100), true, element(5, 34), false},
        {element(7, 100), true, element(5, 10), false},  // already on the to element
        {element(6, 100), true, element(4, 10), false},
        {element(6, 100), false, {}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AdviceGenerator::LaneHoldStarts(c.here, c.hasPrevious ? &c.previous : nullptr, lanes), c.holds)
            << c.here.linkId << " " << c.previous.length;
    }
}

TEST_F(CurrentAdvicesTest, SignpostShownNearTheJunctionIsWrittenBackToTheStore) {
    WriteRules();
    WriteData();
    const RouteFixture route = FixtureRoute();
    SignpostEntry sign;
    sign.toId = 3;
    sign.shortText = L"A5";
    sign.extraText = L"Nord";
    sign.text = L"1;Mannheim1234";
    map_.Add(2, 1050).signposts = {sign};
    auto g = Make(route);
    const AdviceRecord stored = StoredAt(*g, 0);
    ASSERT_TRUE(stored.signpostBlock.found);
    EXPECT_EQ(stored.manoeuvre.toStreet.str().rfind(L"A5 ", 0), 0u) << stored.manoeuvre.toStreet.str();
    EXPECT_FALSE(stored.manoeuvre.signpost->found);
    // Far from the junction the advice shows no signpost yet.
    std::vector<IAdvicePtr> advices = All(g->CreateAdvices(On(route, 0, 10), route.Iterator(0), 0));
    ASSERT_FALSE(advices.empty());
    EXPECT_FALSE(advices[0]->GetSignpost()->found);
    EXPECT_FALSE(StoredAt(*g, 0).manoeuvre.signpost->found);
    advices = All(g->CreateAdvices(On(route, 0, 250), route.Iterator(0), 0));
    ASSERT_FALSE(advices.empty());
    EXPECT_TRUE(advices[0]->GetSignpost()->found);
    EXPECT_TRUE(StoredAt(*g, 0).manoeuvre.signpost->found);
}

}  // namespace

namespace {

// A route description built over the same data set while the vehicle drives (its own
// generator over the same route, its own voice column) and the parameters handed on again
// unchanged leave the running generator answering as it would without them.
TEST_F(CurrentAdvicesTest, RouteDescriptionBuiltMidRouteLeavesGuidanceAlone) {
    struct Case {
        const char* name;
        int32_t language;
        uint8_t tts;
    };
    const Case cases[] = {
        {"same parameters", 0, 0},
        {"other columns", 1, 1},
    };
    WriteRules();
    WriteData();
    const RouteFixture route = FixtureRoute();
    const auto drive = [&](AdviceGenerator& guidance, const std::function<void()>& midway) {
        std::vector<std::wstring> spoken;
        for (int item = 0; route.Iterator(item)->IsValid(); ++item) {
            if (item == 4) midway();
            for (const IAdvicePtr& a : All(guidance.CreateAdvices(On(route, item, 20), route.Iterator(item), 0))) {
                spoken.push_back(a->GetSpokenText() != nullptr ? a->GetSpokenText() : L"");
            }
        }
        return spoken;
    };
    const std::vector<std::wstring> expected = drive(*Make(route), [] {});
    ASSERT_GT(expected.size(), 10u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto guidance = Make(route);
        const std::vector<std::wstring> spoken = drive(*guidance, [&] {
            ZiduvavParams description = Mode(AdviceGenerator::kRouteDescriptionMode);
            description.language = c.language;
            description.tts = c.tts;
            AdviceGenerator list(map_.Map(), route.Result(), L"\\ConfigFiles\\Ziduvav.SFS", description, Data());
            (void)list.GetRouteAdvices();
            // The description tells the application the vehicle type again, which hands the
            // unchanged parameters on to the running generator.
            guidance->SetParams(ZiduvavParams{});
        });
        EXPECT_EQ(spoken, expected);
    }
}

}  // namespace
