#pragma once
// Shared helpers of the icon painter tests: painting a description written in the test,
// alpha as ASCII art, and the committed descriptions of data/gui/icons.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/kit/ImageSource.h"
#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitImageLoader.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/SurfaceArt.h"
#include "tools/iconpaint/IconOutput.h"
#include "tools/iconpaint/IconPainter.h"
#include "tools/iconpaint/IconSource.h"

namespace iconpainttest {

// The pictures of a description; the source must outlive nothing (pictures own their canvas).
inline std::vector<iconpaint::Picture> PaintText(const std::string& text, std::ostream* warnings = nullptr) {
    const iconpaint::IconSource source = iconpaint::ParseIconSource("t.txt", text);
    iconpaint::PaintOptions options;
    options.fixedFont = false;
    options.warnings = warnings;
    iconpaint::IconPainter painter(source, options);
    return painter.PaintAll();
}

// The error a description gives, or "" when it paints.
inline std::string ErrorOf(const std::string& text) {
    try {
        PaintText(text);
    } catch (const iconpaint::IconError& e) {
        return e.what();
    }
    return "";
}

// '.' transparent, '#' opaque, '+' in between.
inline std::vector<std::string> AlphaArt(const iconpaint::IconCanvas& canvas) {
    return testsupport::SurfaceArt(canvas.Alpha().Pixels(), [](uint32_t a) { return a == 0 ? '.' : a == 255 ? '#' : '+'; });
}

inline std::string IconFolder() { return std::string(testsupport::SourceFolder()) + "/data/gui/icons"; }

inline std::vector<iconpaint::Picture> PaintFamily(const std::string& family, bool fixedFont = true) {
    const iconpaint::IconSource source = iconpaint::ReadIconSource(IconFolder() + "/" + family + ".txt");
    iconpaint::PaintOptions options;
    options.fixedFont = fixedFont;
    iconpaint::IconPainter painter(source, options);
    return painter.PaintAll();
}

inline std::vector<std::string> Families() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(IconFolder()))
        if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Colour and alpha of a PNG loaded by the kit against the painter's canvas; "" when equal.
inline std::string ComparePng(const iconpaint::IconCanvas& canvas, const std::vector<uint8_t>& png) {
    const kit::ImageSource source(png.data(), png.size());
    const gfx::PixelFormat alphaFormat = gfx::PixelFormat::A8;
    kit::LoadedImage loaded;
    if (!kit::KitImageLoader::Load(source, gfx::PixelFormat::XRGB8888, &alphaFormat, 0, 0, loaded)) return "does not load";
    if (loaded.image->Width() != canvas.Width() || loaded.image->Height() != canvas.Height()) return "size differs";
    for (int32_t y = 0; y < canvas.Height(); ++y) {
        for (int32_t x = 0; x < canvas.Width(); ++x) {
            gfx::Rgba c = gfx::UnpackColour(gfx::PixelFormat::XRGB8888, loaded.image->Pixels().GetPixel(x, y));
            c.a = loaded.alpha ? static_cast<uint8_t>(loaded.alpha->Pixels().GetPixel(x, y)) : 255;
            const gfx::Rgba want = canvas.Get(x, y);
            // Fully transparent pixels keep no colour worth comparing.
            if (want.a == 0 ? c.a != 0 : !(c == want)) return "pixel " + std::to_string(x) + "," + std::to_string(y) + " differs";
        }
    }
    return "";
}

// A BMP loaded by the kit in 565 against the picture as the BMP holds it; "" when equal.
inline std::string CompareBmp565(const iconpaint::Picture& picture, const std::vector<uint8_t>& bmp) {
    const kit::ImageSource source(bmp.data(), bmp.size());
    kit::LoadedImage loaded;
    if (!kit::KitImageLoader::Load(source, gfx::PixelFormat::RGB565, nullptr, 0, 0, loaded)) return "does not load";
    const std::vector<uint32_t> flat = iconpaint::FlattenForBmp(picture);
    const int32_t w = picture.canvas->Width();
    if (loaded.image->Width() != w || loaded.image->Height() != picture.canvas->Height()) return "size differs";
    for (int32_t y = 0; y < loaded.image->Height(); ++y) {
        for (int32_t x = 0; x < w; ++x) {
            const uint32_t rgb = flat[static_cast<size_t>(y) * w + x];
            const uint32_t want = gfx::Pack565(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb));
            if (loaded.image->Pixels().GetPixel(x, y) != want) return "pixel " + std::to_string(x) + "," + std::to_string(y) + " differs";
        }
    }
    return "";
}

inline double Luminance(gfx::Rgba c) { return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b; }

}  // namespace iconpainttest
