// The same calculations through the route calculator, the router service and the onboard
// server agree on statuses and lengths, on a four-level grid of 33 x 33 crossings 400 m apart.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/mapdb/network/RoutingNetwork.h"
#include "engine/routing/search/RouteCalculator.h"
#include "engine/routing/search/RouteStatus.h"
#include "engine/routing/server/OnboardServerImpl.h"
#include "engine/routing/service/RouteCalculatorCore.h"
#include "engine/routing/service/RouterService.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "platform/time/Clock.h"
#include "tests/engine/routing/server/CalculationFakes.h"
#include "tests/engine/routing/server/OnboardServerFakes.h"
#include "tests/engine/routing/service/ScriptedRouteCore.h"
#include "tests/support/GridNetworkFixture.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

constexpr int kSide = 33;
constexpr double kSpacing = 400.0;

struct AskedSearch {
    LinkPosition start;
    LinkPosition destination;
    RouteRequest request;
    RouteSearchParams params;
};

// The real calculation core, keeping what each search was asked and with which parameters.
class RecordingCore final : public IRouteCalculationCore {
public:
    explicit RecordingCore(std::vector<AskedSearch>* log)
        : inner_(RouteCalculatorCore::Create()), core_(AsCore(inner_)), log_(log) {}

    RouteElementList* GetItemList(int selector) override { return core_->GetItemList(selector); }
    IRouteRoadGraph* GetRoadGraph() override { return core_->GetRoadGraph(); }
    const RouteSearchParams& GetParameters() const override { return core_->GetParameters(); }
    void SetParameters(const RouteSearchParams& params) override { core_->SetParameters(params); }
    void CompleteParameters(RouteSearchParams& params) const override { core_->CompleteParameters(params); }
    void SetObserver(ICalculationProgress* observer) override { core_->SetObserver(observer); }
    void SetRoadGraph(std::shared_ptr<IRouterRoadGraph> graph) override { core_->SetRoadGraph(std::move(graph)); }
    void SetMapPath(const std::wstring& path) override { core_->SetMapPath(path); }
    int Search(const LinkPosition& start, const LinkPosition& destination, const RouteRequest& request) override {
        log_->push_back({start, destination, request, core_->GetParameters()});
        return core_->Search(start, destination, request);
    }
    RouteElementList* GetRouteItems(int selector) override { return core_->GetRouteItems(selector); }
    float GetLength() override { return core_->GetLength(); }
    float GetTimeHours() override { return core_->GetTimeHours(); }

private:
    RouteCalculationPtr inner_;
    IRouteCalculationCore* core_;
    std::vector<AskedSearch>* log_;
};

// A router service on the grid's routing files, whatever map the server names.
class GridRouter final : public RouterService {
public:
    GridRouter(std::wstring path, std::vector<AskedSearch>* log)
        : RouterService(MapDatabasePtr(), PartsFor(log)), path_(std::move(path)) {}
    bool OpenMap(const wchar_t*) override { return RouterService::OpenMap(path_.c_str()); }

private:
    static Parts PartsFor(std::vector<AskedSearch>* log) {
        Parts parts = DefaultParts();
        parts.createCalculation = [log] { return RouteCalculationPtr(new RecordingCore(log)); };
        return parts;
    }
    std::wstring path_;
};

struct Case {
    const char* name;
    LinkPosition start;
    std::vector<LinkPosition> destinations;
    bool routed;  // a route is found to the first candidate
};

struct Outcome {
    int status = -1;  // the route result's
    int32_t length = 0;
};

class CalculationAgreementTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        SfsModuleInit::ResetForTesting();
        root_ = new TempDeviceRoot();
        grid_ = new testsupport::GridNetwork(testsupport::WriteFourLevelGrid(*root_, L"\\grid", kSide, kSpacing));
    }
    static void TearDownTestSuite() {
        delete grid_;
        delete root_;
        grid_ = nullptr;
        root_ = nullptr;
    }
    void SetUp() override {
        network_ = OpenRoutingDatabase(grid_->files.descriptionPath, nullptr);
        ASSERT_NE(network_, nullptr);
    }

    // A point by crossing (row, column), moved a fraction of the spacing east and north.
    // Points, not link positions: the grid's files have no page index, without which the
    // store finds a node by its link only on its first pages.
    LinkPosition Near(int row, int column, float east = 0.0f, float north = 0.0f) const {
        const GeoPoint a = grid_->positions[grid_->Node(row, column)];
        const GeoPoint b = grid_->positions[grid_->Node(row + 1, column + 1)];
        LinkPosition p;
        p.matched = GeoPoint{a.x + (b.x - a.x) * east, a.y + (b.y - a.y) * north};
        return p;
    }

    // The calculator alone, fresh for each search, with what the service asked.
    Outcome Direct(const LinkPosition& start, const LinkPosition& destination, const AskedSearch& asked) const {
        RouteCalculator calc;
        calc.SetMapDatabase(network_);
        calc.SetParams(asked.params);
        const int status = calc.Calculate(start, destination, RouteCalculatorCore::ToCalcRequest(asked.request));
        RouteStatusMapping mapping{-1, -1};
        EXPECT_TRUE(MapSearchStatus(status, mapping)) << status;
        Outcome out;
        out.status = mapping.resultStatus;
        if (status == searchstatus::kRouteFound) out.length = static_cast<int32_t>(calc.GetLength());
        return out;
    }

    // The service's choice among destination candidates: the shortest route, the first of
    // equals; the status of the first candidate when none has a route.
    Outcome DirectChoice(const LinkPosition& start, const std::vector<LinkPosition>& destinations,
                         const AskedSearch& asked) const {
        Outcome best;
        for (const LinkPosition& destination : destinations) {
            const Outcome o = Direct(start, destination, asked);
            if (best.status == -1) best = o;
            if (o.status == RouteResult::kRouteAvailable &&
                (best.status != RouteResult::kRouteAvailable || o.length < best.length)) {
                best = o;
            }
        }
        return best;
    }

    std::vector<Case> Cases() const {
        LinkPosition nowhere;
        nowhere.matched = GeoPoint{9.5f, 48.5f};  // far from every crossing
        // Routes between 5 and 25 km straight along a line may end without a route on level 1,
        // where the upper level runs out; whatever the calculator answers, all three agree.
        return {
            {"level 0, 3 km", Near(3, 3, 0.3f), {Near(8, 10, 0.0f, 0.4f)}, true},
            {"diagonal, 14 km", Near(2, 2, 0.1f), {Near(25, 28, 0.0f, 0.6f)}, true},
            {"straight, 12 km", Near(1, 0), {Near(1, 30, 0.9f)}, false},
            {"no destination node", Near(5, 5), {nowhere}, false},
            // The nearer candidate second: each trial search must measure its own route.
            {"two candidates", Near(4, 4, 0.2f), {Near(9, 8, 0.2f), Near(6, 5, 0.2f)}, true},
        };
    }

    static TempDeviceRoot* root_;
    static testsupport::GridNetwork* grid_;
    SfsModuleInit sfs_;
    platform::VirtualClock clock_;
    std::shared_ptr<RoutingNetwork> network_;
};

TempDeviceRoot* CalculationAgreementTest::root_ = nullptr;
testsupport::GridNetwork* CalculationAgreementTest::grid_ = nullptr;

TEST_F(CalculationAgreementTest, RouterServiceAgreesWithTheCalculator) {
    std::vector<AskedSearch> log;
    GridRouter router(grid_->files.descriptionPath, &log);
    ASSERT_TRUE(router.OpenMap(L""));
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        log.clear();
        RouteResult out;
        router.CalculateBetween(out, routertest::Location({c.start}), routertest::Location(c.destinations), nullptr);
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back().start, c.start);
        const Outcome expected = DirectChoice(c.start, c.destinations, log.back());
        EXPECT_EQ(out.status, expected.status);
        EXPECT_EQ(out.length, expected.length);
        if (c.routed) {
            EXPECT_EQ(out.status, RouteResult::kRouteAvailable);
        }
    }
}

TEST_F(CalculationAgreementTest, OnboardServerAgreesWithTheCalculator) {
    std::vector<AskedSearch> log;
    const RouterServicePtr router(new GridRouter(grid_->files.descriptionPath, &log));
    servertest::CallLog calls;
    OnboardServerImpl::Parts parts;
    const IPositioningServicePtr positioning(new calctest::FakePositioning());
    parts.positioning = [&](const MapDatabasePtr&, const wchar_t*) { return positioning; };
    parts.router = [&](const MapDatabasePtr&) { return router; };
    parts.configuration = [](const IDatasetsPtr&) {
        auto configuration = std::make_unique<servertest::FakeConfig>();
        configuration->location = L"\\Card";
        return configuration;
    };
    parts.components = TmcDataComponents::Factories{};
    auto engine = quor::RefCntPtr<servertest::FakeEngine>(new servertest::FakeEngine(calls));
    OnboardServerImpl server(servertest::HandleOf(engine), IDatasetsPtr(), std::move(parts));

    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        log.clear();
        // The vehicle at the start point; the server routes to the first candidate.
        const PositionInfo vehicle = calctest::Matched(-1, c.start.matched.x, c.start.matched.y);
        RouteResult out;
        server.CalculateRoute(out, &vehicle, routertest::Location(c.destinations), 0, nullptr, 0, 0, 0);
        ASSERT_EQ(log.size(), 1u);
        const AskedSearch& asked = log.back();
        EXPECT_EQ(asked.start.matched, c.start.matched);
        EXPECT_EQ(asked.destination, c.destinations.front());
        const Outcome expected = Direct(asked.start, asked.destination, asked);
        EXPECT_EQ(out.status, expected.status);
        EXPECT_EQ(out.length, expected.length);
        if (c.routed) {
            EXPECT_EQ(out.status, RouteResult::kRouteAvailable);
        }
    }
}

}  // namespace
