#pragma once
// Cuts polylines and polygons in view coordinates to a clip rectangle, one edge after the
// other. Each canvas owns one, so several drawers may clip at the same time. Its two work
// vectors only grow: whatever a pass produces fits, and counts are 32-bit.
#include <cstddef>
#include <span>
#include <vector>

#include "engine/render/canvas/ClipRect.h"
#include "engine/render/canvas/DrawFlags.h"

class PolygonClipper {
public:
    static constexpr size_t kInitialCapacity = 1000;
    PolygonClipper();

    void SetRect(const ClipRect& rect) { rect_ = rect; }
    const ClipRect& Rect() const { return rect_; }

    // The clipped points, valid until the next Clip; empty when fewer than 3 (closed) or 2
    // (open) points are given or remain.
    std::span<const ViewPoint> Clip(std::span<const ViewPoint> points, bool closed);

private:
    ClipRect rect_;
    std::vector<ViewPoint> a_;
    std::vector<ViewPoint> b_;
};
