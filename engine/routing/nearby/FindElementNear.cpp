/*
 * Looks for a map element around the centre of a box by querying a rectangle that widens after
 * each pass without a result. The overload without an exclusion map calls the full one with an
 * empty map. Each pass filters elements by type code and, on request, by name, then either matches
 * the wanted name or picks a point or the nearest line. Distances stay squared because they are
 * only compared with each other.
 */
#include "engine/routing/nearby/FindElementNear.h"

#include <limits>

#include "engine/mapdb/overlay/IElementIterator.h"
#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/routing/nearby/ElementNames.h"
#include "engine/routing/nearby/IElementSearchMap.h"
#include "engine/routing/result/RouteShape.h"
#include "foundation/geo/PlanarGeometry.h"

namespace {

constexpr float kFirstStep = 0.0001f;
constexpr float kStepFactor = 2.0f;
constexpr uint16_t kNeverReturned[] = {1100, 1410, 1420, 1500, 1990, 1991};
constexpr uint16_t kWinsAtOnce = 0x800;
constexpr int kPoint = 0;
constexpr int kLine = 1;

bool IsSkippedType(uint16_t code, const IntKeyMap& excluded) {
    for (uint16_t never : kNeverReturned) {
        if (code == never) return true;
    }
    return excluded.count(code) != 0;
}

// Squared planar distance from c to the nearest segment of a shape of two or more points.
float SquaredDistanceToShape(GeoPoint c, const std::vector<GeoPoint>& shape) {
    const int i = NearestSegmentIndex(c, shape);
    // Index 0 means there is no segment, and shape[-1] must not be read. Otherwise i is the
    // segment's end point, so i = 3 measures against the stretch from shape[2] to shape[3].
    if (i == 0) return SquaredDistance(c, shape[0]);
    return SquaredDistance(c, ClosestPointOnSegment(c, shape[static_cast<size_t>(i) - 1], shape[static_cast<size_t>(i)]));
}

}  // namespace

int NearestSegmentIndex(GeoPoint p, const std::vector<GeoPoint>& shape) {
    return static_cast<int>(NearestShapeSegment(shape, p));
}

IMapElementPtr& FindElementNear(IMapElementPtr& out, IElementSearchMap* map, const GeoRect& box,
                                const std::wstring& wantedName, int32_t low, int32_t high, int32_t passes,
                                bool nameRequired) {
    return FindElementNear(out, map, box, wantedName, IntKeyMap(), low, high, passes, nameRequired);
}

IMapElementPtr& FindElementNear(IMapElementPtr& out, IElementSearchMap* map, const GeoRect& box,
                                const std::wstring& wantedName, const IntKeyMap& excluded, int32_t low,
                                int32_t high, int32_t passes, bool nameRequired) {
    // Clearing out first makes every early return below a null result, whatever the caller passed
    // in.
    out = IMapElementPtr();
    if (map == nullptr) return out;
    const GeoPoint c = box.Center();
    const GeoRect bounds = map->GetBounds();
    // Written as a negated conjunction so that a NaN centre is rejected too. All-zero bounds, as
    // reported without an open map, contain no point and end the search here.
    if (!(bounds.x0 <= c.x && c.x < bounds.x1 && bounds.y0 <= c.y && c.y < bounds.y1)) return out;

    GeoRect rect = box;
    float step = kFirstStep;
    float best = std::numeric_limits<float>::max();
    IMapElementPtr candidate;
    IMapElementPtr fallback;
    std::vector<GeoPoint> shape;
    std::wstring firstName;
    for (int32_t pass = 1;; ++pass) {
        const IElementIteratorPtr it = map->GetElementsInRect(rect, low, high);
        bool pointSeen = false;
        // IsValid covers the first element and Next the following ones; a null iterator gives an
        // empty pass. As Next sits in the loop header, each continue below still advances.
        for (bool more = it && it->IsValid(); more; more = it->Next()) {
            const IMapElementPtr element = it->Current();
            if (!element || IsSkippedType(element->GetTypeCode(), excluded)) continue;
            // An element that has only a primary name or road numbers is dropped here, since
            // GetFirstNameOf does not look at those.
            if (nameRequired && !GetFirstNameOf(*element, firstName)) continue;
            if (!wantedName.empty()) {
                const std::vector<std::wstring> names = ElementNameList(*element);
                if (names.empty()) continue;
                for (const std::wstring& name : names) {
                    if (NamesEqual(name, wantedName)) {
                        out = element;
                        return out;
                    }
                }
                // The first named point without a match is remembered across passes but returned
                // only after the last one, so a match in a wider rectangle still beats it. In this
                // mode candidate stays null, which keeps the search widening.
                if (element->GetShapeClass() == kPoint && !fallback) fallback = element;
                continue;
            }
            const int shapeClass = element->GetShapeClass();
            if (shapeClass == kPoint) {
                if (!candidate) {
                    candidate = element;
                    // Once a point has become the candidate, the lines after it in this pass are
                    // no longer measured.
                    pointSeen = true;
                }
                if ((element->GetTypeCode() & kWinsAtOnce) != 0) {
                    candidate = element;
                    break;
                }
            } else if (shapeClass == kLine && !pointSeen) {
                shape.clear();
                if (!element->GetPoints(shape) || shape.size() < 2) continue;
                const float d = SquaredDistanceToShape(c, shape);
                // The strict comparison keeps the earlier of two equally distant lines. best needs
                // no reset between passes: it changes only together with candidate, and a
                // candidate ends the search after its pass.
                if (d < best) {
                    best = d;
                    candidate = element;
                }
            }
        }
        if (candidate) {
            out = candidate;
            return out;
        }
        // The step doubles before it is applied and the growth adds up in rect: pass 1 queries the
        // box itself, pass 2 the box widened by 0.0002, pass 3 by 0.0006.
        step *= kStepFactor;
        rect.Inflate(step, step);
        // Tested after the query, so one pass runs even when passes is zero or negative.
        if (pass >= passes) {
            out = fallback;
            return out;
        }
    }
}
