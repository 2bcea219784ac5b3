// Whole frames of the generated map (bench/RenderMapScene.h) through the render map,
// drawn at 800 x 480 into a map layer, flat and tilted 50 degrees, gathering included (a
// moved view) or not (the same view again). Also the painting of a 100-tile iso layer.
#include <benchmark/benchmark.h>

#include "bench/RenderMapScene.h"

namespace {

using benchscene::MapProjection;
using benchscene::MapScene;
using benchscene::TheMapScene;
using benchscene::kFrameHeight;
using benchscene::kFrameWidth;

// range(0): tilt; range(1): 1 moves the view every frame, so the elements are gathered again.
void BM_RenderMapFrame(benchmark::State& state) {
    MapScene& scene = TheMapScene();
    const int32_t tilt = static_cast<int32_t>(state.range(0));
    const bool moving = state.range(1) != 0;
    const auto still = MapProjection(tilt, 0);
    const auto shifted = MapProjection(tilt, 10);
    int frame = 0;
    for (auto _ : state) {
        scene.Draw(moving && (frame++ & 1) != 0 ? *shifted : *still);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RenderMapFrame)->Args({0, 0})->Args({0, 1})->Args({50, 0})->Args({50, 1})->Unit(benchmark::kMillisecond);

void BM_IsoLayerPaint(benchmark::State& state) {
    MapScene& scene = TheMapScene();
    const auto projection = MapProjection(0, 0);
    (void)scene.layer.BeginDraw(scene.options, ScreenRect{0, 0, kFrameWidth, kFrameHeight}, *projection, true);
    for (auto _ : state) {
        benchmark::DoNotOptimize(scene.iso.Draw(*scene.layer.GetDrawingContext(),
                                                ScreenRect{0, 0, kFrameWidth, kFrameHeight}, 5.0f, *projection, false));
    }
}
BENCHMARK(BM_IsoLayerPaint)->Unit(benchmark::kMicrosecond);

}  // namespace
