/*
 * Turns UTF-16 text into characters, fetches one glyph for each from the face and adds up the
 * advances. Layout comes first: it fills the parallel lists characters_ and glyphs_ that
 * UnitExtents and Rasterize walk. The run keeps a plain pointer to the face, which has to outlive
 * its use here, while shared pointers hold the glyphs. Lines only splits text; Layout gives a
 * newline no special treatment.
 */
#include "platform/text/TextRun.h"

#include <algorithm>

namespace platform::text {

std::vector<RunCharacter> TextRun::Decode(const char16_t* text, size_t count) {
    std::vector<RunCharacter> out;
    Decode(text, count, out);
    return out;
}

void TextRun::Decode(const char16_t* text, size_t count, std::vector<RunCharacter>& out) {
    out.clear();
    out.reserve(count);
    for (size_t i = 0; i < count;) {
        const char16_t u = text[i];
        // An unpaired surrogate keeps its own value as a one-unit character, so the units of all
        // characters still add up to count.
        if (u >= 0xD800 && u < 0xDC00 && i + 1 < count && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            const char32_t c = 0x10000 + ((char32_t{u} - 0xD800) << 10) + (char32_t{text[i + 1]} - 0xDC00);
            out.push_back(RunCharacter{c, i, 2});
            i += 2;
        } else {
            out.push_back(RunCharacter{u, i, 1});
            ++i;
        }
    }
}

std::vector<std::pair<size_t, size_t>> TextRun::Lines(const char16_t* text, size_t count) {
    std::vector<std::pair<size_t, size_t>> lines;
    size_t start = 0;
    for (size_t i = 0; i < count; ++i) {
        if (text[i] != u'\n') continue;
        // For "a\r\nb" the ranges are [0, 1) and [3, 4); a \r without a \n after it stays in the
        // line.
        const size_t end = (i > start && text[i - 1] == u'\r') ? i - 1 : i;
        lines.emplace_back(start, end);
        start = i + 1;
    }
    // Added even when empty: a text ending in \n has an empty last line, and an empty text has one
    // line.
    lines.emplace_back(start, count);
    return lines;
}

TextRun::TextRun(FontFace& face, const char16_t* text, size_t count) { Layout(face, text, count); }

void TextRun::Layout(FontFace& face, const char16_t* text, size_t count) {
    face_ = &face;
    units_ = count;
    width_ = 0;
    Decode(text, count, characters_);
    glyphs_.clear();
    glyphs_.reserve(characters_.size());
    for (const RunCharacter& c : characters_) {
        glyphs_.push_back(face.GetGlyph(c.character));
        width_ += glyphs_.back()->advance;
    }
}

std::vector<int32_t> TextRun::UnitExtents() const {
    std::vector<int32_t> extents;
    UnitExtents(extents);
    return extents;
}

void TextRun::UnitExtents(std::vector<int32_t>& extents) const {
    extents.assign(units_, 0);
    int32_t x = 0;
    for (size_t i = 0; i < characters_.size(); ++i) {
        x += glyphs_[i]->advance;
        // Advances 6 and 10, the second character being a pair, give the extents 6, 16, 16.
        for (size_t u = 0; u < characters_[i].units; ++u) extents[characters_[i].firstUnit + u] = x;
    }
}

RunMask TextRun::Rasterize(bool underline, bool strikeOut) const {
    RunMask mask;
    Rasterize(underline, strikeOut, mask);
    return mask;
}

void TextRun::Rasterize(bool underline, bool strikeOut, RunMask& mask) const {
    if (face_ == nullptr) {
        mask.width = mask.height = 0;
        mask.coverage.clear();
        return;
    }
    const FontMetrics& m = face_->Metrics();
    mask.width = width_;
    mask.height = m.height;
    mask.coverage.assign(static_cast<size_t>(std::max(0, mask.width)) * std::max(0, mask.height), 0);
    int32_t pen = 0;
    for (const auto& g : glyphs_) {
        // The glyph's rows and columns that fall inside the cell.
        const int32_t x0 = std::max(0, -(pen + g->left)), x1 = std::min(g->width, mask.width - (pen + g->left));
        const int32_t y0 = std::max(0, -g->top), y1 = std::min(g->height, mask.height - g->top);
        // x0 < x1 is tested before the row addresses are taken: a glyph wholly beside the cell
        // could give indexes outside the row.
        for (int32_t y = y0; y < y1 && x0 < x1; ++y) {
            uint8_t* d = &mask.coverage[static_cast<size_t>(g->top + y) * mask.width + (pen + g->left + x0)];
            const uint8_t* c = &g->coverage[static_cast<size_t>(y) * g->width + x0];
            // The larger value wins where glyphs overlap, so a later glyph's empty pixels do not
            // erase an earlier one.
            for (int32_t k = 0; k < x1 - x0; ++k) d[k] = std::max(d[k], c[k]);
        }
        pen += g->advance;
    }
    auto bar = [&](int32_t top, int32_t rows) {
        for (int32_t y = std::max(0, top); y < std::min(mask.height, top + rows); ++y) {
            std::fill_n(mask.coverage.begin() + static_cast<ptrdiff_t>(y) * mask.width, mask.width, uint8_t{255});
        }
    };
    if (underline) bar(m.underlineTop, m.underlineThickness);
    if (strikeOut) bar(m.strikeOutTop, m.underlineThickness);
}

}  // namespace platform::text
