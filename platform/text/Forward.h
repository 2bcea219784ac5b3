#pragma once
// Forward declarations of the text layer.
namespace platform::text {
struct FontRequest;
struct FontMetrics;
struct Glyph;
class FontFace;
class FontEngine;
class FixedCellFontEngine;
class FreeTypeFontEngine;
class FaceResolver;
class GlyphCache;
class TextRun;
}  // namespace platform::text
