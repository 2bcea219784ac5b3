// Starting and stopping route simulations.
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "engine/routing/simulation/RouteNmeaWriter.h"
#include "tests/engine/routing/component/RoutingFixture.h"
#include "tests/support/TempDeviceRoot.h"

namespace routingtest {
namespace {

class RoutingSimulationTest : public RoutingFixture {
protected:
    RoutingSimulationTest() {
        RouteNmeaWriter::ResetLastWritten();
        root_.MakeDirectory(L"\\Program");
    }
    ~RoutingSimulationTest() override { RouteNmeaWriter::ResetLastWritten(); }

    // A stored route of 1 km going north from the longitude.
    static RouteResult Route(float x) {
        return testsupport::MakeFakeRouteResult({{1, 1000, {{x, 47.0f}, {x, 47.009f}}}});
    }
    // Stores a route at the plan's stop (a plan drops every route when a stop is inserted).
    void GiveRoute(unsigned stop, float x) { Stop(stop)->SetRouteResult(Route(x), false); }
    bool FileWritten() const { return std::filesystem::exists(root_.LinuxPath("Program/SimTemp.gps")); }
    std::vector<uint8_t> File() const { return root_.ReadFile(L"\\Program\\SimTemp.gps"); }

    TempDeviceRoot root_;
};

TEST_F(RoutingSimulationTest, RoutesAtTargetsZeroAndTwoSkipTheStopBetween) {
    const auto plan = PlanOf({PositionTarget(), PositionTarget(), PositionTarget()});
    GiveRoute(0, 8.0f);
    GiveRoute(2, 8.1f);
    EXPECT_TRUE(routing->StartSimulation(plan, 5000, nullptr, true, true, false));
    EXPECT_TRUE(FileWritten());
    EXPECT_EQ(Link().gps.replayFile, L"\\Program\\SimTemp.gps");
    EXPECT_EQ(Link().gps.replayTimeout, 20000u);
    EXPECT_TRUE(Stop(1)->IsReached());
    EXPECT_FALSE(Stop(2)->IsReached());
    ASSERT_EQ(Server().calculations.size(), 1u);
    EXPECT_EQ(Server().calculations[0].background, 0);
    EXPECT_EQ(Server().calculations[0].compare, 1);
    EXPECT_TRUE(routing->IsRouteActive());

    // A running guidance is never replaced, even by another plan.
    const auto other = PlanOf({PositionTarget(), PositionTarget()});
    GiveRoute(0, 8.0f);
    EXPECT_FALSE(routing->StartSimulation(other, 5000, nullptr, true, true, false));
    // Cancelling stops the replay of a simulation started with stop-with-route.
    routing->CancelRoute(true);
    EXPECT_EQ(Link().gps.EndReplays(), 1);
}

TEST_F(RoutingSimulationTest, AfterAPositionTargetOnlyTheRoutesBeforeItAreReplayed) {
    // A plan keeps a current-position target at its ends; the middle stop turns into one.
    const auto plan = PlanOf({PlaceWithoutLocation(), PlaceWithoutLocation(), PlaceWithoutLocation()});
    const GeoPoint here{8.5f, 47.3f};
    ASSERT_TRUE(Stop(1)->SetKind(ITarget::kCurrentPosition, &here));
    GiveRoute(0, 8.0f);
    GiveRoute(1, 8.1f);
    GiveRoute(2, 8.2f);
    EXPECT_TRUE(routing->StartSimulation(plan, 5000, nullptr, false, true, true));
    EXPECT_FALSE(Stop(1)->IsReached());
    const std::vector<uint8_t> written = File();

    RouteNmeaWriter::ResetLastWritten();
    RouteNmeaWriter alone(L"\\Program\\Alone.gps", {Route(8.0f)});
    ASSERT_EQ(alone.Write(), RouteNmeaWriter::kWritten);
    EXPECT_EQ(written, root_.ReadFile(L"\\Program\\Alone.gps"));

    // Started without stop-with-route: cancelling leaves the replay running.
    routing->CancelRoute(true);
    EXPECT_EQ(Link().gps.EndReplays(), 0);
}

TEST_F(RoutingSimulationTest, PlansWithoutUsableLengthAreRefusedBeforeAnyFileIsWritten) {
    // No route at all (total length -1), and two routes of 1000 m against a maximum of 1999.
    EXPECT_FALSE(routing->StartSimulation(PlanOf({PositionTarget(), PositionTarget()}), 5000, nullptr, true, true,
                                          false));
    auto plan = PlanOf({PositionTarget(), PositionTarget()});
    GiveRoute(0, 8.0f);
    GiveRoute(1, 8.1f);
    EXPECT_FALSE(routing->StartSimulation(plan, 1999, nullptr, true, true, false));
    // Routes that are there but not eligible leave nothing to replay.
    plan = PlanOf({PositionTarget(), PositionTarget()});
    GiveRoute(0, 8.0f);
    EXPECT_FALSE(routing->StartSimulation(plan, 5000, nullptr, true, true, true));
    Link().withGps = false;
    EXPECT_FALSE(routing->StartSimulation(plan, 5000, nullptr, true, true, false));
    EXPECT_FALSE(FileWritten());
    EXPECT_TRUE(Link().gps.replayFile.empty());
    EXPECT_TRUE(Server().calculations.empty());
}

TEST_F(RoutingSimulationTest, AFailedFileWriteChangesNothing) {
    Link().app.directory = L"\\Missing\\";
    Link().gps.replaying = true;
    const auto plan = PlanOf({PositionTarget(), PositionTarget(), PositionTarget()});
    GiveRoute(0, 8.0f);
    Stop(1)->SetReached(true);
    EXPECT_FALSE(routing->StartSimulation(plan, 5000, nullptr, true, true, false));
    EXPECT_TRUE(Stop(1)->IsReached());
    EXPECT_TRUE(Link().gps.replayFile.empty());
    EXPECT_EQ(Link().gps.EndReplays(), 0);
    routing->CancelRoute(true);
    EXPECT_EQ(Link().gps.EndReplays(), 0);
}

TEST_F(RoutingSimulationTest, FourFailedTriesTwoSecondsApartCancelTheRoute) {
    Server().statuses = {2, 2, 2, 2};
    Link().gps.replaying = true;
    const auto plan = PlanOf({PositionTarget(), PositionTarget()});
    GiveRoute(0, 8.0f);
    bool started = true;
    std::thread simulation([&] { started = routing->StartSimulation(plan, 5000, nullptr, true, true, false); });
    for (int pause = 0; pause < RoutingImpl::kSimulationTries; ++pause) {
        ASSERT_TRUE(clock.WaitForWaiters(1));
        clock.Advance(RoutingImpl::kSimulationRetryPauseMs - 1);
        EXPECT_EQ(Server().CalculationCount(), static_cast<size_t>(pause + 1));
        clock.Advance(1);
        if (pause + 1 < RoutingImpl::kSimulationTries) {
            ASSERT_TRUE(testsupport::WaitReally([&] { return Server().CalculationCount() == size_t(pause) + 2; }));
        }
    }
    simulation.join();
    EXPECT_FALSE(started);
    EXPECT_EQ(Server().calculations.size(), 4u);
    ASSERT_TRUE(WaitForCalculated(1));
    EXPECT_EQ(listener.Calculated(), std::vector<bool>{false});
    // A replay already running was ended before the new one; the cancellation ended this one.
    ASSERT_TRUE(testsupport::WaitReally([&] { return Link().gps.EndReplays() == 2; }));
}

TEST_F(RoutingSimulationTest, StopSimulationEndsAnyReplay) {
    routing->StopSimulation();
    EXPECT_EQ(Link().gps.EndReplays(), 1);
    Link().open = false;
    routing->StopSimulation();
    EXPECT_EQ(Link().gps.EndReplays(), 1);
}

}  // namespace
}  // namespace routingtest
