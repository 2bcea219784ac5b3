#pragma once
// The controller over the fake calculation core, with the fake drawer handed to the map
// control manager so that started workers run; every worker is joined before the core goes.
#include <memory>

#include "app/shell/controller/CDemoIdleTimer.h"
#include "tests/app/shell/controller/ControllerFixture.h"
#include "tests/app/shell/routing/RoutingShellFakes.h"

class CalculationControllerTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        core = std::make_shared<shelltest::FakeCalculationCore>();
        SetRouteCalculationCore(core);
        manager->SetRouteCalculationDrawer(std::make_unique<shelltest::FakeCalculationDrawer>(core->log));
    }
    void TearDown() override {
        controller->JoinRouteCalculationWorkersForTesting();
        SetRouteCalculationCore(nullptr);
        CDemoIdleTimer::ReleaseInstance();
        ControllerTest::TearDown();
    }

    std::shared_ptr<shelltest::FakeCalculationCore> core;
};
