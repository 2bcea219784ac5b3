/*
 * Turns a box and an angle range into polygon points by stepping the angle and reading sine and
 * cosine from one shared table. Angles arrive as 16.16 degrees, become 16.16 radians and then
 * table positions. Each point is computed around the origin, rotated if asked, and only then moved
 * to the centre.
 */
#include "gui/framework/EllipsePolygonBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "gui/framework/FixedPoint.h"
#include "platform/gfx/FixedTrig.h"

namespace {

constexpr int32_t kDegreeToRadian = gfx::kFixedDegree;  // 1143: pi / 180 in 16.16

int32_t DegreesToRadians(int32_t degrees) {
    // The product needs 64 bits: 180 degrees is 11796480, and times 1143 it passes the 32-bit
    // range before the shift brings it to 205740.
    return static_cast<int32_t>((int64_t{degrees} * kDegreeToRadian) >> 16);
}

int32_t RadiansToTable(int32_t radians) {
    return static_cast<int32_t>((int64_t{radians} << 16) / EllipseSineTable::kStep);
}

}  // namespace

EllipseSineTable::EllipseSineTable() {
    for (int32_t i = 0; i < kEntries; ++i) entries_[static_cast<size_t>(i)] = gfx::FixedSin(i * kStep);
}

const EllipseSineTable& EllipseSineTable::Get() {
    static const EllipseSineTable table;
    return table;
}

std::vector<gfx::Point16> EllipsePolygonBuilder::Build(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t kind,
                                                       int32_t segments, int32_t start, int32_t end,
                                                       int32_t rotation) {
    std::vector<gfx::Point16> points;
    if (segments <= 0) return points;
    const EllipseSineTable& table = EllipseSineTable::Get();
    const int32_t radiusY = static_cast<int32_t>(std::llabs(int64_t{y1} - y2) / 2);
    const int32_t radiusX = static_cast<int32_t>(std::llabs(int64_t{x1} - x2) / 2);
    // The corners may come in either order: edges 10 and 4 give radius 3 and centre 7.
    const int32_t centreX = std::max(x1, x2) - radiusX;
    const int32_t centreY = std::max(y1, y2) - radiusY;
    const int32_t sweep = static_cast<int32_t>(std::llabs(int64_t{end} - start));
    const int32_t first = std::min(start, end);
    const int32_t step = sweep / segments;
    // Equal start and end angles count as a full turn too, since a sweep of 0 leaves no remainder.
    const bool fullTurn = std::fmod(sweep / 65536.0, 360.0) == 0.0;

    const int32_t phi = DegreesToRadians(rotation);
    const int32_t phiTable = RadiansToTable(phi);
    const int32_t sinPhi = table.Sin(phiTable);
    const int32_t cosPhi = table.Cos(phiTable);

    const size_t extra = fullTurn ? 0 : (kind == kPie ? 2 : (kind == kChord ? 1 : 0));
    points.reserve(static_cast<size_t>(segments) + 1 + extra);
    if (!fullTurn && kind == kPie) points.push_back({centreX, centreY});
    for (int32_t k = 0; k <= segments; ++k) {
        // The step is converted once and multiplied by k, so its truncation grows with k.
        const int32_t theta = DegreesToRadians(first) + k * DegreesToRadians(step);
        const int32_t angle = RadiansToTable(theta);
        const int32_t cosTheta = table.Cos(angle);
        const int32_t sinTheta = table.Sin(angle);
        int32_t x = FixMul(radiusX, cosTheta);
        // Negated so that angles from 0 to 180 degrees lie towards smaller y.
        int32_t y = -FixMul(radiusY, sinTheta);
        if (phi != 0) {
            // Both lines start again from the radii, because y must not be computed from an x
            // already rotated.
            x = FixMul(FixMul(radiusX, cosTheta), cosPhi) + FixMul(FixMul(radiusY, sinTheta), sinPhi);
            y = FixMul(FixMul(radiusX, cosTheta), sinPhi) - FixMul(FixMul(radiusY, sinTheta), cosPhi);
        }
        points.push_back({centreX + x, centreY + y});
    }
    if (!fullTurn && kind == kPie) points.push_back({centreX, centreY});
    // For a chord the front is the first arc point, as only a pie puts its centre there.
    if (!fullTurn && kind == kChord) points.push_back(points.front());
    return points;
}
