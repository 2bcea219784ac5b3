#include "app/formatters/route/RouteEngine.h"

#include <gtest/gtest.h>

#include "app/shell/routing/ICalculationServices.h"
#include "engine/routing/component/IMapControl.h"
#include "tests/app/formatters/route/RouteTestKit.h"

namespace {

// The calculation core link with a routing component and no map.
class RoutingOnlyCore final : public ICalculationServices {
public:
    explicit RoutingOnlyCore(quor::IntfPtr<IRouting> routing) : routing_(std::move(routing)) {}
    quor::IntfPtr<IRouting> GetRouting() override { return routing_; }
    quor::IntfPtr<ITMCManager> GetTMCManager() override { return nullptr; }
    quor::IntfPtr<IAppFunctionality> GetAppFunctionality() override { return nullptr; }
    quor::IntfPtr<IGPSManager> GetGPSManager() override { return nullptr; }
    quor::IntfPtr<IMapControl> GetMapControl() override { return nullptr; }
    void SetCalculationDisplay(bool) override {}
    void RedrawMap() override {}

private:
    quor::IntfPtr<IRouting> routing_;
};

class ProgramRouteEngineTest : public routetest::RouteKitTest {
protected:
    void SetUp() override {
        RouteKitTest::SetUp();
        OverrideRouteEngineForTesting(std::nullopt);
    }
    void TearDown() override {
        SetRouteCalculationCore(nullptr);
        RouteKitTest::TearDown();
    }
};

TEST_F(ProgramRouteEngineTest, StoragesAreTheControllersAndRoutingTheCalculationCoresOne) {
    controller->LoadNavigationData();
    ITargetStoragePtr favorites;
    ITargetStoragePtr recent;
    controller->GetFavoritesStorage(favorites);
    controller->GetRecentTargetsStorage(recent);
    ASSERT_TRUE(favorites);
    RouteEngine& program = CurrentRouteEngine();
    EXPECT_EQ(program.TargetStorage(RouteEngine::kFavorites).Get(), favorites.Get());
    EXPECT_EQ(program.TargetStorage(RouteEngine::kRecentTargets).Get(), recent.Get());
    EXPECT_FALSE(program.TargetStorage(2));
    EXPECT_TRUE(program.CreateTarget());
    EXPECT_FALSE(program.MapTarget());
    EXPECT_TRUE(program.PoiCategories().empty());
    SetRouteCalculationCore(std::make_shared<RoutingOnlyCore>(engine.routing));
    EXPECT_EQ(program.Routing().Get(), engine.routing.Get());
    program.RedrawMap();  // no map: nothing to redraw
}

}  // namespace
