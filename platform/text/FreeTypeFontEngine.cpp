/*
 * Opens font files through FreeType and turns their glyphs into 8-bit coverage. Create starts the
 * library and checks that a regular face opens; Open resolves a request to a file, loads a face of
 * its own and gives it an id under which its glyphs are cached. Requests whose glyphs look alike
 * share an id and so share cached glyphs. Three locks divide the work: one for the library, one
 * for each face and one for the ids.
 */
#include "platform/text/FreeTypeFontEngine.h"

#include <algorithm>
#include <cstring>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace platform::text {

// Held by the engine and by each face, so FT_Done_FreeType runs only once the last of them is
// gone.
struct FreeTypeFontEngine::Library {
    FT_Library handle = nullptr;
    std::mutex mutex;  // FT_New_Face and FT_Done_Face change the library
    ~Library() {
        if (handle) FT_Done_FreeType(handle);
    }
};

namespace {

// tan(12 degrees) in 16.16: the slant of a sheared italic.
constexpr FT_Fixed kItalicShear = 13933;

// Rounds 26.6 fixed point up to whole pixels: 64 gives 1, 65 gives 2.
int32_t Ceil26(FT_Pos v) { return static_cast<int32_t>((v + 63) >> 6); }

class FreeTypeFace final : public FontFace {
public:
    // The order matters: the pixel size must be set before the metrics are read, and the metrics
    // must stand before the first glyph is rendered.
    FreeTypeFace(std::shared_ptr<FreeTypeFontEngine::Library> library, FT_Face face, GlyphCache& cache, uint64_t id,
                 const FontRequest& request, const ResolvedFace& resolved)
        : library_(std::move(library)), face_(face), cache_(cache), id_(id) {
        mono_ = request.quality == kQualityMonochrome;
        int32_t em = RequestedCharHeight(request);
        // A positive height is that of the cell, so the em is scaled down by the font's own
        // proportions. With 2048 units per em and a span of 2384, a height of 20 gives an em of
        // 17.
        if (request.height > 0) {
            const int64_t span = int64_t{face->ascender} - face->descender;
            if (span > 0) em = static_cast<int32_t>(std::max<int64_t>(1, request.height * int64_t{face->units_per_EM} / span));
        }
        FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(em));
        if (resolved.shear) {
            FT_Matrix m{0x10000, kItalicShear, 0, 0x10000};
            FT_Set_Transform(face_, &m, nullptr);
        }
        const FT_Size_Metrics& sm = face_->size->metrics;
        FontMetrics& m = metrics_;
        m.ascent = Ceil26(sm.ascender);
        // FreeType gives the descender as negative below the baseline.
        m.descent = Ceil26(-sm.descender);
        m.height = m.ascent + m.descent;
        // Rounding can leave the cell smaller than the em; the ascent takes up the difference so
        // that the internal leading is not negative.
        if (m.height < em) {
            m.ascent += em - m.height;
            m.height = em;
        }
        m.internalLeading = m.height - em;
        m.externalLeading = std::max(0, Ceil26(sm.height) - m.height);
        m.weight = resolved.bold ? 700 : 400;
        m.italic = request.italic;
        // The position is negative below the baseline, so subtracting it moves the line down. With
        // ascent 15, position -2 and thickness 1 it starts at row 17; the min keeps that inside
        // the cell.
        const int32_t position = static_cast<int32_t>(FT_MulFix(face_->underline_position, sm.y_scale) >> 6);
        m.underlineThickness = std::max(1, static_cast<int32_t>(FT_MulFix(face_->underline_thickness, sm.y_scale) >> 6));
        m.underlineTop = std::min(m.height - 1, m.ascent - position - m.underlineThickness / 2);
        m.strikeOutTop = m.ascent - m.ascent / 3;
        m.maxCharWidth = Ceil26(sm.max_advance);
        // Must come last: the glyph is cached with a top computed from the ascent. If it cannot be
        // rendered its advance is 0, and the max makes that 1.
        m.averageCharWidth = std::max(1, GetGlyph(U'x')->advance);
    }
    // library_ is released only after this body, so the library is still there for FT_Done_Face.
    ~FreeTypeFace() override {
        std::lock_guard<std::mutex> lock(library_->mutex);
        FT_Done_Face(face_);
    }

    const FontMetrics& Metrics() const override { return metrics_; }

    // The cache is asked without the face's lock, so two threads that miss together may both
    // render the glyph.
    std::shared_ptr<const Glyph> GetGlyph(char32_t character) override {
        if (auto g = cache_.Find(id_, character)) return g;
        std::shared_ptr<const Glyph> g = Render(character);
        cache_.Insert(id_, character, g);
        return g;
    }

private:
    std::shared_ptr<const Glyph> Render(char32_t character) {
        // Held until the pixels are copied, because the next load overwrites the face's glyph
        // slot.
        std::lock_guard<std::mutex> lock(mutex_);
        auto g = std::make_shared<Glyph>();
        // Surrogates are not characters; they take index 0, the font's missing-glyph shape.
        const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
        const FT_UInt index = surrogate ? 0 : FT_Get_Char_Index(face_, character);
        g->missing = index == 0;
        const FT_Int32 flags = FT_LOAD_DEFAULT | (mono_ ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_NORMAL);
        if (FT_Load_Glyph(face_, index, flags) != 0 ||
            FT_Render_Glyph(face_->glyph, mono_ ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL) != 0) {
            // A glyph that fails to load is blank but still moves the pen, and the result is never
            // null.
            g->advance = metrics_.averageCharWidth;
            return g;
        }
        const FT_GlyphSlot slot = face_->glyph;
        g->advance = static_cast<int32_t>((slot->advance.x + 32) >> 6);
        const FT_Bitmap& b = slot->bitmap;
        g->left = slot->bitmap_left;
        // bitmap_top counts up from the baseline, top counts down from the cell top: ascent 15 and
        // bitmap_top 9 give row 6.
        g->top = metrics_.ascent - slot->bitmap_top;
        g->width = static_cast<int32_t>(b.width);
        g->height = static_cast<int32_t>(b.rows);
        g->coverage.assign(static_cast<size_t>(g->width) * g->height, 0);
        for (int32_t y = 0; y < g->height; ++y) {
            // The pitch is the distance between rows in bytes; it can differ from the width and
            // can be negative, hence the signed offset.
            const unsigned char* row = b.buffer + static_cast<ptrdiff_t>(y) * b.pitch;
            uint8_t* out = &g->coverage[static_cast<size_t>(y) * g->width];
            for (int32_t x = 0; x < g->width; ++x) {
                // Monochrome rows hold eight pixels a byte, highest bit first: x = 10 is bit 0x20
                // of byte 1.
                out[x] = b.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0) : row[x];
            }
        }
        return g;
    }

    std::shared_ptr<FreeTypeFontEngine::Library> library_;
    FT_Face face_;
    // Handed in by the engine as a reference, so the cache must outlive the face.
    GlyphCache& cache_;
    uint64_t id_;
    bool mono_ = false;
    FontMetrics metrics_;
    std::mutex mutex_;  // a face is not safe across threads
};

}  // namespace

FreeTypeFontEngine::FreeTypeFontEngine(std::string fontDir)
    : resolver_(std::move(fontDir)), library_(std::make_shared<Library>()) {}

FreeTypeFontEngine::~FreeTypeFontEngine() = default;

std::unique_ptr<FreeTypeFontEngine> FreeTypeFontEngine::Create(const std::string& fontDir) {
    std::unique_ptr<FreeTypeFontEngine> engine(new FreeTypeFontEngine(fontDir));
    if (FT_Init_FreeType(&engine->library_->handle) != 0) return nullptr;
    const ResolvedFace regular = engine->resolver_.Resolve(u"", 400, false);
    if (regular.path.empty()) return nullptr;
    // Opened once as a trial, so an unusable font file makes Create fail instead of a later Open.
    FT_Face probe = nullptr;
    if (FT_New_Face(engine->library_->handle, regular.path.c_str(), 0, &probe) != 0) return nullptr;
    FT_Done_Face(probe);
    return engine;
}

std::shared_ptr<FontFace> FreeTypeFontEngine::Open(const FontRequest& request) {
    const ResolvedFace resolved = resolver_.Resolve(request.face, request.weight, request.italic);
    if (resolved.path.empty()) return nullptr;
    FT_Face face = nullptr;
    {
        std::lock_guard<std::mutex> lock(library_->mutex);
        if (FT_New_Face(library_->handle, resolved.path.c_str(), 0, &face) != 0) return nullptr;
    }
    // Anything that changes a glyph's pixels must be part of this text, or faces would share wrong
    // glyphs. Weight and a true oblique are covered by the path.
    const std::string signature = resolved.path + '|' + std::to_string(request.height) + '|' +
                                  std::to_string(request.quality == kQualityMonochrome) + '|' +
                                  std::to_string(resolved.shear);
    uint64_t id;
    {
        std::lock_guard<std::mutex> lock(idMutex_);
        // emplace leaves a known signature with its old id; a new one gets the next number,
        // starting at 1.
        auto [it, added] = faceIds_.emplace(signature, faceIds_.size() + 1);
        id = it->second;
    }
    return std::make_shared<FreeTypeFace>(library_, face, cache_, id, request, resolved);
}

}  // namespace platform::text
