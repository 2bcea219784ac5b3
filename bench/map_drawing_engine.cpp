// Frames of the main map's drawing engine on its drawing thread: the generated map of
// bench/RenderMapScene.h at 800 x 480, flat and tilted 50 degrees, the view moved before
// every frame as while driving. Each iteration is one forced redraw from the request to the
// frame-ready call. The animated loop leaves 80 - 20 = 60 ms per frame; the counter
// "budget" is 60 ms over the frame time: below 1 the animation drops frames. The peer is the
// same frame drawn straight through the render map, without engine or thread: the ratio
// shows what the engine adds.
#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "bench/RatioReporter.h"
#include "bench/RenderMapScene.h"
#include "engine/render/control/MapViewSettings.h"
#include "engine/render/engine/AutoZoomTable.h"
#include "engine/render/engine/IMapDrawingSite.h"
#include "engine/render/engine/MapDrawingEngine.h"
#include "engine/routing/position/PositionInfo.h"

namespace {

constexpr double kFrameBudgetMs = 60.0;
constexpr float kCentreX = 8.5f, kCentreY = 49.5f;

// Counts frames and lets the benchmark wait for the next one.
class FrameSite : public IMapDrawingSite {
public:
    bool IsRouteOnTop() override { return false; }
    void OnBeginClass(IDrawingContext*, uint32_t, uint32_t) override {}
    int OnEndClass(IDrawingContext*, uint32_t, uint32_t) override { return 0; }
    int OnEndDraw(IDrawingContext*) override { return 0; }
    void OnFrameReady() override {
        std::lock_guard<std::mutex> guard(mutex_);
        ++frames_;
        ready_.notify_all();
    }
    bool GetCurrentPosition(PositionInfo&) override { return false; }
    std::shared_ptr<const MapViewSettings> GetViewSettings() override { return settings_; }

    void WaitBeyond(long frames) {
        std::unique_lock<std::mutex> lock(mutex_);
        ready_.wait(lock, [&] { return frames_ > frames; });
    }
    long Frames() {
        std::lock_guard<std::mutex> guard(mutex_);
        return frames_;
    }

private:
    std::mutex mutex_;
    std::condition_variable ready_;
    long frames_ = 0;
    std::shared_ptr<const MapViewSettings> settings_ = std::make_shared<const MapViewSettings>();
};

// The scene's render map, owned by the scene.
struct SceneMap {
    IRenderMap* map;
    IRenderMap* Get() const { return map; }
    explicit operator bool() const { return map != nullptr; }
};

// range(0): tilt in degrees (0 flat).
void BM_EngineThreadFrame(benchmark::State& state) {
    benchscene::MapScene& scene = benchscene::TheMapScene();
    FrameSite site;
    MapDrawingEngine engine(&site, quor::MakeIntfPtr<IRenderMap>(SceneMap{&scene.map}));
    if (!engine.Setup(benchscene::kFrameWidth, benchscene::kFrameHeight, nullptr)) {
        state.SkipWithError("set-up failed");
        return;
    }
    engine.SetScale(10.0);
    if (state.range(0) != 0) {
        engine.SetPerspectiveParams(PerspectiveParams{static_cast<int32_t>(state.range(0)), 200, 1});
        engine.Set3DMode(true);
    }
    int frame = 0;
    double seconds = 0;
    for (auto _ : state) {
        // Ten metres east or back: the elements are gathered again.
        engine.SetCenter(GeoPoint{kCentreX + ((frame++ & 1) != 0 ? 0.0001f : 0.0f), kCentreY});
        const long before = site.Frames();
        const auto start = std::chrono::steady_clock::now();
        engine.RequestRedraw();
        site.WaitBeyond(before);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double frameMs = seconds * 1000.0 / static_cast<double>(state.iterations());
    state.counters["fps"] = 1000.0 / frameMs;
    state.counters["budget"] = kFrameBudgetMs / frameMs;
}
BENCHMARK(BM_EngineThreadFrame)->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();

// The peer: the same moving frames drawn on this thread into a map layer.
void BM_DirectFrame(benchmark::State& state) {
    benchscene::MapScene& scene = benchscene::TheMapScene();
    const int32_t tilt = static_cast<int32_t>(state.range(0));
    const auto still = benchscene::MapProjection(tilt, 0);
    const auto shifted = benchscene::MapProjection(tilt, 100);
    int frame = 0;
    for (auto _ : state) {
        scene.Draw((frame++ & 1) != 0 ? *shifted : *still);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DirectFrame)->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv,
                                {{"engine thread frame, flat", "BM_EngineThreadFrame/0", "BM_DirectFrame/0"},
                                 {"engine thread frame, tilted 50", "BM_EngineThreadFrame/50", "BM_DirectFrame/50"}});
}
