#pragma once
// Turns polylines into polygons for the rasteriser: one outline round an open line (two
// rings, one run backwards, round a closed one). The outline winds over each point of the
// stroke as often as the stroke's pieces (segments, outer joins, caps) cover it, never
// zero inside, so the non-zero rule fills the stroke.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/gfx/IntRect.h"

namespace gfx {

struct StrokeStyle {
    int32_t halfWidth = 0x8000;     // 16.16, at the first point
    int32_t endHalfWidth = 0x8000;  // at the last point (a tapered two-point line)
    bool roundJoins = false;        // else bevel joins
    bool roundCaps = false;         // else butt caps
    bool closed = false;
    bool generalPathOnly = false;   // the arcs stepped one coordinate at a time, for tests of the fast path
};

class Stroker {
public:
    using ShapeSink = std::function<void(const Point16*, size_t)>;

    static void Stroke(const Point16* points, size_t count, const StrokeStyle& style, const ShapeSink& sink);
    // A polygon around the centre (counter-clockwise on the screen), enough vertices that its
    // edges stay within a sixteenth of a pixel of the circle.
    static void Circle(Point16 centre, int32_t radius, std::vector<Point16>& out);
    // One pixel per step of the longer axis between the rounded ends, both ends included.
    static void Hairline(Point16 a, Point16 b, const std::function<void(int32_t, int32_t)>& pixel);
    // Reverses the points when they run the other way round than the stroker's shapes.
    static void Orient(std::vector<Point16>& points);
};

}  // namespace gfx
