// Frames of the main map drawn through the map control, with routing's highlighted road and a
// picked street on it, each drawn at once on this thread. The peer is the same frame drawn by
// the bare drawing engine with a site that does nothing: the ratio shows what the control's
// callbacks (highlights per class, settings snapshots) add to a frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/RatioReporter.h"
#include "bench/MapControlPeers.h"
#include "bench/RenderMapScene.h"
#include "engine/render/control/MapViewSettings.h"
#include "engine/render/engine/IMapDrawingSite.h"
#include "engine/render/engine/MapDrawingEngine.h"
#include "engine/render/mapcontrol/IMapControlCore.h"
#include "engine/render/mapcontrol/MapControlImpl.h"
#include "engine/routing/position/PositionInfo.h"
#include "engine/tmc/service/TmcMessageService.h"

namespace {

constexpr float kCentreX = 8.5f, kCentreY = 49.5f;

class IdleSite : public IMapDrawingSite {
public:
    bool IsRouteOnTop() override { return false; }
    void OnBeginClass(IDrawingContext*, uint32_t, uint32_t) override {}
    int OnEndClass(IDrawingContext*, uint32_t, uint32_t) override { return 0; }
    int OnEndDraw(IDrawingContext*) override { return 0; }
    void OnFrameReady() override {}
    bool GetCurrentPosition(PositionInfo&) override { return false; }
    std::shared_ptr<const MapViewSettings> GetViewSettings() override { return settings_; }

private:
    std::shared_ptr<const MapViewSettings> settings_ = std::make_shared<const MapViewSettings>();
};

void BM_ControlFrame(benchmark::State& state) {
    benchscene::MapScene& scene = benchscene::TheMapScene();
    benchmapcontrol::ClosedCore core;
    MapControlImpl control(benchmapcontrol::Borrow<IMapControlCore>(&core),
                           quor::MakeIntfPtr<IRenderMap>(benchmapcontrol::SceneMap{&scene.map}), nullptr);
    if (!control.Init(benchscene::kFrameWidth, benchscene::kFrameHeight, nullptr)) {
        state.SkipWithError("set-up failed");
        return;
    }
    control.SuspendDrawing(true);
    control.SetScale(10.0);
    control.SetHighlightedElements({RouteBlockEntry::Make(1, 0), RouteBlockEntry::Make(2, 0)});
    int frame = 0;
    for (auto _ : state) {
        control.Engine().SetCenter(GeoPoint{kCentreX + ((frame++ & 1) != 0 ? 0.0001f : 0.0f), kCentreY});
        control.Redraw(true);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ControlFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EngineFrame(benchmark::State& state) {
    benchscene::MapScene& scene = benchscene::TheMapScene();
    IdleSite site;
    MapDrawingEngine engine(&site, quor::MakeIntfPtr<IRenderMap>(benchmapcontrol::SceneMap{&scene.map}));
    if (!engine.Setup(benchscene::kFrameWidth, benchscene::kFrameHeight, nullptr)) {
        state.SkipWithError("set-up failed");
        return;
    }
    engine.SuspendDrawing(true);
    engine.SetScale(10.0);
    int frame = 0;
    for (auto _ : state) {
        engine.SetCenter(GeoPoint{kCentreX + ((frame++ & 1) != 0 ? 0.0001f : 0.0f), kCentreY});
        engine.Draw(false);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, {{"map control frame", "BM_ControlFrame", "BM_EngineFrame"}});
}
