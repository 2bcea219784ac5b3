#pragma once
// Shared helpers of the icon painter tests: painting a description written in the test,
// alpha as ASCII art, and the committed descriptions of data/gui/icons.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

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

inline double Luminance(gfx::Rgba c) { return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b; }

}  // namespace iconpainttest
