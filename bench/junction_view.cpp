// GetPicture of a 480 x 272 junction view with three overlays (road with opaque,
// half-transparent and clear parts, second and third), composed anew on every call: the
// drawer reads the pictures from the map's packed picture file, decodes them into 565 (the
// background only when it changed) and blits them through their masks. Next to it the straightforward way with the same
// bytes: libpng decodes each picture to RGBA and a per-pixel loop converts the background
// to 565 and blends each overlay at its anchor.
#include <benchmark/benchmark.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "bench/BenchFiles.h"
#include "bench/RatioReporter.h"
#include "engine/render/junction/JunctionViewDrawerImpl.h"
#include "foundation/gfx/IBitmapContext.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "platform/gfx/PixelFormat.h"
#include "tests/engine/render/schematic/GuidanceViewFakes.h"
#include "tests/support/writers/JunctionViewPictures.h"
#include "tests/support/writers/SfsArchiveWriter.h"

namespace {

using Pictures = testsupport::JunctionViewPictures;

struct Scene {
    Pictures pictures;
    std::vector<uint8_t> file;
    JunctionViewRecord day;
    JunctionViewRecord other;
};

const Scene& TheScene() {
    static const Scene scene = [] {
        Scene s;
        s.file = s.pictures.Build();
        const std::string root = benchfiles::MakeDeviceRoot();
        std::filesystem::create_directories(root + "/Card/Maps/JunctionView");
        benchfiles::WriteBytes(root + "/Card/Maps/JunctionView/Demo.jct",
                               SfsArchiveWriter().AddFile("JctPngs.bbf", s.file).Build());
        s.day.activeElement = 1;
        s.day.environment = 0;
        s.day.entryValueA = s.pictures.Road();
        s.day.entryValueB = s.pictures.Second();
        s.day.entryValueC = s.pictures.Third();
        s.day.entryValueD = -1;
        s.other = s.day;
        s.other.activeElement = 2;
        return s;
    }();
    return scene;
}

std::shared_ptr<guidanceviewtest::FakeAdvice> AdviceWith(const JunctionViewRecord& record) {
    auto advice = std::make_shared<guidanceviewtest::FakeAdvice>();
    advice->junctionView = record;
    return advice;
}

// The drawer on the scene's card; `before` runs ahead of every request and makes it compose.
template <class Before>
void RunDrawer(benchmark::State& state, Before before) {
    TheScene();
    SfsModuleInit sfs;
    guidanceviewtest::CoreLinkFixture core;
    core.core->mapPath = L"\\Card\\Maps\\Demo.map";
    JunctionViewDrawerImpl drawer(core.link);
    if (!drawer.SetPictureSize(Pictures::kWidth, Pictures::kHeight)) state.SkipWithError("no picture set");
    for (auto _ : state) {
        before(drawer, *core.core);
        IBitmapContextFPtr picture = drawer.GetPicture();
        if (!picture) state.SkipWithError("no picture");
        benchmark::DoNotOptimize(picture.Get());
    }
    state.SetItemsProcessed(state.iterations() * Pictures::kWidth * Pictures::kHeight);
}

// A new junction before every request.
void BM_JunctionViewGetPicture(benchmark::State& state) {
    const auto day = AdviceWith(TheScene().day), other = AdviceWith(TheScene().other);
    bool flip = false;
    RunDrawer(state, [&](JunctionViewDrawerImpl& drawer, guidanceviewtest::FakeViewDrawerCore&) {
        drawer.OnAdvices(guidanceviewtest::ListOf({(flip = !flip) ? day : other}));
    });
}

// The map control switching between day and night before every request: the background
// changes each time, so it is decoded anew with the overlays.
void BM_JunctionViewNightSwitch(benchmark::State& state) {
    const auto day = AdviceWith(TheScene().day);
    bool first = true;
    RunDrawer(state, [&](JunctionViewDrawerImpl& drawer, guidanceviewtest::FakeViewDrawerCore& core) {
        if (first) drawer.OnAdvices(guidanceviewtest::ListOf({day}));
        first = false;
        core.map.night = !core.map.night;
    });
}

// The picture record at a file position: size, for overlays the anchor, then the PNG.
std::vector<uint8_t> RecordAt(const std::vector<uint8_t>& file, uint32_t offset, bool anchored, uint32_t& x,
                              uint32_t& y) {
    uint32_t size = 0;
    std::memcpy(&size, file.data() + offset, 4);
    const uint32_t start = offset + (anchored ? 8 : 4);
    if (anchored) {
        uint16_t ax = 0, ay = 0;
        std::memcpy(&ax, file.data() + offset + 4, 2);
        std::memcpy(&ay, file.data() + offset + 6, 2);
        x = ax;
        y = ay;
    }
    return std::vector<uint8_t>(file.begin() + start, file.begin() + start + size);
}

bool DecodeRgba(const std::vector<uint8_t>& png, std::vector<uint8_t>& rgba, int32_t& w, int32_t& h) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return false;
    image.format = PNG_FORMAT_RGBA;
    w = static_cast<int32_t>(image.width);
    h = static_cast<int32_t>(image.height);
    rgba.resize(PNG_IMAGE_SIZE(image));
    return png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr) != 0;
}

void BM_LibpngPerPixelCompose(benchmark::State& state) {
    const Scene& scene = TheScene();
    uint32_t table = 0;
    std::memcpy(&table, scene.file.data() + 12, 4);  // the first background's offset
    std::vector<uint16_t> view(static_cast<size_t>(Pictures::kWidth) * Pictures::kHeight);
    std::vector<uint8_t> rgba;
    for (auto _ : state) {
        uint32_t x = 0, y = 0;
        int32_t w = 0, h = 0;
        if (!DecodeRgba(RecordAt(scene.file, table, false, x, y), rgba, w, h)) state.SkipWithError("decode");
        for (int32_t py = 0; py < std::min(h, Pictures::kHeight); ++py)
            for (int32_t px = 0; px < std::min(w, Pictures::kWidth); ++px) {
                const uint8_t* s = &rgba[(static_cast<size_t>(py) * w + px) * 4];
                view[static_cast<size_t>(py) * Pictures::kWidth + px] = gfx::Pack565(s[0], s[1], s[2]);
            }
        for (int32_t overlay : {scene.day.entryValueA, scene.day.entryValueB, scene.day.entryValueC}) {
            if (!DecodeRgba(RecordAt(scene.file, static_cast<uint32_t>(overlay), true, x, y), rgba, w, h))
                state.SkipWithError("decode");
            for (int32_t py = 0; py < h && int32_t(y) + py < Pictures::kHeight; ++py)
                for (int32_t px = 0; px < w && int32_t(x) + px < Pictures::kWidth; ++px) {
                    const uint8_t* s = &rgba[(static_cast<size_t>(py) * w + px) * 4];
                    uint16_t& d = view[static_cast<size_t>(y + py) * Pictures::kWidth + x + px];
                    const gfx::Rgba under = gfx::Unpack565(d);
                    d = gfx::Pack565(gfx::BlendChannel(s[0], under.r, s[3]), gfx::BlendChannel(s[1], under.g, s[3]),
                                     gfx::BlendChannel(s[2], under.b, s[3]));
                }
        }
        benchmark::DoNotOptimize(view.data());
    }
    state.SetItemsProcessed(state.iterations() * Pictures::kWidth * Pictures::kHeight);
}

BENCHMARK(BM_JunctionViewGetPicture)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JunctionViewNightSwitch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LibpngPerPixelCompose)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(
        argc, argv,
        {{"junction view 480 x 272, three overlays, new junction", "BM_JunctionViewGetPicture", "BM_LibpngPerPixelCompose"},
         {"the same, day and night in turn", "BM_JunctionViewNightSwitch", "BM_LibpngPerPixelCompose"}});
}
