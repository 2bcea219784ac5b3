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

// fullSlack: how far below 255 a full pixel may come out (curves drawn as polygons).
void CompareWithReference(const Result& r, const std::vector<double>& reference, uint32_t fullSlack = 0) {
    const int32_t w = r.aa.Width();
    for (int32_t y = 0; y < r.aa.Height(); ++y)
        for (int32_t x = 0; x < w; ++x) {
            const double expected = reference[static_cast<size_t>(y) * w + x] * 255.0;
            const uint32_t got = r.aa.GetPixel(x, y);
            ASSERT_LE(std::abs(got - expected), 255.0 / 16) << x << "," << y;
            // Full pixels are as the aliased fill paints them.
            if (expected == 255.0) {
                ASSERT_EQ(got + fullSlack >= 255 ? 255u : got, r.plain.GetPixel(x, y)) << x << "," << y;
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

namespace {

double SegmentDistance(double x, double y, double ax, double ay, double bx, double by) {
    const double vx = bx - ax, vy = by - ay, len2 = vx * vx + vy * vy;
    const double t = len2 > 0 ? std::clamp(((x - ax) * vx + (y - ay) * vy) / len2, 0.0, 1.0) : 0.0;
    return std::hypot(x - (ax + t * vx), y - (ay + t * vy));
}

}  // namespace

// Round joins and caps: the stroke is every point within half the width of the line, at
// gentle and sharp turns, on segments shorter than the width, and round a closed ring
// with its hole. (Where a line runs back over itself, or turns sharply on segments shorter
// than its width, it winds twice up to its edge, and those edge pixels come out darker:
// the price of summing coverage.)
TEST(RasterizerTest, StrokesWithRoundJoinsCoverThePointsNearTheLine) {
    struct Case {
        std::vector<std::pair<double, double>> points;
        double half;
        bool closed;
    };
    const Case cases[] = {
        {{{3.2, 4.1}, {14.6, 6.3}, {26.1, 3.7}, {20.4, 17.8}, {9.3, 12.2}}, 2.6, false},
        {{{4.5, 20.2}, {15.3, 3.1}, {26.7, 20.5}}, 1.5, false},                 // sharp turn
        {{{5.1, 5.2}, {6.4, 5.9}, {7.8, 6.2}, {9.2, 6.1}, {18.3, 15.4}, {19.6, 15.9}}, 2.9, false},  // short segments
        {{{4.2, 4.4}, {25.3, 3.6}, {24.7, 19.1}, {5.5, 18.2}}, 1.7, true},       // ring
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        std::vector<Point16> pts;
        for (const auto& [x, y] : c.points)
            pts.push_back(Point16{static_cast<int32_t>(x * 65536), static_cast<int32_t>(y * 65536)});
        const Result r = Render(30, 24, [&](Rasterizer& raster) {
            StrokeStyle style;
            style.halfWidth = style.endHalfWidth = static_cast<int32_t>(c.half * 65536);
            style.roundJoins = style.roundCaps = true;
            style.closed = c.closed;
            Stroker::Stroke(pts.data(), pts.size(), style, [&](const Point16* p, size_t n) { raster.AddPolygon(p, n); });
        });
        const size_t segments = c.closed ? pts.size() : pts.size() - 1;
        CompareWithReference(r, Reference(30, 24, [&](double x, double y) {
            for (size_t i = 0; i < segments; ++i) {
                const auto a = c.points[i], b = c.points[(i + 1) % c.points.size()];
                if (SegmentDistance(x, y, a.first, a.second, b.first, b.second) <= c.half) return true;
            }
            return false;
        }),
                              2);
    }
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

// Signed area of a closed polygon cut to the unit square around a pixel centre: summed over
// the shapes it is the integral of their winding number over the pixel. The corners are
// taken to 1/256 pixel, as the anti-aliased fill takes them.
double AreaInPixel(const std::vector<Point16>& shape, int32_t px, int32_t py) {
    std::vector<std::pair<double, double>> poly;
    auto snap = [](int32_t v) { return std::floor((v + 32768.0) / 256.0) / 256.0 - 0.5; };
    for (const Point16& p : shape) poly.emplace_back(snap(p.x), snap(p.y));
    // Each side of the square as (a, b, c): inside where a x + b y <= c.
    const double sides[4][3] = {{-1, 0, -(px - 0.5)}, {1, 0, px + 0.5}, {0, -1, -(py - 0.5)}, {0, 1, py + 0.5}};
    for (const auto& s : sides) {
        std::vector<std::pair<double, double>> out;
        for (size_t i = 0; i < poly.size(); ++i) {
            const auto a = poly[i], b = poly[(i + 1) % poly.size()];
            const double da = s[0] * a.first + s[1] * a.second - s[2], db = s[0] * b.first + s[1] * b.second - s[2];
            if (da <= 0) out.push_back(a);
            if ((da < 0) != (db < 0) && da != db) {
                const double t = da / (da - db);
                out.emplace_back(a.first + t * (b.first - a.first), a.second + t * (b.second - a.second));
            }
        }
        poly.swap(out);
    }
    double area = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        const auto a = poly[i], b = poly[(i + 1) % poly.size()];
        area += a.first * b.second - b.first * a.second;
    }
    return area / 2;
}

// Whether the pixel centre winds non-zero, the crossings taken straight from the end points
// (the aliased fill's top-left rule: a crossing at the centre counts).
bool CentreInside(const std::vector<std::vector<Point16>>& shapes, int32_t x, int32_t y) {
    const int64_t sampleY = int64_t{y} << 16, sampleX = int64_t{x} << 16;
    int winding = 0;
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
            // Crossing at or left of the centre: a.x + (sampleY - a.y) dx / dy <= sampleX.
            const __int128 dy = int64_t{b.y} - a.y;
            const __int128 lhs = static_cast<__int128>(a.x) * dy + (static_cast<__int128>(sampleY) - a.y) * (int64_t{b.x} - a.x);
            if (lhs <= static_cast<__int128>(sampleX) * dy) winding += dir;
        }
    return winding != 0;
}

}  // namespace

// Random shapes (long and short, steep and flat, crossing and overlapping edges, parts off
// the clip) under several clips: the aliased fill takes the centres that wind non-zero, the
// anti-aliased one the winding area of each pixel (one winding or more counts as covered).
// Stretched four times across and mostly inside, rows run over several words of the touched
// bits.
TEST(RasterizerTest, FillsMatchTheWindingOfEachPixel) {
    static constexpr uint16_t kGrounds[4] = {0x1234, 0xFFFF, 0x0000, 0x7BEF};
    static constexpr uint16_t kColours[3] = {0xF81F, 0x1234, 0x07E0};
    uint32_t seed = 2024;
    auto next = [&](int32_t range) {
        seed = seed * 1103515245 + 12345;
        return static_cast<int32_t>((seed >> 4) % static_cast<uint32_t>(range));
    };
    for (const int32_t wide : {1, 4}) {
        const int32_t width = 41 * wide;
        const IntRect clips[] = {{0, 0, width, 37}, {5 * wide, 3, 30 * wide, 29}, {17 * wide, 0, 17 * wide + 1, 37}};
        for (int round = 0; round < 24; ++round) {
            std::vector<std::vector<Point16>> shapes;
            for (int n = 0; n < 1 + round % 4; ++n) {
                std::vector<Point16> shape;
                // Off the grid, on whole pixels and on sixteenths.
                const int32_t grid = round % 3 == 0 ? 1 : round % 3 == 1 ? 65536 : 4096;
                for (int i = 0; i < 3 + next(8); ++i) {
                    if (wide == 1)
                        shape.push_back(Point16{next(50 << 16) / grid * grid - (5 << 16), next(46 << 16) / grid * grid - (5 << 16)});
                    else  // mostly inside the bitmap
                        shape.push_back(Point16{(next(39 << 16) / grid * grid + (1 << 16)) * wide, next(35 << 16) / grid * grid + (1 << 16)});
                }
                if (round % 5 == 0) shape.push_back(Point16{shape[0].x + next(1 << 16), (60 << 16) + next(1 << 16)});
                // Level edges into and out of the shape's outermost corners, a level spike (its
                // tip between two level edges, out of the shapes' box), some reaching past the
                // clip, and a level closing edge.
                if (round % 4 == 1) {
                    const int32_t y0 = shape.back().y, y1 = y0 + next(4 << 16) + 1;
                    const int32_t far = next(70 << 16) - (15 << 16);
                    shape.push_back(Point16{far, y0});
                    shape.push_back(Point16{far + next(6 << 16) - (3 << 16), y1});
                    shape.push_back(Point16{next(70 << 16) - (15 << 16), y1});
                    shape.push_back(Point16{next(50 << 16) - (5 << 16), y1});
                    shape.push_back(Point16{shape[0].x + next(3 << 16), shape[0].y});
                }
                shapes.push_back(shape);
            }
            for (const IntRect& clip : clips) {
                Surface plain, aa, aa565;
                ASSERT_TRUE(plain.Allocate(PixelFormat::A8, width, 37));
                ASSERT_TRUE(aa.Allocate(PixelFormat::A8, width, 37));
                ASSERT_TRUE(aa565.Allocate(PixelFormat::RGB565, width, 37));
                // A patterned ground and a colour per round: the partly covered pixels blend
                // many pairs of colours at the same alphas, which the solid sweep must not mix
                // up.
                const auto ground = [](int32_t x, int32_t y) { return kGrounds[(x / 3 + y) % 4]; };
                for (int32_t y = 0; y < 37; ++y)
                    for (int32_t x = 0; x < width; ++x) aa565.SetPixel(x, y, ground(x, y));
                const uint16_t colour = kColours[round % 3];
                Rasterizer raster;
                for (const auto& s : shapes) raster.AddPolygon(s.data(), s.size());
                SpanPainter plainPainter(plain), aaPainter(aa);
                plainPainter.SetSolid(255);
                aaPainter.SetSolid(255);
                raster.Fill(clip, plainPainter);
                raster.FillAntiAliased(clip, aaPainter);
                SpanPainter painter565(aa565);
                painter565.SetSolid(colour);
                raster.FillAntiAliased(clip, painter565);
                // Every edge through the walk that tests each cell against the grid's sides: the
                // same cells, so the same pixels.
                Surface general;
                ASSERT_TRUE(general.Allocate(PixelFormat::A8, width, 37));
                SpanPainter generalPainter(general);
                generalPainter.SetSolid(255);
                raster.UseGeneralPathsOnly(true);
                raster.FillAntiAliased(clip, generalPainter);
                for (int32_t y = 0; y < 37; ++y)
                    for (int32_t x = 0; x < width; ++x) {
                        const bool inClip = clip.Contains(x, y);
                        double winding = 0;
                        for (const auto& s : shapes) winding += AreaInPixel(s, x, y);
                        const double want = inClip ? std::min(std::abs(winding), 1.0) * 255 : 0;
                        ASSERT_EQ(plain.GetPixel(x, y), inClip && CentreInside(shapes, x, y) ? 255u : 0u)
                            << wide << " " << round << " " << x << "," << y;
                        const uint32_t got = aa.GetPixel(x, y);
                        // Each edge through the pixel may be off by about one step in 256.
                        ASSERT_LE(std::abs(got - want), 4.0) << wide << " " << round << " " << x << "," << y;
                        ASSERT_EQ(aa565.GetPixel(x, y), Blend565(colour, ground(x, y), got)) << wide << " " << round << " " << x << "," << y;
                        ASSERT_EQ(general.GetPixel(x, y), got) << wide << " " << round << " " << x << "," << y;
                    }
            }
        }
    }
}

// A bitmap too wide for one band of cells: the bands meet without a seam.
TEST(RasterizerTest, WideFillsMeetAcrossBands) {
    Surface s;
    ASSERT_TRUE(s.Allocate(PixelFormat::A8, 8192, 160));
    Rasterizer raster;
    // x 0.25 .. 8191.25, y 10.25 .. 150.75: quarter pixels at the borders.
    const Point16 rect[4] = {{16384, 671744}, {536821760, 671744}, {536821760, 9879552}, {16384, 9879552}};
    raster.AddPolygon(rect, 4);
    SpanPainter painter(s);
    painter.SetSolid(255);
    raster.FillAntiAliased(s.Bounds(), painter);
    for (int32_t y = 0; y < 160; ++y) {
        const double fy = y < 10 || y > 151 ? 0 : y == 10 || y == 151 ? 0.25 : 1;
        for (const auto& [x, fx] : {std::pair{0, 0.25}, {1, 1.0}, {4000, 1.0}, {8191, 0.75}})
            ASSERT_EQ(s.GetPixel(x, y), static_cast<uint32_t>(std::floor(fx * fy * 255 + 0.5))) << x << "," << y;
    }
}

// A shape that winds round inside one pixel over a hundred thousand times: the cell's sums
// stay defined (they wrap) and nothing outside that pixel is painted.
TEST(RasterizerTest, ManyWindingsInOneCellStayInside) {
    Surface s;
    ASSERT_TRUE(s.Allocate(PixelFormat::A8, 11, 11));
    const Point16 square[4] = {{314573, 314573}, {340787, 314573}, {340787, 340787}, {314573, 340787}};
    std::vector<Point16> loops;
    for (int i = 0; i < 120000; ++i) loops.insert(loops.end(), square, square + 4);
    Rasterizer raster;
    raster.AddPolygon(loops.data(), loops.size());
    SpanPainter painter(s);
    painter.SetSolid(255);
    raster.FillAntiAliased(s.Bounds(), painter);
    for (int32_t y = 0; y < 11; ++y)
        for (int32_t x = 0; x < 11; ++x) {
            if (x == 5 && y == 5) continue;
            ASSERT_EQ(s.GetPixel(x, y), 0u) << x << "," << y;
        }
}
