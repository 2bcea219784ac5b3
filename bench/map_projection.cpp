// The map view's projections on 4096 map points around the view centre (a tenth of them
// off the screen), 320 x 240 pixels at 10 metres per pixel: GeoToScreen flat (unrotated and
// rotated) and tilted 50 degrees, and TiltPoint alone on the flat points. The peers are the
// plain double-precision transforms of the same points written here: an affine map for the
// flat projection, the same followed by the perspective divide for the tilted one.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "bench/RatioReporter.h"
#include "engine/render/view/LinearProjection.h"
#include "engine/render/view/TiltedProjection.h"

namespace {

constexpr int kPoints = 4096;
constexpr GeoPointMicro kCenter{8000000, 50000000};
constexpr int32_t kWidth = 320;
constexpr int32_t kHeight = 240;
constexpr double kMetresPerPixel = 10.0;
constexpr int32_t kTilt = 50;
constexpr double kViewDistance = 20000.0;  // hundredths of a pixel

std::vector<GeoPointMicro> MakePoints() {
    std::mt19937 random(4096);
    // The screen spans about 44800 x 21600 map units; spread a little wider.
    std::uniform_int_distribution<int32_t> dx(-25000, 25000);
    std::uniform_int_distribution<int32_t> dy(-12000, 12000);
    std::vector<GeoPointMicro> points;
    for (int i = 0; i < kPoints; ++i) points.push_back({kCenter.x + dx(random), kCenter.y + dy(random)});
    return points;
}

const std::vector<GeoPointMicro>& Points() {
    static const std::vector<GeoPointMicro> points = MakePoints();
    return points;
}

std::unique_ptr<IProjection> MakeFlat(double rotation) {
    auto projection = std::make_unique<LinearProjection>(GeoRectMicro{7000000, 49000000, 9000000, 51000000});
    (void)projection->SetScale(kMetresPerPixel);
    projection->SetCenter(kCenter);
    projection->SetScreenSize(kWidth, kHeight);
    projection->SetRotation(rotation);
    return projection;
}

std::unique_ptr<IProjection> MakeTilted() {
    auto projection = std::make_unique<PerspectiveProjection>(MakeFlat(0.0));
    (void)projection->SetTilt(kTilt);
    return projection;
}

// The peer: hundredths of a pixel from map units through one double affine map, optionally
// followed by the tilt's perspective divide about the screen centre.
struct DoubleTransform {
    double a, b, c, d, e, f;  // x = a lon + b lat + c, y = d lon + e lat + f
    double cx, cy, sinTilt, cosTilt;

    DoubleTransform(double rotation, int32_t tilt) {
        const double unitsPerPixel = kMetresPerPixel / 0.111143;
        const double sx = 100.0 / (unitsPerPixel / std::cos(kCenter.y * 1e-6 * M_PI / 180.0));
        const double sy = -100.0 / unitsPerPixel;
        const double r = rotation * M_PI / 180.0;
        cx = kWidth * 50.0;
        cy = kHeight * 50.0;
        a = sx * std::cos(r);
        b = -sy * std::sin(r);
        d = sx * std::sin(r);
        e = sy * std::cos(r);
        c = cx - a * kCenter.x - b * kCenter.y;
        f = cy - d * kCenter.x - e * kCenter.y;
        sinTilt = std::sin(tilt * M_PI / 180.0);
        cosTilt = std::cos(tilt * M_PI / 180.0);
    }
    ScreenPoint Flat(GeoPointMicro p) const {
        return {static_cast<int32_t>(std::lround(a * p.x + b * p.y + c)),
                static_cast<int32_t>(std::lround(d * p.x + e * p.y + f))};
    }
    ScreenPoint Tilt(double x, double y) const {
        const double xc = x - cx;
        const double yc = y - cy;
        const double w = kViewDistance / (kViewDistance - yc * sinTilt);
        return {static_cast<int32_t>(std::lround(cx + xc * w)), static_cast<int32_t>(std::lround(cy + yc * cosTilt * w))};
    }
    ScreenPoint Tilted(GeoPointMicro p) const { return Tilt(a * p.x + b * p.y + c, d * p.x + e * p.y + f); }
};

// Every point through the transform, once per iteration.
template <class Point, class Transform>
void Run(benchmark::State& state, const std::vector<Point>& points, const Transform& transform) {
    for (auto _ : state) {
        int64_t sum = 0;
        for (const Point& p : points) {
            const ScreenPoint s = transform(p);
            sum += s.x ^ s.y;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(points.size()));
}

void BM_GeoToScreenFlat(benchmark::State& state) {
    const auto projection = MakeFlat(static_cast<double>(state.range(0)));
    Run(state, Points(), [&](GeoPointMicro p) { return projection->GeoToScreen(p); });
}
BENCHMARK(BM_GeoToScreenFlat)->Arg(0)->Arg(30);

void BM_PeerAffine(benchmark::State& state) {
    const DoubleTransform transform(static_cast<double>(state.range(0)), 0);
    Run(state, Points(), [&](GeoPointMicro p) { return transform.Flat(p); });
}
BENCHMARK(BM_PeerAffine)->Arg(0)->Arg(30);

void BM_GeoToScreenTilted(benchmark::State& state) {
    const auto projection = MakeTilted();
    Run(state, Points(), [&](GeoPointMicro p) { return projection->GeoToScreen(p); });
}
BENCHMARK(BM_GeoToScreenTilted);

void BM_PeerAffinePerspective(benchmark::State& state) {
    const DoubleTransform transform(0.0, kTilt);
    Run(state, Points(), [&](GeoPointMicro p) { return transform.Tilted(p); });
}
BENCHMARK(BM_PeerAffinePerspective);

// TiltPoint alone: the flat points are made once, outside the loop.
std::vector<ScreenPoint> FlatPoints() {
    const auto flat = MakeFlat(0.0);
    std::vector<ScreenPoint> points;
    for (const GeoPointMicro& p : Points()) points.push_back(flat->GeoToScreen(p));
    return points;
}

void BM_TiltPoint(benchmark::State& state) {
    const auto projection = MakeTilted();
    Run(state, FlatPoints(), [&](ScreenPoint p) { return projection->TiltPoint(p); });
}
BENCHMARK(BM_TiltPoint);

void BM_PeerPerspective(benchmark::State& state) {
    const DoubleTransform transform(0.0, kTilt);
    Run(state, FlatPoints(), [&](ScreenPoint p) { return transform.Tilt(p.x, p.y); });
}
BENCHMARK(BM_PeerPerspective);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv,
                                {{"GeoToScreen flat vs double affine", "BM_GeoToScreenFlat/0", "BM_PeerAffine/0"},
                                 {"GeoToScreen flat rot 30 vs double affine", "BM_GeoToScreenFlat/30", "BM_PeerAffine/30"},
                                 {"GeoToScreen tilt 50 vs affine+perspective", "BM_GeoToScreenTilted",
                                  "BM_PeerAffinePerspective"},
                                 {"TiltPoint tilt 50 vs double perspective", "BM_TiltPoint", "BM_PeerPerspective"}});
}
