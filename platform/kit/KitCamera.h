#pragma once
// The 3-D camera of a kit target: camera space looks along +z; a point (X, Y, Z) is seen
// at (cx + f * X / Z, cy + f * Y / Z) for near <= Z <= far, with the viewport centre
// (cx, cy) and the focal length f = near * projection factor.
#include <cstdint>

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
    int32_t FocalLength() const;
    // 16.16 screen point of a camera-space point; false outside near..far.
    [[nodiscard]] bool Project(int32_t x, int32_t y, int32_t z, int32_t& sx, int32_t& sy) const;
    // The same without the depth test, for points already clipped (z > 0).
    void ProjectClipped(int32_t x, int32_t y, int32_t z, int32_t& sx, int32_t& sy) const;

private:
    int32_t near_ = 10 << 16;
    int32_t far_ = 2000 << 16;
    int32_t fovX_ = 60 << 16;
    int32_t centreX_ = 0;
    int32_t centreY_ = 0;
    int32_t factor_ = 0x10000;
};

}  // namespace kit
