// Map labels and line batching on an 800 x 480 screen. The label placer takes 1,000
// candidate labels (point labels of mixed rank, a quarter of them along short lines, a
// tenth of them shields) per frame; its peer is a plain greedy placer over the same boxes,
// sizes known in advance, without text measuring or turned boxes. The accumulator takes
// 50,000 short chained segments (class changing every 500) and draws its batches with GDI
// polylines into a 565 bitmap; its peer draws every segment with its own polyline call.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "engine/render/style/IBatchLayer.h"
#include "engine/render/style/LabelPlacer.h"
#include "engine/render/style/PolylineAccumulator.h"
#include "platform/display/WindowSurface.h"
#include "platform/gdi/Gdi.h"

namespace {

namespace gdi = platform::gdi;

// Screen size in whole pixels. Positions below are in hundredths of a pixel, so the right edge is
// 800 * 100 = 80000.
constexpr int32_t kScreenWidth = 800;
constexpr int32_t kScreenHeight = 480;
constexpr int kCandidates = 1000;
constexpr int kSegments = 50000;
constexpr int kSegmentsPerClass = 500;

// Point labels use only a. Lines and shields pass a and b together as a two-point line.
struct Candidate {
    int kind;  // 0 point, 1 line, 2 shield
    ScreenPoint a, b;
    uint32_t priority;
    std::wstring text;
};

// Built on the first call and kept, with a fixed seed, so the placer and its peer work on the same
// labels in the same order.
const std::vector<Candidate>& Candidates() {
    static const std::vector<Candidate> candidates = [] {
        std::mt19937 random(1000);
        std::uniform_int_distribution<int32_t> x(0, kScreenWidth * 100), y(0, kScreenHeight * 100);
        std::uniform_int_distribution<int32_t> step(-3000, 3000), rank(1, 3000), kind(0, 19);
        std::vector<Candidate> out;
        for (int i = 0; i < kCandidates; ++i) {
            const int k = kind(random);
            // kind draws 0 to 19: 0 to 12 give a point, 13 to 17 a line, 18 and 19 a shield.
            // Braced initialisers are evaluated left to right, so x, y and rank are drawn in a
            // fixed order; reordering the fields would change the whole set.
            Candidate c{k < 13 ? 0 : k < 18 ? 1 : 2, {x(random), y(random)}, {}, static_cast<uint32_t>(rank(random)),
                        (k < 18 ? L"Street " : L"A") + std::to_wstring(i)};
            // The second end lies up to 30 pixels from the first on each axis and is not clamped,
            // so it may fall outside the screen.
            c.b = {c.a.x + step(random), c.a.y + step(random)};
            out.push_back(c);
        }
        return out;
    }();
    return candidates;
}

struct Screen {
    Screen() {
        platform::display::WindowSurface::Bind(nullptr,
                                               platform::display::WindowSurface::Create(kScreenWidth, kScreenHeight, 16));
    }
};

void BM_LabelPlacer(benchmark::State& state) {
    // Static because the library may call this function several times while it settles the
    // iteration count; the surface is bound once, before the placer sets up its fonts.
    static Screen screen;
    LabelPlacer placer;
    placer.InitFonts();
    size_t placed = 0;
    for (auto _ : state) {
        // The placer is reused across iterations, so each frame has to start by emptying it; the
        // font setup above stays outside the timing.
        placer.Clear();
        for (const Candidate& c : Candidates()) {
            const ScreenPoint line[] = {c.a, c.b};
            if (c.kind == 0) {
                placer.AddPointLabel(c.a, {}, 0.0, c.text, c.priority, nullptr, 0, 0xFFFFFF, 0, nullptr, nullptr);
            } else if (c.kind == 1) {
                placer.AddPolylineLabel(line, c.text, c.priority, 0);
            } else {
                placer.AddShieldLabel(line, c.text, ShieldColours{0xFF0000, 0xFFFFFF}, c.priority, nullptr, 0);
            }
        }
        placed = placer.GetLabelCount();
        benchmark::DoNotOptimize(placed);
    }
    state.counters["placed"] = static_cast<double>(placed);
}
BENCHMARK(BM_LabelPlacer);

// Greedy placement of axis-aligned boxes of known size: a box stays when it overlaps no box
// of at least its rank, pushing out the lower ranks it overlaps; at most 200.
void BM_PeerGreedyBoxes(benchmark::State& state) {
    struct Box {
        int32_t x0, y0, x1, y1;
        uint32_t priority;
    };
    std::vector<Box> candidates;
    for (const Candidate& c : Candidates()) {
        // Each character counts as 9 pixels and the height is 16. "Street 12" has 9 characters, so
        // its box is 8100 hundredths wide, centred on a.x, with its bottom edge at a.y.
        const int32_t w = static_cast<int32_t>(c.text.size()) * 900, h = 1600;
        candidates.push_back({c.a.x - w / 2, c.a.y - h, c.a.x + w / 2, c.a.y, c.priority});
    }
    std::vector<Box> placed;
    for (auto _ : state) {
        placed.clear();
        for (const Box& b : candidates) {
            // A full list ends the whole pass: later candidates are not tried, even those that
            // would push a box out.
            if (placed.size() >= 200) break;
            bool fits = true;
            // Indices are only collected here. A later box may still block the candidate, and then
            // nothing must have been removed.
            std::vector<size_t> beaten;
            for (size_t i = 0; i < placed.size() && fits; ++i) {
                const Box& p = placed[i];
                // Boxes that merely share an edge do not overlap.
                if (b.x0 >= p.x1 || p.x0 >= b.x1 || b.y0 >= p.y1 || p.y0 >= b.y1) continue;
                // The smaller number is the higher rank, and on a tie the box already placed
                // stays. A candidate of 500 pushes out a 700, while a 700 meeting a 500 is
                // dropped.
                if (b.priority >= p.priority) fits = false;
                else beaten.push_back(i);
            }
            if (!fits) continue;
            // Erased from the highest index down, since erasing shifts everything behind it. With
            // 2 and 5 beaten, removing 2 first would move box 5 to index 4.
            for (auto it = beaten.rbegin(); it != beaten.rend(); ++it) placed.erase(placed.begin() + *it);
            placed.push_back(b);
        }
        benchmark::DoNotOptimize(placed.data());
    }
}
BENCHMARK(BM_PeerGreedyBoxes);

// A 565 bitmap the batches are drawn into, pixels from hundredths.
class BitmapLayer final : public IBatchLayer {
public:
    BitmapLayer() {
        dc_ = gdi::CreateCompatibleDC(nullptr);
        // With bit-field compression GDI reads the three colour masks straight after the header,
        // so they must stay directly behind it, in the order red, green, blue.
        struct {
            gdi::BitmapInfoHeader header;
            uint32_t masks[3] = {0xF800, 0x07E0, 0x001F};
        } info;
        info.header.biWidth = kScreenWidth;
        // A negative height makes the bitmap top-down, so row 0 is the top line as in screen
        // coordinates.
        info.header.biHeight = -kScreenHeight;
        info.header.biBitCount = 16;
        info.header.biCompression = gdi::kBiBitfields;
        void* bits = nullptr;
        bitmap_ = gdi::CreateDIBSection(dc_, reinterpret_cast<const gdi::BitmapInfo*>(&info), gdi::kDibRgbColors, &bits,
                                        nullptr, 0);
        // The bitmap selected before is kept so that the destructor can put it back; GDI does not
        // delete a bitmap that is still selected into a context.
        previous_ = gdi::SelectObject(dc_, bitmap_);
    }
    ~BitmapLayer() override {
        gdi::SelectObject(dc_, previous_);
        gdi::DeleteObject(bitmap_);
        gdi::DeleteDC(dc_);
    }
    const IProjection* GetProjection() const override { return nullptr; }
    bool AreArrowsEnabled() const override { return false; }
    // The class and the other two numbers are ignored, so every batch is drawn with the context's
    // current pen and the two benchmarks differ in how points are grouped, not in styling.
    void DrawBatch(uint16_t, uint32_t, uint16_t, const std::vector<ScreenPoint>& points) override {
        // The member buffer keeps its capacity between calls, so converting points stops
        // allocating once it has held the largest batch.
        pixels_.resize(points.size());
        for (size_t i = 0; i < points.size(); ++i) pixels_[i] = {points[i].x / 100, points[i].y / 100};
        gdi::Polyline(dc_, pixels_.data(), static_cast<int>(pixels_.size()));
    }

private:
    gdi::HDC dc_ = nullptr;
    gdi::HBITMAP bitmap_ = nullptr;
    gdi::HGDIOBJ previous_ = nullptr;
    std::vector<gdi::Point> pixels_;
};

// A wandering chain of 3-pixel steps inside the screen.
const std::vector<ScreenPoint>& Chain() {
    static const std::vector<ScreenPoint> chain = [] {
        std::mt19937 random(50000);
        std::uniform_int_distribution<int32_t> step(-300, 300);
        // Starts at the screen centre, pixel 400, 240. With one point added per segment the chain
        // has kSegments + 1 points, which makes chain[i + 1] valid for the last segment.
        std::vector<ScreenPoint> out{{40000, 24000}};
        for (int i = 0; i < kSegments; ++i) {
            const ScreenPoint p = out.back();
            // The upper limit is 79999, not 80000, so that dividing by 100 gives at most column
            // 799.
            out.push_back({std::clamp(p.x + step(random), 0, kScreenWidth * 100 - 1),
                           std::clamp(p.y + step(random), 0, kScreenHeight * 100 - 1)});
        }
        return out;
    }();
    return chain;
}

void BM_PolylineAccumulator(benchmark::State& state) {
    BitmapLayer layer;
    PolylineAccumulator batch;
    const std::vector<ScreenPoint>& chain = Chain();
    for (auto _ : state) {
        for (int i = 0; i < kSegments; ++i) {
            // Segments 0 to 499 get class 1000, segment 500 gets 1001 and the last one 1099, which
            // makes 100 classes per pass.
            batch.AppendSegment(layer, 0, chain[i], chain[i + 1], static_cast<uint16_t>(1000 + i / kSegmentsPerClass));
        }
        // Draws what is still pending after the last segment, inside the timing, so that no work
        // carries over into the next iteration.
        batch.Flush(layer, 0);
    }
    state.SetItemsProcessed(state.iterations() * kSegments);
}
BENCHMARK(BM_PolylineAccumulator);

void BM_PeerSegmentBySegment(benchmark::State& state) {
    BitmapLayer layer;
    const std::vector<ScreenPoint>& chain = Chain();
    // Allocated once and overwritten for each segment, so the loop measures the drawing calls and
    // not vector allocation.
    std::vector<ScreenPoint> two(2);
    for (auto _ : state) {
        for (int i = 0; i < kSegments; ++i) {
            two[0] = chain[i];
            two[1] = chain[i + 1];
            layer.DrawBatch(static_cast<uint16_t>(1000 + i / kSegmentsPerClass), 0, 0, two);
        }
    }
    state.SetItemsProcessed(state.iterations() * kSegments);
}
BENCHMARK(BM_PeerSegmentBySegment);

}  // namespace

int main(int argc, char** argv) {
    // Each row holds a title, our benchmark and its peer. The two names are plain strings and have
    // to follow any renaming of the functions above.
    return bench::RunWithRatios(argc, argv,
                                {{"LabelPlacer 1000 candidates vs greedy boxes", "BM_LabelPlacer", "BM_PeerGreedyBoxes"},
                                 {"PolylineAccumulator+Draw 50000 segments vs one call each", "BM_PolylineAccumulator",
                                  "BM_PeerSegmentBySegment"}});
}
