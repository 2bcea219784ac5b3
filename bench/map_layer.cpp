// Map frames through the map layer: an 800 x 480 view with 10,000 line elements (1,000
// roads of 10 segments, some one-way, some with inner lines), 300 named roads (shields
// and street names), 2,000 areas and 1,000 named points with icons, flat and tilted 50
// degrees. The frame runs with and without labels (the difference is the labels' share)
// and with the roads alone; the roads' polylines are also drawn alone through the drawing
// context (clip and rasterise), clipped alone, and, as the plain peer, handed to the kit
// unclipped.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "engine/render/canvas/DrawingContext.h"
#include "engine/render/canvas/PolygonClipper.h"
#include "engine/render/map/MapDrawResources.h"
#include "engine/render/map/MapLayer.h"
#include "foundation/gfx/IBitmapContext.h"
#include "platform/display/WindowSurface.h"
#include "platform/kit/KitModes.h"
#include "platform/kit/KitRenderState.h"
#include "platform/kit/KitTarget.h"
#include "platform/kit/KitVertexBuffer.h"
#include "tests/support/MapLayerScene.h"
#include "tests/support/ViewProjection.h"

namespace {

using rendertest::FakeElement;

// Builds one random but repeatable scene on first use and keeps it for the whole process, so the
// runs time the same content. The scene owns its elements and passes raw pointers through three
// draw lists; its roads are also kept as plain screen polylines for the benchmarks that bypass the
// layer. Whole frames go through Frame, which switches labels in the shared options, draws, and
// switches them back on. Two of the polyline runs first begin a drawing context on those same
// options.
constexpr int32_t kWidth = 800, kHeight = 480;
constexpr int kRoads = 1000, kRoadSegments = 10;
constexpr int kNamedRoads = 300, kAreas = 2000, kPoints = 1000;
constexpr int32_t kGermany = 17;
// Indexed with r % 4 in the scene, so the list must keep at least four entries; further ones would
// go unused.
constexpr uint16_t kRoadClasses[] = {1010, 1020, 1030, 1100};

std::unique_ptr<IProjection> Projection(int32_t tilt) {
    return rendertest::ViewProjection({8000000, 50000000}, 10.0, kWidth, kHeight, tilt);
}

struct Scene {
    Scene() {
        platform::display::WindowSurface::Bind(nullptr, platform::display::WindowSurface::Create(kWidth, kHeight, 16));
        (void)rendertest::LoadStyle(sheet, rendertest::TestStyle());
        sheet.SetArrowsEnabled(true);
        names = IMapDataAccessPtr(fakeNames = new rendertest::FakeNames());
        const auto flat = Projection(0);
        // Scene positions are picked in hundredths of a pixel on the flat view and turned into map
        // coordinates here, so a tilted frame shows the same map content, not a new layout.
        auto at = [&](int32_t x, int32_t y) { return flat->ScreenToGeo(ScreenPoint{x, y}); };
        // The fixed seed repeats the scene from run to run. All parts draw from this one
        // generator, so adding or reordering a draw changes everything placed after it.
        std::mt19937 random(5);
        // From 20 pixels outside the frame on every side: x runs from -2000 to 82000 and y from
        // -2000 to 50000.
        std::uniform_int_distribution<int32_t> x(-2000, kWidth * 100 + 2000), y(-2000, kHeight * 100 + 2000);
        std::uniform_int_distribution<int32_t> step(-1500, 1500);
        for (int r = 0; r < kRoads; ++r) {
            const uint16_t cls = kRoadClasses[r % 4];
            // Five and four share no factor, so one-way roads fall on every class: r = 0, 5, 10
            // and 15 take entries 0, 1, 2 and 3 of the class list.
            const uint32_t oneWay = r % 5 == 0 ? 1 : 0;
            ScreenPoint p{x(random), y(random)};
            std::vector<ScreenPoint> line{p};
            for (int s = 0; s < kRoadSegments; ++s) {
                const ScreenPoint q{p.x + step(random), p.y + step(random)};
                // Each segment becomes its own two-point element, starting where the last one
                // ended, while line collects all 11 points of the road as one polyline.
                lines.push_back(Own('l', cls, {at(p.x, p.y), at(q.x, q.y)}, -1, oneWay));
                line.push_back(q);
                p = q;
            }
            polylines.push_back(std::move(line));
        }
        for (int r = 0; r < kNamedRoads; ++r) {
            const bool motorway = r % 2 == 0;
            const std::wstring name = motorway ? L"A " + std::to_wstring(r) : L"Street " + std::to_wstring(r);
            // Name ids here are 100 to 399 and the points' ids start at 1000, so more than 900
            // named roads would make the two ranges overlap.
            fakeNames->Add(100 + r, name, name);
            std::vector<GeoPointMicro> road;
            int32_t px = x(random), py = y(random);
            // Sideways steps are tripled, up to 45 pixels against 15 vertically, which stretches
            // the named roads along x.
            for (int s = 0; s < 6; ++s, px += step(random) * 3, py += step(random)) road.push_back(at(px, py));
            lines.push_back(Own('p', motorway ? 1010 : 1100, std::move(road), 100 + r));
        }
        for (int a = 0; a < kAreas; ++a) {
            const int32_t ax = x(random), ay = y(random);
            areas.push_back(
                Own('y', 2130, {at(ax, ay), at(ax + 1500, ay), at(ax + 1800, ay + 1200), at(ax, ay + 1400)}));
        }
        for (int i = 0; i < kPoints; ++i) {
            const std::wstring name = L"P" + std::to_wstring(i);
            fakeNames->Add(1000 + i, name, name);
            points.push_back(Own('t', i % 3 == 0 ? rendertest::kBigIconClass : rendertest::kPoiClass,
                                 {at(x(random), y(random))}, 1000 + i));
        }
        target = CreateBitmapContext(kWidth, kHeight);
    }

    // Elements sit behind unique_ptr, so the returned pointer stays valid when owned grows and
    // moves its entries. The scene removes none of them, which is what lets the draw lists hold
    // raw pointers.
    const FakeElement* Own(char letter, uint16_t cls, std::vector<GeoPointMicro> pts, int32_t name = -1,
                           uint32_t flags = 0) {
        owned.push_back(std::make_unique<FakeElement>(letter, cls, std::move(pts), name, flags));
        return owned.back().get();
    }

    // One frame as the drawing pass makes it; labels cleared first (a complex frame).
    void Draw(const IProjection& projection, bool linesOnly = false) {
        (void)layer.BeginDraw(options, ScreenRect{0, 0, kWidth, kHeight}, projection, true);
        layer.SetStyleSheet(&sheet);
        layer.SetNameSource(names);
        layer.SetDayMode(true);
        layer.ClearBackground();
        layer.DrawSky();
        // With linesOnly the empty list stands in for areas and points, so the same call is made
        // with nothing to draw in those two.
        rendertest::DrawElementPasses(layer, sheet, linesOnly ? none : areas, lines, linesOnly ? none : points,
                                      kGermany, again);
        (void)layer.EndDraw(*target);
    }

    // Draw gives the layer this object's address. Being declared before layer, it is destroyed
    // after it.
    MapStyleSheet sheet;
    rendertest::FakeNames* fakeNames = nullptr;
    IMapDataAccessPtr names;
    MapDrawOptionsPtr options = CreateMapDrawOptions();
    MapLayer layer;
    IBitmapContextFPtr target;
    std::vector<std::unique_ptr<FakeElement>> owned;
    std::vector<const FakeElement*> lines, areas, points;  // named roads among the lines
    const std::vector<const FakeElement*> none;
    std::vector<const FakeElement*> again;
    std::vector<std::vector<ScreenPoint>> polylines;  // the roads' points, flat view
};

// Built by the first caller. The benchmarks call this before their timing loops, so building the
// scene is not measured.
Scene& TheScene() {
    static Scene scene;
    return scene;
}

void Frame(benchmark::State& state, bool labels, bool linesOnly = false) {
    Scene& scene = TheScene();
    const auto projection = Projection(static_cast<int32_t>(state.range(0)));
    // The options belong to the shared scene, so the setting would outlast this run; it is put
    // back to true after the loop.
    scene.options->showLabels = labels;
    scene.options->showCompass = true;
    for (auto _ : state) scene.Draw(*projection, linesOnly);
    // Read after the loop, so it is the label count left by the last frame.
    state.counters["labels"] = static_cast<double>(scene.options->GetResources()->labelSet.GetLabelCount());
    scene.options->showLabels = true;
}

void BM_LayerFrame(benchmark::State& state) { Frame(state, true); }
// Each Arg is the tilt that Frame reads as range(0). It also becomes a suffix of the name, such as
// BM_LayerFrame/50, which main uses for its pairs.
BENCHMARK(BM_LayerFrame)->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond);

void BM_LayerFrameNoLabels(benchmark::State& state) { Frame(state, false); }
BENCHMARK(BM_LayerFrameNoLabels)->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond);

// Background, sky, the roads and their labels, the compass: no areas, no points.
void BM_LayerFrameLinesOnly(benchmark::State& state) { Frame(state, true, true); }
BENCHMARK(BM_LayerFrameLinesOnly)->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond);

// A drawing context begun on a frame of the benchmark's tilt; false (the run skipped) when
// it cannot be.
bool BeginContext(benchmark::State& state, DrawingContext& context) {
    const auto projection = Projection(static_cast<int32_t>(state.range(0)));
    if (context.BeginDraw(TheScene().options, ScreenRect{0, 0, kWidth, kHeight}, *projection)) return true;
    // Callers must return on false without entering their loop, since the context has no frame to
    // draw on.
    state.SkipWithError("no frame");
    return false;
}

// The roads' polylines, 3 pixels wide, as the style sheet strokes its batches.
void BM_PolylinesContext(benchmark::State& state) {
    Scene& scene = TheScene();
    DrawingContext context;
    if (!BeginContext(state, context)) return;
    (void)context.SetLineColor(0x3060C0);
    (void)context.SetLineWidth(3);
    for (auto _ : state)
        for (const auto& line : scene.polylines)
            context.DrawPolyline(line.data(), line.size(), DrawFlagKitAntiAliased | DrawFlagFlat | DrawFlagFixedWidth);
    // An item is a whole polyline, not a segment: 1,000 per iteration.
    state.SetItemsProcessed(state.iterations() * kRoads);
}
BENCHMARK(BM_PolylinesContext)->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond);

// The clip alone.
void BM_PolylinesClipOnly(benchmark::State& state) {
    Scene& scene = TheScene();
    PolygonClipper clipper;
    // The frame with a 10 pixel margin: x from -1000 to 81000, y from -1000 to 49000. Roads can
    // start 20 pixels outside the frame, so some can cross this edge or lie beyond it.
    clipper.SetRect(ClipRect{-1000, -1000, kWidth * 100 + 1000, kHeight * 100 + 1000});
    for (auto _ : state)
        for (const auto& line : scene.polylines) benchmark::DoNotOptimize(clipper.Clip(line, false).data());
    state.SetItemsProcessed(state.iterations() * kRoads);
}
BENCHMARK(BM_PolylinesClipOnly)->Unit(benchmark::kMillisecond);

// The plain peer: the same points straight into the kit's vertex buffer, unclipped, drawn
// with the same mode (through the camera when tilted).
void BM_PolylinesKitPlain(benchmark::State& state) {
    Scene& scene = TheScene();
    DrawingContext context;
    if (!BeginContext(state, context)) return;
    kit::KitTarget& target = *context.GetRenderTarget();
    kit::KitVertexBuffer buffer;
    const bool camera = state.range(0) != 0;
    const uint32_t mode = kit::kModeAntiAliased | kit::kModeRoundCaps | kit::kModeRoundJoins |
                          kit::kModeWidthFromState | kit::kModeOutline;
    (void)target.SetState(kit::kStateColour, static_cast<int32_t>(target.MakeColour(0xC06030)));
    (void)target.SetState(kit::kStateLineWidth, 3 << 16);
    for (auto _ : state)
        for (const auto& line : scene.polylines) {
            // Resizes the one buffer for this line. The vertices then go from hundredths of a
            // pixel to 16.16 fixed point, dropping the fraction first: 4050 / 100 is 40, and 40 *
            // 65536 is 2621440.
            if (!buffer.SetCount(line.size())) break;
            for (size_t i = 0; i < line.size(); ++i)
                buffer.Vertices()[i] = kit::KitVertex{line[i].x / 100 * 65536, line[i].y / 100 * 65536, 0};
            buffer.Commit();
            if (camera)
                target.DrawBuffer(buffer, mode | kit::kModeCamera, context.GetCameraRotation(),
                                  context.GetCameraTranslation());
            else
                target.DrawBuffer(buffer, mode);
        }
    state.SetItemsProcessed(state.iterations() * kRoads);
}
BENCHMARK(BM_PolylinesKitPlain)->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Each entry names two registered benchmarks, argument included, so renaming one or changing
    // its Arg has to be repeated here.
    return bench::RunWithRatios(
        argc, argv,
        {{"Road polylines: drawing context (clip + raster) vs plain kit, flat", "BM_PolylinesContext/0",
          "BM_PolylinesKitPlain/0"},
         {"Road polylines: drawing context (clip + raster) vs plain kit, tilted 50", "BM_PolylinesContext/50",
          "BM_PolylinesKitPlain/50"},
         {"Frame without labels vs with labels, flat", "BM_LayerFrameNoLabels/0", "BM_LayerFrame/0"},
         {"Frame without labels vs with labels, tilted 50", "BM_LayerFrameNoLabels/50", "BM_LayerFrame/50"},
         {"Frame of roads alone vs whole frame, flat", "BM_LayerFrameLinesOnly/0", "BM_LayerFrame/0"},
         {"Frame of roads alone vs whole frame, tilted 50", "BM_LayerFrameLinesOnly/50", "BM_LayerFrame/50"}});
}
