#pragma once
// Pixels as ASCII art, so tests state expected pictures row by row.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/gfx/Surface.h"

namespace testsupport {

// One string per row; each pixel's native value becomes a character.
inline std::vector<std::string> SurfaceArt(const gfx::Surface& s, const std::function<char(uint32_t)>& glyph) {
    std::vector<std::string> rows;
    for (int32_t y = 0; y < s.Height(); ++y) {
        std::string row;
        for (int32_t x = 0; x < s.Width(); ++x) row += glyph(s.GetPixel(x, y));
        rows.push_back(row);
    }
    return rows;
}

// '.' for the background value, '#' for anything else.
inline std::vector<std::string> SurfaceArt(const gfx::Surface& s, uint32_t background = 0) {
    return SurfaceArt(s, [background](uint32_t v) { return v == background ? '.' : '#'; });
}

inline int CountPixels(const gfx::Surface& s, uint32_t value) {
    int n = 0;
    for (int32_t y = 0; y < s.Height(); ++y)
        for (int32_t x = 0; x < s.Width(); ++x) n += s.GetPixel(x, y) == value;
    return n;
}

}  // namespace testsupport
