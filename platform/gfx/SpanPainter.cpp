/*
 * Turns rows of pixels into stored colours on one target surface. A setter chooses the colour
 * source and has to run before the rows that use it; the row methods then ask SourceAt for a
 * colour in the target's format and hand it to PutPixel, which copies or blends it. Two cases
 * leave this path: opaque solid spans become a rectangle fill, and solid RGB565 coverage is
 * blended in its own loop. Ramp colours cost the most, as each pixel is measured against the
 * stroke's segments.
 */
#include "platform/gfx/SpanPainter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/gfx/Surface.h"

namespace gfx {
namespace {

// The mask also wraps negative values when size is a power of two: -1 & 7 gives 7. Otherwise %
// keeps the sign of v, so size is added back: -1 % 6 is -1, which becomes 5.
int32_t Wrap(int32_t v, int32_t size) {
    if ((size & (size - 1)) == 0) return v & (size - 1);
    const int32_t m = v % size;
    return m < 0 ? m + size : m;
}

}  // namespace

// Holds the target by reference, so the surface must outlive the painter. Format and pixel size
// are read only here.
SpanPainter::SpanPainter(const Surface& target)
    : target_(target), format_(target.Format()), bytesPerPixel_(target.BytesPerPixel()) {}

void SpanPainter::SetSolid(uint32_t nativeColour) {
    source_ = Source::Solid;
    solid_ = nativeColour;
}

// The mapping is copied but the texture is kept by pointer, so it must stay alive until the last
// row is painted.
void SpanPainter::SetTexture(const Surface& texture, const TextureMapping& mapping) {
    source_ = Source::Texture;
    texture_ = &texture;
    mapping_ = mapping;
}

void SpanPainter::SetRamp(const Surface& ramp, const Point16* centre, size_t count, bool closed, int32_t halfWidth) {
    source_ = Source::Ramp;
    texture_ = &ramp;
    centre_.assign(centre, centre + count);
    // Repeating the first point gives the closing edge its own segment. With two points that edge
    // would only retrace the first.
    if (closed && count > 2) centre_.push_back(centre[0]);
    halfWidth_ = halfWidth / 65536.0;
    // Clearing keeps the capacity, which is what makes storage swapped in beforehand worth
    // reusing.
    segments_.clear();
    for (size_t i = 0; i + 1 < centre_.size(); ++i) {
        RampSegment s;
        s.ax = centre_[i].x / 65536.0;
        s.ay = centre_[i].y / 65536.0;
        const double bx = centre_[i + 1].x / 65536.0, by = centre_[i + 1].y / 65536.0;
        s.vx = bx - s.ax;
        s.vy = by - s.ay;
        s.len2 = s.vx * s.vx + s.vy * s.vy;
        s.minX = std::min(s.ax, bx) - halfWidth_;
        s.maxX = std::max(s.ax, bx) + halfWidth_;
        s.minY = std::min(s.ay, by) - halfWidth_;
        s.maxY = std::max(s.ay, by) + halfWidth_;
        segments_.push_back(s);
    }
}

void SpanPainter::SetRampPlane(const double rotation[9], const double translation[3], double cx, double cy,
                               double f) {
    // Stays on for later ramps of this painter too.
    onPlane_ = true;
    std::copy(rotation, rotation + 9, rotation_);
    std::copy(translation, translation + 3, translation_);
    cx_ = cx;
    cy_ = cy;
    f_ = f;
}

uint32_t SpanPainter::RampAt(int32_t px, int32_t py) const {
    double x = px, y = py;
    if (onPlane_) {
        const double dir[3] = {(px - cx_) / f_, (py - cy_) / f_, 1.0};
        // R^T d and R^T t, third components: s = (R^T t).z / (R^T d).z puts s d on the plane.
        const double dz = rotation_[2] * dir[0] + rotation_[5] * dir[1] + rotation_[8] * dir[2];
        const double tz = rotation_[2] * translation_[0] + rotation_[5] * translation_[1] + rotation_[8] * translation_[2];
        if (dz != 0) {
            const double s = tz / dz;
            const double c[3] = {s * dir[0] - translation_[0], s * dir[1] - translation_[1], s * dir[2] - translation_[2]};
            // Multiplies by the transpose, hence the steps of three through rotation_. The third
            // component is zero by the choice of s and is not computed.
            x = rotation_[0] * c[0] + rotation_[3] * c[1] + rotation_[6] * c[2];
            y = rotation_[1] * c[0] + rotation_[4] * c[1] + rotation_[7] * c[2];
        }
    }
    double best = 1e300;
    // A single point yields no segments, so its distance is taken directly.
    if (centre_.size() == 1) {
        const double dx = x - centre_[0].x / 65536.0, dy = y - centre_[0].y / 65536.0;
        best = dx * dx + dy * dy;
    }
    // A segment whose box (widened by the half width) misses the point is farther away than
    // the ramp reaches: it cannot change the texel.
    for (const RampSegment& sg : segments_) {
        if (x < sg.minX || x > sg.maxX || y < sg.minY || y > sg.maxY) continue;
        // t is the foot of the perpendicular as a fraction of the segment; clamping it makes the
        // nearer end count beyond the ends. A zero-length segment takes t = 0, which avoids
        // dividing by zero.
        double t = sg.len2 > 0 ? ((x - sg.ax) * sg.vx + (y - sg.ay) * sg.vy) / sg.len2 : 0.0;
        t = std::clamp(t, 0.0, 1.0);
        const double dx = x - (sg.ax + t * sg.vx), dy = y - (sg.ay + t * sg.vy);
        best = std::min(best, dx * dx + dy * dy);
    }
    const int32_t n = texture_->Width();
    // With n = 4 and a half width of 2, a distance of 1.3 gives floor(2.6) = 2. A distance of
    // exactly 2 gives 4, which the clamp brings back to 3.
    int32_t i = halfWidth_ > 0 ? static_cast<int32_t>(std::floor(n * std::sqrt(best) / halfWidth_)) : 0;
    i = std::clamp(i, 0, n - 1);
    return texture_->GetPixel(i, 0);
}

uint32_t SpanPainter::SourceAt(int32_t x, int32_t y) const {
    uint32_t texel;
    PixelFormat texelFormat;
    switch (source_) {
        case Source::Solid: return solid_;
        case Source::Texture: {
            // Products are formed in 64 bits because a 16.16 step times a coordinate can exceed
            // 32. The shift rounds down, so -0.5 becomes texel -1 and wraps to the last one.
            const int64_t u = int64_t{mapping_.u0} + int64_t{mapping_.dudx} * x + int64_t{mapping_.dudy} * y;
            const int64_t v = int64_t{mapping_.v0} + int64_t{mapping_.dvdx} * x + int64_t{mapping_.dvdy} * y;
            texel = texture_->GetPixel(Wrap(static_cast<int32_t>(u >> 16), texture_->Width()),
                                       Wrap(static_cast<int32_t>(v >> 16), texture_->Height()));
            texelFormat = texture_->Format();
            break;
        }
        default:
            texel = RampAt(x, y);
            texelFormat = texture_->Format();
            break;
    }
    if (texelFormat == format_) return texel;
    return PackColour(format_, UnpackColour(texelFormat, texel));
}

// Full alpha stores without reading the destination, and zero leaves it untouched.
void SpanPainter::PutPixel(uint8_t* p, uint32_t native, uint32_t alpha) const {
    if (alpha >= 255) {
        StorePixel(p, bytesPerPixel_, native);
        return;
    }
    if (alpha == 0) return;
    const uint32_t d = LoadPixel(p, bytesPerPixel_);
    if (format_ == PixelFormat::RGB565) {
        StorePixel(p, 2, Blend565(native, d, alpha));
    } else if (format_ == PixelFormat::A8) {
        StorePixel(p, 1, BlendChannel(native, d, alpha));
    } else {
        const Rgba s = UnpackColour(format_, native), dc = UnpackColour(format_, d);
        const Rgba out{BlendChannel(s.r, dc.r, alpha), BlendChannel(s.g, dc.g, alpha), BlendChannel(s.b, dc.b, alpha),
                       BlendChannel(s.a, dc.a, alpha)};
        StorePixel(p, bytesPerPixel_, PackColour(format_, out));
    }
}

void SpanPainter::Span(int32_t y, int32_t x0, int32_t x1) {
    if (source_ == Source::Solid && opacity_ == 255) {
        target_.Fill(IntRect{x0, y, x1, y + 1}, solid_);
        return;
    }
    uint8_t* p = target_.At(x0, y);
    for (int32_t x = x0; x < x1; ++x, p += bytesPerPixel_) PutPixel(p, SourceAt(x, y), opacity_);
}

void SpanPainter::Coverage(int32_t y, int32_t x, int32_t count, const uint8_t* coverage) {
    uint8_t* p = target_.At(x, y);
    if (source_ == Source::Solid && format_ == PixelFormat::RGB565) {
        const auto colour = static_cast<uint16_t>(solid_);
        for (int32_t i = 0; i < count; ++i, p += 2) {
            uint32_t a = coverage[i];
            if (a == 0) continue;
            if (opacity_ != 255) a = CombineAlpha8(static_cast<uint16_t>(a), opacity_);
            uint16_t d = colour;
            if (a < 255) {
                std::memcpy(&d, p, 2);
                d = Blend565(colour, d, a);
            }
            std::memcpy(p, &d, 2);
        }
        return;
    }
    for (int32_t i = 0; i < count; ++i, p += bytesPerPixel_) {
        // Skipping here also saves the source lookup, which for a ramp walks the segments.
        if (coverage[i] == 0) continue;
        PutPixel(p, SourceAt(x + i, y), CombineAlpha(coverage[i], opacity_));
    }
}

}  // namespace gfx
