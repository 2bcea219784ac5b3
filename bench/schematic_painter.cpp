// SchematicPainter::Draw of three pictograms (a T-junction into the primary picture, a
// roundabout and a U-turn into the secondary), 64 x 64 each, in the GUI's default styles:
// the painter's anti-aliased strokes through the kit. Next to it the straightforward way of
// drawing the same sketch: the same segments, widths and arrow heads filled pixel by pixel
// (a distance test per pixel of each stroke's bounding box, a crossing test per pixel of the
// arrow head's), without anti-aliasing, into plain 565 buffers.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "bench/RatioReporter.h"
#include "engine/render/schematic/SchematicGeometry.h"
#include "engine/render/schematic/SchematicPainter.h"
#include "foundation/gfx/IBitmapContext.h"
#include "platform/gfx/Fixed16.h"
#include "platform/gfx/PixelFormat.h"
#include "tests/engine/render/schematic/GuidanceViewFakes.h"

namespace {

constexpr int32_t kSide = 64;

// The same three sketches are drawn by hand in BM_PerPixelSketch: exit 90 with an arm at -90, exit
// -90 with arms at 90 and 0, and a U-turn. A change here has to be repeated there.
std::shared_ptr<guidanceviewtest::FakeAdvice> Advice() {
    using guidanceviewtest::MakePictogram;
    return guidanceviewtest::MakeAdvice(1, 1,
                                        {MakePictogram(0, 90.0f, {-90.0f}), MakePictogram(10, -90.0f, {90.0f, 0.0f}, {}, 1),
                                         MakePictogram(12, -180.0f)},
                                        true);
}

void BM_SchematicPainterDraw(benchmark::State& state) {
    SchematicPainter painter;
    const auto advice = Advice();
    IBitmapContextFPtr primary = CreateBitmapContext(kSide, kSide);
    IBitmapContextFPtr secondary = CreateBitmapContext(kSide, kSide);
    for (auto _ : state) {
        const int32_t n = painter.Draw(advice.get(), primary.Get(), {kSide, kSide}, secondary.Get(), {kSide, kSide});
        if (n != 3) state.SkipWithError("not drawn");
        benchmark::DoNotOptimize(primary->GetBits());
    }
    state.SetItemsProcessed(state.iterations() * 3);
}

// A 565 picture painted pixel by pixel.
class PixelSketch {
public:
    explicit PixelSketch(uint32_t background) : pixels_(kSide * kSide, Native(background)) {}
    void Clear(uint32_t background) { std::fill(pixels_.begin(), pixels_.end(), Native(background)); }

    // Paints each pixel whose coordinates lie within width / 2 of the segment, so strokes have
    // round ends. From (10, 10) to (20, 10) at width 4, pixel (22, 10) is painted, its squared
    // distance being 4, and (22, 11) is not, with 5.
    void Line(gfx::Point16 a, gfx::Point16 b, int32_t width, uint32_t bgr) {
        const double ax = gfx::FixedToDouble(a.x), ay = gfx::FixedToDouble(a.y);
        const double bx = gfx::FixedToDouble(b.x), by = gfx::FixedToDouble(b.y);
        const double r = width / 2.0;
        const uint16_t c = Native(bgr);
        const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
        // The box is widened by the radius and clipped to the picture, so no index leaves pixels_.
        // A stroke wholly outside gives an empty range and paints nothing.
        const int32_t x0 = std::max(0, int32_t(std::floor(std::min(ax, bx) - r)));
        const int32_t x1 = std::min(kSide - 1, int32_t(std::ceil(std::max(ax, bx) + r)));
        const int32_t y0 = std::max(0, int32_t(std::floor(std::min(ay, by) - r)));
        const int32_t y1 = std::min(kSide - 1, int32_t(std::ceil(std::max(ay, by) + r)));
        for (int32_t y = y0; y <= y1; ++y)
            for (int32_t x = x0; x <= x1; ++x) {
                // Projects the pixel onto the segment, held between the two ends. A segment of no
                // length skips the division and becomes a dot.
                const double t = len2 > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / len2, 0.0, 1.0) : 0.0;
                const double ex = x - (ax + t * dx), ey = y - (ay + t * dy);
                if (ex * ex + ey * ey <= r * r) pixels_[size_t(y) * kSide + x] = c;
            }
    }
    // Even-odd test over the whole picture: a pixel is inside if a ray to its right crosses an odd
    // number of edges. Corners 0 to 3 form the outline, with j starting at 3 to close it; the
    // fifth point is not read.
    void Fill(const std::array<gfx::Point16, 5>& p, uint32_t bgr) {
        const uint16_t c = Native(bgr);
        for (int32_t y = 0; y < kSide; ++y)
            for (int32_t x = 0; x < kSide; ++x) {
                bool inside = false;
                for (size_t i = 0, j = 3; i < 4; j = i++) {
                    const double yi = gfx::FixedToDouble(p[i].y), yj = gfx::FixedToDouble(p[j].y);
                    const double xi = gfx::FixedToDouble(p[i].x), xj = gfx::FixedToDouble(p[j].x);
                    // The first test lets through just the edges that span row y, so yj - yi is
                    // not zero in the division.
                    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
                }
                if (inside) pixels_[size_t(y) * kSide + x] = c;
            }
    }
    const uint16_t* Data() const { return pixels_.data(); }

private:
    static uint16_t Native(uint32_t bgr) { return gfx::Pack565(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }
    std::vector<uint16_t> pixels_;
};

// The painter's junction: borders, branches, the arrow head's fill and outline, the route.
void SketchJunction(PixelSketch& p, const SchematicStyle& s, int32_t exit, const std::vector<int32_t>& arms,
                    int32_t roundabout) {
    // Later strokes cover earlier ones, so the order of calls below makes the picture. Borders go
    // first, 2 * b wider than the strokes laid over them: a width of 6 with b = 1 is drawn 8 wide
    // and shows 1 pixel on each side.
    const gfx::Point16 c{gfx::ToFixed(kSide / 2), gfx::ToFixed(kSide / 2)};
    const int32_t b = s.lineBorderWidth;
    // At a roundabout the roads start on the ring instead of at the centre.
    const auto inner = [&](int32_t a) { return roundabout ? SchematicPoint(c, a, s.raRadius) : c; };
    std::vector<ArcChord> chords;
    const auto arc = [&](int32_t from, int32_t to, int32_t mode, int32_t width, uint32_t colour) {
        SchematicArcChords(from, to, mode, chords);
        for (const ArcChord& ch : chords)
            p.Line(SchematicPoint(c, ch.from, s.raRadius), SchematicPoint(c, ch.to, s.raRadius), width, colour);
    };
    for (int32_t a : arms) p.Line(inner(a), SchematicPoint(c, a, s.radius), s.allWidth + 2 * b, s.lineBorderColor);
    if (roundabout) arc(180, -180, 0, s.allWidth + 2 * b, s.lineBorderColor);
    p.Line(inner(180), SchematicPoint(c, 180, s.radius), s.routeWidth + 2 * b, s.lineBorderColor);
    // roundabout does double duty: nonzero turns the ring on, and the value itself is the mode of
    // the route's arc.
    if (roundabout) arc(180, exit, roundabout, s.routeWidth + 2 * b, s.lineBorderColor);
    const gfx::Point16 tip = SchematicPoint(c, exit, s.radius);
    // The shaft stops arrowSize - 2 short of the tip, which keeps its round end back from the
    // point. With radius 28 and arrowSize 10 it ends at 20.
    const gfx::Point16 end = SchematicPoint(c, exit, s.radius - s.arrowSize + 2);
    p.Line(inner(exit), end, s.routeWidth + 2 * b, s.lineBorderColor);
    // With allWidth 0 this is skipped and the arms remain as border-coloured strokes 2 * b wide.
    // Otherwise each arm ends b short, so that the border also shows across its outer end.
    if (s.allWidth > 0) {
        for (int32_t a : arms) p.Line(inner(a), SchematicPoint(c, a, s.radius - b), s.allWidth, s.allColor);
        if (roundabout) arc(180, -180, 0, s.allWidth, s.allColor);
    }
    const auto head = SchematicArrowHead(tip, exit, s.arrowSize);
    p.Fill(head, s.routeColor);
    p.Line(inner(180), SchematicPoint(c, 180, s.radius - b), s.routeWidth, s.routeColor);
    // The outline goes over the filled head, and the shaft drawn next covers the part of the
    // outline where it enters the head.
    for (size_t i = 0; i < 4; ++i) p.Line(head[i], head[i + 1], b, s.lineBorderColor);
    p.Line(end, inner(exit), s.routeWidth, s.routeColor);
    if (roundabout) arc(180, exit, roundabout, s.routeWidth, s.routeColor);
}

void SketchUTurn(PixelSketch& p, const SchematicStyle& s) {
    const UTurnGeometry g = SchematicUTurn({gfx::ToFixed(kSide / 2), gfx::ToFixed(kSide / 2)}, s.radius, s.raRadius, false);
    const int32_t w = s.routeWidth, b = s.lineBorderWidth;
    std::vector<ArcChord> chords;
    const auto arc = [&](int32_t width, uint32_t colour) {
        SchematicArcChords(g.arcFrom, g.arcTo, g.arcMode, chords);
        for (const ArcChord& ch : chords)
            p.Line(SchematicPoint(g.arcCentre, ch.from, g.arcRadius), SchematicPoint(g.arcCentre, ch.to, g.arcRadius),
                   width, colour);
    };
    p.Line(g.p2, g.p1, w + 2 * b, s.lineBorderColor);
    arc(w + 2 * b, s.lineBorderColor);
    p.Line(g.p4, g.p3, w + 2 * b, s.lineBorderColor);
    const auto head = SchematicArrowHead(g.p4, 180, s.arrowSize);
    p.Fill(head, s.routeColor);
    // The p1 end is moved by b towards row 0, so the border drawn at p1 itself stays visible.
    p.Line(g.p2, {g.p1.x, g.p1.y - gfx::ToFixed(b)}, w, s.routeColor);
    arc(w, s.routeColor);
    for (size_t i = 0; i < 4; ++i) p.Line(head[i], head[i + 1], b, s.lineBorderColor);
    p.Line(g.p4, g.p3, w, s.routeColor);
}

void BM_PerPixelSketch(benchmark::State& state) {
    const SchematicStyle primary = SchematicStyle::PrimaryDefaults();
    const SchematicStyle secondary = SchematicStyle::SecondaryDefaults();
    PixelSketch first(primary.backgroundColor), second(secondary.backgroundColor);
    for (auto _ : state) {
        // Both pictures are cleared once per iteration, so the U-turn is painted over the
        // roundabout in second.
        first.Clear(primary.backgroundColor);
        second.Clear(secondary.backgroundColor);
        SketchJunction(first, primary, 90, {-90}, 0);
        SketchJunction(second, secondary, -90, {90, 0}, 1);
        SketchUTurn(second, secondary);
        benchmark::DoNotOptimize(first.Data());
        benchmark::DoNotOptimize(second.Data());
    }
    state.SetItemsProcessed(state.iterations() * 3);
}

BENCHMARK(BM_SchematicPainterDraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PerPixelSketch)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv,
                                {{"schematic, three pictograms, 64 x 64", "BM_SchematicPainterDraw", "BM_PerPixelSketch"}});
}
