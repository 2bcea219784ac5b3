#pragma once
// A built-in font of 5 x 7 cells scaled to the requested height (nearest pixel), whose
// metrics are integer functions of the character height H alone, so test frames are
// exact on every machine:
//   internal leading L = H / 4, cell height = H + L, descent D = max(1, cell / 8),
//   ascent = cell - D, glyph rows [L, ascent), glyph width W = max(1, (5 (ascent - L) + 3) / 7),
//   advance = W + max(1, W / 5); bold adds one pixel to the ink and the advance.
// A positive (cell) height c gives H = c - c / 5. Printable ASCII only; every other
// character draws the missing-glyph box.
#include "platform/text/FontEngine.h"

namespace platform::text {

class FixedCellFontEngine final : public FontEngine {
public:
    std::shared_ptr<FontFace> Open(const FontRequest& request) override;
    // The metrics a request gets, without opening a face.
    static FontMetrics MetricsFor(const FontRequest& request);
};

}  // namespace platform::text
