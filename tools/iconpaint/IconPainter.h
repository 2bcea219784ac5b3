#pragma once
// Draws the pictures of a description: expands families over their parameter lists, puts
// the parameters into each statement and runs the statements on a canvas.
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "tools/iconpaint/IconCanvas.h"
#include "tools/iconpaint/IconSource.h"

namespace platform::text {
class FontEngine;
}

namespace iconpaint {

constexpr int32_t kMaxCanvasSide = 1024;
// The transparent pixels of BMP pictures, unless a picture names its own key.
constexpr gfx::Rgba kDefaultKey{128, 128, 0, 255};

struct PictureJob {
    std::string name;
    const Block* block = nullptr;
    std::map<std::string, std::string> bindings;  // a family's parameters
};

struct Picture {
    std::string name;
    std::string format;  // png, bmp8 or bmp24
    gfx::Rgba key = kDefaultKey;
    std::unique_ptr<IconCanvas> canvas;
};

struct PaintOptions {
    bool fixedFont = false;            // every text in the fixed-cell font (golden digests)
    std::ostream* warnings = nullptr;  // "file:line: warning: ..." lines
};

class IconPainter {
public:
    IconPainter(const IconSource& source, PaintOptions options);
    ~IconPainter();

    // Pictures and family members in the order of the file.
    std::vector<PictureJob> Jobs() const;
    Picture Paint(const PictureJob& job);
    std::vector<Picture> PaintAll();

private:
    struct Context;
    void Run(const Block& block, Context& context, int depth);
    void Statement(const SourceLine& line, Context& context, int depth);
    void Text(const SourceLine& line, Context& context);
    void Use(const SourceLine& line, Context& context, int depth);
    platform::text::FontEngine& EngineFor(const std::string& face, size_t line);

    const IconSource& source_;
    PaintOptions options_;
    std::unique_ptr<platform::text::FontEngine> fixed_;
    std::unique_ptr<platform::text::FontEngine> freeType_;
    bool freeTypeTried_ = false;
    std::set<std::string> warned_;
    std::vector<std::string> useStack_;
    size_t statements_ = 0;
};

// Parameters put in: "${name}" by a binding, or by a table keyed by a binding.
std::string Substitute(const IconSource& source, size_t line, const std::string& token,
                       const std::map<std::string, std::string>& bindings);

}  // namespace iconpaint
