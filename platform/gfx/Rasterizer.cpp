#include "platform/gfx/Rasterizer.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "platform/gfx/SpanPainter.h"

namespace gfx {
namespace {

constexpr int kSubSamples = 16;
constexpr int64_t kSubStep = 65536 / kSubSamples;

// Smallest integer k with k * d >= n, for d > 0; 64-bit division when both fit.
int64_t CeilDiv(__int128 n, __int128 d) {
    if (n >= INT64_MIN && n <= INT64_MAX && d <= INT64_MAX) {
        const int64_t n64 = static_cast<int64_t>(n), d64 = static_cast<int64_t>(d);
        int64_t q = n64 / d64;
        if (q * d64 < n64) ++q;
        return q;
    }
    __int128 q = n / d;
    if (q * d < n) ++q;
    return static_cast<int64_t>(q);
}

}  // namespace

void Rasterizer::Reset() { edges_.clear(); }

void Rasterizer::AddEdge(Point16 a, Point16 b) {
    if (a.y == b.y) return;
    Edge e{a.x, a.y, b.x, b.y, 1};
    if (a.y > b.y) e = Edge{b.x, b.y, a.x, a.y, -1};
    if (edges_.empty()) {
        minY_ = e.y0;
        maxY_ = e.y1;
    } else {
        minY_ = std::min(minY_, e.y0);
        maxY_ = std::max(maxY_, e.y1);
    }
    edges_.push_back(e);
}

void Rasterizer::AddPolygon(const Point16* points, size_t count) {
    if (count < 2) return;
    for (size_t i = 0; i < count; ++i) AddEdge(points[i], points[(i + 1) % count]);
}

void Rasterizer::StartScan() {
    std::sort(edges_.begin(), edges_.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
    active_.clear();
    nextEdge_ = 0;
}

void Rasterizer::Crossings(int64_t sampleY, int64_t unit, int64_t origin, int64_t step) {
    while (nextEdge_ < edges_.size() && edges_[nextEdge_].y0 <= sampleY)
        active_.push_back(Active{static_cast<uint32_t>(nextEdge_++), 0, 0, 0, 0, 0, 0, 0});
    size_t kept = 0;
    for (size_t i = 0; i < active_.size(); ++i) {
        Active a = active_[i];
        if (a.dir == 0) {
            const Edge& e = edges_[a.index];
            if (sampleY >= e.y1) continue;  // never met: dropped
            a.dir = e.dir;
            a.y1 = e.y1;
            // x at sampleY = x0 + (sampleY - y0) * dx / dy; first sample k with origin + k * unit >= x.
            const int64_t dy = e.y1 - e.y0;
            const __int128 num =
                static_cast<__int128>(e.x0 - origin) * dy + static_cast<__int128>(sampleY - e.y0) * (e.x1 - e.x0);
            a.den = dy * unit;
            a.column = CeilDiv(num, a.den);
            a.rest = static_cast<int64_t>(static_cast<__int128>(a.column) * a.den - num);
            // The numerator grows by step * dx per line: floor division into columns and rest.
            const int64_t grow = step * (e.x1 - e.x0);
            a.stepColumns = grow / a.den;
            a.stepRest = grow % a.den;
            if (a.stepRest < 0) {
                --a.stepColumns;
                a.stepRest += a.den;
            }
        } else {
            if (sampleY >= a.y1) continue;  // finished: dropped from the active list
            a.column += a.stepColumns;
            a.rest -= a.stepRest;
            if (a.rest < 0) {
                ++a.column;
                a.rest += a.den;
            }
        }
        // Kept in order of their crossings; from line to line that order hardly changes.
        size_t j = kept++;
        while (j > 0 && active_[j - 1].column > a.column) {
            active_[j] = active_[j - 1];
            --j;
        }
        active_[j] = a;
    }
    active_.resize(kept);
}

bool Rasterizer::Bounds(const IntRect& clip, int32_t& yBegin, int32_t& yEnd) const {
    if (edges_.empty() || clip.IsEmpty()) return false;
    // Rows whose pixel square reaches into [minY, maxY).
    const int64_t first = std::max<int64_t>(clip.top, ((minY_ - 32768) >> 16));
    const int64_t last = std::min<int64_t>(clip.bottom, ((maxY_ + 32768) >> 16) + 1);
    if (first >= last) return false;
    yBegin = static_cast<int32_t>(first);
    yEnd = static_cast<int32_t>(last);
    return true;
}

void Rasterizer::Fill(const IntRect& clip, SpanPainter& painter) {
    int32_t yBegin, yEnd;
    if (!Bounds(clip, yBegin, yEnd)) return;
    StartScan();
    for (int32_t y = yBegin; y < yEnd; ++y) {
        Crossings(static_cast<int64_t>(y) << 16, 65536, 0, 65536);
        int winding = 0;
        int64_t start = 0;
        for (const Active& c : active_) {
            const int before = winding;
            winding += c.dir;
            if (before == 0 && winding != 0) {
                start = c.column;
            } else if (before != 0 && winding == 0) {
                const int64_t x0 = std::max<int64_t>(start, clip.left);
                const int64_t x1 = std::min<int64_t>(c.column, clip.right);
                if (x0 < x1) painter.Span(y, static_cast<int32_t>(x0), static_cast<int32_t>(x1));
            }
        }
    }
}

void Rasterizer::FillAntiAliased(const IntRect& clip, SpanPainter& painter) {
    int32_t yBegin, yEnd;
    if (!Bounds(clip, yBegin, yEnd)) return;
    StartScan();
    const int32_t width = clip.Width();
    cover_.assign(static_cast<size_t>(width) + 1, 0);
    delta_.assign(static_cast<size_t>(width) + 1, 0);
    coverage_.resize(static_cast<size_t>(width));
    const int64_t qLeft = static_cast<int64_t>(clip.left) * kSubSamples;
    const int64_t qRight = static_cast<int64_t>(clip.right) * kSubSamples;
    // Sample q (of 16 per pixel) of column x = q / 16 sits at q * step - 0.5 + step / 2.
    const int64_t origin = -32768 + kSubStep / 2;
    for (int32_t y = yBegin; y < yEnd; ++y) {
        touched_.clear();
        for (int s = 0; s < kSubSamples; ++s) {
            const int64_t sampleY = (static_cast<int64_t>(y) << 16) - 32768 + s * kSubStep + kSubStep / 2;
            Crossings(sampleY, kSubStep, origin, kSubStep);
            int winding = 0;
            int64_t start = 0;
            for (const Active& c : active_) {
                const int before = winding;
                winding += c.dir;
                if (before == 0 && winding != 0) {
                    start = c.column;
                } else if (before != 0 && winding == 0) {
                    const int64_t q0 = std::max(start, qLeft) - qLeft;
                    const int64_t q1 = std::min(c.column, qRight) - qLeft;
                    if (q0 >= q1) continue;
                    const auto p0 = static_cast<int32_t>(q0 / kSubSamples), p1 = static_cast<int32_t>(q1 / kSubSamples);
                    cover_[p0] -= static_cast<int32_t>(q0 % kSubSamples);
                    cover_[p1] += static_cast<int32_t>(q1 % kSubSamples);
                    delta_[p0] += kSubSamples;
                    delta_[p1] -= kSubSamples;
                    lineSpans_.push_back(Touched{p0, p1});
                }
            }
            // Both lists run left to right: merged in one pass.
            merged_.clear();
            size_t a = 0, b = 0;
            while (a < touched_.size() || b < lineSpans_.size()) {
                const Touched t = (b == lineSpans_.size() || (a < touched_.size() && touched_[a].first <= lineSpans_[b].first))
                                      ? touched_[a++]
                                      : lineSpans_[b++];
                if (!merged_.empty() && t.first <= merged_.back().last)
                    merged_.back().last = std::max(merged_.back().last, t.last);
                else
                    merged_.push_back(t);
            }
            touched_.swap(merged_);
            lineSpans_.clear();
        }
        // Pixels [first, last] of the spans, merged where they meet: each merged run holds
        // both ends of its spans, so its running count starts and ends at zero and the
        // pixels between runs are untouched.
        for (const Touched& t : touched_) {
            const int32_t first = t.first, last = t.last;
            const int32_t end = std::min(last + 1, width);
            int32_t run = 0;
            for (int32_t p = first; p <= last; ++p) {
                run += delta_[p];
                if (p < end) {
                    const int32_t count = cover_[p] + run;  // 0..256
                    coverage_[p] = static_cast<uint8_t>((count * 255 + 128) >> 8);
                }
                cover_[p] = 0;
                delta_[p] = 0;
            }
            if (first < end) painter.Coverage(y, clip.left + first, end - first, coverage_.data() + first);
        }
    }
}

}  // namespace gfx
