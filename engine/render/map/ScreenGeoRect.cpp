/*
 * Bounds the geographic positions of a screen area by projecting a grid of up to three by three
 * points, since edges and middle may bulge beyond the corners under a projection.
 */
#include "engine/render/map/ScreenGeoRect.h"

#include <algorithm>
#include <cstdint>

#include "engine/render/view/IProjection.h"

GeoRectMicro SampleGeoRect(const IProjection& projection, const ScreenRect& area) {
    const int64_t left = int64_t{area.left} * 100, right = int64_t{area.right} * 100;
    const int64_t top = int64_t{area.top} * 100, bottom = int64_t{area.bottom} * 100;
    // A width of 640 pixels gives 64000 and a step of 32000, so samples fall at 0, 32000 and
    // 64000. The minimum of 1 keeps the loop moving when the size is zero.
    const int64_t stepX = std::max<int64_t>((right - left) / 2, 1);
    const int64_t stepY = std::max<int64_t>((bottom - top) / 2, 1);
    GeoRectMicro out;
    bool first = true;
    for (int64_t y = top; first || y <= bottom; y += stepY) {
        for (int64_t x = left; first || x <= right; x += stepX) {
            const GeoPointMicro g =
                projection.ScreenToGeo(ScreenPoint{static_cast<int32_t>(x), static_cast<int32_t>(y)});
            if (first) {
                out = GeoRectMicro{g.x, g.y, g.x, g.y};
                first = false;
            } else {
                out.x0 = std::min(out.x0, g.x);
                out.y0 = std::min(out.y0, g.y);
                out.x1 = std::max(out.x1, g.x);
                out.y1 = std::max(out.y1, g.y);
            }
            if (right < left) return out;
        }
        if (bottom < top) return out;
    }
    return out;
}
