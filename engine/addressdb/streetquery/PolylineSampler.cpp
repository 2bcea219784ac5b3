/*
 * Spreads up to n points evenly along a line, working in metres around a local origin. SetPoints
 * has to come first: Divide walks the local points it stores, and Sample converts the result back
 * with the same origin.
 */
#include "engine/addressdb/streetquery/PolylineSampler.h"

#include <cmath>
#include <cstdio>

#include "platform/debug/DebugOutput.h"

namespace {

double SegmentLength(const LocalPoint& a, const LocalPoint& b) {
    const double dx = static_cast<double>(b.first) - a.first;
    const double dy = static_cast<double>(b.second) - a.second;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

void PolylineSampler::SetPoints(const std::vector<GeoPoint>& points) {
    if (points.empty()) {
        points_.clear();
        return;
    }
    origin_ = points[points.size() / 2];
    ToLocalMetres(origin_, points, points_);
    platform::OutputDebugString(L"ShapePoints\n");
    for (size_t i = 0; i < points_.size(); ++i) {
        wchar_t line[128];
        std::swprintf(line, sizeof line / sizeof line[0], L"Shape %d  x = %.3f , y = %.3f \n ", static_cast<int>(i),
                      static_cast<double>(points_[i].first), static_cast<double>(points_[i].second));
        platform::OutputDebugString(line);
    }
}

double PolylineSampler::GetLength() const {
    double length = 0.0;
    for (size_t i = 1; i < points_.size(); ++i) length += SegmentLength(points_[i - 1], points_[i]);
    return length;
}

// Puts a point in the middle of each of n equal parts. A straight line of 10 m with n = 2 has step
// 5 and first distance 2.5, giving points at 2.5 m and 7.5 m.
void PolylineSampler::Divide(int n) {
    output_.clear();
    if (n < 1 || points_.size() < 2) return;
    const double step = GetLength() / n;
    // Written as a negation so that a NaN length is turned away along with 0.
    if (!(step > 0.0)) return;
    double toGo = step / 2.0;
    LocalPoint at = points_[0];
    size_t next = 1;
    while (static_cast<int>(output_.size()) < n && next < points_.size()) {
        const LocalPoint& b = points_[next];
        const double s = SegmentLength(at, b);
        if (s > toGo) {
            const double f = toGo / s;
            at = {static_cast<float>(at.first + (b.first - at.first) * f),
                  static_cast<float>(at.second + (b.second - at.second) * f)};
            output_.push_back(at);
            toGo = step;
        } else {
            // The distance still to go carries over the corner, so spacing follows the line rather
            // than restarting at each vertex.
            toGo -= s;
            at = b;
            ++next;
        }
    }
}

void PolylineSampler::Sample(int n, std::vector<GeoPoint>& out) {
    out.clear();
    if (points_.size() < 2) return;
    Divide(n);
    // out stays empty when n is below 1 or the line has no length.
    if (!output_.empty()) FromLocalMetres(origin_, output_, out);
}
