#include "platform/kit/KitCamera.h"

#include <cmath>

#include "platform/gfx/Fixed16.h"
#include "platform/gfx/FixedTrig.h"

namespace kit {

void KitCamera::Perspective(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t nearPlane, int32_t farPlane,
                            int32_t fovX) {
    if (nearPlane > 0) near_ = nearPlane;
    if (farPlane > near_) far_ = farPlane;
    fovX_ = fovX;
}

void KitCamera::Viewport(int32_t width, int32_t height, int32_t, int32_t, int32_t fovX, int32_t) {
    fovX_ = fovX;
    centreX_ = static_cast<int32_t>((static_cast<int64_t>(width) << 16) / 2);
    centreY_ = static_cast<int32_t>((static_cast<int64_t>(height) << 16) / 2);
    // Degrees back to radians with the callers' own constant, so their field of view of
    // 2 atan(w / 2D) gives back D.
    const double halfAngle = fovX_ / 65536.0 * gfx::kFixedDegree / 65536.0 / 2.0;
    const double t = std::tan(halfAngle);
    if (t <= 0) return;
    const double factor = (width / 2.0) / t / (near_ / 65536.0);
    factor_ = static_cast<int32_t>(std::floor(factor * 65536.0 + 0.5));
}

int32_t KitCamera::FocalLength() const { return gfx::Mul16(near_, factor_); }

bool KitCamera::Project(int32_t x, int32_t y, int32_t z, int32_t& sx, int32_t& sy) const {
    if (z < near_ || z > far_) return false;
    ProjectClipped(x, y, z, sx, sy);
    return true;
}

void KitCamera::ProjectClipped(int32_t x, int32_t y, int32_t z, int32_t& sx, int32_t& sy) const {
    const int64_t f = FocalLength();
    if (z <= 0) z = 1;
    const int64_t px = centreX_ + (f * x) / z;
    const int64_t py = centreY_ + (f * y) / z;
    auto clamp = [](int64_t v) { return static_cast<int32_t>(v < -0x7FFFFFFF ? -0x7FFFFFFF : (v > 0x7FFFFFFF ? 0x7FFFFFFF : v)); };
    sx = clamp(px);
    sy = clamp(py);
}

}  // namespace kit
