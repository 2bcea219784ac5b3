/*
 * Builds a label's turned box from its centre, size and angle, and tests boxes for collision.
 * SetBox derives the corners, outer bounds and inner rectangle together, Move shifts them all by
 * one offset, and Reproject rebuilds them around a new centre. The intersection test rejects by
 * bounds first, then tries the edges, and last looks for one box within the other.
 */
#include "engine/render/canvas/LabelBox.h"

#include <algorithm>
#include <cmath>

#include "engine/render/view/IProjection.h"
#include "engine/render/view/ScreenRounding.h"

namespace {

// Offsets near the int32 ends (far-away points) saturate instead of wrapping.
int32_t Offset(int32_t value, int64_t delta) { return ClampToInt32(static_cast<int64_t>(value) + delta); }

ScreenPoint At(ScreenPoint centre, int64_t dx, int64_t dy) { return {Offset(centre.x, dx), Offset(centre.y, dy)}; }

// Products of hundredths overflow 32 bits on any real screen: 64-bit sums.
int Orient(ScreenPoint a, ScreenPoint b, ScreenPoint c) {
    // The sign of twice the triangle's area, 0 when the points lie on one line: (0,0), (10,0),
    // (0,10) gives 100, so 1.
    const int64_t v = (int64_t{c.y} - a.y) * b.x + int64_t{c.x} * (int64_t{a.y} - b.y) + (int64_t{b.y} - c.y) * a.x;
    return (v > 0) - (v < 0);
}

bool SegmentsCross(ScreenPoint p, ScreenPoint q, ScreenPoint r, ScreenPoint s) {
    // The ends r and s must lie on opposite sides of pq (1 and -1) or both on its line (0 and 0).
    // One end on the line and the other beside it sums to 1 or -1 and does not count.
    if (Orient(p, q, r) + Orient(p, q, s) != 0) return false;
    return Orient(r, s, p) == -Orient(r, s, q);
}

LabelRect Normalised(LabelRect r) {
    if (r.x0 > r.x1) std::swap(r.x0, r.x1);
    if (r.y0 > r.y1) std::swap(r.y0, r.y1);
    return r;
}

LabelRect Shifted(const LabelRect& r, ScreenPoint d) {
    return {Offset(r.x0, d.x), Offset(r.y0, d.y), Offset(r.x1, d.x), Offset(r.y1, d.y)};
}

}  // namespace

void LabelBox::SetBox(ScreenPoint centre, LabelSize size, double angle) {
    angle_ = angle;
    size_ = size;
    centre_ = centre;
    ScreenPoint* c = corners_;
    if (angle == 0.0) {
        const int32_t hw = size.width / 2, hh = size.height / 2;
        c[0] = At(centre, -hw, -hh);
        c[1] = At(centre, hw, -hh);
        c[2] = At(centre, hw, hh);
        c[3] = At(centre, -hw, hh);
        bounds_ = inner_ = LabelRect{c[0].x, c[0].y, c[2].x, c[2].y};
        return;
    }
    const double s = std::sin(angle) / 2, co = std::cos(angle) / 2;
    // (kx, ky) is half the width along the text and (bx, by) half the height towards its top, with
    // y negated because screen y grows downwards. A 200 by 100 box at a quarter turn has k = (0,
    // -100) and b = (-50, 0), so corner 0 lies at (-50, 100) from the centre.
    const int64_t kx = TruncToInt32(size.width * co), ky = -int64_t{TruncToInt32(size.width * s)};
    const int64_t bx = -int64_t{TruncToInt32(size.height * s)}, by = -int64_t{TruncToInt32(size.height * co)};
    c[0] = At(centre, -kx + bx, -ky + by);
    c[1] = At(centre, kx + bx, ky + by);
    c[2] = At(centre, kx - bx, ky - by);
    c[3] = At(centre, -kx - bx, -ky - by);
    // Picking corners 0 and 3 for the left and 0 and 1 for the top relies on an angle within a
    // quarter turn either way.
    bounds_ = LabelRect{std::min(c[0].x, c[3].x), std::min(c[0].y, c[1].y), std::max(c[1].x, c[2].x),
                        std::max(c[2].y, c[3].y)};
    // Steep angles can cross the limits: the quarter turn above gives x from 50 to -50, which the
    // swap puts in order.
    inner_ = Normalised(LabelRect{std::max(c[0].x, c[3].x), std::max(c[0].y, c[1].y), std::min(c[1].x, c[2].x),
                                  std::min(c[2].y, c[3].y)});
}

bool LabelBox::OverlapsPixels(const LabelRect& p) const {
    return Overlaps(LabelRect{SaturatingMultiply(p.x0, 100), SaturatingMultiply(p.y0, 100),
                              SaturatingMultiply(p.x1, 100), SaturatingMultiply(p.y1, 100)});
}

bool LabelBox::Contains(const LabelBox& other) const {
    const LabelRect& o = other.bounds_;
    return o.x0 >= inner_.x0 && o.x1 <= inner_.x1 && o.y0 >= inner_.y0 && o.y1 <= inner_.y1;
}

bool LabelBox::EdgesMeet(const LabelBox& other) const {
    const ScreenPoint* e = corners_;
    const ScreenPoint* f = other.corners_;
    for (int i = 0; i < 4; ++i) {
        // j wraps past 3: edge 2 is tried against the other box's edges 2, 3 and 0.
        for (int j = i; j < i + 3; ++j) {
            if (SegmentsCross(e[i], e[(i + 1) % 4], f[j % 4], f[(j + 1) % 4])) return true;
        }
    }
    // A box wholly inside another crosses none of its edges, so containment needs its own test.
    return Contains(other) || other.Contains(*this);
}

void LabelBox::Move(ScreenPoint delta) {
    bounds_ = Shifted(bounds_, delta);
    inner_ = Shifted(inner_, delta);
    for (ScreenPoint& c : corners_) c = At(c, delta.x, delta.y);
    // Taken from the shifted bounds, the centre follows any clamping there; the sum of two int32
    // ends needs 64 bits.
    centre_ = ScreenPoint{static_cast<int32_t>((int64_t{bounds_.x0} + bounds_.x1) / 2),
                          static_cast<int32_t>((int64_t{bounds_.y0} + bounds_.y1) / 2)};
}

void LabelBox::Reproject(const IProjection& from, const IProjection& to) {
    // Only the centre goes through the map, so the label keeps its screen size and angle under the
    // new projection.
    SetBox(to.GeoToScreen(from.ScreenToGeo(centre_)), size_, angle_);
}
