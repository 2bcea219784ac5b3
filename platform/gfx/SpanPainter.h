#pragma once
// Paints the rasteriser's spans on a surface: a solid colour, an affine texture or a
// colour ramp across a stroke, copied or blended with an opacity and a coverage.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gfx/IntRect.h"
#include "platform/gfx/PixelFormat.h"

namespace gfx {

class Surface;

// Texel (u, v) at pixel (x, y) = (u0 + dudx * x + dudy * y, v0 + dvdx * x + dvdy * y), 16.16
// texels; nearest texel, wrapping around the texture.
struct TextureMapping {
    int32_t u0 = 0, v0 = 0;
    int32_t dudx = 0, dudy = 0, dvdx = 0, dvdy = 0;
};

class SpanPainter {
public:
    explicit SpanPainter(const Surface& target);

    void SetSolid(uint32_t nativeColour);
    void SetTexture(const Surface& texture, const TextureMapping& mapping);
    // Entry i of the ramp's n texels covers |distance| / halfWidth in [i/n, (i + 1)/n), the
    // distance measured from the polyline `centre` (16.16 pixels).
    void SetRamp(const Surface& ramp, const Point16* centre, size_t count, bool closed, int32_t halfWidth);
    struct RampSegment {
        double ax, ay, vx, vy, len2;
        double minX, maxX, minY, maxY;
    };
    // The working storage of a ramp, which a caller that draws many lines keeps: swapped in
    // before SetRamp and out again after the fill.
    struct RampStorage {
        std::vector<Point16> centre;
        std::vector<RampSegment> segments;
    };
    void SwapRampStorage(RampStorage& storage) {
        centre_.swap(storage.centre);
        segments_.swap(storage.segments);
    }
    // Measures ramp distances on a plane seen through a camera: screen (sx, sy) looks along
    // ((sx - cx) / f, (sy - cy) / f, 1); the plane point is v = R^T (c - t) with v.z = 0.
    void SetRampPlane(const double rotation[9], const double translation[3], double cx, double cy, double f);
    // 255 copies; anything lower blends.
    void SetOpacity(uint8_t opacity) { opacity_ = opacity; }

    // Pixels [x0, x1) of row y; the caller keeps them inside the surface.
    void Span(int32_t y, int32_t x0, int32_t x1);
    // count pixels from x with their coverage 0..255.
    void Coverage(int32_t y, int32_t x, int32_t count, const uint8_t* coverage);

    // A solid RGB565 colour at full opacity, the case of nearly every map stroke: the
    // rasteriser then writes the pixels itself as Coverage would (the colour where covered
    // fully, blended where in part), without a coverage row between.
    bool IsSolid565() const { return source_ == Source::Solid && format_ == PixelFormat::RGB565 && opacity_ == 255; }
    uint16_t Solid565() const { return static_cast<uint16_t>(solid_); }
    const Surface& Target() const { return target_; }

private:
    enum class Source { Solid, Texture, Ramp };
    // Per-pixel steps, inline so that the span loops call nothing.
    inline uint32_t SourceAt(int32_t x, int32_t y) const;
    inline uint32_t RampAt(int32_t x, int32_t y) const;
    inline void PutPixel(uint8_t* p, uint32_t native, uint32_t alpha) const;

    const Surface& target_;
    PixelFormat format_;
    int bytesPerPixel_;
    Source source_ = Source::Solid;
    uint32_t solid_ = 0;
    uint8_t opacity_ = 255;
    const Surface* texture_ = nullptr;
    TextureMapping mapping_;
    std::vector<Point16> centre_;
    std::vector<RampSegment> segments_;
    double halfWidth_ = 0;
    bool onPlane_ = false;
    double rotation_[9] = {};
    double translation_[3] = {};
    double cx_ = 0, cy_ = 0, f_ = 1;
};

}  // namespace gfx
