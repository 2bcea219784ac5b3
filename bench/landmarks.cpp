// 3-D landmarks. A model of 2,028 triangles (13 x 13 boxes of different heights, each face
// two triangles) is read from its LMK file and built into its BSP tree, and drawn through
// the camera of an 800 x 480 view tilted 45 degrees, flat-shaded and textured. No peer:
// the times are the budget of a model built once per scale change and drawn every frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchFiles.h"
#include "engine/render/canvas/DrawingContext.h"
#include "engine/render/landmarks/Landmark.h"
#include "engine/render/landmarks/LandmarkObject.h"
#include "engine/render/map/MapDrawOptions.h"
#include "engine/render/view/LinearProjection.h"
#include "engine/render/view/TiltedProjection.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "platform/display/WindowSurface.h"
#include "tests/support/writers/ImageWriters.h"
#include "tests/support/writers/LmkWriter.h"

namespace {

// Times loading a generated landmark model and drawing it. LandmarkBench writes the model files
// and the texture, binds a window surface and sets up the tilted projection; Bench() does this
// once, and all benchmarks share the result. The load benchmark builds a new object in each pass,
// while DrawTilted begins a frame and loads its model before the loop, so that only Draw is timed.
constexpr int32_t kViewWidth = 800;
constexpr int32_t kViewHeight = 480;
constexpr int kBoxesPerSide = 13;
constexpr GeoPointMicro kCentre{8000000, 50000000};

// Each quad of the cube as two triangles, moved to (x, z) and stretched to the height.
testsupport::LmkModelDef Town(const std::string& texture) {
    testsupport::LmkModelDef town;
    const testsupport::LmkModelDef cube = testsupport::UnitCubeModel(8.0f);
    for (int i = 0; i < kBoxesPerSide; ++i) {
        for (int j = 0; j < kBoxesPerSide; ++j) {
            // The integer division gives 6, so indices 0 to 12 become offsets from -72 to 72 and
            // the town is centred on its origin.
            const float dx = (i - kBoxesPerSide / 2) * 12.0f, dz = (j - kBoxesPerSide / 2) * 12.0f;
            // Heights run from 1 to 5; box (2, 1) gets 1 + 17 % 5 = 3. A step in i adds 2 and a
            // step in j adds 3 modulo 5, so boxes side by side differ in height.
            const float height = 1.0f + static_cast<float>((i * 7 + j * 3) % 5);
            for (const testsupport::LmkPolygonDef& quad : cube.polygons) {
                std::vector<testsupport::LmkVertexDef> v = quad.vertices;
                for (auto& p : v) {
                    p.x += dx;
                    p.y *= height;
                    p.z += dz;
                }
                // Both triangles share the diagonal from v[0] to v[2] and keep the vertex order of
                // the quad, so they face the same way. Each quad must have four vertices.
                town.polygons.push_back({0, 0, {v[0], v[1], v[2]}, -1});
                town.polygons.push_back({0, 0, {v[0], v[2], v[3]}, -1});
            }
        }
    }
    // The single material is all that differs between the two models: an empty texture name for
    // the flat one, the brick picture for the other.
    town.materials.push_back({0xC618, texture, -1, 0, 0});
    return town;
}

struct LandmarkBench {
    LandmarkBench() {
        root = benchfiles::MakeDeviceRoot();
        benchfiles::WriteBytes(root + "/town.lmk", testsupport::WriteLmk(Town("")));
        benchfiles::WriteBytes(root + "/textured.lmk", testsupport::WriteLmk(Town("t\\brick.png")));
        // Three bytes per pixel: the first wraps at 256, the last rises from 0 to 255 over the
        // picture. Pixel 20 is 260 - 256 = 4, then 90, then 20 >> 4 = 1.
        imagetest::PngPicture brick;
        brick.width = brick.height = 64;
        for (int i = 0; i < 64 * 64; ++i)
            for (uint8_t c : {static_cast<uint8_t>(i * 13), uint8_t{90}, static_cast<uint8_t>(i >> 4)})
                brick.rows.push_back(c);
        benchfiles::WriteBytes(root + "/brick.png", imagetest::EncodePng(brick));
        platform::display::WindowSurface::Bind(nullptr,
                                               platform::display::WindowSurface::Create(kViewWidth, kViewHeight, 16));
        // The rectangle reaches equally far from kCentre on all sides.
        auto flat = std::make_unique<LinearProjection>(GeoRectMicro{7000000, 49000000, 9000000, 51000000});
        (void)flat->SetScale(0.5);
        flat->SetCenter(kCentre);
        flat->SetScreenSize(kViewWidth, kViewHeight);
        // The tilted projection takes ownership and flat is null afterwards, so scale and centre
        // have to be set before this line.
        auto tilted = std::make_unique<PerspectiveProjection>(std::move(flat));
        tilted->SetScreenSize(kViewWidth, kViewHeight);
        (void)tilted->SetTilt(45);
        projection = std::move(tilted);
    }
    // Members are initialised in the order of declaration, so this one is ready before the
    // constructor body writes files, and it is destroyed last.
    SfsModuleInit sfs;
    std::string root;
    std::unique_ptr<IProjection> projection;
    MapDrawOptionsPtr options = CreateMapDrawOptions();
    DrawingContext context;
};

// Built on the first call and kept until the program ends. The benchmarks call it before their
// timed loops, so the setup does not count.
LandmarkBench& Bench() {
    static LandmarkBench bench;
    return bench;
}

void BM_LmkLoadAndBspBuild(benchmark::State& state) {
    // Needed for its side effect: the first call writes the model file that is built below.
    LandmarkBench& bench = Bench();
    for (auto _ : state) {
        // Created inside the loop, so each pass starts without a model and its time includes
        // destroying the object.
        LandmarkObject object;
        if (!object.Build(L"\\town.lmk", gfx::PixelFormat::RGB565, 0x10000, 1)) state.SkipWithError("no model");
        benchmark::DoNotOptimize(object.Root());
    }
    (void)bench;
    // Two triangles on each of 6 faces of 169 boxes make 2,028 items per pass.
    state.SetItemsProcessed(state.iterations() * 2 * 6 * kBoxesPerSide * kBoxesPerSide);
}
BENCHMARK(BM_LmkLoadAndBspBuild)->Unit(benchmark::kMillisecond);

void DrawTilted(benchmark::State& state, const wchar_t* model) {
    LandmarkBench& bench = Bench();
    if (!bench.context.BeginDraw(bench.options, ScreenRect{0, 0, kViewWidth, kViewHeight}, *bench.projection)) {
        state.SkipWithError("no frame");
        return;
    }
    Landmark landmark(false);
    landmark.objectFile = model;
    // The projection is centred on the same point, which puts the model in the middle of the view.
    landmark.position = kCentre;
    if (!landmark.LoadObject(bench.context, 0)) {
        state.SkipWithError("no model");
        return;
    }
    for (auto _ : state) landmark.Draw(bench.context, 0);
    state.SetItemsProcessed(state.iterations() * 2 * 6 * kBoxesPerSide * kBoxesPerSide);
}

void BM_DrawTiltedFlatShaded(benchmark::State& state) { DrawTilted(state, L"\\town.lmk"); }
BENCHMARK(BM_DrawTiltedFlatShaded)->Unit(benchmark::kMillisecond);

// The geometry equals that of the flat-shaded run, so the difference in time comes from the
// texture.
void BM_DrawTiltedTextured(benchmark::State& state) { DrawTilted(state, L"\\textured.lmk"); }
BENCHMARK(BM_DrawTiltedTextured)->Unit(benchmark::kMillisecond);

}  // namespace
