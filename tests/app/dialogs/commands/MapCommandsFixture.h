/*
 * Puts a map screen on top of a stubbed route engine, so that tests can decide whether a route is
 * active without calculating one. SetRouteActive writes a flag in the routing stub, and code that
 * asks the overridden engine for its routing reads the same flag through IsRouteActive. The
 * override has to be withdrawn before the fixture goes away, because it points at a member of it.
 */
#pragma once
// The map screen (MapScreenTest) with the objects of the map mode and map control commands,
// a route engine whose routing answers IsRouteActive as a test sets it, and the map drawing
// suspension the commands leave behind.
#include <memory>
#include <string>
#include <vector>

#include "app/formatters/route/RouteEngine.h"
#include "app/shell/map/CMapControlManager.h"
#include "engine/routing/component/IRouting.h"
#include "engine/routing/component/RouteAdviceList.h"
#include "foundation/pointers/IntfPtr.h"
#include "foundation/pointers/RefCntPtr.h"
#include "gui/framework/CGUIEventHandler.h"
#include "tests/app/dialogs/fillers/MapScreenFixture.h"

namespace mapcommandstest {

// Only IsRouteActive has a meaning here; it returns the flag a test sets. The other methods do
// nothing or give back zero, false or null, so starting or cancelling a route through this stub
// never changes the flag.
class ActiveRouting final : public IRouting {
public:
    void SetRouteTypeSettings(const RouteTypeSettings&) override {}
    const RouteTypeSettings* GetRouteTypeSettings() override { return nullptr; }
    void SetVehicleProfile(const VehicleProfile&) override {}
    void GetVehicleProfile(VehicleProfile&) override {}
    void SetPreferenceFactors(const PreferenceFactors&) override {}
    void GetPreferenceFactors(PreferenceFactors&) override {}
    void SetPreferenceFactor(int, float) override {}
    float GetPreferenceFactor(int) override { return 0.0f; }
    bool ArePreferenceFactorsSet() override { return false; }
    ILaneInfoHolder* GetLaneInfo() override { return nullptr; }
    int CalculateRoute(const quor::IntfPtr<IRouteManager>&, ITargetPtr&, IRouteCalculationDrawer*, bool, bool, bool,
                       bool) override {
        return 0;
    }
    int CalculateRoutePlan(const quor::IntfPtr<IRouteManager>&, ITargetPtr&, IRouteCalculationDrawer*, bool,
                           bool) override {
        return 0;
    }
    bool StartSimulation(const quor::IntfPtr<IRouteManager>&, int, IRouteCalculationDrawer*, bool, bool, bool) override {
        return false;
    }
    bool BlockRouteAhead(int, IRouteCalculationDrawer*, bool, bool) override { return false; }
    bool IsRouteBlocked() override { return false; }
    bool IsRouteActive() override { return active; }
    void CancelRoute(bool) override {}
    int AvoidRouteSection(const std::shared_ptr<IAdvice>&, const std::shared_ptr<IAdvice>&, bool) override { return 0; }
    bool RemoveAvoidances(bool) override { return false; }
    void RequestAdvices(bool) override {}
    void StopSimulation() override {}
    void GetRouteAdviceList(std::unique_ptr<RouteAdviceList>& out, const quor::IntfPtr<IRouteManager>&) override {
        // The caller gets an empty pointer, not an empty list.
        out.reset();
    }
    void GetCurrentRouteAdviceList(std::unique_ptr<RouteAdviceList>& out) override { out.reset(); }

    bool active = false;
};

// impl and routing refer to the same object: impl keeps the concrete type so that tests can reach
// the flag, routing is the interface handed out. Members are initialised in the order of
// declaration, so impl must stay declared before routing, which is built from it.
class RoutingEngine final : public RouteEngine {
public:
    RoutingEngine() : impl(new ActiveRouting()), routing(quor::MakeIntfPtr<IRouting>(impl)) {}
    quor::IntfPtr<IRouting> Routing() override { return routing; }
    IRouteStoragePtr RouteStorage() override { return {}; }
    ITargetStoragePtr TargetStorage(int) override { return {}; }
    std::vector<GeoResultPtr> PoiCategories() override { return {}; }
    ITargetPtr CreateTarget() override { return {}; }
    ITargetPtr MapTarget() override { return {}; }
    void RedrawMap() override {}

    quor::RefCntPtr<ActiveRouting> impl;
    quor::IntfPtr<IRouting> routing;
};

class MapCommandsTest : public mapscreentest::MapScreenTest {
protected:
    void SetUp() override {
        MapScreenTest::SetUp();
        BuildMapModeObjects();
        OverrideRouteEngineForTesting(&engine);
        // Drops whatever building the screen has logged, so tests can compare the error list
        // exactly.
        errors.Clear();
    }
    void TearDown() override {
        OverrideRouteEngineForTesting(std::nullopt);
        MapScreenTest::TearDown();
    }

    // A fresh screen and command handler, for the next row of a table.
    void Restart() {
        // Both calls are virtual, so the setup of a derived fixture runs again as well. Members
        // are not rebuilt: the active flag in engine keeps its last value, as do fields that a
        // derived fixture does not reset itself.
        TearDown();
        SetUp();
    }
    void SetRouteActive(bool active) { engine.impl->active = active; }
    // The queued names without the fillers the map interface starts (the "Filler" classes and
    // their stop commands), so a test states the commands of its own.
    std::vector<std::string> QueuedCommands() {
        std::vector<std::string> names;
        for (const std::string& name : Queued()) {
            // CStopFillerUpdatesCmd(160) also contains "Filler" but is kept, because commands
            // under test queue it themselves.
            if (name.find("Filler") != std::string::npos && name.find("CStopFillerUpdatesCmd(160)") == std::string::npos) {
                continue;
            }
            names.push_back(name);
        }
        return names;
    }

    RoutingEngine engine;
};

}  // namespace mapcommandstest
