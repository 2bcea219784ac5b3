/*
 * Turns camera-space points, polygons and segments into 16.16 screen points, cutting shapes at the
 * near and far depths before dividing by z. Perspective sets the depth range and Viewport derives
 * the projection factor from the near distance, so Viewport has to follow a change of near.
 * Polygon cuts go through two buffers kept in the camera, so one camera cannot project polygons on
 * two threads at once.
 */
#include "platform/kit/KitCamera.h"

#include <cmath>

#include "platform/gfx/FixedTrig.h"

namespace kit {
namespace {

// The point where a-b crosses z = limit (a and b on different sides).
KitVector CrossDepth(const KitVector& a, const KitVector& b, int32_t limit) {
    // Each difference can need 33 bits, so their product is taken in 128. The ends lie on
    // different sides of the limit, so den is not zero. With depths 5 and 25, limit 10 and x from
    // 0 to 100, x becomes 0 + 100 * 5 / 20 = 25.
    const __int128 num = int64_t{limit} - a[2], den = int64_t{b[2]} - a[2];
    KitVector m;
    for (int k = 0; k < 2; ++k) m[k] = KitMath::Saturate(a[k] + (static_cast<__int128>(int64_t{b[k]} - a[k]) * num) / den);
    // Set exactly, not interpolated, so the new point passes a later test against the same limit.
    m[2] = limit;
    return m;
}

// Sutherland-Hodgman against z >= limit (keepAbove) or z <= limit, into out.
void ClipDepth(const std::vector<KitVector>& in, int32_t limit, bool keepAbove, std::vector<KitVector>& out) {
    // Cleared before in is read, so out must be another vector.
    out.clear();
    auto inside = [&](const KitVector& v) { return keepAbove ? v[2] >= limit : v[2] <= limit; };
    for (size_t i = 0; i < in.size(); ++i) {
        const KitVector& a = in[i];
        // The index wraps so that the edge from last to first is cut too. A triangle with one
        // corner outside comes out with four points: two kept and two crossings.
        const KitVector& b = in[(i + 1) % in.size()];
        const bool ia = inside(a), ib = inside(b);
        if (ia) out.push_back(a);
        if (ia != ib) out.push_back(CrossDepth(a, b, limit));
    }
}

}  // namespace

void KitCamera::Perspective(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t nearPlane, int32_t farPlane,
                            int32_t fovX) {
    // Near goes first because far is checked against the new value. A distance that fails its
    // check leaves the old one in place.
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
    // An angle without a positive tangent keeps the previous factor, though the centre has already
    // moved.
    if (t <= 0) return;
    // For 480 pixels, 90 degrees and near 10.0, t is about 1 and the factor about 240 / 10 = 24.0,
    // which makes the focal length about 240.
    const double factor = (width / 2.0) / t / (near_ / 65536.0);
    factor_ = static_cast<int32_t>(std::floor(factor * 65536.0 + 0.5));
}

bool KitCamera::Project(int32_t x, int32_t y, int32_t z, int32_t& sx, int32_t& sy) const {
    if (z < near_ || z > far_) return false;
    ProjectClipped(x, y, z, sx, sy);
    return true;
}

void KitCamera::ProjectPolygon(const std::vector<KitVector>& polygon, std::vector<gfx::Point16>& screen) const {
    screen.clear();
    // A polygon wholly between near and far comes out of the cuts as it went in.
    bool between = !generalOnly_;
    for (size_t i = 0; between && i < polygon.size(); ++i) between = polygon[i][2] >= near_ && polygon[i][2] <= far_;
    if (!between) {
        ClipDepth(polygon, near_, true, nearCut_);
        ClipDepth(nearCut_, far_, false, farCut_);
    }
    const std::vector<KitVector>& cut = between ? polygon : farCut_;
    if (cut.size() < 3) return;
    screen.resize(cut.size());
    for (size_t i = 0; i < cut.size(); ++i) ProjectClipped(cut[i][0], cut[i][1], cut[i][2], screen[i].x, screen[i].y);
}

bool KitCamera::ProjectSegment(KitVector a, KitVector b, gfx::Point16& pa, gfx::Point16& pb) const {
    for (int pass = 0; pass < 2; ++pass) {
        const int32_t limit = pass ? far_ : near_;
        auto in = [&](const KitVector& v) { return pass ? v[2] <= limit : v[2] >= limit; };
        const bool inA = in(a), inB = in(b);
        // Past this test at most one end is outside, so only one of the two cuts below runs in a
        // pass, and its ends straddle the limit as CrossDepth needs.
        if (!inA && !inB) return false;
        if (!inA) a = CrossDepth(b, a, limit);
        if (!inB) b = CrossDepth(a, b, limit);
    }
    ProjectClipped(a[0], a[1], a[2], pa.x, pa.y);
    ProjectClipped(b[0], b[1], b[2], pb.x, pb.y);
    return true;
}

}  // namespace kit
