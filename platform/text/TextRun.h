#pragma once
// UTF-16 text laid out on one line of a face: characters (a surrogate pair is one, an
// unpaired surrogate draws the missing-glyph box), their advances, the extent after each
// 16-bit unit, and the coverage of the whole run in its cell.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/text/FontEngine.h"

namespace platform::text {

struct RunCharacter {
    char32_t character = 0;
    size_t firstUnit = 0;
    size_t units = 1;
};

struct RunMask {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> coverage;  // width x height, rows top down
};

class TextRun {
public:
    TextRun(FontFace& face, const char16_t* text, size_t count);
    // An empty run (no face, no width) for Layout to fill.
    TextRun() = default;
    // Lays the text out again, keeping the run's storage: a caller that measures or draws
    // many texts keeps one run.
    void Layout(FontFace& face, const char16_t* text, size_t count);

    static std::vector<RunCharacter> Decode(const char16_t* text, size_t count);
    static void Decode(const char16_t* text, size_t count, std::vector<RunCharacter>& out);
    // Unit ranges [first, end) of the lines, split at "\n" ("\r\n" too).
    static std::vector<std::pair<size_t, size_t>> Lines(const char16_t* text, size_t count);

    int32_t Width() const { return width_; }
    int32_t Height() const { return face_ != nullptr ? face_->Metrics().height : 0; }
    // Extent from the run's start to the end of each unit; both units of a pair share one.
    std::vector<int32_t> UnitExtents() const;
    void UnitExtents(std::vector<int32_t>& out) const;
    RunMask Rasterize(bool underline, bool strikeOut) const;
    // The same into a mask kept by the caller (its coverage's storage reused).
    void Rasterize(bool underline, bool strikeOut, RunMask& mask) const;

private:
    FontFace* face_ = nullptr;
    size_t units_ = 0;
    std::vector<RunCharacter> characters_;
    std::vector<std::shared_ptr<const Glyph>> glyphs_;
    int32_t width_ = 0;
};

}  // namespace platform::text
