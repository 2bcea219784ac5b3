// A 480 x 272 junction view background, taken from the junction picture file through
// GetPicture (seek, read, decode into a new 565 bitmap context, anew on every request),
// next to a plain libpng decode of the same PNG bytes from memory into RGB rows, and next
// to the kit's image loader alone.
#include <benchmark/benchmark.h>
#include <png.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchFiles.h"
#include "bench/RatioReporter.h"
#include "engine/guidance/pictures/JunctionBitmapFile.h"
#include "foundation/files/DataFileSelectors.h"
#include "foundation/files/Win32File.h"
#include "foundation/gfx/IBitmapContext.h"
#include "platform/gfx/PixelFormat.h"
#include "platform/gfx/PngWriter.h"
#include "platform/gfx/Surface.h"
#include "platform/kit/ImageSource.h"
#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitImageLoader.h"
#include "tests/support/writers/JunctionPictureWriter.h"

namespace {

constexpr int32_t kWidth = 480;
constexpr int32_t kHeight = 272;

struct Pictures {
    std::vector<uint8_t> png;
    std::string root;
};

// Sky, a grey road narrowing to the horizon, textured verges and lane marks: flat areas,
// edges and texture, as junction backgrounds are drawn.
const Pictures& Files() {
    static const Pictures pictures = [] {
        Pictures p;
        gfx::Surface s;
        if (!s.Allocate(gfx::PixelFormat::XRGB8888, kWidth, kHeight)) return p;
        for (int32_t y = 0; y < kHeight; ++y) {
            for (int32_t x = 0; x < kWidth; ++x) {
                uint32_t c = 0x3070C0u + static_cast<uint32_t>(y / 2) * 0x010101u;  // sky
                if (y >= 90) {
                    const int32_t half = 20 + (y - 90) * 220 / (kHeight - 90);
                    const int32_t off = x - kWidth / 2;
                    // Grass with a texture of its own, as drawn junction views have.
                    uint32_t grain = (static_cast<uint32_t>(x) * 73856093u) ^ (static_cast<uint32_t>(y) * 19349663u);
                    grain ^= grain >> 13;
                    grain = ((grain * 0x5BD1E995u) >> 15) & 0x1F;
                    c = (off > -half && off < half) ? 0x606468u : 0x3A7A2Au + grain * 0x010100u;
                    if (std::abs(off) < 3 && (y / 12) % 2 == 0) c = 0xF0F0F0u;
                }
                s.SetPixel(x, y, c);
            }
        }
        if (!gfx::PngWriter::Encode(s, p.png)) p.png.clear();
        testsupport::JunctionPictureWriter writer;
        writer.AddIndex(writer.AddPicture(p.png));
        std::vector<uint8_t> file;
        if (!writer.Build(file)) p.png.clear();
        p.root = benchfiles::MakeDeviceRoot();
        benchfiles::WriteBytes(p.root + "/JctPngs.bbf", file);
        return p;
    }();
    return pictures;
}

void BM_JunctionGetPicture(benchmark::State& state) {
    Files();
    JunctionBitmapFile file(
        std::make_unique<Win32File>(L"\\JctPngs.bbf", kSelRead, kSelShareRead, kSelOpenExisting, kSelRandomAccess));
    auto target = kit::KitBitmap::Create(gfx::PixelFormat::RGB565, kWidth, kHeight);
    file.SetGraphicsContext(target.get());
    for (auto _ : state) {
        IBitmapContextFPtr picture = file.GetPicture(0);
        if (!picture || picture->GetWidth() != kWidth) state.SkipWithError("no picture");
        benchmark::DoNotOptimize(picture.Get());
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

// The kit's loader alone on the same bytes: what the reader adds around it (the file, the
// stream, the context) is the difference to the first.
void BM_KitLoaderOnly(benchmark::State& state) {
    const std::vector<uint8_t>& png = Files().png;
    const gfx::PixelFormat mask = gfx::PixelFormat::A8;
    for (auto _ : state) {
        const kit::ImageSource source(png.data(), png.size());
        kit::LoadedImage loaded;
        if (!kit::KitImageLoader::Load(source, gfx::PixelFormat::RGB565, &mask, 0, 0, loaded)) state.SkipWithError("decode");
        benchmark::DoNotOptimize(loaded.image.get());
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

// libpng's own memory reader into RGB, the least a caller can do with the same bytes.
void BM_LibpngDecode(benchmark::State& state) {
    const std::vector<uint8_t>& png = Files().png;
    std::vector<uint8_t> rgb(static_cast<size_t>(kWidth) * kHeight * 3);
    for (auto _ : state) {
        png_image image;
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) state.SkipWithError("header");
        image.format = PNG_FORMAT_RGB;
        if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) state.SkipWithError("decode");
        benchmark::DoNotOptimize(rgb.data());
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

BENCHMARK(BM_JunctionGetPicture)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KitLoaderOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LibpngDecode)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv,
                                {{"junction background 480 x 272", "BM_JunctionGetPicture", "BM_LibpngDecode"},
                                 {"the reader around the kit's loader", "BM_JunctionGetPicture", "BM_KitLoaderOnly"}});
}
