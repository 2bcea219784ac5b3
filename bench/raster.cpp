// The graphics kit's raster core next to pixman on the same geometry and 16-bit 565
// bitmaps of the device's two screen sizes (480 x 272 and 800 x 480): rectangle fills,
// wide strokes (the kit's own shapes, handed to pixman as triangles), polygon fills, and
// blits (plain, half transparent, through an 8-bit mask, stretched 1.5 times). PNG decoding
// into a 565 bitmap runs next to a plain libpng row loop. Each case runs as
// "<case>/<width>/kit" and "<case>/<width>/pixman" (or "/libpng"), one row after the other.
#include <benchmark/benchmark.h>
#include <pixman.h>
#include <png.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "bench/PngRows.h"
#include "platform/gfx/PngWriter.h"
#include "platform/gfx/Stroker.h"
#include "platform/gfx/Surface.h"
#include "platform/kit/ImageSource.h"
#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitImageLoader.h"
#include "platform/kit/KitModes.h"
#include "platform/kit/KitTarget.h"
#include "platform/kit/KitVertexBuffer.h"

namespace {

using gfx::PixelFormat;
using gfx::Point16;

// Draws the same shapes through the kit and through pixman into 565 bitmaps, and decodes one PNG
// through the kit and through libpng. Each drawing benchmark makes its own Screen, whose pixels
// can be reached by both a KitTarget and a pixman image. The geometry helpers depend on the screen
// size alone and run before the timed loop, so both sides get equal input. Range 0 is the width,
// from which Height gives the height; range 1, where a case has it, selects anti-aliasing or the
// kind of blit.
constexpr uint16_t kColour565 = 0x3A6F;

// The pixman image borrows the bitmap's pixels, so it is released in the destructor body, before
// the members go. Members are initialised in declaration order, and bitmap has to stay ahead of
// target because target is built from it.
struct Screen {
    explicit Screen(int32_t w, int32_t h)
        : bitmap(kit::KitBitmap::Create(PixelFormat::RGB565, w, h)), target(*bitmap) {
        // pixman takes the stride in bytes and needs a multiple of four, although the pixels are
        // two bytes wide.
        image = pixman_image_create_bits(PIXMAN_r5g6b5, w, h, reinterpret_cast<uint32_t*>(bitmap->Pixels().Pixels()),
                                         bitmap->Pixels().Stride());
    }
    ~Screen() { pixman_image_unref(image); }
    std::unique_ptr<kit::KitBitmap> bitmap;
    kit::KitTarget target;
    pixman_image_t* image;
};

// pixman colours have 16 bits per channel. Multiplying by 257 repeats the byte, so 0x80 becomes
// 0x8080 and 255 becomes 65535. Alpha is full, so the colour is opaque.
pixman_color_t PixmanColour() {
    const gfx::Rgba c = gfx::Unpack565(kColour565);
    return pixman_color_t{static_cast<uint16_t>(c.r * 257), static_cast<uint16_t>(c.g * 257),
                          static_cast<uint16_t>(c.b * 257), 0xFFFF};
}

// 64 rectangles over the screen, the same for both.
std::vector<pixman_rectangle16_t> Rectangles(int32_t w, int32_t h) {
    // The fixed seed gives each caller the same sequence, and so the same rectangles for a given
    // size.
    std::mt19937 rng(7);
    std::vector<pixman_rectangle16_t> rects;
    for (int i = 0; i < 64; ++i) {
        // On the 480 x 272 screen the widths run from 8 to 167 and the heights from 8 to 97. The
        // position is taken modulo the space left over, so a rectangle stays inside the screen and
        // no clipping is timed.
        const int32_t rw = 8 + static_cast<int32_t>(rng() % (w / 3)), rh = 8 + static_cast<int32_t>(rng() % (h / 3));
        rects.push_back(pixman_rectangle16_t{static_cast<int16_t>(rng() % (w - rw)), static_cast<int16_t>(rng() % (h - rh)),
                                             static_cast<uint16_t>(rw), static_cast<uint16_t>(rh)});
    }
    return rects;
}

// A road-like polyline across the screen, 40 points.
std::vector<Point16> Polyline(int32_t w, int32_t h) {
    std::vector<Point16> pts;
    for (int i = 0; i < 40; ++i) {
        const double t = i / 39.0;
        // Coordinates are 16.16 fixed point, hence the factor 65536. On a width of 480, x runs
        // from 10 to 470; on a height of 272, y swings about 90 pixels either side of 136.
        pts.push_back(Point16{static_cast<int32_t>((10 + t * (w - 20)) * 65536),
                              static_cast<int32_t>((h / 2 + std::sin(t * 17) * h / 3) * 65536)});
    }
    return pts;
}

// Convex shapes as pixman triangles (fans).
std::vector<pixman_triangle_t> Triangles(const std::vector<std::vector<Point16>>& shapes) {
    // Each shape is fanned from its first point, so n points give n - 2 triangles. The fan is
    // right for convex shapes, and for others if the first point sees the whole outline. Shapes
    // with fewer than three points add nothing.
    std::vector<pixman_triangle_t> tris;
    for (const auto& p : shapes)
        for (size_t i = 1; i + 1 < p.size(); ++i)
            tris.push_back(pixman_triangle_t{{p[0].x, p[0].y}, {p[i].x, p[i].y}, {p[i + 1].x, p[i + 1].y}});
    return tris;
}

// Width is 16.16 fixed point: 6 << 16 gives a half width of 3 pixels at both ends. The points
// handed to the callback are copied, so the shapes outlast the call.
std::vector<std::vector<Point16>> StrokeShapes(const std::vector<Point16>& pts, int32_t width) {
    std::vector<std::vector<Point16>> shapes;
    gfx::StrokeStyle style;
    style.halfWidth = style.endHalfWidth = width / 2;
    style.roundJoins = style.roundCaps = true;
    gfx::Stroker::Stroke(pts.data(), pts.size(), style,
                         [&](const Point16* p, size_t n) { shapes.emplace_back(p, p + n); });
    return shapes;
}

// Any width other than 480 gets a height of 480, so a new screen size needs its own case here.
int32_t Height(int32_t w) { return w == 480 ? 272 : 480; }

void FillKit(benchmark::State& state) {
    const int32_t w = static_cast<int32_t>(state.range(0)), h = Height(w);
    Screen s(w, h);
    const auto rects = Rectangles(w, h);
    for (auto _ : state)
        for (const auto& r : rects) s.target.FillRect(r.width, r.height, r.x, r.y, kColour565, 0);
    // Items are rectangles, not iterations, so the rates of the three fill benchmarks can be
    // compared although one of them paints all 64 in a single call.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(rects.size()));
}

void FillPixman(benchmark::State& state) {
    const int32_t w = static_cast<int32_t>(state.range(0)), h = Height(w);
    Screen s(w, h);
    const auto rects = Rectangles(w, h);
    const pixman_color_t colour = PixmanColour();
    for (auto _ : state)
        pixman_image_fill_rectangles(PIXMAN_OP_SRC, s.image, &colour, static_cast<int>(rects.size()), rects.data());
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(rects.size()));
}

// One call per rectangle, as the kit is called: pixman's call above fills the union of all
// 64 once (it merges the rectangles into a region first), so overlaps are painted once there.
void FillPixmanEach(benchmark::State& state) {
    const int32_t w = static_cast<int32_t>(state.range(0)), h = Height(w);
    Screen s(w, h);
    const auto rects = Rectangles(w, h);
    const pixman_color_t colour = PixmanColour();
    for (auto _ : state)
        for (const auto& r : rects) pixman_image_fill_rectangles(PIXMAN_OP_SRC, s.image, &colour, 1, &r);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(rects.size()));
}

// A 6-pixel road with round joins and caps; aliased (range 1 = 0) or anti-aliased.
void StrokeKit(benchmark::State& state) {
    const int32_t w = static_cast<int32_t>(state.range(0)), h = Height(w);
    Screen s(w, h);
    const auto pts = Polyline(w, h);
    kit::KitVertexBuffer buffer;
    // The vertices are written between SetCount and Commit, and drawing starts after the commit.
    if (!buffer.SetCount(pts.size())) state.SkipWithError("no buffer");
    for (size_t i = 0; i < pts.size(); ++i) buffer.Vertices()[i] = kit::KitVertex{pts[i].x, pts[i].y, 0};
    buffer.Commit();
    (void)s.target.SetState(kit::kStateColour, kColour565);
    (void)s.target.SetState(kit::kStateLineWidth, 6 << 16);
    // The width comes from the line width state set above, 6 pixels in 16.16, the same value that
    // StrokePixman passes to StrokeShapes.
    const uint32_t mode = kit::kModeOutline | kit::kModeWidthFromState | kit::kModeRoundJoins | kit::kModeRoundCaps |
                          (state.range(1) ? kit::kModeAntiAliased : 0);
    for (auto _ : state) s.target.DrawBuffer(buffer, mode);
    // One item is the whole polyline of 39 segments.
    state.SetItemsProcessed(state.iterations());
}

// The pixman side of a shape: the triangles composited in the solid colour each iteration,
// through an 8-bit (range 1 set) or 1-bit mask.
void CompositeTriangles(benchmark::State& state, Screen& s, const std::vector<pixman_triangle_t>& tris) {
    const pixman_color_t colour = PixmanColour();
    pixman_image_t* solid = pixman_image_create_solid_fill(&colour);
    // pixman gathers the triangles in a temporary mask of this format and then composites once, so
    // overlapping shapes do not lay the colour on twice. a8 keeps graded coverage at the edges,
    // while a1 knows just inside and outside.
    const pixman_format_code_t mask = state.range(1) ? PIXMAN_a8 : PIXMAN_a1;
    for (auto _ : state)
        pixman_composite_triangles(PIXMAN_OP_OVER, solid, s.image, mask, 0, 0, 0, 0, static_cast<int>(tris.size()),
                                   tris.data());
    pixman_image_unref(solid);
    state.SetItemsProcessed(state.iterations());
}

void StrokePixman(benchmark::State& state) {
    const int32_t w = static_cast<int32_t>(state.range(0)), h = Height(w);
    Screen s(w, h);
    // The stroke is turned into triangles once, before the loop, so this row times the compositing
    // alone. StrokeKit hands over the bare polyline in each iteration.
    const auto tris = Triangles(StrokeShapes(Polyline(w, h), 6 << 16));
    CompositeTriangles(state, s, tris);
}

// A filled 24-gon (an area outline) covering a third of the screen.
std::vector<Point16> Area(int32_t w, int32_t h) {
    std::vector<Point16> pts;
    for (int i = 0; i < 24; ++i) {
        // Points lie 15 degrees apart and alternate between two radii, 108.8 and 87.04 pixels on a
        // height of 272. The outline is therefore not convex, and a fan from one of its own points
        // would not be right.
        const double a = i * 6.283185307 / 24, r = (i % 2 ? 0.8 : 1.0) * h / 2.5;
        pts.push_back(Point16{static_cast<int32_t>((w / 2 + std::cos(a) * r) * 65536),
                              static_cast<int32_t>((h / 2 + std::sin(a) * r) * 65536)});
    }
    return pts;
}

void PolygonKit(benchmark::State& state) {
    const int32_t w = static_cast<int32_t>(state.range(0)), h = Height(w);
    Screen s(w, h);
    const auto pts = Area(w, h);
    const uint32_t mode = kit::kModeFill | (state.range(1) ? kit::kModeAntiAliased : 0);
    for (auto _ : state) s.target.FillPolygon(pts.data(), pts.size(), kColour565, mode);
    state.SetItemsProcessed(state.iterations());
}

void PolygonPixman(benchmark::State& state) {
    const int32_t w = static_cast<int32_t>(state.range(0)), h = Height(w);
    Screen s(w, h);
    // The same star as a fan round its centre (it is star-shaped from there).
    std::vector<Point16> fan = {Point16{(w / 2) << 16, (h / 2) << 16}};
    const auto pts = Area(w, h);
    fan.insert(fan.end(), pts.begin(), pts.end());
    // Repeating the first outline point closes the fan: centre, 24 points and this one make 26,
    // which gives 24 triangles. Without it the wedge between the last point and the first would be
    // missing.
    fan.push_back(pts.front());
    const auto tris = Triangles({fan});
    CompositeTriangles(state, s, tris);
}

// Blits of a 200 x 150 picture, 16 per iteration across the screen. Range 1: 0 plain,
// 1 opacity 128, 2 through a mask, 3 stretched 1.5 times.
struct Picture {
    Picture() : bitmap(kit::KitBitmap::Create(PixelFormat::RGB565, 200, 150)), mask(kit::KitBitmap::Create(PixelFormat::A8, 200, 150)) {
        for (int32_t y = 0; y < 150; ++y)
            for (int32_t x = 0; x < 200; ++x) {
                // The sum reaches 68402 in the last corner, more than 16 bits hold, so it is cut
                // to a 565 value.
                bitmap->Pixels().SetPixel(x, y, static_cast<uint32_t>(x * 331 + y * 17) & 0xFFFF);
                // x + y runs from 0 to 348 and wraps at 256, so the mask contains each opacity
                // from 0 to 255.
                mask->Pixels().SetPixel(x, y, static_cast<uint32_t>((x + y) % 256));
            }
        // Both images look into the bitmaps' own memory, so the kit and pixman read identical
        // pixels.
        image = pixman_image_create_bits(PIXMAN_r5g6b5, 200, 150, reinterpret_cast<uint32_t*>(bitmap->Pixels().Pixels()),
                                         bitmap->Pixels().Stride());
        maskImage = pixman_image_create_bits(PIXMAN_a8, 200, 150, reinterpret_cast<uint32_t*>(mask->Pixels().Pixels()),
                                             mask->Pixels().Stride());
    }
    ~Picture() {
        pixman_image_unref(image);
        pixman_image_unref(maskImage);
    }
    std::unique_ptr<kit::KitBitmap> bitmap, mask;
    pixman_image_t *image, *maskImage;
};

void BlitKit(benchmark::State& state) {
    const int32_t w = static_cast<int32_t>(state.range(0)), h = Height(w);
    Screen s(w, h);
    Picture pic;
    const int kind = static_cast<int>(state.range(1));
    for (auto _ : state) {
        for (int i = 0; i < 16; ++i) {
            // Some pictures hang over the edge, so clipping is part of the measurement. On the 480
            // x 272 screen, i = 0 lands at (-40, -30), and i = 3 at (251, 153), where 150 rows end
            // at 303. BlitPixman uses the same formula.
            const int32_t x = (i * 97) % (w - 100) - 40, y = (i * 61) % (h - 80) - 30;
            bool ok = true;
            switch (kind) {
                case 0: ok = s.target.Blit(*pic.bitmap, 200, 150, 0, 0, x, y, 0, 255); break;
                case 1: ok = s.target.Blit(*pic.bitmap, 200, 150, 0, 0, x, y, 0, 128); break;
                case 2: ok = s.target.BlitAlpha(*pic.bitmap, *pic.mask, 200, 150, 0, 0, x, y, 0, 255); break;
                default: ok = s.target.Stretchblit(*pic.bitmap, 200, 150, 0, 0, 300, 225, x, y, 0, 255); break;
            }
            benchmark::DoNotOptimize(ok);
        }
    }
    state.SetItemsProcessed(state.iterations() * 16);
}

void BlitPixman(benchmark::State& state) {
    const int32_t w = static_cast<int32_t>(state.range(0)), h = Height(w);
    Screen s(w, h);
    Picture pic;
    const int kind = static_cast<int>(state.range(1));
    // Just the alpha counts when this serves as a mask. 0x8080 of 0xFFFF is the same share as 128
    // of 255, the opacity BlitKit passes.
    const pixman_color_t half{0, 0, 0, 0x8080};
    pixman_image_t* halfMask = pixman_image_create_solid_fill(&half);
    if (kind == 3) {
        pixman_transform_t t;
        // A pixman transform maps destination to source, so enlarging 1.5 times needs the factor
        // 2/3: destination column 150 reads source column 100. Picture is local to this run, so
        // the other kinds do not see the transform.
        pixman_transform_init_scale(&t, pixman_double_to_fixed(200.0 / 300.0), pixman_double_to_fixed(150.0 / 225.0));
        pixman_image_set_transform(pic.image, &t);
        pixman_image_set_filter(pic.image, PIXMAN_FILTER_NEAREST, nullptr, 0);
    }
    for (auto _ : state) {
        for (int i = 0; i < 16; ++i) {
            const int32_t x = (i * 97) % (w - 100) - 40, y = (i * 61) % (h - 80) - 30;
            switch (kind) {
                case 0: pixman_image_composite32(PIXMAN_OP_SRC, pic.image, nullptr, s.image, 0, 0, 0, 0, x, y, 200, 150); break;
                // OVER is needed with a mask: SRC would replace the destination with the masked
                // source instead of blending the two.
                case 1: pixman_image_composite32(PIXMAN_OP_OVER, pic.image, halfMask, s.image, 0, 0, 0, 0, x, y, 200, 150); break;
                case 2: pixman_image_composite32(PIXMAN_OP_OVER, pic.image, pic.maskImage, s.image, 0, 0, 0, 0, x, y, 200, 150); break;
                default: pixman_image_composite32(PIXMAN_OP_SRC, pic.image, nullptr, s.image, 0, 0, 0, 0, x, y, 300, 225); break;
            }
        }
    }
    pixman_image_unref(halfMask);
    state.SetItemsProcessed(state.iterations() * 16);
}

// A 256 x 256 picture with some structure, as PNG.
const std::vector<uint8_t>& PngFile() {
    static const std::vector<uint8_t> file = [] {
        gfx::Surface s;
        std::vector<uint8_t> out;
        // If allocation or encoding fails, the file is an empty vector.
        if (!s.Allocate(PixelFormat::XRGB8888, 256, 256)) return out;
        for (int32_t y = 0; y < 256; ++y)
            for (int32_t x = 0; x < 256; ++x)
                s.SetPixel(x, y, static_cast<uint32_t>((x << 16) | (y << 8) | ((x * y) & 0xFF)));
        if (!gfx::PngWriter::Encode(s, out)) out.clear();
        return out;
    }();
    return file;
}

void PngKit(benchmark::State& state) {
    // The first call encodes the picture, so it is made before the timed loop.
    const auto& file = PngFile();
    for (auto _ : state) {
        const kit::ImageSource source(file.data(), file.size());
        // A new image in each iteration, so creating and freeing the result is timed along with
        // the decoding.
        kit::LoadedImage img;
        if (!kit::KitImageLoader::Load(source, PixelFormat::RGB565, nullptr, 0, 0, img)) state.SkipWithError("decode");
        benchmark::DoNotOptimize(img.image.get());
    }
    state.SetItemsProcessed(state.iterations() * 256 * 256);
}

// What a caller would write by hand: libpng's row reader into RGB rows, packed to 565.
void PngLibpng(benchmark::State& state) {
    const auto& file = PngFile();
    // Allocated once and overwritten, so unlike PngKit this row has no output allocation in its
    // time.
    std::vector<uint16_t> out(256 * 256);
    for (auto _ : state) {
        benchpng::ReadPngRows(file, 256, [&](int y, const uint8_t* row) {
            for (uint32_t x = 0; x < 256; ++x) {
                // Rows arrive as three bytes per pixel; pixel x of row y goes to index y * 256 +
                // x.
                out[static_cast<uint32_t>(y) * 256 + x] = gfx::Pack565(row[x * 3], row[x * 3 + 1], row[x * 3 + 2]);
            }
        });
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * 256 * 256);
}

// Sets range 0 alone, so it suits benchmarks that do not read range 1. Those that do need
// SizesAndAa, with four rows, or SizesAndBlits, with eight.
void Sizes(benchmark::internal::Benchmark* b) {
    for (int64_t w : {480, 800}) b->Args({w});
}
void SizesAndAa(benchmark::internal::Benchmark* b) {
    for (int64_t w : {480, 800})
        for (int64_t aa : {0, 1}) b->Args({w, aa});
}
void SizesAndBlits(benchmark::internal::Benchmark* b) {
    for (int64_t w : {480, 800})
        for (int64_t kind : {0, 1, 2, 3}) b->Args({w, kind});
}

}  // namespace

BENCHMARK(FillKit)->Apply(Sizes);
BENCHMARK(FillPixman)->Apply(Sizes);
BENCHMARK(FillPixmanEach)->Apply(Sizes);
// Both sides of a case get the same argument list, so each kit row has a pixman row with the same
// numbers.
BENCHMARK(StrokeKit)->Apply(SizesAndAa);
BENCHMARK(StrokePixman)->Apply(SizesAndAa);
BENCHMARK(PolygonKit)->Apply(SizesAndAa);
BENCHMARK(PolygonPixman)->Apply(SizesAndAa);
BENCHMARK(BlitKit)->Apply(SizesAndBlits);
BENCHMARK(BlitPixman)->Apply(SizesAndBlits);
BENCHMARK(PngKit);
BENCHMARK(PngLibpng);
