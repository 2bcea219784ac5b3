#pragma once
// The 3-D camera of a kit target: camera space looks along +z; a point (X, Y, Z) is seen
// at (cx + f * X / Z, cy + f * Y / Z) for near <= Z <= far, with the viewport centre
// (cx, cy) and the focal length f = near * projection factor.
#include <cstdint>
#include <vector>

#include "platform/gfx/Fixed16.h"
#include "platform/gfx/IntRect.h"
#include "platform/kit/KitMath.h"

namespace kit {

class KitCamera {
public:
    // Scale, the two pairs and the centre pair are kept for the caller; near and far are
    // the depth range, fovX the horizontal field of view in 16.16 degrees.
    void Perspective(int32_t scale, int32_t pairX, int32_t pairY, int32_t centreX, int32_t centreY, int32_t nearPlane,
                     int32_t farPlane, int32_t fovX);
    // Viewport of w x h pixels centred at (w / 2, h / 2); projection factor
    // (w / 2) * cot(fovX / 2) / near. The two projection parameters are kept, unused.
    void Viewport(int32_t width, int32_t height, int32_t parameter1, int32_t parameter2, int32_t fovX, int32_t fovY);

    int32_t NearDistance() const { return near_; }
    int32_t FarDistance() const { return far_; }
    int32_t ProjectionFactor() const { return factor_; }
    // near * factor, 16.16 pixels.
    int32_t FocalLength() const { return gfx::Mul16(near_, factor_); }
    // 16.16 screen point of a camera-space point; false outside near..far.
    [[nodiscard]] bool Project(int32_t x, int32_t y, int32_t z, int32_t& sx, int32_t& sy) const;
    // The same without the depth test, for points already clipped (z > 0). Inline: the
    // loops over a polygon's vertices call it for each.
    void ProjectClipped(int32_t x, int32_t y, int32_t z, int32_t& sx, int32_t& sy) const {
        const int64_t f = FocalLength();
        if (z <= 0) z = 1;
        const int64_t px = centreX_ + (f * x) / z;
        const int64_t py = centreY_ + (f * y) / z;
        auto clamp = [](int64_t v) {
            return static_cast<int32_t>(v < -0x7FFFFFFF ? -0x7FFFFFFF : (v > 0x7FFFFFFF ? 0x7FFFFFFF : v));
        };
        sx = clamp(px);
        sy = clamp(py);
    }
    // A camera-space polygon cut to near..far and projected; fewer than 3 points when
    // nothing of it is left.
    void ProjectPolygon(const std::vector<KitVector>& polygon, std::vector<gfx::Point16>& screen) const;
    // A camera-space segment cut to near..far and projected; false when none of it is left.
    [[nodiscard]] bool ProjectSegment(KitVector a, KitVector b, gfx::Point16& pa, gfx::Point16& pb) const;

    // The fast paths off, for tests that compare their pixels with the general ones.
    void UseGeneralPathsOnly(bool on) { generalOnly_ = on; }

private:
    int32_t near_ = 10 << 16;
    int32_t far_ = 2000 << 16;
    int32_t fovX_ = 60 << 16;
    int32_t centreX_ = 0;
    int32_t centreY_ = 0;
    int32_t factor_ = 0x10000;
    bool generalOnly_ = false;
    // The cuts' points, kept from polygon to polygon (a camera belongs to one target).
    mutable std::vector<KitVector> nearCut_;
    mutable std::vector<KitVector> farCut_;
};

}  // namespace kit
