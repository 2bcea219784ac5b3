// One progress frame of the map screen's route calculation drawer at 480 x 272, drawn on the
// frozen map through the map control's surface, and the GUI thread's wait for the picture while
// progress is reported every 1 %. The peers are what the screen would do without the frozen
// picture: draw the live map again for every progress step, and wait for the live map's bitmap.
#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>
#include <thread>

#include "app/shell/map/CMapControlManager.h"
#include "app/shell/map/CMapRouteCalculationDrawer.h"
#include "bench/MapControlPeers.h"
#include "bench/RatioReporter.h"
#include "bench/RenderMapScene.h"
#include "engine/render/mapcontrol/MapControlImpl.h"
#include "engine/routing/location/IServerObject.h"
#include "engine/routing/targets/Target.h"

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 272;
// Degrees, x as longitude and y as latitude. The leg in DrawerScene is laid around this point,
// from (8.49, 49.495) to (8.51, 49.505).
constexpr float kCentreX = 8.5f, kCentreY = 49.5f;

// Gives the drawer its way to the map control; the other getters answer null, empty or false, so
// code run through this link must manage with the map alone. It keeps a plain reference, so the
// control has to outlive the link.
class ControlLink final : public RoutingCoreLink {
public:
    explicit ControlLink(IMapControl& map) : map_(map) {}
    bool IsCoreOpen() const override { return true; }
    std::unique_ptr<IServerObject> GetServerObject() override { return nullptr; }
    Onboard::IOnboardServer* GetOnboardServer() override { return nullptr; }
    RouterServicePtr GetRouterService() override { return {}; }
    IGPSManager* GetGPSManager() override { return nullptr; }
    ITMCManager* GetTMCManager() override { return nullptr; }
    IMapControl* GetMapControl() override { return &map_; }
    IAppFunctionality* GetAppFunctionality() override { return nullptr; }
    bool GetSpeedLimitData(int32_t, SpeedLimitData&) override { return false; }

private:
    IMapControl& map_;
};

// Passes on a null target when creation gives none, which is why the kind is set only behind the
// check.
ITargetPtr At(float x, float y) {
    ITargetPtr target = Target::Create(nullptr);
    const GeoPoint at{x, y};
    if (target) static_cast<void>(target->SetKind(ITarget::kCurrentPosition, &at));
    return target;
}

// The map control over the scene at 480 x 272, one frame drawn.
struct ControlScene {
    // Declared ahead of the control, which borrows its address: members are destroyed in reverse
    // order, so the core is still there while the control goes down.
    benchmapcontrol::ClosedCore core;
    MapControlImpl control{benchmapcontrol::Borrow<IMapControlCore>(&core),
                           quor::MakeIntfPtr<IRenderMap>(benchmapcontrol::SceneMap{&benchscene::TheMapScene().map}),
                           nullptr};
    bool ready = false;

    // A constructor cannot return a failure, so ready stays false when Init fails, and each
    // benchmark has to test it before it uses the control.
    ControlScene() {
        ready = control.Init(kWidth, kHeight, nullptr);
        if (!ready) return;
        // Suspended before scale and centre change and not resumed here, so the frames come from
        // the explicit Redraw(true) calls.
        control.SuspendDrawing(true);
        control.SetScale(10.0);
        control.Engine().SetCenter(GeoPoint{kCentreX, kCentreY});
        control.Redraw(true);
    }
};

// The drawer over the map control scene, its leg across the view's centre.
struct DrawerScene {
    // The order of members matters: the link refers to the control inside map, and the drawer is
    // given both link and manager, so each is built before its user and destroyed after it.
    ControlScene map;
    quor::RefCntPtr<ControlLink> link{new ControlLink(map.control)};
    CMapControlManager manager{nullptr};
    CMapRouteCalculationDrawer drawer{quor::MakeIntfPtr<RoutingCoreLink>(link), manager, nullptr, nullptr};
    const ITargetPtr from = At(kCentreX - 0.01f, kCentreY - 0.005f);
    const ITargetPtr to = At(kCentreX + 0.01f, kCentreY + 0.005f);

    // Runs once all members are initialised, so both ends of the leg exist although they are
    // declared after the drawer.
    DrawerScene() { drawer.SetLeg(from, to); }
};

void BM_DrawerFrame(benchmark::State& state) {
    DrawerScene scene;
    if (!scene.map.ready) {
        state.SkipWithError("set-up failed");
        return;
    }
    CMapRouteCalculationDrawer& drawer = scene.drawer;
    // Progress stays at 30 through the loop, so every iteration draws the same state.
    drawer.SetLegProgress(30);
    for (auto _ : state) {
        drawer.Redraw();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawerFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LiveMapFrame(benchmark::State& state) {
    ControlScene scene;
    if (!scene.ready) {
        state.SkipWithError("set-up failed");
        return;
    }
    for (auto _ : state) {
        scene.control.Redraw(true);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LiveMapFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// Reports 1 % steps from 1 to 100 over and over on a thread of its own.
class ProgressReporter {
public:
    template <class Step>
    explicit ProgressReporter(Step step)
        : thread_([this, step] {
              // The flag is tested in both loops, so a stop takes effect after the step in
              // progress and not after the whole round to 100.
              while (!stop_) {
                  for (int p = 1; p <= 100 && !stop_; ++p) step(p);
              }
          }) {}
    // Waits for the running step to return. Whatever the step captured by reference must therefore
    // live at least until this destructor ends.
    ~ProgressReporter() {
        stop_ = true;
        thread_.join();
    }

private:
    // Has to stay above thread_: the thread starts during the initialisation of thread_ and reads
    // this flag at once.
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

void BM_GuiWaitForPicture(benchmark::State& state) {
    DrawerScene scene;
    if (!scene.map.ready) {
        state.SkipWithError("set-up failed");
        return;
    }
    CMapRouteCalculationDrawer& drawer = scene.drawer;
    drawer.SetLegProgress(100);
    {
        ProgressReporter reporter([&](int p) {
            // Step 1 follows step 100 of the round before, so the leg is set anew there and
            // progress climbs from the start again.
            if (p == 1) drawer.SetLeg(scene.from, scene.to);
            drawer.SetLegProgress(p);
        });
        for (auto _ : state) {
            IBitmapContextFPtr picture;
            drawer.GetCurrentBitmap(picture);
            benchmark::DoNotOptimize(picture.Get());
            // Paired with GetCurrentBitmap in every iteration, while the reporter thread keeps
            // changing the progress.
            drawer.ReleaseCurrentBitmap();
        }
    }
}
// Wall-clock time is needed here: time spent blocked on the other thread hardly shows in this
// thread's CPU time.
BENCHMARK(BM_GuiWaitForPicture)->UseRealTime();

void BM_GuiWaitForLiveMap(benchmark::State& state) {
    ControlScene scene;
    if (!scene.ready) {
        state.SkipWithError("set-up failed");
        return;
    }
    {
        // The percentage is ignored, since every step costs one frame of the live map whatever its
        // value.
        ProgressReporter reporter([&](int) { scene.control.Redraw(true); });
        for (auto _ : state) {
            benchmark::DoNotOptimize(scene.control.LockMapBitmap().Get());
            scene.control.UnlockMapBitmap();
        }
    }
}
BENCHMARK(BM_GuiWaitForLiveMap)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, {{"progress frame", "BM_DrawerFrame", "BM_LiveMapFrame"},
                                             {"GUI wait for the picture", "BM_GuiWaitForPicture", "BM_GuiWaitForLiveMap"}});
}
