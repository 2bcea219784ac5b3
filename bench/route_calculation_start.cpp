// The GUI side's overhead of a route calculation: from the controller's start (drawer reset,
// routing settings applied, the parked worker woken, the calculation lock taken, the GPS
// position asked) to the worker's call of routing. The peer is what one would write plainly:
// a bare std::thread that calls routing directly. Both sides are mostly thread wake-ups, so on a
// loaded machine run it on one core (taskset -c N) for figures that do not follow the load.
#include <benchmark/benchmark.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "app/shell/controller/CNavAppController.h"
#include "app/shell/map/CMapControlManager.h"
#include "app/shell/routing/ICalculationServices.h"
#include "bench/RatioReporter.h"
#include "gui/framework/CGUICommandHandler.h"
#include "tests/app/shell/routing/RoutingShellFakes.h"

namespace {

// Signalled by the first routing call.
class Latch {
public:
    void Signal() {
        std::lock_guard<std::mutex> guard(mutex_);
        signalled_ = true;
        changed_.notify_all();
    }
    void Wait() {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [this] { return signalled_; });
        signalled_ = false;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool signalled_ = false;
};

struct Setup {
    Setup() {
        CGUICommandHandler::CreateInstance();
        core->gps->hasPosition = true;
        core->gps->position.longitude = 8.5f;
        core->gps->position.latitude = 47.25f;
        core->gps->position.hdop = 1.0f;
        core->routing->calculateStatus = 0;
        SetRouteCalculationCore(core);
        manager = CMapControlManager::GetInstance();
        manager->SetRouteCalculationDrawer(std::make_unique<shelltest::FakeCalculationDrawer>(core->log));
        controller = CNavAppController::GetInstance();
    }
    std::shared_ptr<shelltest::FakeCalculationCore> core = std::make_shared<shelltest::FakeCalculationCore>();
    CountedPtr<CMapControlManager> manager;
    CountedPtr<CNavAppController> controller;
};

Setup& Shared() {
    static Setup setup;
    return setup;
}

void BM_ControllerStart(benchmark::State& state) {
    Setup& setup = Shared();
    Latch latch;
    setup.core->routing->onCalculate = [&latch] { latch.Signal(); };
    for (auto _ : state) {
        setup.controller->StartRouteCalculation();
        latch.Wait();
        state.PauseTiming();
        setup.controller->WaitForRouteCalculationsForTesting();
        setup.core->log.Clear();
        state.ResumeTiming();
    }
    setup.controller->JoinRouteCalculationWorkersForTesting();
    setup.core->routing->onCalculate = nullptr;
}
BENCHMARK(BM_ControllerStart)->UseRealTime();

void BM_BareThreadStart(benchmark::State& state) {
    Setup& setup = Shared();
    Latch latch;
    setup.core->routing->onCalculate = [&latch] { latch.Signal(); };
    IRouting& routing = *setup.core->routing;
    for (auto _ : state) {
        std::thread worker([&routing] {
            ITargetPtr failing;
            static_cast<void>(routing.CalculateRoute(IRouteManagerPtr(), failing, nullptr, false, true, false, false));
        });
        latch.Wait();
        state.PauseTiming();
        worker.join();
        setup.core->log.Clear();
        state.ResumeTiming();
    }
    setup.core->routing->onCalculate = nullptr;
}
BENCHMARK(BM_BareThreadStart)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv,
                                {{"calculation start to the first routing call", "BM_ControllerStart",
                                  "BM_BareThreadStart"}});
}
