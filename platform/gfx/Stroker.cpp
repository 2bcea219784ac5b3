#include "platform/gfx/Stroker.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/gfx/Fixed16.h"
#include "platform/gfx/FixedTrig.h"

namespace gfx {
namespace {

int32_t RoundToPixel(int32_t v) { return static_cast<int32_t>((static_cast<int64_t>(v) + 0x8000) >> 16); }

// floor(r) kept within +-(2^31 - 1): the range tests first, then a 32-bit truncation
// stepped down for negative fractions (cheaper than the general floor for every outline
// vertex; the same values).
int32_t FloorClamped(double r) {
    if (r >= 2147483647.0) return 2147483647;
    if (r <= -2147483647.0) return -2147483647;
    if (r != r) return INT32_MIN;  // what converting the general floor's NaN gave
    const auto t = static_cast<int32_t>(r);
    return t > r ? t - 1 : t;
}

int32_t ClampToInt(double v) { return FloorClamped(v + 0.5); }

// Unit normal of a->b and the square root its length was taken from, or false for a
// zero-length segment.
bool Normal(Point16 a, Point16 b, double& nx, double& ny, double& len) {
    const double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
    len = std::sqrt(dx * dx + dy * dy);
    if (len == 0) return false;
    nx = -dy / len;
    ny = dx / len;
    return true;
}

// Per count of vertices on a circle (8, 16, ... 256): how far an edge sags from the unit
// circle, and the turn of one step and of half a step. Made once: every stroke asked for
// them afresh, which cost as much as its round joins.
struct CircleStep {
    double sag, cos, sin, cosHalf;
};
constexpr int kCircleStepKinds = 6;
constexpr int kMaxCircleSteps = 8 << (kCircleStepKinds - 1);

const CircleStep& StepOf(int kind) {
    static const auto table = [] {
        std::array<CircleStep, kCircleStepKinds> t{};
        for (int k = 0; k < kCircleStepKinds; ++k) {
            const int n = 8 << k;
            const int32_t step = kFixedTwoPi / n;
            t[static_cast<size_t>(k)] = CircleStep{1.0 - std::cos(3.14159265358979 / n), FixedCos(step) / 65536.0,
                                                   FixedSin(step) / 65536.0, FixedCos(step / 2) / 65536.0};
        }
        return t;
    }();
    return table[static_cast<size_t>(kind)];
}

// Vertices on a circle of radius r as 8 << kind: enough that each edge stays within a
// sixteenth of a pixel of the circle.
int CircleStepKind(double r) {
    int kind = 0;
    while (kind + 1 < kCircleStepKinds && r * StepOf(kind).sag > 1.0 / 16) ++kind;
    return kind;
}

int CircleSteps(double r) { return 8 << CircleStepKind(r); }

// Whether v <= hypot(b - a), the segment's length, from root, the square root Normal took
// it from: both lie within 2^-50 of the true length (the coordinates' differences and hence
// the root's terms are exact but for a rounding each), so only a v that near needs hypot's
// last bits.
[[gnu::always_inline]] inline bool WithinLength(double v, double root, Point16 a, Point16 b) {
    if (v < root * (1 - 0x1p-40)) return true;
    if (v > root * (1 + 0x1p-40)) return false;
    return v <= std::hypot(static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y);
}

[[gnu::always_inline]] inline Point16 Offset(Point16 p, double nx, double ny, double scale) {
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
    const int n = CircleSteps(radius / 65536.0);
    for (int i = 0; i < n; ++i) {
        const int32_t angle = static_cast<int32_t>(static_cast<int64_t>(kFixedTwoPi) * i / n);
        // Kept inside 16.16 at the edge of its range rather than wrapping round.
        out.push_back(Point16{IntRect::Saturate(int64_t{centre.x} + Mul16(radius, FixedCos(angle))),
                              IntRect::Saturate(int64_t{centre.y} - Mul16(radius, FixedSin(angle)))});
    }
    Orient(out);
}

namespace {

// The outline's storage: room made once for an arc's points, which are then written through
// a pointer (push_back tested the capacity and moved the end for every vertex). Grows, and
// stays grown from stroke to stroke.
class PointBuffer {
public:
    void Clear() { size_ = 0; }
    const Point16* Data() const { return store_.data(); }
    size_t Size() const { return size_; }
    Point16* Room(size_t n) {
        if (store_.size() - size_ < n) Grow(size_ + n);
        return store_.data() + size_;
    }
    void End(const Point16* end) { size_ = static_cast<size_t>(end - store_.data()); }
    void Push(Point16 p) {
        *Room(1) = p;
        ++size_;
    }

private:
    [[gnu::noinline]] void Grow(size_t n) { store_.resize(std::max(n, 2 * store_.size())); }
    std::vector<Point16> store_;
    size_t size_ = 0;
};

#if defined(__SSE2__)
constexpr bool kLanes = true;
using Lanes = __m128d;  // (x, y)

// Offset(p, u, scale) for both coordinates at once: the same products and sums, and the
// floor of ClampToInt by a truncation stepped down where it lies above; the clamping's
// cases (out of range, NaN) go to FloorClamped.
// Unchecked: the caller knows both lie within the 32-bit range.
template <bool kChecked>
[[gnu::always_inline]] inline void OffsetLanes(Lanes p, Lanes u, Lanes scale, Point16* out) {
    const Lanes r = _mm_add_pd(_mm_add_pd(p, _mm_mul_pd(u, scale)), _mm_set1_pd(0.5));
    if (kChecked) {
        const Lanes magnitude = _mm_andnot_pd(_mm_set1_pd(-0.0), r);
        if (_mm_movemask_pd(_mm_cmplt_pd(magnitude, _mm_set1_pd(2147483647.0))) != 3) [[unlikely]] {
            out->x = FloorClamped(_mm_cvtsd_f64(r));
            out->y = FloorClamped(_mm_cvtsd_f64(_mm_unpackhi_pd(r, r)));
            return;
        }
    }
    const __m128i t = _mm_cvttpd_epi32(r);
    const __m128i above = _mm_castpd_si128(_mm_cmpgt_pd(_mm_cvtepi32_pd(t), r));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out),
                     _mm_add_epi32(t, _mm_shuffle_epi32(above, _MM_SHUFFLE(2, 2, 2, 0))));
}
#else
constexpr bool kLanes = false;
#endif

// Builds one side of a stroke's outline: offsets at the segment ends, the outer side of a
// turn rounded or cut straight, the inner side cut where the offset lines meet.
class OutlineSide {
public:
    OutlineSide(PointBuffer& out, double half, bool round, bool lanes, double taken = 0)
        : out_(out), half_(half), round_(round), lanes_(kLanes && lanes), taken_(taken) {
        const int kind = CircleStepKind(half / 65536.0);
        const CircleStep& step = StepOf(kind);
        cos_ = step.cos;
        sin_ = step.sin;
        cosHalf_ = step.cosHalf;
        steps_ = 8 << kind;
    }
    // Inline into the arcs' and joins' loops: as a call it was a tenth of a tilted frame's strokes.
    [[gnu::always_inline]] void Add(Point16 p, double nx, double ny, double scale) {
        out_.Push(Offset(p, nx, ny, scale));
    }
    // Round an end: the segment after it is whole again.
    void Turn() { taken_ = 0; }
    // Both round caps of a line of one segment with normal n: Arc(end, n, -n, hEnd, -1), then
    // Arc(start, -n, n, hStart, -1). The second's unit vectors are the first's negated (the
    // turn is odd in u, the end test even), so it takes as many steps and they are stepped once.
    void Caps(Point16 end, Point16 start, double nx, double ny, double hEnd, double hStart) {
#if defined(__SSE2__)
        if (lanes_ && WithinRange(end, hEnd) && WithinRange(start, hStart)) {
            Point16* o = out_.Room(2 * (static_cast<size_t>(steps_) + 2));
            Lanes units[kMaxCircleSteps];
            const int count = UnitsOfCap(nx, ny, units);
            const Lanes n = _mm_set_pd(ny, nx), negate = _mm_set1_pd(-0.0);
            const Lanes endCentre = _mm_set_pd(end.y, end.x), endScale = _mm_set1_pd(hEnd);
            const Lanes startCentre = _mm_set_pd(start.y, start.x), startScale = _mm_set1_pd(hStart);
            OffsetLanes<false>(endCentre, n, endScale, o++);
            for (int k = 0; k < count; ++k) OffsetLanes<false>(endCentre, units[k], endScale, o++);
            OffsetLanes<false>(endCentre, _mm_xor_pd(n, negate), endScale, o++);
            OffsetLanes<false>(startCentre, _mm_xor_pd(n, negate), startScale, o++);
            for (int k = 0; k < count; ++k)
                OffsetLanes<false>(startCentre, _mm_xor_pd(units[k], negate), startScale, o++);
            OffsetLanes<false>(startCentre, n, startScale, o++);
            out_.End(o);
            return;
        }
#endif
        Arc(end, nx, ny, -nx, -ny, hEnd, -1);
        Turn();
        Arc(start, -nx, -ny, nx, ny, hStart, -1);
    }
    // From the offset along (ax, ay) to the one along (bx, by) round p, turning by the short
    // way, or by `sign` (-1 or 1) when the two are opposite.
    void Arc(Point16 p, double ax, double ay, double bx, double by, double h, int sign) {
        const double cross = ax * by - ay * bx;
        const double sigma = cross > 0 ? 1.0 : cross < 0 ? -1.0 : sign;
        Point16* o = out_.Room(static_cast<size_t>(steps_) + 2);
#if defined(__SSE2__)
        if (lanes_) {
            // The arc's unit vectors keep their length within a hundredth however many steps
            // it takes, so its offsets lie within 2h of p: when that is inside the range, the
            // points need no test of their own.
            if (WithinRange(p, h))
                o = ArcLanes<false>(o, p, ax, ay, bx, by, h, sigma);
            else
                o = ArcLanes<true>(o, p, ax, ay, bx, by, h, sigma);
            out_.End(o);
            return;
        }
#endif
        *o++ = Offset(p, ax, ay, h);
        double ux = ax, uy = ay;
        for (int k = 0; k < steps_; ++k) {
            const double rx = ux * cos_ - sigma * uy * sin_, ry = sigma * ux * sin_ + uy * cos_;
            ux = rx;
            uy = ry;
            if (ux * bx + uy * by >= cosHalf_) break;
            *o++ = Offset(p, ux, uy, h);
        }
        *o++ = Offset(p, bx, by, h);
        out_.End(o);
    }
    // The vertex p between a segment with normal a and one with normal b, on the side the
    // normals point to; lenIn and lenOut are the two segments' lengths, aheadLimit how much
    // of the next one this join may take (the rest is the next join's).
    void Join(Point16 p, double ax, double ay, double bx, double by, double lenIn, double lenOut, double aheadLimit) {
        Join(p, ax, ay, bx, by, [&](double back, double ahead) {
            return back <= lenIn && ahead <= std::min(lenOut, aheadLimit);
        });
    }
    // The same where fits(back, ahead) tells whether the inner side's meeting point leaves
    // back of the segment before and ahead of the one after to their other ends.
    template <class Fits>
    [[gnu::always_inline]] void Join(Point16 p, double ax, double ay, double bx, double by, Fits fits) {
        const double inDx = ay, inDy = -ax, nextDx = by, nextDy = -bx;
        const double inward = nextDx * ax + nextDy * ay;
        const double taken = taken_;
        taken_ = 0;
        if (inward > 0) {
            // Inner side: where the two offset lines meet, while that lies on what is left
            // of both segments (so neighbouring joins never cross); else through the vertex.
            const double k = half_ / (1 + ax * bx + ay * by);
            const double back = -k * (bx * inDx + by * inDy), ahead = k * (ax * nextDx + ay * nextDy);
            if (fits(back + taken, ahead)) {
                Add(p, ax + bx, ay + by, k);
                taken_ = ahead;
                return;
            }
            Add(p, ax, ay, half_);
            out_.Push(p);
            Add(p, bx, by, half_);
            return;
        }
        if (inward == 0 && nextDx * inDx + nextDy * inDy > 0) {
            Add(p, ax, ay, half_);  // straight on
            return;
        }
        if (round_) {
            Arc(p, ax, ay, bx, by, half_, -1);
        } else {
            Add(p, ax, ay, half_);
            Add(p, bx, by, half_);
        }
    }

private:
#if defined(__SSE2__)
    // Arc's loop on (x, y) lanes. The turn r = (ux cos - sigma uy sin, sigma ux sin + uy cos)
    // is u * cos + (uy, ux) * (-sigma sin, sigma sin): sigma being +-1, the same roundings.
    template <bool kChecked>
    Point16* ArcLanes(Point16* o, Point16 p, double ax, double ay, double bx, double by, double h,
                      double sigma) const {
        const Lanes centre = _mm_set_pd(p.y, p.x), scale = _mm_set1_pd(h), b = _mm_set_pd(by, bx);
        const Lanes cosine = _mm_set1_pd(cos_), sine = _mm_set_pd(sigma * sin_, -(sigma * sin_));
        Lanes u = _mm_set_pd(ay, ax);
        OffsetLanes<kChecked>(centre, u, scale, o++);
        for (int k = 0; k < steps_; ++k) {
            u = _mm_add_pd(_mm_mul_pd(u, cosine), _mm_mul_pd(_mm_shuffle_pd(u, u, 1), sine));
            const Lanes d = _mm_mul_pd(u, b);
            if (_mm_cvtsd_f64(_mm_add_sd(d, _mm_unpackhi_pd(d, d))) >= cosHalf_) break;
            OffsetLanes<kChecked>(centre, u, scale, o++);
        }
        OffsetLanes<kChecked>(centre, b, scale, o++);
        return o;
    }
    // The inner unit vectors of the cap from n to -n (sigma -1: the cross product of
    // opposite vectors is 0), as ArcLanes steps them; their count.
    int UnitsOfCap(double nx, double ny, Lanes* units) const {
        const Lanes b = _mm_set_pd(-ny, -nx);
        const Lanes cosine = _mm_set1_pd(cos_), sine = _mm_set_pd(-sin_, sin_);
        Lanes u = _mm_set_pd(ny, nx);
        int count = 0;
        for (int k = 0; k < steps_; ++k) {
            u = _mm_add_pd(_mm_mul_pd(u, cosine), _mm_mul_pd(_mm_shuffle_pd(u, u, 1), sine));
            const Lanes d = _mm_mul_pd(u, b);
            if (_mm_cvtsd_f64(_mm_add_sd(d, _mm_unpackhi_pd(d, d))) >= cosHalf_) break;
            units[count++] = u;
        }
        return count;
    }
    // The arc's unit vectors keep their length within a hundredth however many steps it
    // takes, so its offsets lie within 2h of p: when that is inside the range, the points
    // need no test of their own.
    static bool WithinRange(Point16 p, double h) {
        const double reach = 2 * std::abs(h) + 1;
        return std::abs(static_cast<double>(p.x)) + reach < 2147483647.0 &&
               std::abs(static_cast<double>(p.y)) + reach < 2147483647.0;
    }
#endif

    PointBuffer& out_;
    double half_;
    bool round_;
    bool lanes_;
    double cos_ = 1, sin_ = 0, cosHalf_ = 1;
    double taken_;  // of the segment after the last join, taken by that join
    int steps_ = 8;
};

}  // namespace

namespace {

// A stroke's working storage, kept from stroke to stroke on each thread and reached once a
// stroke through a call of its own, so that the loops hold a plain reference: asked for
// inline, each use of a thread-local of this shared library was a call to find it.
struct Scratch {
    std::vector<Point16> points, circle;
    PointBuffer outline;
    std::vector<double> normals;
};
[[gnu::noinline]] Scratch& TheScratch() {
    thread_local Scratch scratch;
    return scratch;
}

}  // namespace

void Stroker::Stroke(const Point16* points, size_t count, const StrokeStyle& style, const ShapeSink& sink) {
    // Repeated points add nothing and would break the joins.
    Scratch& scratch = TheScratch();
    std::vector<Point16>& pts = scratch.points;
    PointBuffer& outline = scratch.outline;
    std::vector<double>& normals = scratch.normals;
    pts.clear();
    for (size_t i = 0; i < count; ++i)
        if (pts.empty() || !(pts.back() == points[i])) pts.push_back(points[i]);
    if (pts.empty()) return;  // no points: no segment to stroke
    const bool closed = style.closed && pts.size() > 2;
    if (closed && pts.front() == pts.back()) pts.pop_back();
    const bool tapered = pts.size() == 2 && !closed;
    const double h0 = style.halfWidth;
    const double h1 = tapered ? style.endHalfWidth : style.halfWidth;
    const bool lanes = !style.generalPathOnly;
    if (pts.size() == 1) {
        if (style.roundCaps) {
            Circle(pts[0], style.halfWidth, scratch.circle);
            sink(scratch.circle.data(), scratch.circle.size());
        }
        return;
    }
    // Unit normals of the segments (to the left of their direction in the math sense).
    const size_t n = pts.size();
    const size_t segments = closed ? n : n - 1;
    normals.resize(3 * segments);
    const bool joins = n > 2;  // only joins ask for the lengths
    for (size_t i = 0; i < segments; ++i) {
        const Point16 a = pts[i], b = pts[(i + 1) % n];
        // A closed line compares halves of lengths with sums: there the joins take hypot's
        // lengths; an open one's compare with the square roots (WithinLength).
        (void)Normal(a, b, normals[3 * i], normals[3 * i + 1], normals[3 * i + 2]);
        if (joins && closed) normals[3 * i + 2] = std::hypot(static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y);
    }
    auto nx = [&](size_t i) { return normals[3 * i]; };
    auto ny = [&](size_t i) { return normals[3 * i + 1]; };
    auto len = [&](size_t i) { return normals[3 * i + 2]; };
    outline.Clear();
    if (closed) {
        // Two rings, the second run backwards: the band between them winds once.
        // The first join leaves the last segment's second half to the last join.
        OutlineSide left(outline, h0, style.roundJoins, lanes, len(n - 1) / 2);
        for (size_t i = 0; i < n; ++i) {
            const size_t prev = (i + n - 1) % n;
            left.Join(pts[i], nx(prev), ny(prev), nx(i), ny(i), len(prev), len(i), i + 1 == n ? len(i) / 2 : len(i));
        }
        sink(outline.Data(), outline.Size());
        outline.Clear();
        OutlineSide right(outline, h0, style.roundJoins, lanes, len(0) / 2);
        for (size_t k = 0; k < n; ++k) {
            const size_t i = (n - k) % n;  // vertices backwards from the first
            const size_t in = i, out = (i + n - 1) % n;  // run backwards: segment i leads in
            right.Join(pts[i], -nx(in), -ny(in), -nx(out), -ny(out), len(in), len(out),
                       k + 1 == n ? len(out) / 2 : len(out));
        }
        sink(outline.Data(), outline.Size());
        return;
    }
    const size_t last = segments - 1;
    OutlineSide side(outline, std::max(h0, h1), style.roundJoins, lanes);
    // Forward along the left, round the end, back along the right, round the start.
    side.Add(pts[0], nx(0), ny(0), h0);
    // The join at point i: the segment before it ends on it, the one after starts there.
    for (size_t i = 1; i + 1 < n; ++i)
        side.Join(pts[i], nx(i - 1), ny(i - 1), nx(i), ny(i), [&](double back, double ahead) {
            return WithinLength(back, len(i - 1), pts[i - 1], pts[i]) && WithinLength(ahead, len(i), pts[i], pts[i + 1]);
        });
    if (style.roundCaps && n == 2) {
        side.Caps(pts[1], pts[0], nx(0), ny(0), h1, h0);
        sink(outline.Data(), outline.Size());
        return;
    }
    if (style.roundCaps)
        side.Arc(pts[n - 1], nx(last), ny(last), -nx(last), -ny(last), h1, -1);
    else {
        side.Add(pts[n - 1], nx(last), ny(last), h1);
        side.Add(pts[n - 1], -nx(last), -ny(last), h1);
    }
    side.Turn();
    for (size_t i = n - 2; i >= 1; --i)
        side.Join(pts[i], -nx(i), -ny(i), -nx(i - 1), -ny(i - 1), [&](double back, double ahead) {
            return WithinLength(back, len(i), pts[i], pts[i + 1]) && WithinLength(ahead, len(i - 1), pts[i - 1], pts[i]);
        });
    if (style.roundCaps)
        side.Arc(pts[0], -nx(0), -ny(0), nx(0), ny(0), h0, -1);
    else
        side.Add(pts[0], -nx(0), -ny(0), h0);
    sink(outline.Data(), outline.Size());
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
