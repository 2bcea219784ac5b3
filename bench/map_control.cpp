// The map control's drawing of a full-screen map bitmap, plain and as the pan preview (white
// fill, the old bitmap shifted), beside a plain memcpy of the frame and pixman's blit of the
// same 565 pixels.
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstring>
#include <memory>
#include <vector>

#include "app/controls/device/CNavGfxWrap.h"
#include "app/controls/map/CNavMap.h"
#include "app/shell/map/CMapControlManager.h"
#include "foundation/gfx/IBitmapContext.h"
#include "platform/display/WindowSurface.h"
#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitTarget.h"
#include "tests/app/shell/map/FakeMapCore.h"

namespace {

// One pixel in 16.16 fixed point. An int32_t holds up to 32767 whole pixels in this form; 800 *
// kOne is 52,428,800.
constexpr int32_t kOne = 0x10000;

// Only width 480 gets 272 rows; any other width gets 480, which suits the 800 passed below.
int32_t Height(int32_t width) { return width == 480 ? 272 : 480; }

// The device wrapper on a headless window, the map control manager over a core with a
// full-screen map bitmap, and a map control over the whole screen.
class MapScreen {
public:
    explicit MapScreen(int32_t width) : w(width), h(Height(width)) {
        surface_ = platform::display::WindowSurface::Create(w, h, 16);
        platform::display::WindowSurface::Bind(nullptr, surface_);
        (void)CNavGfxWrap::CreateInstance(nullptr);
        gfx = static_cast<CGfxWrapeGMLwin*>(CGfxWrap::GetInstance());
        (void)gfx->Init();
        (void)gfx->CreateScreen(w, h);
        // The invalidated rectangle and the control's bounds are in 16.16, while CreateScreen and
        // SetMapRect take whole pixels.
        gfx->SetInvalidatedRect(0, 0, w * kOne, h * kOne);
        core->mapBitmap = CreateBitmapContext(w, h);
        // The bitmap is filled with one colour before any timing.
        core->mapBitmap->GetKitImage()->Clear(core->mapBitmap->GetKitImage()->MakeColour(0x3366CCu));
        CMapControlManager::SetCore(core);
        (void)CMapControlManager::GetInstance()->SetMapRect(0, 0, w, h);
        map = std::make_unique<CNavMap>(0, 0, w * kOne, h * kOne, nullptr, 159, nullptr);
    }
    // Takes down the process-wide state in reverse order, since each benchmark run builds its own
    // MapScreen: first the control, then the manager and its core, then the graphics wrapper, and
    // last the window binding. After DeleteInstance the gfx pointer must not be used.
    ~MapScreen() {
        map.reset();
        CMapControlManager::ResetForTesting();
        CMapControlManager::SetCore(nullptr);
        (void)gfx->DeInit();
        CGfxWrap::DeleteInstance();
        platform::display::WindowSurface::Bind(nullptr, nullptr);
    }
    int32_t w, h;
    CGfxWrapeGMLwin* gfx = nullptr;
    // The initialiser runs before the constructor body, which already writes the map bitmap into
    // the core.
    std::shared_ptr<maptest::FakeMapCore> core = std::make_shared<maptest::FakeMapCore>();
    std::unique_ptr<CNavMap> map;

private:
    std::shared_ptr<platform::display::WindowSurface> surface_;
};

// A 565 pixel takes 2 bytes, so an 800 x 480 frame counts 768,000 bytes. The product starts in 64
// bits because 32 signed bits would overflow after 2,796 such frames.
void SetBytes(benchmark::State& state, int32_t w, int32_t h) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * w * h * 2);
}

void DoDrawMap(benchmark::State& state) {
    MapScreen screen(static_cast<int32_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(screen.map->DoDraw());
    SetBytes(state, screen.w, screen.h);
}

// A pan beyond the dead zone with no new bitmap yet: every frame is the preview.
void DoDrawPanPreview(benchmark::State& state) {
    // The drag is made once, before the loop, and stays in force for all timed frames. Its first
    // pair, 37 and 21 pixels, is the shift that PixmanPanPreview repeats.
    MapScreen screen(static_cast<int32_t>(state.range(0)));
    (void)screen.map->DoDrag(37 * kOne, 21 * kOne, 137 * kOne, 121 * kOne);
    for (auto _ : state) benchmark::DoNotOptimize(screen.map->DoDraw());
    SetBytes(state, screen.w, screen.h);
}

void MemcpyFrame(benchmark::State& state) {
    const int32_t w = static_cast<int32_t>(state.range(0)), h = Height(w);
    // Both buffers are written when they are constructed, so the loop does not pay for the first
    // touch of their memory.
    std::vector<uint16_t> source(static_cast<size_t>(w * h), 0x1234), target(source.size());
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), source.size() * 2);
        benchmark::ClobberMemory();
    }
    SetBytes(state, w, h);
}

void PixmanBlit(benchmark::State& state) {
    const int32_t w = static_cast<int32_t>(state.range(0)), h = Height(w);
    std::vector<uint16_t> source(static_cast<size_t>(w * h), 0x1234), target(source.size());
    // Pixman works directly on the vector's memory and does not own it, so the vectors must
    // outlive the images. The stride is in bytes and must be a multiple of 4, which w * 2 meets
    // only for even widths: 960 and 1600 here.
    pixman_image_t* from = pixman_image_create_bits(PIXMAN_r5g6b5, w, h, reinterpret_cast<uint32_t*>(source.data()), w * 2);
    pixman_image_t* to = pixman_image_create_bits(PIXMAN_r5g6b5, w, h, reinterpret_cast<uint32_t*>(target.data()), w * 2);
    for (auto _ : state) {
        // PIXMAN_OP_SRC overwrites the target without blending, and there is no mask.
        pixman_image_composite32(PIXMAN_OP_SRC, from, nullptr, to, 0, 0, 0, 0, 0, 0, w, h);
        benchmark::ClobberMemory();
    }
    pixman_image_unref(from);
    pixman_image_unref(to);
    SetBytes(state, w, h);
}

// The preview's work done with pixman: a white fill and the shifted blit.
void PixmanPanPreview(benchmark::State& state) {
    const int32_t w = static_cast<int32_t>(state.range(0)), h = Height(w);
    std::vector<uint16_t> source(static_cast<size_t>(w * h), 0x1234), target(source.size());
    pixman_image_t* from = pixman_image_create_bits(PIXMAN_r5g6b5, w, h, reinterpret_cast<uint32_t*>(source.data()), w * 2);
    pixman_image_t* to = pixman_image_create_bits(PIXMAN_r5g6b5, w, h, reinterpret_cast<uint32_t*>(target.data()), w * 2);
    const pixman_color_t white{0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
    const pixman_rectangle16_t all{0, 0, static_cast<uint16_t>(w), static_cast<uint16_t>(h)};
    for (auto _ : state) {
        // The fill covers the whole frame, including what the blit then overwrites, and must come
        // first or it would wipe out the shifted picture.
        pixman_image_fill_rectangles(PIXMAN_OP_SRC, to, &white, 1, &all);
        // The blit lands at (37, 21) and is cut by the same amounts to stay in the frame: 763 x
        // 459 pixels at width 800. The left 37 columns and top 21 rows stay white.
        pixman_image_composite32(PIXMAN_OP_SRC, from, nullptr, to, 0, 0, 0, 0, 37, 21, w - 37, h - 21);
        benchmark::ClobberMemory();
    }
    pixman_image_unref(from);
    pixman_image_unref(to);
    SetBytes(state, w, h);
}

}  // namespace

// The arguments are screen widths; Height supplies the matching number of rows.
BENCHMARK(DoDrawMap)->Arg(480)->Arg(800);
BENCHMARK(MemcpyFrame)->Arg(480)->Arg(800);
BENCHMARK(PixmanBlit)->Arg(480)->Arg(800);
BENCHMARK(DoDrawPanPreview)->Arg(480)->Arg(800);
BENCHMARK(PixmanPanPreview)->Arg(480)->Arg(800);
