#include "platform/gfx/Stroker.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/gfx/Fixed16.h"
#include "platform/gfx/FixedTrig.h"

namespace gfx {
namespace {

int32_t RoundToPixel(int32_t v) { return static_cast<int32_t>((static_cast<int64_t>(v) + 0x8000) >> 16); }

int32_t ClampToInt(double v) {
    return static_cast<int32_t>(std::clamp(std::floor(v + 0.5), -2147483647.0, 2147483647.0));
}

// Normal of a->b scaled to `half` (16.16), or false for a zero-length segment.
bool Normal(Point16 a, Point16 b, double& nx, double& ny) {
    const double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
    const double len = std::sqrt(dx * dx + dy * dy);
    if (len == 0) return false;
    nx = -dy / len;
    ny = dx / len;
    return true;
}

Point16 Offset(Point16 p, double nx, double ny, double scale) {
    return Point16{ClampToInt(p.x + nx * scale), ClampToInt(p.y + ny * scale)};
}

}  // namespace

void Stroker::Orient(std::vector<Point16>& points) {
    __int128 area = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const Point16& a = points[i];
        const Point16& b = points[(i + 1) % points.size()];
        area += static_cast<__int128>(a.x) * b.y - static_cast<__int128>(b.x) * a.y;
    }
    if (area < 0) std::reverse(points.begin(), points.end());
}

void Stroker::Circle(Point16 centre, int32_t radius, std::vector<Point16>& out) {
    out.clear();
    if (radius <= 0) return;
    const double r = radius / 65536.0;
    // Sagitta r (1 - cos(pi / n)) below 1/16 pixel.
    int n = 8;
    while (n < 256 && r * (1.0 - std::cos(3.14159265358979 / n)) > 1.0 / 16) n *= 2;
    for (int i = 0; i < n; ++i) {
        const int32_t angle = static_cast<int32_t>(static_cast<int64_t>(kFixedTwoPi) * i / n);
        out.push_back(Point16{centre.x + Mul16(radius, FixedCos(angle)), centre.y - Mul16(radius, FixedSin(angle))});
    }
    Orient(out);
}

void Stroker::Stroke(const Point16* points, size_t count, const StrokeStyle& style, const ShapeSink& sink) {
    // Repeated points add nothing and would break the joins.
    std::vector<Point16> pts;
    for (size_t i = 0; i < count; ++i)
        if (pts.empty() || !(pts.back() == points[i])) pts.push_back(points[i]);
    const bool closed = style.closed && pts.size() > 2;
    if (closed && pts.front() == pts.back()) pts.pop_back();
    std::vector<Point16> shape;
    const bool tapered = pts.size() == 2 && !closed;
    const double h0 = style.halfWidth;
    const double h1 = tapered ? style.endHalfWidth : style.halfWidth;
    if (pts.size() == 1) {
        if (style.roundCaps) {
            Circle(pts[0], style.halfWidth, shape);
            sink(shape.data(), shape.size());
        }
        return;
    }
    const size_t segments = closed ? pts.size() : pts.size() - 1;
    for (size_t i = 0; i < segments; ++i) {
        const Point16 a = pts[i], b = pts[(i + 1) % pts.size()];
        double nx, ny;
        if (!Normal(a, b, nx, ny)) continue;
        shape = {Offset(a, nx, ny, h0), Offset(b, nx, ny, h1), Offset(b, nx, ny, -h1), Offset(a, nx, ny, -h0)};
        Orient(shape);
        sink(shape.data(), shape.size());
    }
    // Joins at the inner vertices (every vertex of a closed line).
    const size_t firstJoin = closed ? 0 : 1;
    const size_t lastJoin = closed ? pts.size() : pts.size() - 1;
    for (size_t i = firstJoin; i < lastJoin; ++i) {
        const Point16 p = pts[i];
        const Point16 prev = pts[(i + pts.size() - 1) % pts.size()];
        const Point16 next = pts[(i + 1) % pts.size()];
        if (style.roundJoins) {
            Circle(p, style.halfWidth, shape);
        } else {
            double n1x, n1y, n2x, n2y;
            if (!Normal(prev, p, n1x, n1y) || !Normal(p, next, n2x, n2y)) continue;
            // The gap lies on the outer side of the turn.
            const double cross = n1x * n2y - n1y * n2x;
            if (cross == 0) continue;
            const double side = cross > 0 ? -1.0 : 1.0;
            shape = {p, Offset(p, n1x, n1y, side * h0), Offset(p, n2x, n2y, side * h0)};
            Orient(shape);
        }
        sink(shape.data(), shape.size());
    }
    if (!closed && style.roundCaps) {
        Circle(pts.front(), static_cast<int32_t>(h0), shape);
        sink(shape.data(), shape.size());
        Circle(pts.back(), static_cast<int32_t>(h1), shape);
        sink(shape.data(), shape.size());
    }
}

void Stroker::Hairline(Point16 a, Point16 b, const std::function<void(int32_t, int32_t)>& pixel) {
    int32_t x0 = RoundToPixel(a.x), y0 = RoundToPixel(a.y);
    const int32_t x1 = RoundToPixel(b.x), y1 = RoundToPixel(b.y);
    const int64_t dx = std::llabs(int64_t{x1} - x0), dy = -std::llabs(int64_t{y1} - y0);
    const int32_t sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int64_t err = dx + dy;
    for (;;) {
        pixel(x0, y0);
        if (x0 == x1 && y0 == y1) break;
        const int64_t e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

}  // namespace gfx
