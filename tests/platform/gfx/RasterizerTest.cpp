#include "platform/gfx/Rasterizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/gfx/SpanPainter.h"
#include "platform/gfx/Stroker.h"
#include "platform/gfx/Surface.h"

using namespace gfx;

namespace {

// Coverage of each pixel (the unit square around its centre) on a 64 x 64 grid.
template <typename Inside>
std::vector<double> Reference(int32_t w, int32_t h, Inside inside) {
    std::vector<double> cover(static_cast<size_t>(w) * h);
    constexpr int kGrid = 64;
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            int n = 0;
            for (int j = 0; j < kGrid; ++j)
                for (int i = 0; i < kGrid; ++i) n += inside(x - 0.5 + (i + 0.5) / kGrid, y - 0.5 + (j + 0.5) / kGrid);
            cover[static_cast<size_t>(y) * w + x] = n / double(kGrid * kGrid);
        }
    return cover;
}

bool InTriangle(const double* px, const double* py, double x, double y) {
    auto side = [&](int a, int b) { return (px[b] - px[a]) * (y - py[a]) - (py[b] - py[a]) * (x - px[a]); };
    const double s0 = side(0, 1), s1 = side(1, 2), s2 = side(2, 0);
    return (s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0);
}

struct Result {
    Surface aa, plain;
};

// The shape filled with and without anti-aliasing on 8-bit surfaces, 255 on 0.
template <typename AddShape>
Result Render(int32_t w, int32_t h, AddShape add) {
    Result r;
    EXPECT_TRUE(r.aa.Allocate(PixelFormat::A8, w, h));
    EXPECT_TRUE(r.plain.Allocate(PixelFormat::A8, w, h));
    Rasterizer raster;
    add(raster);
    SpanPainter aa(r.aa);
    aa.SetSolid(255);
    raster.FillAntiAliased(r.aa.Bounds(), aa);
    SpanPainter plain(r.plain);
    plain.SetSolid(255);
    raster.Fill(r.plain.Bounds(), plain);
    return r;
}

void CompareWithReference(const Result& r, const std::vector<double>& reference) {
    const int32_t w = r.aa.Width();
    for (int32_t y = 0; y < r.aa.Height(); ++y)
        for (int32_t x = 0; x < w; ++x) {
            const double expected = reference[static_cast<size_t>(y) * w + x] * 255.0;
            const uint32_t got = r.aa.GetPixel(x, y);
            ASSERT_LE(std::abs(got - expected), 255.0 / 16) << x << "," << y;
            // Full pixels are as the aliased fill paints them.
            if (expected == 255.0) {
                ASSERT_EQ(got, r.plain.GetPixel(x, y)) << x << "," << y;
            }
            if (r.plain.GetPixel(x, y)) {
                ASSERT_GT(got, 0u);
            }
        }
}

}  // namespace

TEST(RasterizerTest, AntiAliasedEdgesMatchASupersampledReference) {
    const double px[3] = {1.3, 17.8, 6.2}, py[3] = {2.6, 7.1, 14.9};
    const Result r = Render(20, 17, [&](Rasterizer& raster) {
        Point16 pts[3];
        for (int i = 0; i < 3; ++i) pts[i] = Point16{static_cast<int32_t>(px[i] * 65536), static_cast<int32_t>(py[i] * 65536)};
        raster.AddPolygon(pts, 3);
    });
    CompareWithReference(r, Reference(20, 17, [&](double x, double y) { return InTriangle(px, py, x, y); }));
}

TEST(RasterizerTest, AntiAliasedWideLineMatchesASupersampledReference) {
    const double ax = 2.2, ay = 3.7, bx = 21.5, by = 15.1, half = 2.3;
    const Result r = Render(24, 20, [&](Rasterizer& raster) {
        const Point16 pts[2] = {{static_cast<int32_t>(ax * 65536), static_cast<int32_t>(ay * 65536)},
                                {static_cast<int32_t>(bx * 65536), static_cast<int32_t>(by * 65536)}};
        StrokeStyle style;
        style.halfWidth = style.endHalfWidth = static_cast<int32_t>(half * 65536);
        Stroker::Stroke(pts, 2, style, [&](const Point16* p, size_t n) { raster.AddPolygon(p, n); });
    });
    const double len = std::hypot(bx - ax, by - ay);
    CompareWithReference(r, Reference(24, 20, [&](double x, double y) {
        const double t = ((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / len;
        const double d = ((x - ax) * (by - ay) - (y - ay) * (bx - ax)) / len;
        return t >= 0 && t <= len && std::abs(d) <= half;
    }));
}

TEST(RasterizerTest, PolygonsSharingEdgesPaintEveryPixelOnce) {
    // A fan of triangles round an off-grid centre, counted pixel by pixel.
    Surface counts;
    ASSERT_TRUE(counts.Allocate(PixelFormat::A8, 24, 24));
    const Point16 centre{(11 << 16) + 12345, (12 << 16) + 999};
    const Point16 ring[6] = {{2 << 16, 2 << 16}, {21 << 16, 3 << 16}, {22 << 16, 12 << 16},
                             {20 << 16, 22 << 16}, {3 << 16, 21 << 16}, {1 << 16, 11 << 16}};
    for (int i = 0; i < 6; ++i) {
        Surface one;
        ASSERT_TRUE(one.Allocate(PixelFormat::A8, 24, 24));
        Rasterizer raster;
        const Point16 tri[3] = {centre, ring[i], ring[(i + 1) % 6]};
        raster.AddPolygon(tri, 3);
        SpanPainter painter(one);
        painter.SetSolid(1);
        raster.Fill(one.Bounds(), painter);
        for (int32_t y = 0; y < 24; ++y)
            for (int32_t x = 0; x < 24; ++x) counts.SetPixel(x, y, counts.GetPixel(x, y) + one.GetPixel(x, y));
    }
    Surface whole;
    ASSERT_TRUE(whole.Allocate(PixelFormat::A8, 24, 24));
    Rasterizer raster;
    raster.AddPolygon(ring, 6);
    SpanPainter painter(whole);
    painter.SetSolid(1);
    raster.Fill(whole.Bounds(), painter);
    for (int32_t y = 0; y < 24; ++y)
        for (int32_t x = 0; x < 24; ++x) ASSERT_EQ(counts.GetPixel(x, y), whole.GetPixel(x, y)) << x << "," << y;
}

namespace {

// Samples of one line: sample column k (at origin + k * unit) is inside when the crossings
// at or left of it wind non-zero; each edge crossing taken straight from its end points.
std::vector<int> SampleWinding(const std::vector<std::vector<Point16>>& shapes, int64_t sampleY, int64_t unit,
                               int64_t origin, int64_t firstColumn, int columns) {
    std::vector<int> winding(static_cast<size_t>(columns) + 1, 0);
    for (const auto& shape : shapes)
        for (size_t i = 0; i < shape.size(); ++i) {
            Point16 a = shape[i], b = shape[(i + 1) % shape.size()];
            int dir = 1;
            if (a.y == b.y) continue;
            if (a.y > b.y) {
                std::swap(a, b);
                dir = -1;
            }
            if (sampleY < a.y || sampleY >= b.y) continue;
            const __int128 dy = int64_t{b.y} - a.y;
            const __int128 num = (static_cast<__int128>(a.x) - origin) * dy + (static_cast<__int128>(sampleY) - a.y) * (int64_t{b.x} - a.x);
            const __int128 den = dy * unit;
            __int128 k = num / den;
            if (k * den < num) ++k;
            const __int128 at = std::clamp<__int128>(k - firstColumn, 0, columns);
            winding[static_cast<size_t>(at)] += dir;
        }
    int w = 0;
    for (int& v : winding) v = (w += v);
    winding.pop_back();
    return winding;
}

}  // namespace

// Crossings carried from line to line against crossings worked out afresh on every sample
// line, over shapes with long and short, steep and flat, crossing edges and clip rectangles.
TEST(RasterizerTest, FillsEqualCrossingsWorkedOutOnEverySampleLine) {
    uint32_t seed = 2024;
    auto next = [&](int32_t range) {
        seed = seed * 1103515245 + 12345;
        return static_cast<int32_t>((seed >> 4) % static_cast<uint32_t>(range));
    };
    const IntRect clips[] = {{0, 0, 41, 37}, {5, 3, 30, 29}, {17, 0, 18, 37}};
    for (int round = 0; round < 24; ++round) {
        std::vector<std::vector<Point16>> shapes;
        for (int n = 0; n < 1 + round % 4; ++n) {
            std::vector<Point16> shape;
            // Off the grid, on whole pixels and on sixteenths, where crossings meet samples exactly.
            const int32_t grid = round % 3 == 0 ? 1 : round % 3 == 1 ? 65536 : 4096;
            for (int i = 0; i < 3 + next(8); ++i)
                shape.push_back(Point16{next(50 << 16) / grid * grid - (5 << 16), next(46 << 16) / grid * grid - (5 << 16)});
            if (round % 5 == 0) shape.push_back(Point16{shape[0].x + next(1 << 16), (60 << 16) + next(1 << 16)});
            shapes.push_back(shape);
        }
        for (const IntRect& clip : clips) {
            Surface plain, aa, aa565;
            ASSERT_TRUE(plain.Allocate(PixelFormat::A8, 41, 37));
            ASSERT_TRUE(aa.Allocate(PixelFormat::A8, 41, 37));
            ASSERT_TRUE(aa565.Allocate(PixelFormat::RGB565, 41, 37));
            aa565.Fill(aa565.Bounds(), 0x1234);
            Rasterizer raster;
            for (const auto& s : shapes) raster.AddPolygon(s.data(), s.size());
            SpanPainter plainPainter(plain), aaPainter(aa);
            plainPainter.SetSolid(255);
            aaPainter.SetSolid(255);
            raster.Fill(clip, plainPainter);
            raster.FillAntiAliased(clip, aaPainter);
            SpanPainter painter565(aa565);
            painter565.SetSolid(0xF81F);
            raster.FillAntiAliased(clip, painter565);
            for (int32_t y = 0; y < 37; ++y) {
                const std::vector<int> centres = SampleWinding(shapes, int64_t{y} << 16, 65536, 0, clip.left, clip.Width());
                std::vector<int> counts(static_cast<size_t>(clip.Width()), 0);
                for (int s = 0; s < 16; ++s) {
                    const int64_t sampleY = (int64_t{y} << 16) - 32768 + s * 4096 + 2048;
                    const std::vector<int> w =
                        SampleWinding(shapes, sampleY, 4096, -32768 + 2048, int64_t{clip.left} * 16, clip.Width() * 16);
                    for (size_t q = 0; q < w.size(); ++q) counts[q / 16] += w[q] != 0;
                }
                for (int32_t x = 0; x < 41; ++x) {
                    const bool inClip = clip.Contains(x, y);
                    const size_t i = static_cast<size_t>(x - clip.left);
                    const uint32_t wantPlain = inClip && centres[i] != 0 ? 255 : 0;
                    const uint32_t wantAa = inClip ? static_cast<uint32_t>((counts[i] * 255 + 128) >> 8) : 0;
                    ASSERT_EQ(plain.GetPixel(x, y), wantPlain) << round << " " << x << "," << y;
                    ASSERT_EQ(aa.GetPixel(x, y), wantAa) << round << " " << x << "," << y;
                    ASSERT_EQ(aa565.GetPixel(x, y), Blend565(0xF81F, 0x1234, wantAa)) << round << " " << x << "," << y;
                }
            }
        }
    }
}
