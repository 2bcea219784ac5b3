#pragma once
// The box of a map label in hundredths of a pixel: its four corners (turned by the label's
// angle), the bounding rectangle around them and the inner rectangle inside them. Collision
// tests compare bounding rectangles first and then the turned edges.
#include <cstdint>

#include "foundation/geo/ScreenRect.h"

class IProjection;

struct LabelRect {
    int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool operator==(const LabelRect&) const = default;
};

struct LabelSize {
    int32_t width = 0, height = 0;
    bool operator==(const LabelSize&) const = default;
};

class LabelBox {
public:
    // Angle in radians, counter-clockwise on the screen.
    void SetBox(ScreenPoint centre, LabelSize size, double angle);
    // Bounding rectangle against a rectangle, as half-open intervals. Inline: placement
    // runs it against every placed label.
    bool Overlaps(const LabelRect& r) const {
        return RangesOverlap(bounds_.x0, bounds_.x1, r.x0, r.x1) && RangesOverlap(bounds_.y0, bounds_.y1, r.y0, r.y1);
    }
    bool OverlapsPixels(const LabelRect& pixels) const;
    bool Intersects(const LabelBox& other) const { return Overlaps(other.bounds_) && EdgesMeet(other); }
    // The other's bounding rectangle within this box's inner rectangle (edges may touch).
    bool Contains(const LabelBox& other) const;
    void Move(ScreenPoint delta);
    // The centre through `from`'s map point into `to`, the box rebuilt around it.
    void Reproject(const IProjection& from, const IProjection& to);
    ScreenPoint Centre() const { return centre_; }

    const LabelRect& Bounds() const { return bounds_; }
    const LabelRect& Inner() const { return inner_; }
    const ScreenPoint& Corner(int i) const { return corners_[i]; }
    double Angle() const { return angle_; }
    LabelSize Size() const { return size_; }

private:
    // Edges crossing, or one box inside the other.
    bool EdgesMeet(const LabelBox& other) const;
    static bool RangesOverlap(int32_t a0, int32_t a1, int32_t b0, int32_t b1) {
        return (a0 >= b0 && (a0 == b0 || a0 < b1)) || (a0 < b0 && b0 < a1);
    }

    LabelRect bounds_;
    LabelRect inner_;
    ScreenPoint corners_[4];
    double angle_ = 0.0;
    LabelSize size_;
    ScreenPoint centre_;
};
