// The route description: the advices of a plan's calculated legs, cut at the arrival mark,
// and the list's cursor.
#include <gtest/gtest.h>

#include <map>

#include "engine/routing/component/RouteAdviceList.h"
#include "engine/routing/server/ServerFactories.h"
#include "tests/engine/routing/component/RoutingFixture.h"

namespace routingtest {
namespace {

// Each route's first link names the advice texts of its leg; every advice stands on the
// route's first item.
class FakeGeneratorFactory final : public AdviceGeneratorFactory {
public:
    // Picks the advices by the link id of the route's first item, so a test steers each leg
    // through the texts map alone. An empty route counts as link -1. An id without texts gets an
    // empty entry from the map's operator[] and therefore a leg without advices.
    std::shared_ptr<IAdviceGenerator> CreateAdviceGenerator(void*, const RouteResult& route,
                                                            const std::wstring& archivePath,
                                                            const AdviceParams& params) override {
        archives.push_back(archivePath);
        // The parameter hides the member of the same name, hence the explicit this.
        this->params.push_back(params);
        const RouteIteratorPtr walk = route.CreateIterator();
        const int32_t link = walk && walk->IsValid() ? walk->Current()->linkId : -1;
        std::vector<std::shared_ptr<IAdvice>> advices;
        // All advices of a leg share the one iterator, which is never moved here.
        for (const wchar_t* text : texts[link]) advices.push_back(std::make_shared<FakeAdvice>(text, walk));
        return std::make_shared<Generator>(std::make_shared<FakeAdviceList>(std::move(advices)));
    }

    std::map<int32_t, std::vector<const wchar_t*>> texts;
    std::vector<std::wstring> archives;
    std::vector<AdviceParams> params;

private:
    class Generator final : public IAdviceGenerator {
    public:
        explicit Generator(std::shared_ptr<IAdviceList> list) : list_(std::move(list)) {}
        // The arguments are ignored and every call hands out the same list, built when the
        // generator was made.
        std::shared_ptr<IAdviceList> GetAdvices(const void*, const void*, int) override { return list_; }
        void SetParams(const AdviceParams&) override {}

    private:
        std::shared_ptr<IAdviceList> list_;
    };
};

class RouteAdviceListTest : public RoutingFixture {
protected:
    // The factory is registered by address. The constructor body runs once the member exists, and
    // the destructor body takes the address back before the member is destroyed, so nothing is
    // left pointing at a dead factory for the next test.
    RouteAdviceListTest() { SetAdviceGeneratorFactory(&factory); }
    ~RouteAdviceListTest() override { SetAdviceGeneratorFactory(nullptr); }

    // A plan whose legs lead over the given first links (0: no route).
    IRouteManagerPtr PlanWithLegs(const std::vector<int32_t>& links) {
        // One start and one stop per link, so n links make n + 1 targets: {501, 0, 502} gives four
        // targets and three legs.
        std::vector<ITargetPtr> stops{PositionTarget()};
        for (size_t i = 0; i < links.size(); ++i) stops.push_back(PositionTarget(GeoPoint{8.5f + i * 0.01f, 47.3f}));
        IRouteManagerPtr plan = PlanOf(std::move(stops));
        for (size_t i = 0; i < links.size(); ++i) {
            // A leg's route is kept at the target where the leg ends, so leg i belongs to stop i +
            // 1. The start has none.
            if (links[i] != 0) Stop(i + 1)->SetRouteResult(testsupport::MakeFakeRouteResult({{links[i], 10, {}}}), false);
        }
        return plan;
    }
    std::unique_ptr<RouteAdviceList> ListFor(const IRouteManagerPtr& plan) {
        std::unique_ptr<RouteAdviceList> list;
        routing->GetRouteAdviceList(list, plan);
        return list;
    }

    FakeGeneratorFactory factory;
};

TEST_F(RouteAdviceListTest, PlanWithOneTargetGivesAnEmptyListAndNoPlanNone) {
    // A single target has no leg, which gives a list object with nothing in it. A missing plan
    // gives no list object at all, so callers have to tell null from empty.
    const std::unique_ptr<RouteAdviceList> list = ListFor(PlanOf({PositionTarget()}));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Count(), 0u);
    EXPECT_FALSE(list->IsValid());
    EXPECT_EQ(ListFor(IRouteManagerPtr()), nullptr);

    // With the link closed even a plan of two targets gives no list.
    Link().open = false;
    EXPECT_EQ(ListFor(PlanOf({PositionTarget(), PositionTarget()})), nullptr);
}

TEST_F(RouteAdviceListTest, LegsEndAtTheirArrivalAndLegsWithoutRouteAreLeftOut) {
    // The mark @ ends a leg: the text is cut there to "Arrive", the entry becomes a destination,
    // and the advice after it is dropped. That leaves three entries of this leg.
    factory.texts[501] = {L"Turn left", L"Go on", L"Arrive@ at stop", L"Never listed"};
    // Without a mark the leg runs to its last advice and no entry is a destination. These two and
    // the three before make the five expected.
    factory.texts[502] = {L"Keep right", L"Arrive"};
    // Only link 501 has a map element, so its advices carry the class 1005 and those of link 502
    // get -1.
    Link().elements->emplace(501, new MapElement(501, 1005));
    const std::unique_ptr<RouteAdviceList> list = ListFor(PlanWithLegs({501, 0, 502}));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Count(), 5u);

    struct Expected {
        const wchar_t* text;
        bool destination;
        int32_t elementClass;
    };
    const Expected expected[] = {{L"Turn left", false, 1005}, {L"Go on", false, 1005}, {L"Arrive", true, 1005},
                                 {L"Keep right", false, -1},  {L"Arrive", false, -1}};
    ASSERT_TRUE(list->IsValid());
    for (const Expected& e : expected) {
        ASSERT_TRUE(list->IsValid());
        EXPECT_EQ(list->Current().text, e.text);
        EXPECT_EQ(list->Current().destination, e.destination);
        EXPECT_EQ(list->Current().elementClass, e.elementClass);
        EXPECT_NE(list->Current().advice, nullptr);
        list->Next();
    }
    EXPECT_FALSE(list->IsValid());
    // One generator for each leg that has a route: two paths for three legs, as the middle one is
    // skipped before the factory is asked.
    EXPECT_EQ(factory.archives, (std::vector<std::wstring>{L"\\Program\\ConfigFiles\\Ziduvav.SFS",
                                                           L"\\Program\\ConfigFiles\\Ziduvav.SFS"}));
}

TEST_F(RouteAdviceListTest, CursorRunsOffBothEnds) {
    factory.texts[501] = {L"One", L"Two@"};
    std::unique_ptr<RouteAdviceList> list = ListFor(PlanWithLegs({501}));
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->IsValid());
    // Stepping back from the first entry leaves the list, and Current then answers with the empty
    // entry instead of failing. First brings the cursor back.
    EXPECT_FALSE(list->Previous());
    EXPECT_EQ(list->Current().elementClass, -1);
    EXPECT_TRUE(list->Current().text.empty());
    EXPECT_EQ(&list->Current(), &RouteAdviceList().Current());  // the one shared empty entry
    EXPECT_TRUE(list->First());
    EXPECT_TRUE(list->Next());
    EXPECT_FALSE(list->Next());
    // A further step past the end doesn't move the cursor on: it stays one behind the last entry,
    // so a single Previous finds "Two" again.
    EXPECT_FALSE(list->Next());
    EXPECT_TRUE(list->Previous());
    EXPECT_EQ(list->Current().text, L"Two");
    EXPECT_TRUE(list->Previous());
    EXPECT_EQ(list->Current().text, L"One");
}

TEST_F(RouteAdviceListTest, ParametersFollowTheVehicleTheUnitsAndTheVoice) {
    // The first two columns are set, the last two expected. Imperial units add one to the profile:
    // vehicle 9 gives 2 and 3, vehicle 12 gives 4 and 5. Vehicles 1 and 7 both belong to the pair
    // 0 and 1. The foot flag goes with vehicle 12 alone.
    struct Case {
        int32_t vehicle;
        bool imperial;
        int32_t profile;
        uint8_t foot;
    };
    const Case cases[] = {{9, false, 2, 0}, {9, true, 3, 0},  {12, false, 4, 1},
                          {12, true, 5, 1}, {1, false, 0, 0}, {7, true, 1, 0}};
    factory.texts[501] = {L"Arrive@"};
    // Language id 4 has to come out as language code 40 in every case below.
    Link().app.voice.languageId = 4;
    for (const Case& c : cases) {
        VehicleProfile profile;
        // Read, change and write back, so that only the vehicle type differs and the other fields
        // keep their values.
        routing->GetVehicleProfile(profile);
        profile.vehicleType = c.vehicle;
        routing->SetVehicleProfile(profile);
        Link().app.imperial = c.imperial;
        // The voice kind follows the units, so generatorArgs[1] is expected to be 1 in exactly the
        // imperial cases.
        Link().app.voice.kind = c.imperial ? VoiceInfo::kTextToSpeech : 0;
        ASSERT_NE(ListFor(PlanWithLegs({501})), nullptr);
        const AdviceParams& p = factory.params.back();
        EXPECT_EQ(p.mode, 3);
        EXPECT_EQ(p.languageCode, 40);
        // The message names vehicle and units, since a failure in the loop would not show which
        // case it was.
        EXPECT_EQ(p.routeProfile, c.profile) << c.vehicle << " " << c.imperial;
        EXPECT_EQ(p.foot, c.foot);
        EXPECT_EQ(p.fse, 0);
        EXPECT_EQ(p.generatorArgs[0], 0);
        EXPECT_EQ(p.generatorArgs[1], c.imperial ? 1 : 0);
        EXPECT_EQ(p.generatorArgs[2], 0);
        EXPECT_EQ(Link().app.routeTypes.back(), c.vehicle);
    }
}

TEST_F(RouteAdviceListTest, CurrentPlanGivesTheSameList) {
    factory.texts[501] = {L"Arrive@"};
    Activate({PositionTarget(), PositionTarget(GeoPoint{8.6f, 47.3f})});
    // The second target ends the only leg, and its one marked advice makes the one entry counted
    // below.
    Stop(1)->SetRouteResult(testsupport::MakeFakeRouteResult({{501, 10, {}}}), false);
    std::unique_ptr<RouteAdviceList> list;
    routing->GetCurrentRouteAdviceList(list);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Count(), 1u);
}

}  // namespace
}  // namespace routingtest
