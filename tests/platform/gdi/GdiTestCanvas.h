/*
 * Builds DIB headers in memory and wraps a 16-bit section in a DC that cleans up by scope. Tests
 * draw through dc and read the result straight from bits, as single pixels, a text picture or a
 * count.
 */
#pragma once
// A memory DC over a DIB section, for drawing tests.
#include <cstring>
#include <vector>

#include "platform/gdi/Gdi.h"

namespace gditest {

// The header, then masks or a colour table, as callers lay them out.
struct DibHeader {
    std::vector<uint32_t> words;
    explicit DibHeader(int32_t width, int32_t height, uint16_t bits, uint32_t compression = platform::gdi::kBiRgb,
                       std::vector<uint32_t> extra = {}) {
        platform::gdi::BitmapInfoHeader h;
        h.biWidth = width;
        h.biHeight = height;
        h.biBitCount = bits;
        h.biCompression = compression;
        // The header is 40 bytes, ten words. The extra word covers the one colour entry that
        // BitmapInfo itself contains, even when no masks or table follow.
        words.resize(10 + extra.size() + 1);
        std::memcpy(words.data(), &h, sizeof(h));
        if (!extra.empty()) std::memcpy(words.data() + 10, extra.data(), extra.size() * sizeof(uint32_t));
    }
    const platform::gdi::BitmapInfo* Info() const {
        // Points into words, so it is valid only while this object lives and words is not resized.
        return reinterpret_cast<const platform::gdi::BitmapInfo*>(words.data());
    }
};

inline DibHeader Header565(int32_t width, int32_t height) {
    return DibHeader(width, height, 16, platform::gdi::kBiBitfields, {0xF800, 0x07E0, 0x001F});
}

// A top-down 565 section selected into a new memory DC.
struct TestCanvas {
    platform::gdi::HDC dc = nullptr;
    platform::gdi::HBITMAP bitmap = nullptr;
    platform::gdi::HGDIOBJ previous = nullptr;
    // The section's own memory; it ends with DeleteObject(bitmap).
    uint16_t* bits = nullptr;
    int32_t width = 0;
    int32_t height = 0;

    TestCanvas(int32_t w, int32_t h) : width(w), height(h) {
        dc = platform::gdi::CreateCompatibleDC(nullptr);
        void* p = nullptr;
        // The negated height makes row 0 come first in memory, as At() expects. The temporary
        // header lives until the call returns.
        bitmap = platform::gdi::CreateDIBSection(dc, Header565(w, -h).Info(), platform::gdi::kDibRgbColors, &p,
                                                 nullptr, 0);
        bits = static_cast<uint16_t*>(p);
        previous = platform::gdi::SelectObject(dc, bitmap);
    }
    ~TestCanvas() {
        // The bitmap must leave the DC before it can be deleted.
        platform::gdi::SelectObject(dc, previous);
        platform::gdi::DeleteObject(bitmap);
        platform::gdi::DeleteDC(dc);
    }
    // Rows are padded to four bytes: width 5 gives (10 + 3) / 4 * 2 = 6 pixels.
    int32_t Stride() const { return ((width * 2 + 3) / 4) * 2; }  // in pixels
    // Does no range check; x and y must lie on the canvas.
    uint16_t At(int32_t x, int32_t y) const { return bits[y * Stride() + x]; }
    std::vector<std::string> Art() const {
        std::vector<std::string> rows;
        for (int32_t y = 0; y < height; ++y) {
            std::string row;
            // Any non-zero value counts as drawn, so black ink looks the same as an untouched
            // pixel.
            for (int32_t x = 0; x < width; ++x) row += At(x, y) ? '#' : '.';
            rows.push_back(row);
        }
        return rows;
    }
    int Count() const {
        int n = 0;
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x) n += At(x, y) != 0;
        return n;
    }
};

}  // namespace gditest
