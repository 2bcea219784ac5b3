// The window graphics wrapper's drawing beside pixman doing the same pixel work on the same
// 565 screen sizes, and its thread-safe image decoding beside a plain libpng decode.
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstring>
#include <memory>
#include <vector>

#include "bench/PngRows.h"
#include "foundation/gfx/GUIBitmapPair.h"
#include "foundation/streams/CGUIMemoryFile.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIResourceFileHandler.h"
#include "gui/framework/CGfxWrapeGMLwin.h"
#include "platform/display/WindowSurface.h"
#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitTarget.h"
#include "tests/support/writers/ImageWriters.h"
#include "tests/support/writers/ResourceContainerWriter.h"

namespace {

constexpr int32_t kOne = 0x10000;
constexpr int kImageSide = 100;

std::vector<uint8_t> Png(bool alpha) {
    imagetest::PngPicture picture;
    picture.width = picture.height = kImageSide;
    picture.colourType = alpha ? 6 : 2;
    for (int i = 0; i < kImageSide * kImageSide; ++i) {
        picture.rows.push_back(static_cast<uint8_t>(i));
        picture.rows.push_back(static_cast<uint8_t>(i >> 3));
        picture.rows.push_back(0x40);
        if (alpha) picture.rows.push_back(static_cast<uint8_t>(i * 7));
    }
    return imagetest::EncodePng(picture);
}

int32_t Height(int32_t width) { return width == 480 ? 272 : 480; }

// The wrapper on a headless window of the benchmark's width, images 1 (plain) and 2 (alpha).
class Wrapper {
public:
    explicit Wrapper(int32_t width) : w(width), h(Height(width)) {
        testsupport::ResourceContainerWriter writer;
        writer.Add("plain.png", Png(false)).Add("alpha.png", Png(true));
        block_ = writer.Build();
        CGUIResourceFileHandler::CreateInstance()->SetResourceData(block_.data(), static_cast<uint32_t>(block_.size()));
        surface_ = platform::display::WindowSurface::Create(w, h, 16);
        platform::display::WindowSurface::Bind(nullptr, surface_);
        (void)CGfxWrapeGMLwin::CreateInstance(nullptr);
        gfx = static_cast<CGfxWrapeGMLwin*>(CGfxWrap::GetInstance());
        (void)gfx->Init();
        (void)gfx->CreateScreen(w, h);
        gfx->SetInvalidatedRect(0, 0, w * kOne, h * kOne);
        gfx->LoadImg(CGUIString("plain.png"), 1);
        gfx->LoadImg(CGUIString("alpha.png"), 2);
        gfx->RegisterFont(1, "Sans", 16, 0);
        gfx->SetFont(1);
    }
    ~Wrapper() {
        (void)gfx->DeInit();
        CGfxWrap::DeleteInstance();
        platform::display::WindowSurface::Bind(nullptr, nullptr);
        CGUIResourceFileHandler::DeleteInstance();
    }
    int32_t w, h;
    CGfxWrapeGMLwin* gfx = nullptr;

private:
    std::vector<uint8_t> block_;
    std::shared_ptr<platform::display::WindowSurface> surface_;
};

// kind 0: unscaled, 1: scaled by 1.5, 2: unscaled with alpha.
void BlitOurs(benchmark::State& state) {
    Wrapper wrap(static_cast<int32_t>(state.range(0)));
    const int kind = static_cast<int>(state.range(1));
    const int32_t id = kind == 2 ? 2 : 1;
    const int32_t side = (kind == 1 ? kImageSide * 3 / 2 : kImageSide) * kOne;
    for (auto _ : state) {
        wrap.gfx->BlitImgExt(id, 0, 0, kImageSide, kImageSide, 40 * kOne, 30 * kOne, side, side, 255);
    }
}

struct PixmanScreen {
    explicit PixmanScreen(int32_t width) : w(width), h(Height(width)), pixels(static_cast<size_t>(w * h)) {
        image = pixman_image_create_bits(PIXMAN_r5g6b5, w, h, reinterpret_cast<uint32_t*>(pixels.data()), w * 2);
    }
    ~PixmanScreen() { pixman_image_unref(image); }
    int32_t w, h;
    std::vector<uint16_t> pixels;
    pixman_image_t* image;
};

void BlitPixman(benchmark::State& state) {
    PixmanScreen screen(static_cast<int32_t>(state.range(0)));
    const int kind = static_cast<int>(state.range(1));
    std::vector<uint16_t> source(kImageSide * kImageSide, 0x1234);
    std::vector<uint8_t> alpha(kImageSide * kImageSide, 0x80);
    pixman_image_t* image = pixman_image_create_bits(PIXMAN_r5g6b5, kImageSide, kImageSide,
                                                     reinterpret_cast<uint32_t*>(source.data()), kImageSide * 2);
    pixman_image_t* mask = pixman_image_create_bits(PIXMAN_a8, kImageSide, kImageSide,
                                                    reinterpret_cast<uint32_t*>(alpha.data()), kImageSide);
    int side = kImageSide;
    if (kind == 1) {
        side = kImageSide * 3 / 2;
        pixman_transform_t t;
        pixman_transform_init_scale(&t, pixman_double_to_fixed(2.0 / 3.0), pixman_double_to_fixed(2.0 / 3.0));
        pixman_image_set_transform(image, &t);
        pixman_image_set_filter(image, PIXMAN_FILTER_NEAREST, nullptr, 0);
    }
    for (auto _ : state) {
        if (kind == 2) {
            pixman_image_composite32(PIXMAN_OP_OVER, image, mask, screen.image, 0, 0, 0, 0, 40, 30, side, side);
        } else {
            pixman_image_composite32(PIXMAN_OP_SRC, image, nullptr, screen.image, 0, 0, 0, 0, 40, 30, side, side);
        }
    }
    pixman_image_unref(image);
    pixman_image_unref(mask);
}

void FilledRectOurs(benchmark::State& state) {
    Wrapper wrap(static_cast<int32_t>(state.range(0)));
    wrap.gfx->SetForegroundColor(0x336699u);
    for (auto _ : state) wrap.gfx->FilledRect(10 * kOne, 10 * kOne, 210 * kOne, 110 * kOne);
}

void FilledRectPixman(benchmark::State& state) {
    PixmanScreen screen(static_cast<int32_t>(state.range(0)));
    const pixman_color_t colour{0x3333, 0x6666, 0x9999, 0xFFFF};
    const pixman_rectangle16_t rect{10, 10, 200, 100};
    for (auto _ : state) pixman_image_fill_rectangles(PIXMAN_OP_SRC, screen.image, &colour, 1, &rect);
}

void EllipseOurs(benchmark::State& state) {
    Wrapper wrap(static_cast<int32_t>(state.range(0)));
    const bool filled = state.range(1) != 0;
    for (auto _ : state) wrap.gfx->Ellipse(10 * kOne, 10 * kOne, 210 * kOne, 110 * kOne, filled);
}

void TextOurs(benchmark::State& state) {
    Wrapper wrap(static_cast<int32_t>(state.range(0)));
    const CGUIString text("Hauptstrasse 12, Musterstadt");
    for (auto _ : state) {
        int32_t width = 0, height = 0;
        wrap.gfx->GetTextDimensions(text, width, height);
        wrap.gfx->Text(10 * kOne, 10 * kOne, text);
        benchmark::DoNotOptimize(width);
    }
}

void RefreshOurs(benchmark::State& state) {
    Wrapper wrap(static_cast<int32_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(wrap.gfx->Refresh());
    state.SetBytesProcessed(state.iterations() * wrap.w * wrap.h * 2);
}

void RefreshPixman(benchmark::State& state) {
    PixmanScreen memory(static_cast<int32_t>(state.range(0)));
    PixmanScreen window(static_cast<int32_t>(state.range(0)));
    for (auto _ : state) {
        pixman_image_composite32(PIXMAN_OP_SRC, memory.image, nullptr, window.image, 0, 0, 0, 0, 0, 0, memory.w,
                                 memory.h);
    }
    state.SetBytesProcessed(state.iterations() * memory.w * memory.h * 2);
}

const std::vector<uint8_t>& AlphaPng() {
    static const std::vector<uint8_t> bytes = Png(true);
    return bytes;
}

void LoadThreadsafe(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<uint8_t> copy = AlphaPng();
        CGUIMemoryFile stream(copy.data(), static_cast<uint32_t>(copy.size()), CGUIStream::kRead);
        benchmark::DoNotOptimize(CGfxWrapeGML::LoadImageThreadsafe(&stream));
    }
    state.SetItemsProcessed(state.iterations());
}

void DecodeLibpng(benchmark::State& state) {
    const std::vector<uint8_t>& file = AlphaPng();
    std::vector<uint16_t> image(kImageSide * kImageSide);
    std::vector<uint8_t> alpha(kImageSide * kImageSide);
    for (auto _ : state) {
        benchpng::ReadPngRows(file, kImageSide, [&](int y, const uint8_t* row) {
            for (int x = 0; x < kImageSide; ++x) {
                const uint8_t* p = &row[static_cast<size_t>(x * 4)];
                image[static_cast<size_t>(y * kImageSide + x)] =
                    static_cast<uint16_t>(((p[0] >> 3) << 11) | ((p[1] >> 2) << 5) | (p[2] >> 3));
                alpha[static_cast<size_t>(y * kImageSide + x)] = p[3];
            }
        });
        benchmark::DoNotOptimize(image.data());
    }
    state.SetItemsProcessed(state.iterations());
}

void Sizes(benchmark::internal::Benchmark* b) {
    for (int64_t w : {480, 800}) b->Args({w});
}
void SizesAndKinds(benchmark::internal::Benchmark* b) {
    for (int64_t w : {480, 800})
        for (int64_t kind : {0, 1, 2}) b->Args({w, kind});
}
void SizesAndFill(benchmark::internal::Benchmark* b) {
    for (int64_t w : {480, 800})
        for (int64_t filled : {0, 1}) b->Args({w, filled});
}

}  // namespace

BENCHMARK(BlitOurs)->Apply(SizesAndKinds);
BENCHMARK(BlitPixman)->Apply(SizesAndKinds);
BENCHMARK(FilledRectOurs)->Apply(Sizes);
BENCHMARK(FilledRectPixman)->Apply(Sizes);
BENCHMARK(EllipseOurs)->Apply(SizesAndFill);
BENCHMARK(TextOurs)->Apply(Sizes);
BENCHMARK(RefreshOurs)->Apply(Sizes);
BENCHMARK(RefreshPixman)->Apply(Sizes);
BENCHMARK(LoadThreadsafe);
BENCHMARK(LoadThreadsafe)->Threads(4)->UseRealTime();
BENCHMARK(DecodeLibpng);
BENCHMARK(DecodeLibpng)->Threads(4)->UseRealTime();
