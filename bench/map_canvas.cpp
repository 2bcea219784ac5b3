// The map canvas. The polygon clipper cuts 10,000-point polygons (an area outline winding
// around the view centre, a wavy ring with a little noise, partly outside) to the view's
// clip rectangle; its peer is the
// Clipper library intersecting the same polygon with the rectangle (a general polygon
// clipper, so it does more than cut to a box). The drawing context strokes 10,000 short
// segments, 3 pixels wide, into an 800 x 480 frame, flat and through the camera tilted
// 50 degrees; the tilted run compares with the flat one.
#include <benchmark/benchmark.h>
#include <polyclipping/clipper.hpp>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "bench/RatioReporter.h"
#include "engine/render/canvas/DrawingContext.h"
#include "engine/render/canvas/PolygonClipper.h"
#include "engine/render/map/MapDrawOptions.h"
#include "engine/render/view/LinearProjection.h"
#include "engine/render/view/TiltedProjection.h"
#include "platform/display/WindowSurface.h"

namespace {

constexpr int32_t kScreenWidth = 800;
constexpr int32_t kScreenHeight = 480;
constexpr int kPolygonPoints = 10000;
constexpr int kSegments = 10000;
// The rectangle is in hundredths of a pixel and reaches 10 pixels past the screen on every side:
// 800 x 480 pixels are 0..80000 by 0..48000, widened by 1000 each way.
constexpr ClipRect kClip{-1000, -1000, 81000, 49000};

// Builds the polygon on the first call and returns the same vector afterwards, so both clipper
// benchmarks cut identical input. The fixed seed repeats the noise from run to run.
const std::vector<ViewPoint>& Outline() {
    static const std::vector<ViewPoint> outline = [] {
        std::mt19937 random(7);
        std::uniform_int_distribution<int32_t> noise(-300, 300);
        std::vector<ViewPoint> points;
        for (int i = 0; i < kPolygonPoints; ++i) {
            const double a = 2 * 3.141592653589793 * i / kPolygonPoints;
            // The radius swings between 15000 and 55000 in five lobes, give or take 300 of noise,
            // so the lobes cross all four edges of kClip while the hollows stay inside. At a
            // quarter turn sin(5a) is 1 and y reaches about 24000 + 55000 = 79000, well past the
            // bottom edge at 49000.
            const auto r = static_cast<int32_t>(35000 + 20000 * std::sin(5 * a)) + noise(random);
            points.push_back({40000 + static_cast<int32_t>(r * std::cos(a)), 24000 + static_cast<int32_t>(r * std::sin(a))});
        }
        return points;
    }();
    return outline;
}

void BM_PolygonClipper(benchmark::State& state) {
    PolygonClipper clipper;
    clipper.SetRect(kClip);
    size_t points = 0;
    for (auto _ : state) {
        const auto out = clipper.Clip(Outline(), true);
        points = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["points_out"] = static_cast<double>(points);
    // Items are input points, not output points, so the rates of both clippers compare however
    // many points each returns.
    state.SetItemsProcessed(state.iterations() * kPolygonPoints);
}
BENCHMARK(BM_PolygonClipper);

void BM_PeerClipperLibrary(benchmark::State& state) {
    ClipperLib::Path subject;
    // The conversion to the library's point type stays outside the timed loop.
    for (const ViewPoint p : Outline()) subject.emplace_back(p.x, p.y);
    const ClipperLib::Path box{{kClip.left, kClip.top}, {kClip.right, kClip.top}, {kClip.right, kClip.bottom},
                               {kClip.left, kClip.bottom}};
    size_t points = 0;
    for (auto _ : state) {
        // A Clipper keeps the paths added to it, so each round starts with a new one; adding the
        // two paths is therefore part of the measured time.
        ClipperLib::Clipper clipper;
        clipper.AddPath(subject, ClipperLib::ptSubject, true);
        clipper.AddPath(box, ClipperLib::ptClip, true);
        ClipperLib::Paths solution;
        clipper.Execute(ClipperLib::ctIntersection, solution, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
        // The intersection can fall into several contours. Their sizes are summed afresh each
        // round, so the counter shows one result and not a running total.
        points = 0;
        for (const auto& path : solution) points += path.size();
        benchmark::DoNotOptimize(solution.data());
    }
    state.counters["points_out"] = static_cast<double>(points);
    state.SetItemsProcessed(state.iterations() * kPolygonPoints);
}
BENCHMARK(BM_PeerClipperLibrary);

// Everything one stroke run needs, set up before timing. The flat run also goes through
// PerspectiveProjection, with tilt 0, so the two runs differ in the angle and not in the
// projection class.
struct Frame {
    explicit Frame(int32_t tilt) {
        platform::display::WindowSurface::Bind(nullptr,
                                               platform::display::WindowSurface::Create(kScreenWidth, kScreenHeight, 16));
        auto flat = std::make_unique<LinearProjection>(GeoRectMicro{7000000, 49000000, 9000000, 51000000});
        (void)flat->SetScale(10.0);
        flat->SetCenter({8000000, 50000000});
        flat->SetScreenSize(kScreenWidth, kScreenHeight);
        // The tilted projection takes ownership of the flat one and leaves the local pointer null,
        // so scale, centre and size of the flat projection must be set before this line.
        auto tilted = std::make_unique<PerspectiveProjection>(std::move(flat));
        tilted->SetScreenSize(kScreenWidth, kScreenHeight);
        (void)tilted->SetTilt(tilt);
        projection = std::move(tilted);
        std::mt19937 random(11);
        // Start points lie on the screen in hundredths of a pixel. Each end is at most 2000, or 20
        // pixels, away per axis, so a segment is at most about 28 pixels long and may end just off
        // the screen.
        std::uniform_int_distribution<int32_t> x(0, kScreenWidth * 100), y(0, kScreenHeight * 100), d(-2000, 2000);
        for (int i = 0; i < kSegments; ++i) {
            const ViewPoint a{x(random), y(random)};
            segments.push_back({a, {a.x + d(random), a.y + d(random)}});
        }
    }
    // Members are destroyed in reverse order, so the context goes before the options and the
    // projection that BeginDraw was given.
    std::unique_ptr<IProjection> projection;
    MapDrawOptionsPtr options = CreateMapDrawOptions();
    DrawingContext context;
    std::vector<std::pair<ViewPoint, ViewPoint>> segments;
};

void StrokeSegments(benchmark::State& state, int32_t tilt) {
    Frame frame(tilt);
    // The frame is opened once, ahead of the loop, so the timing covers the DrawLine calls alone.
    if (!frame.context.BeginDraw(frame.options, ScreenRect{0, 0, kScreenWidth, kScreenHeight}, *frame.projection)) {
        state.SkipWithError("no frame");
        return;
    }
    (void)frame.context.SetLineColor(0x3060C0);
    (void)frame.context.SetLineWidth(3);
    for (auto _ : state) {
        for (const auto& [a, b] : frame.segments) frame.context.DrawLine(a, b, DrawFlagFlat | DrawFlagFixedWidth);
    }
    state.SetItemsProcessed(state.iterations() * kSegments);
}

void BM_StrokeSegmentsFlat(benchmark::State& state) { StrokeSegments(state, 0); }
BENCHMARK(BM_StrokeSegmentsFlat)->Unit(benchmark::kMillisecond);

void BM_StrokeSegmentsTilted50(benchmark::State& state) { StrokeSegments(state, 50); }
BENCHMARK(BM_StrokeSegmentsTilted50)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The second and third strings of each entry are the names that BENCHMARK takes from the
    // functions; renaming a function means changing them here too.
    return bench::RunWithRatios(argc, argv,
                                {{"PolygonClipper 10000 points vs Clipper library", "BM_PolygonClipper",
                                  "BM_PeerClipperLibrary"},
                                 {"Stroke 10000 segments, flat vs tilted 50", "BM_StrokeSegmentsFlat",
                                  "BM_StrokeSegmentsTilted50"}});
}
