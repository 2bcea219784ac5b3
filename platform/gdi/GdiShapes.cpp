// Lines, ellipses, rounded rectangles and filled rectangles.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gfx/Rasterizer.h"
#include "platform/gfx/SpanPainter.h"
#include "platform/gfx/Stroker.h"

namespace platform::gdi {
namespace {

bool ByteAddressed(gfx::PixelFormat f) { return f != gfx::PixelFormat::Indexed4 && f != gfx::PixelFormat::Indexed1; }

// The pixels of one segment from a to b, b itself left out.
void Segment(Point a, Point b, const std::function<void(int32_t, int32_t)>& pixel) {
    const int64_t dx = std::llabs(int64_t{b.x} - a.x), dy = -std::llabs(int64_t{b.y} - a.y);
    const int32_t stepX = a.x < b.x ? 1 : -1, stepY = a.y < b.y ? 1 : -1;
    int64_t error = dx + dy;
    int32_t x = a.x, y = a.y;
    while (x != b.x || y != b.y) {
        pixel(x, y);
        const int64_t e2 = 2 * error;
        if (e2 >= dy) {
            error += dy;
            x += stepX;
        }
        if (e2 <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

// Fills a shape given by a pixel test: the brush inside, the pen where a pixel `width`
// away across is outside.
// The test is a template parameter: a std::function of the shapes' captures would take the heap.
template <typename Inside>
void PaintShape(DcObject& dc, const gfx::IntRect& box, const Inside& inside) {
    Canvas canvas(dc);
    if (!canvas.IsValid()) return;
    const gfx::IntRect area = box.Intersect(canvas.Clip());
    const bool hasPen = dc.pen && dc.pen->style != kPsNull;
    const bool hasBrush = dc.brush && !dc.brush->hollow;
    const int32_t w = hasPen ? dc.pen->width : 0;
    const uint32_t penNative = hasPen ? canvas.Native(dc.pen->colour) : 0;
    const uint32_t brushNative = hasBrush ? canvas.Native(dc.brush->colour) : 0;
    for (int32_t y = area.top; y < area.bottom; ++y) {
        for (int32_t x = area.left; x < area.right; ++x) {
            if (!inside(x, y)) continue;
            const bool edge = hasPen && (!inside(x - w, y) || !inside(x + w, y) || !inside(x, y - w) || !inside(x, y + w));
            if (edge) {
                canvas.Put(x, y, penNative);
            } else if (hasBrush) {
                canvas.Put(x, y, brushNative);
            }
        }
    }
    canvas.Touch(area);
}

// The stroker works in 16.16 pixels, so a wide pen's polyline is first cut to a box round
// the clip, far enough out that no cut end shows: points beyond the 16.16 range then come
// to no harm. Each unbroken piece goes to `run` as 16.16 points.
void WidePenRuns(const Point* points, int count, const gfx::IntRect& clip, int32_t width,
                 const std::function<void(const std::vector<gfx::Point16>&)>& run) {
    constexpr double kFarthest = 16000.0;  // pixels from the clip; well inside 16.16
    const double margin = std::min<double>(kFarthest, width / 2.0 + 2.0);
    const double left = clip.left - margin, right = clip.right + margin;
    const double top = clip.top - margin, bottom = clip.bottom + margin;
    auto fixed = [](double v) { return static_cast<int32_t>(std::lround(v * 65536.0)); };
    std::vector<gfx::Point16> piece;
    for (int i = 0; i + 1 < count; ++i) {
        const double ax = points[i].x, ay = points[i].y, bx = points[i + 1].x, by = points[i + 1].y;
        // Liang-Barsky: the part of a + t (b - a), t in [t0, t1], inside the box.
        double t0 = 0.0, t1 = 1.0;
        const double dx = bx - ax, dy = by - ay;
        const double p[4] = {-dx, dx, -dy, dy}, q[4] = {ax - left, right - ax, ay - top, bottom - ay};
        bool inside = true;
        for (int k = 0; k < 4 && inside; ++k) {
            if (p[k] == 0) {
                inside = q[k] >= 0;
            } else if (p[k] < 0) {
                t0 = std::max(t0, q[k] / p[k]);
            } else {
                t1 = std::min(t1, q[k] / p[k]);
            }
        }
        if (!inside || t0 > t1) continue;
        const gfx::Point16 a{fixed(ax + t0 * dx), fixed(ay + t0 * dy)}, b{fixed(ax + t1 * dx), fixed(ay + t1 * dy)};
        if (!piece.empty() && !(piece.back() == a)) {
            run(piece);
            piece.clear();
        }
        if (piece.empty()) piece.push_back(a);
        piece.push_back(b);
    }
    if (!piece.empty()) run(piece);
}

gfx::IntRect Ordered(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    return gfx::IntRect{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

}  // namespace

bool Polyline(HDC dc, const Point* points, int count) {
    auto d = FindDc(dc);
    if (!d || !points || count < 2) return false;
    if (!d->pen || d->pen->style == kPsNull) return true;
    Canvas canvas(*d);
    if (!canvas.IsValid()) return false;
    const gfx::IntRect clip = canvas.Clip();
    const uint32_t native = canvas.Native(d->pen->colour);
    const int32_t width = d->pen->width;
    gfx::IntRect touched;
    if (width <= 1) {
        // A one-pixel pen leaves out the last point, so joined polylines meet without overlap.
        for (int i = 0; i + 1 < count; ++i) {
            Segment(points[i], points[i + 1], [&](int32_t x, int32_t y) {
                if (!clip.Contains(x, y)) return;
                canvas.Put(x, y, native);
                touched = Canvas::Union(touched, gfx::IntRect{x, y, x + 1, y + 1});
            });
        }
        canvas.Touch(touched);
        return true;
    }
    if (!ByteAddressed(canvas.Surface().Format())) return false;
    // Wider pens have round ends and joins.
    gfx::StrokeStyle style;
    style.halfWidth = style.endHalfWidth = static_cast<int32_t>(std::min<int64_t>(int64_t{width} * 32768, INT32_MAX));
    style.roundCaps = style.roundJoins = true;
    gfx::Rasterizer rasterizer;
    WidePenRuns(points, count, clip, width, [&](const std::vector<gfx::Point16>& run) {
        gfx::Stroker::Stroke(run.data(), run.size(), style,
                             [&](const gfx::Point16* p, size_t n) { rasterizer.AddPolygon(p, n); });
    });
    gfx::SpanPainter painter(canvas.Surface());
    painter.SetSolid(native);
    rasterizer.Fill(clip, painter);
    canvas.Touch(clip);
    return true;
}

bool Ellipse(HDC dc, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    auto d = FindDc(dc);
    if (!d) return false;
    const gfx::IntRect r = Ordered(left, top, right, bottom);
    if (r.IsEmpty()) return true;
    // Pixel centres inside the ellipse that touches the rectangle's four sides, doubled to
    // stay in integers.
    const int64_t a = r.Width(), b = r.Height();
    const int64_t sx = int64_t{r.left} + r.right, sy = int64_t{r.top} + r.bottom;
    PaintShape(*d, r, [&](int32_t x, int32_t y) {
        if (!r.Contains(x, y)) return false;
        const int64_t X = 2 * int64_t{x} + 1 - sx, Y = 2 * int64_t{y} + 1 - sy;
        return X * X * b * b + Y * Y * a * a <= a * a * b * b;
    });
    return true;
}

bool RoundRect(HDC dc, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t width, int32_t height) {
    auto d = FindDc(dc);
    if (!d) return false;
    const gfx::IntRect r = Ordered(left, top, right, bottom);
    if (r.IsEmpty()) return true;
    const int64_t ew = std::clamp<int64_t>(width, 0, r.Width()), eh = std::clamp<int64_t>(height, 0, r.Height());
    PaintShape(*d, r, [&](int32_t x, int32_t y) {
        if (!r.Contains(x, y)) return false;
        if (ew == 0 || eh == 0) return true;
        const int64_t px = 2 * int64_t{x} + 1, py = 2 * int64_t{y} + 1;
        int64_t X = 0, Y = 0;
        if (px < 2 * int64_t{r.left} + ew) X = px - (2 * int64_t{r.left} + ew);
        if (px > 2 * int64_t{r.right} - ew) X = px - (2 * int64_t{r.right} - ew);
        if (py < 2 * int64_t{r.top} + eh) Y = py - (2 * int64_t{r.top} + eh);
        if (py > 2 * int64_t{r.bottom} - eh) Y = py - (2 * int64_t{r.bottom} - eh);
        if (X == 0 || Y == 0) return true;
        return X * X * eh * eh + Y * Y * ew * ew <= ew * ew * eh * eh;
    });
    return true;
}

int FillRect(HDC dc, const Rect* rect, HBRUSH brush) {
    auto d = FindDc(dc);
    auto b = FindAs<BrushObject>(brush, kObjBrush);
    if (!d || !b || !rect) return 0;
    if (b->hollow) return 1;
    Canvas canvas(*d);
    if (!canvas.IsValid()) return 0;
    const gfx::IntRect area = Ordered(rect->left, rect->top, rect->right, rect->bottom).Intersect(canvas.Clip());
    const uint32_t native = canvas.Native(b->colour);
    if (ByteAddressed(canvas.Surface().Format())) {
        canvas.Surface().Fill(area, native);
    } else {
        for (int32_t y = area.top; y < area.bottom; ++y)
            for (int32_t x = area.left; x < area.right; ++x) canvas.Put(x, y, native);
    }
    canvas.Touch(area);
    return 1;
}

}  // namespace platform::gdi
