#pragma once
// What drawing code asks of a font: metrics of the cell and the coverage of each glyph,
// laid out left to right on whole pixels. Rotation is applied to whole runs by the caller.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform::text {

// Antialiasing off: every glyph pixel is 0 or 255.
constexpr uint8_t kQualityMonochrome = 3;

struct FontRequest {
    std::u16string face;
    // As a logical font states it: negative for the character height, positive for the
    // cell height, 0 for the default.
    int32_t height = 0;
    int32_t weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int32_t escapement = 0;  // tenths of a degree, counter-clockwise; kept for the caller
    uint8_t quality = 0;
};

struct FontMetrics {
    int32_t height = 0;  // the cell: ascent + descent
    int32_t ascent = 0;
    int32_t descent = 0;
    int32_t internalLeading = 0;  // height minus the character height
    int32_t externalLeading = 0;
    int32_t averageCharWidth = 0;
    int32_t maxCharWidth = 0;
    int32_t weight = 400;
    bool italic = false;
    int32_t underlineTop = 0;  // rows from the cell top
    int32_t underlineThickness = 1;
    int32_t strikeOutTop = 0;
};

// A glyph's coverage (0..255), placed from the pen position and the cell top.
struct Glyph {
    int32_t advance = 0;
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
    bool missing = false;
    std::vector<uint8_t> coverage;
};

class FontFace {
public:
    virtual ~FontFace() = default;
    virtual const FontMetrics& Metrics() const = 0;
    // Never null: characters the face lacks give its missing-glyph box.
    virtual std::shared_ptr<const Glyph> GetGlyph(char32_t character) = 0;
};

class FontEngine {
public:
    virtual ~FontEngine() = default;
    // Null when the face cannot be opened.
    virtual std::shared_ptr<FontFace> Open(const FontRequest& request) = 0;
};

// The character height (em) and cell height a request asks for, 12 pixels by default.
int32_t RequestedCharHeight(const FontRequest& request);

}  // namespace platform::text
