// Moving map frames beside cairo on the same display list. Three scenes: the demo region's
// first town at 2 m per pixel (scene 0), the West Oakland extract (a Debian package's OSM
// data, fetched by tools/mapc/FetchExtracts.cmake) at 5 m per pixel (1), and the region laid
// out 4 x 4 times between two towns at 10 m per pixel (2); flat and tilted 50 degrees, at
// 480 x 272 and 800 x 480, 16-bit.
//
// BM_Frame draws whole frames through the render map (query, projection, clipping, line
// batching, rasterising, fills, labels), the view moved 3 pixels every frame; its counter
// "allocs" is operator new calls per frame once warm. One frame's kit calls are recorded
// (points after the camera, widths, modes, colours) with the placed label boxes, and
// replayed by our kit (BM_ListKit) and by cairo on an RGB16_565 image surface with the same
// widths, round caps and joins, winding fills and colours (BM_ListCairo); arg `part`:
// 0 everything, 1 strokes, 2 fills, 3 label boxes; `aa`: 1 anti-aliased as the kit draws,
// 0 without (cairo's ANTIALIAS_NONE). The closing table gives median times and the ratios
// cairo's time / ours: the whole frame against cairo's list, and each part.
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <execinfo.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BenchFiles.h"
#include "bench/CountingNew.h"
#include "bench/RatioReporter.h"
#include "engine/mapdb/cache/FileCache.h"
#include "engine/render/map/MapDrawOptions.h"
#include "engine/render/map/MapDrawResources.h"
#include "engine/render/map/MapLayer.h"
#include "engine/render/map/RenderMapImpl.h"
#include "engine/render/view/LinearProjection.h"
#include "engine/render/view/TiltedProjection.h"
#include "foundation/gfx/IBitmapContext.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "platform/display/WindowSurface.h"
#include "platform/gfx/PixelFormat.h"
#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitModes.h"
#include "platform/kit/KitRenderState.h"
#include "platform/kit/KitTarget.h"
#include "platform/kit/KitVertexBuffer.h"
#include "tests/support/writers/OsmXmlWriter.h"
#include "tools/mapc/MapFiles.h"
#include "tools/mapc/OsmReader.h"
#include "tools/mapc/RoutingStage.h"
#include "tools/mapc/StyleStage.h"
#include "tools/mapc/TextFile.h"
#include "tools/regiongen/RegionGen.h"

namespace {

constexpr int32_t kTownX = 10040350, kTownY = 48150305;  // the demo region's first town
// Between two towns of the region laid out 4 x 4 times, at 10 m per pixel: the widest
// level-0 frame, about 10,000 elements in view.
constexpr int32_t kBetweenTownsX = 10166000, kBetweenTownsY = 48149000;
constexpr int kViews = 8;                                  // positions of the moving view
constexpr int32_t kStepPixels = 3;
constexpr int32_t kViewDistance = 150 * 100;  // as mapshot and the drawing engine
const GeoRectMicro kWorld{-180000000, -90000000, 180000000, 90000000};

std::string SourceText(const std::string& rel) {
    std::string text;
    if (!mapc::ReadTextFile(std::string(QELMO_SOURCE_DIR) + "/data/" + rel, text)) throw std::runtime_error(rel);
    return text;
}

std::string ExtractPath() {
    const char* dir = std::getenv("QELMO_EXTRACTS");
    const std::string root = dir != nullptr ? dir : std::string(QELMO_BINARY_DIR) + "/extracts";
    return root + "/root/usr/share/doc/python-osmnx-doc/examples/tests/input_data/West-Oakland.osm.bz2";
}

// One display list entry in screen pixels (16.16).
struct Op {
    enum Kind { Stroke, Fill, Box } kind;
    uint32_t colour;  // native RGB565
    int32_t width;    // 16.16, 0 for a hairline
    uint32_t mode;
    std::vector<gfx::Point16> points;
};

// Records the kit's buffers of a frame, points taken through the camera as the kit does.
class Recorder : public kit::KitDrawObserver {
public:
    explicit Recorder(kit::KitTarget& target) : target_(target) {}
    void Buffer(const gfx::Point16* points, size_t count, uint32_t mode, uint32_t colour, int32_t width,
                const kit::KitMatrix* rotation, const kit::KitVector* translation) override {
        Op op{(mode & kit::kModeFill) ? Op::Fill : Op::Stroke, colour, width, mode & ~kit::kModeCamera, {}};
        for (size_t i = 0; i < count; ++i) {
            if (rotation == nullptr) {
                op.points.push_back(points[i]);
                continue;
            }
            const kit::KitVector c =
                kit::KitMath::Add(kit::KitMath::Apply(*rotation, kit::KitVector{points[i].x, points[i].y, 0}), *translation);
            gfx::Point16 s;
            if (target_.Camera().Project(c[0], c[1], c[2], s.x, s.y)) op.points.push_back(s);
        }
        if (!op.points.empty()) ops.push_back(std::move(op));
    }
    void Rect(int32_t left, int32_t top, int32_t width, int32_t height, uint32_t colour) override {
        ops.push_back(Op{Op::Fill, colour, 0, kit::kModeFill,
                         {{left << 16, top << 16}, {(left + width) << 16, top << 16},
                          {(left + width) << 16, (top + height) << 16}, {left << 16, (top + height) << 16}}});
    }
    std::vector<Op> ops;

private:
    kit::KitTarget& target_;
};

class Scene {
public:
    Scene(int which, int32_t width, int32_t height, int32_t tilt) : width_(width), height_(height) {
        const std::string root = benchfiles::MakeDeviceRoot();
        root_ = root;
        std::string error;
        mapc::MapDesc desc;
        mapc::MappingTable table;
        mapc::NameEncoder names;
        if (!mapc::ParseMapping(SourceText("map/mapping.txt"), "mapping.txt", table, error) ||
            !names.LoadTransliterations(SourceText("map/translit.txt"), "translit.txt", error))
            throw std::runtime_error(error);
        std::unique_ptr<mapc::ByteSource> osm;
        std::string osmName;
        if (which != 1) {
            regiongen::RegionPlan plan;
            const std::string region = SourceText("region/demo.region");
            if (!regiongen::ParseRegion(region, "demo.region", plan, error) ||
                !mapc::ParseMapDesc(region, "demo.region", desc, error))
                throw std::runtime_error(error);
            osm = mapc::MemorySource(osmxml::WriteOsmXml(regiongen::Generate(plan, which == 0 ? 1 : 4).doc));
            osmName = "demo.osm";
            centre_ = which == 0 ? GeoPointMicro{kTownX, kTownY} : GeoPointMicro{kBetweenTownsX, kBetweenTownsY};
            metresPerPixel_ = which == 0 ? 2.0 : 10.0;
        } else {
            if (!mapc::ParseMapDesc(SourceText("region/tests/oakland.desc"), "oakland.desc", desc, error))
                throw std::runtime_error(error);
            osmName = ExtractPath();
            if (!std::filesystem::exists(osmName))
                throw std::runtime_error(osmName + " is missing: cmake -DDIR=<build>/extracts -P tools/mapc/FetchExtracts.cmake");
            osm = mapc::OpenOsmInput(osmName, error);
            if (!osm) throw std::runtime_error(error);
            metresPerPixel_ = 5.0;
        }
        desc.overview = true;
        if (!mapc::ReadDrawClasses(std::string(QELMO_SOURCE_DIR) + "/data/map/styles", table, 2, desc, error))
            throw std::runtime_error(error);
        mapc::Diagnostics diag;
        mapc::CompiledMap map = mapc::CompileFromOsm(*osm, osmName, desc, table, names, diag);
        if (!map.ok || !mapc::AddStyleStage(std::string(QELMO_SOURCE_DIR) + "/data/map/styles", table, 2, map, error))
            throw std::runtime_error("the map does not compile: " + error);
        if (which == 1) {
            // The middle of the road nodes, as the extract tests draw it.
            int64_t x = 0, y = 0;
            for (const mapc::MicroPoint& p : map.roadGraph->nodes) x += p.lon, y += p.lat;
            const auto n = static_cast<int64_t>(std::max<size_t>(1, map.roadGraph->nodes.size()));
            centre_ = GeoPointMicro{static_cast<int32_t>(x / n), static_cast<int32_t>(y / n)};
        }
        for (const auto& [name, bytes] : map.files) benchfiles::WriteBytes(root + "/" + name, bytes);
        platform::display::WindowSurface::Bind(nullptr, platform::display::WindowSurface::Create(width, height, 16));
        if (!render_.Open((L"\\" + std::wstring(desc.mapId.begin(), desc.mapId.end()) + L".lvl").c_str(), 0))
            throw std::runtime_error("the map does not open");
        options_->labelPass = true;
        frame_ = CreateBitmapContext(width, height);
        for (int i = 0; i < kViews; ++i) views_.push_back(MakeProjection(i * kStepPixels, tilt));
        if (!render_.SetNightMode(static_cast<float>(views_[0]->GetScale()), false))
            throw std::runtime_error("no day style");
    }
    ~Scene() {
        render_.Close();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    // The view moved east by dx pixels from the scene's centre.
    std::unique_ptr<IProjection> MakeProjection(int32_t dx, int32_t tilt) const {
        auto flat = std::make_unique<LinearProjection>(kWorld);
        (void)flat->SetScale(metresPerPixel_);
        flat->SetCenter(centre_);
        flat->SetScreenSize(width_, height_);
        const GeoPointMicro moved = flat->ScreenToGeo(ScreenPoint{(width_ / 2 + dx) * 100, height_ / 2 * 100});
        flat->SetCenter(moved);
        if (tilt == 0) return flat;
        auto tilted = std::make_unique<PerspectiveProjection>(std::move(flat));
        tilted->SetScreenSize(width_, height_);
        tilted->SetViewDistance(kViewDistance);
        (void)tilted->SetTilt(tilt);
        return tilted;
    }

    // One frame at view i; the recorder, when given, sees its kit calls. Not inlined, so that
    // callgrind can count it alone.
    [[gnu::noinline]] bool Draw(int view, kit::KitDrawObserver* observer = nullptr) {
        const IProjection& projection = *views_[static_cast<size_t>(view % kViews)];
        const auto scale = static_cast<float>(projection.GetScale());
        if (layer_.BeginDraw(options_, ScreenRect{0, 0, width_, height_}, projection, false) < 0) return false;
        kit::KitTarget* target = layer_.GetDrawingContext()->GetRenderTarget();
        if (observer != nullptr) target->SetObserver(observer);
        const bool drawn = render_.Draw(layer_, scale, nullptr);
        if (observer != nullptr) target->SetObserver(nullptr);
        return drawn && layer_.EndDraw(*frame_) == 1;
    }

    // The display list of frame 0 with its label boxes.
    const std::vector<Op>& List() {
        if (!recorded_) {
            (void)Draw(1);
            Recorder recorder(*layer_.GetDrawingContext()->GetRenderTarget());
            if (!Draw(0, &recorder)) throw std::runtime_error("the frame does not draw");
            list_ = std::move(recorder.ops);
            for (const MapLabel& label : options_->GetResources()->labelSet.Labels()) {
                const LabelRect& b = label.box.Bounds();
                const auto fix = [](int32_t hundredths) { return static_cast<int32_t>(int64_t{hundredths} * 65536 / 100); };
                list_.push_back(Op{Op::Box, 0xFFFF, 0, kit::kModeFill,
                                   {{fix(b.x0), fix(b.y0)}, {fix(b.x1), fix(b.y0)}, {fix(b.x1), fix(b.y1)}, {fix(b.x0), fix(b.y1)}}});
            }
            recorded_ = true;
        }
        return list_;
    }

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    size_t Labels() const { return options_->GetResources()->labelSet.GetLabelCount(); }

private:
    SfsModuleInit sfs_;
    std::string root_;
    int32_t width_, height_;
    GeoPointMicro centre_{};
    double metresPerPixel_ = 2.0;
    FileCachePtr cache_ = FileCache::Create(512);
    RenderMapImpl render_{cache_};
    MapDrawOptionsPtr options_ = CreateMapDrawOptions();
    MapLayer layer_;
    IBitmapContextFPtr frame_;
    std::vector<std::unique_ptr<IProjection>> views_;
    std::vector<Op> list_;
    bool recorded_ = false;
};

// Scenes by (scene, width, height, tilt), kept for the run and closed before the program's
// own statics go.
std::map<std::vector<int64_t>, std::unique_ptr<Scene>>& Scenes() {
    static std::map<std::vector<int64_t>, std::unique_ptr<Scene>> scenes;
    return scenes;
}

Scene& TheScene(const benchmark::State& state) {
    auto& scenes = Scenes();
    const std::vector<int64_t> key{state.range(0), state.range(1), state.range(2), state.range(3)};
    auto& scene = scenes[key];
    if (!scene)
        scene = std::make_unique<Scene>(static_cast<int>(key[0]), static_cast<int32_t>(key[1]), static_cast<int32_t>(key[2]),
                                        static_cast<int32_t>(key[3]));
    return *scene;
}

bool InPart(const Op& op, int64_t part) {
    return part == 0 || (part == 1 && op.kind == Op::Stroke) || (part == 2 && op.kind == Op::Fill) ||
           (part == 3 && op.kind == Op::Box);
}

void BM_Frame(benchmark::State& state) {
    Scene& scene = TheScene(state);
    int view = 0;
    for (int i = 0; i < 2 * kViews; ++i) (void)scene.Draw(i);  // warm
    const int64_t before = benchheap::allocations.load();
    for (auto _ : state) {
        if (!scene.Draw(view++)) state.SkipWithError("the frame does not draw");
    }
    state.counters["allocs"] =
        static_cast<double>(benchheap::allocations.load() - before) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
    state.counters["labels"] = static_cast<double>(scene.Labels());
    rusage usage{};
    (void)getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_ListKit(benchmark::State& state) {
    Scene& scene = TheScene(state);
    const std::vector<Op>& list = scene.List();
    const int64_t part = state.range(4);
    const bool aa = state.range(5) != 0;
    auto bitmap = kit::KitBitmap::Create(gfx::PixelFormat::RGB565, scene.Width(), scene.Height());
    kit::KitTarget target(*bitmap);
    kit::KitVertexBuffer buffer;
    if (!target.BeginDraw()) state.SkipWithError("no target");
    size_t ops = 0;
    for (auto _ : state) {
        target.Clear(0);
        for (const Op& op : list) {
            if (!InPart(op, part)) continue;
            (void)target.SetState(kit::kStateColour, static_cast<int32_t>(op.colour));
            (void)target.SetState(kit::kStateLineWidth, op.width);
            if (!buffer.SetCount(op.points.size())) continue;
            for (size_t i = 0; i < op.points.size(); ++i)
                buffer.Vertices()[i] = kit::KitVertex{op.points[i].x, op.points[i].y, 0};
            buffer.Commit();
            const uint32_t mode = aa ? op.mode : (op.mode & ~kit::kModeAntiAliased);
            target.DrawBuffer(buffer, mode);
            ++ops;
        }
        benchmark::ClobberMemory();
    }
    target.EndDraw();
    state.counters["ops"] = static_cast<double>(ops) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
}

void BM_ListCairo(benchmark::State& state) {
    Scene& scene = TheScene(state);
    const std::vector<Op>& list = scene.List();
    const int64_t part = state.range(4);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB16_565, scene.Width(), scene.Height());
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, state.range(5) != 0 ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Kit pixel centres sit on whole numbers, cairo's on halves.
    cairo_translate(cr, 0.5, 0.5);
    for (auto _ : state) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        for (const Op& op : list) {
            if (!InPart(op, part)) continue;
            const gfx::Rgba c = gfx::Unpack565(op.colour);
            cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0);
            cairo_new_path(cr);
            for (const gfx::Point16& p : op.points) cairo_line_to(cr, p.x / 65536.0, p.y / 65536.0);
            if (op.kind == Op::Stroke) {
                if (op.mode & kit::kModeClose) cairo_close_path(cr);
                cairo_set_line_width(cr, op.width > 0 ? op.width / 65536.0 : 1.0);
                cairo_stroke(cr);
            } else {
                cairo_close_path(cr);
                cairo_fill(cr);
            }
        }
        cairo_surface_flush(surface);
        benchmark::ClobberMemory();
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

// scene, width, height, tilt.
void Frames(benchmark::internal::Benchmark* b) {
    b->ArgNames({"scene", "w", "h", "tilt"});
    for (int64_t scene : {0, 1, 2})
        for (auto [w, h] : {std::pair<int64_t, int64_t>{800, 480}, {480, 272}})
            for (int64_t tilt : {0, 50}) b->Args({scene, w, h, tilt});
}
void Lists(benchmark::internal::Benchmark* b) {
    b->ArgNames({"scene", "w", "h", "tilt", "part", "aa"});
    for (int64_t scene : {0, 1, 2})
        for (auto [w, h] : {std::pair<int64_t, int64_t>{800, 480}, {480, 272}})
            for (int64_t tilt : {0, 50})
                for (auto [part, aa] : {std::pair<int64_t, int64_t>{0, 1}, {0, 0}, {1, 1}, {2, 1}, {3, 1}})
                    b->Args({scene, w, h, tilt, part, aa});
}
BENCHMARK(BM_Frame)->Apply(Frames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListKit)->Apply(Lists)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListCairo)->Apply(Lists)->Unit(benchmark::kMillisecond);

std::string Name(const char* bm, int64_t scene, int64_t w, int64_t h, int64_t tilt) {
    return std::string(bm) + "/scene:" + std::to_string(scene) + "/w:" + std::to_string(w) + "/h:" + std::to_string(h) +
           "/tilt:" + std::to_string(tilt);
}

// The console output, then per scene and size the median times (ms) side by side and the
// ratios cairo / ours (above 1: ours is faster).
class TimeTable : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        benchmark::ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
            std::string name = run.run_name.function_name;
            if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
            times_[name].push_back(run.real_accumulated_time * 1e3 / static_cast<double>(run.iterations));
            const auto allocs = run.counters.find("allocs");
            if (allocs != run.counters.end()) allocs_[name] = allocs->second;
        }
    }
    void Print() const {
        std::printf("\n%-28s %8s %8s %8s %8s %7s %7s | %8s %8s %6s | %8s %8s %6s %7s\n", "median ms", "frame", "kit",
                    "cairo", "cairoAA", "c/fr", "cAA/fr", "kitLn", "cairoLn", "c/k", "kitFill", "cairoFl", "c/k",
                    "allocs");
        for (int64_t scene : {0, 1, 2})
            for (auto [w, h] : {std::pair<int64_t, int64_t>{800, 480}, {480, 272}})
                for (int64_t tilt : {0, 50}) {
                    const std::string where = std::string(scene == 0 ? "demo town " : scene == 1 ? "Oakland " : "demo 4x4 ") + std::to_string(w) +
                                              "x" + std::to_string(h) + (tilt != 0 ? " tilt" : " flat");
                    const std::string frame = Name("BM_Frame", scene, w, h, tilt);
                    auto list = [&](const char* bm, int part, int aa) {
                        return Median(Name(bm, scene, w, h, tilt) + "/part:" + std::to_string(part) + "/aa:" + std::to_string(aa));
                    };
                    const double f = Median(frame), k = list("BM_ListKit", 0, 1), c = list("BM_ListCairo", 0, 0),
                                 ca = list("BM_ListCairo", 0, 1);
                    const double kl = list("BM_ListKit", 1, 1), cl = list("BM_ListCairo", 1, 1);
                    const double kf = list("BM_ListKit", 2, 1), cf = list("BM_ListCairo", 2, 1);
                    const auto found = allocs_.find(frame);
                    std::printf("%-28s %8.3f %8.3f %8.3f %8.3f %7.2f %7.2f | %8.3f %8.3f %6.2f | %8.3f %8.3f %6.2f %7.1f\n",
                                where.c_str(), f, k, c, ca, Ratio(c, f), Ratio(ca, f), kl, cl, Ratio(cl, kl), kf, cf,
                                Ratio(cf, kf), found != allocs_.end() ? found->second : -1.0);
                }
        std::fflush(stdout);
    }

private:
    static double Ratio(double peer, double ours) { return ours > 0 && peer > 0 ? peer / ours : 0; }
    double Median(const std::string& name) const {
        const auto found = times_.find(name);
        if (found == times_.end() || found->second.empty()) return 0;
        std::vector<double> t = found->second;
        std::sort(t.begin(), t.end());
        return t[t.size() / 2];
    }
    std::map<std::string, std::vector<double>> times_;
    std::map<std::string, double> allocs_;
};

}  // namespace

// Where a warm frame's allocations come from: the call stacks of the first kTraced ones, kept
// in fixed storage (the hook must not allocate) and printed by backtrace_symbols_fd.
constexpr int kTraced = 4096, kTraceDepth = 24;
void* gTrace[kTraced][kTraceDepth];
int gTraceDepth[kTraced];
int gTraceCount = 0;
void TraceAllocation(std::size_t) {
    if (gTraceCount >= kTraced) return;
    const int i = gTraceCount++;
    gTraceDepth[i] = backtrace(gTrace[i], kTraceDepth);
}
void PrintTrace(int frames) {
    for (int i = 0; i < gTraceCount; ++i) {
        std::fprintf(stderr, "== allocation %d of %d frames\n", i, frames);
        std::fflush(stderr);
        backtrace_symbols_fd(gTrace[i], gTraceDepth[i], STDERR_FILENO);
    }
}

// QELMO_FRAME_LOOP="scene,width,height,tilt,frames": only that many frames of the scene,
// for instruction counts (valgrind --tool=callgrind --toggle-collect='*Scene::Draw*') and the
// peak resident size; its line gives the operator new calls of the frames after the first 16.
int FrameLoop(const char* args) {
    int scene = 0, width = 0, height = 0, tilt = 0, frames = 0;
    if (std::sscanf(args, "%d,%d,%d,%d,%d", &scene, &width, &height, &tilt, &frames) != 5 || frames < 0) return 2;
    Scene s(scene, width, height, tilt);
    // QELMO_FRAME_TRACE=1: the call stacks of the allocations after frame 16 go to stderr.
    const bool trace = std::getenv("QELMO_FRAME_TRACE") != nullptr;
    if (trace) {
        void* first[1];
        (void)backtrace(first, 1);  // loads the unwinder before the hook is set
    }
    int64_t warm = 0;
    for (int i = 0; i < frames; ++i) {
        if (i == 16) {
            warm = benchheap::allocations.load();
            if (trace) benchheap::onAllocation = TraceAllocation;
        }
        if (!s.Draw(i)) return 1;
    }
    benchheap::onAllocation = nullptr;
    const int64_t counted = frames > 16 ? benchheap::allocations.load() - warm : 0;
    if (trace) PrintTrace(frames - 16);
    rusage usage{};
    (void)getrusage(RUSAGE_SELF, &usage);
    std::printf("frames %d, operator new per frame after 16: %.1f, peak resident %.1f MB\n", frames,
                frames > 16 ? static_cast<double>(counted) / (frames - 16) : 0.0, static_cast<double>(usage.ru_maxrss) / 1024.0);
    return 0;
}

// Twenty interleaved repetitions unless the command line says otherwise.
int main(int argc, char** argv) {
    if (const char* loop = std::getenv("QELMO_FRAME_LOOP")) return FrameLoop(loop);
    std::vector<char*> args = bench::WithRepetitions(argc, argv, 20);
    argc = static_cast<int>(args.size());
    argv = args.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TimeTable table;
    benchmark::RunSpecifiedBenchmarks(&table);
    table.Print();
    benchmark::Shutdown();
    Scenes().clear();
    return 0;
}
