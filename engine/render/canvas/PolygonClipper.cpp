#include "engine/render/canvas/PolygonClipper.h"

#include "engine/render/view/ScreenRounding.h"

namespace {

// One edge of the rectangle: along y (a horizontal edge) or along x, keeping the side at or
// above the edge value (`keepGreater`) or at or below it.
struct ClipEdge {
    bool horizontal;
    bool keepGreater;
    int32_t value;

    int32_t Across(ViewPoint p) const { return horizontal ? p.y : p.x; }
    int32_t Along(ViewPoint p) const { return horizontal ? p.x : p.y; }
    bool Inside(ViewPoint p) const { return keepGreater ? Across(p) >= value : Across(p) <= value; }

    // The crossing of the edge by prev -> cur, with an 8.24 fraction in 64 bits.
    ViewPoint Intersect(ViewPoint prev, ViewPoint cur) const {
        const int64_t t = ((static_cast<int64_t>(value) - Across(prev)) * (int64_t{1} << 24)) /
                          (static_cast<int64_t>(Across(cur)) - Across(prev));
        const int64_t delta = static_cast<int64_t>(Along(cur)) - Along(prev);
        const int32_t along = ClampToInt32(Along(prev) + ((delta * t) >> 24));
        return horizontal ? ViewPoint{along, value} : ViewPoint{value, along};
    }
};

void ClipPass(const std::vector<ViewPoint>& in, std::vector<ViewPoint>& out, bool closed, const ClipEdge& edge) {
    out.clear();
    if (in.empty()) return;
    ViewPoint prev = closed ? in.back() : in.front();
    bool prevInside = edge.Inside(prev);
    for (const ViewPoint cur : in) {
        const bool curInside = edge.Inside(cur);
        if (curInside != prevInside) out.push_back(edge.Intersect(prev, cur));
        if (curInside) out.push_back(cur);
        prev = cur;
        prevInside = curInside;
    }
}

}  // namespace

PolygonClipper::PolygonClipper() {
    a_.reserve(kInitialCapacity);
    b_.reserve(kInitialCapacity);
}

std::span<const ViewPoint> PolygonClipper::Clip(std::span<const ViewPoint> points, bool closed) {
    const size_t minimum = closed ? 3 : 2;
    if (points.size() < minimum) return {};
    a_.reserve(points.size() * 2);
    b_.reserve(points.size() * 2);
    a_.assign(points.begin(), points.end());
    // Wholly inside (most of a frame's shapes): the four passes would hand every point on.
    bool inside = true;
    for (const ViewPoint p : points) {
        if (p.x < rect_.left || p.x > rect_.right || p.y < rect_.top || p.y > rect_.bottom) {
            inside = false;
            break;
        }
    }
    if (inside) return a_;
    const ClipEdge edges[] = {{true, true, rect_.top}, {true, false, rect_.bottom}, {false, true, rect_.left},
                              {false, false, rect_.right}};
    ClipPass(a_, b_, closed, edges[0]);
    ClipPass(b_, a_, closed, edges[1]);
    ClipPass(a_, b_, closed, edges[2]);
    ClipPass(b_, a_, closed, edges[3]);
    if (a_.size() < minimum) return {};
    return a_;
}
