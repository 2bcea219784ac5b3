#pragma once
// A picture being painted: a 32-bit kit bitmap for the colours and an 8-bit one for the
// alpha (straight, not premultiplied), with shapes filled through the kit's rasteriser and
// stroker and blended source-over. Coordinates are pixel edges: (0, 0) is the top-left
// corner of the top-left pixel.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gfx/PixelFormat.h"
#include "platform/kit/KitBitmap.h"

namespace gfx {
class Rasterizer;
}

namespace iconpaint {

struct Point {
    double x = 0;
    double y = 0;
};

// x' = a x + c y + e, y' = b x + d y + f.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    Point Apply(Point p) const { return Point{a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    Affine Then(const Affine& outer) const;  // this first, then outer
    Affine Inverse() const;
    double Scale() const;  // the mean length a unit vector gets
};

struct Paint {
    enum class Kind { None, Solid, Linear, Radial };
    Kind kind = Kind::None;
    gfx::Rgba c0, c1;
    Point p0, p1;   // linear: from p0 (c0) to p1 (c1); radial: centre p0
    double radius = 0;
    Affine toLocal;  // canvas pixel centre -> the coordinates the gradient was given in
    gfx::Rgba At(Point canvas) const;
};

struct StrokeDef {
    gfx::Rgba colour;
    double width = 1;
    bool roundCaps = false;
    bool roundJoins = false;
};

using Polygon = std::vector<Point>;

class IconCanvas {
public:
    // Null for a size the kit will not make.
    static std::unique_ptr<IconCanvas> Create(int32_t width, int32_t height, gfx::Rgba background);

    int32_t Width() const { return colour_->Width(); }
    int32_t Height() const { return colour_->Height(); }
    const kit::KitBitmap& Colour() const { return *colour_; }
    const kit::KitBitmap& Alpha() const { return *alpha_; }
    gfx::Rgba Get(int32_t x, int32_t y) const;
    bool IsOpaque() const;

    void SetAntiAlias(bool on) { antiAlias_ = on; }
    // The polygons together, by the non-zero rule.
    void Fill(const std::vector<Polygon>& polygons, const Paint& paint);
    void Stroke(const Polygon& line, bool closed, const StrokeDef& stroke);
    // Coverage rows (width x height) at (x, y), in one colour.
    void Mask(int32_t x, int32_t y, int32_t width, int32_t height, const std::vector<uint8_t>& coverage, gfx::Rgba colour);
    // Another picture over this one with its alpha, at (x, y).
    void Draw(const IconCanvas& picture, int32_t x, int32_t y);

private:
    IconCanvas() = default;
    void Blend(int32_t x, int32_t y, gfx::Rgba source, uint32_t coverage);
    void PaintRaster(gfx::Rasterizer& raster, const Paint& paint);
    void PaintCoverage(const Paint& paint);

    std::unique_ptr<kit::KitBitmap> colour_;
    std::unique_ptr<kit::KitBitmap> alpha_;
    std::unique_ptr<kit::KitBitmap> coverage_;
    bool antiAlias_ = true;
};

}  // namespace iconpaint
