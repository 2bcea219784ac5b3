// The searches of MapDatabase that walk the element store's rectangle results themselves.
#include <algorithm>
#include <bitset>
#include <cfloat>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/mapdb/areas/AreaDatabase.h"
#include "engine/mapdb/database/AlongRouteHit.h"
#include "engine/mapdb/database/ElementCursor.h"
#include "engine/mapdb/database/EmptyElementIterator.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/elements/ElementResultSet.h"
#include "engine/mapdb/elements/ElementShape.h"
#include "engine/mapdb/elements/ElementStore.h"
#include "engine/mapdb/overlay/IMapOverlay.h"
#include "foundation/geo/GeoConstants.h"
#include "foundation/geo/GeoDistance.h"
#include "foundation/geo/GeoOffset.h"
#include "foundation/geo/PlanarGeometry.h"

namespace {

// Exact comparison: only four sides of exactly 0 count as no rectangle, which the collecting
// searches refuse. A rectangle with just one corner at the origin passes.
bool IsZeroRect(const GeoRect& r) { return r.x0 == 0.0f && r.y0 == 0.0f && r.x1 == 0.0f && r.y1 == 0.0f; }

// Limits of FindElementAt in metres: a box centre 4000 or more away is never taken, and one nearer
// than 200 ends the walk at once.
constexpr double kStartDistance = 4000.0;
constexpr double kCloseEnough = 200.0;

// The best match so far for one point. polyline counts from the start of the group, not of the
// whole route, and along is measured from that polyline's first point. a and b are the ends of the
// matched segment, kept for the side test.
struct Nearest {
    bool found = false;
    double distance = std::numeric_limits<double>::max();
    double along = 0.0;
    int polyline = 0;
    GeoPoint a;
    GeoPoint b;
};

using SegmentStarts = std::vector<std::vector<double>>;

// Per polyline of the group, the distance from its first point to the start of each segment.
SegmentStarts MeasureSegments(const std::vector<std::vector<GeoPoint>>& polylines, size_t first, size_t end) {
    // Segments of 100, 50 and 70 m give 0, 100 and 150; the full length of 220 is not stored. A
    // polyline of fewer than two points keeps an empty list, so the outer index still matches the
    // group's.
    SegmentStarts starts(end - first);
    for (size_t l = first; l < end; ++l) {
        const std::vector<GeoPoint>& line = polylines[l];
        double before = 0.0;
        for (size_t s = 0; s + 1 < line.size(); ++s) {
            starts[l - first].push_back(before);
            before += GeoDistance(line[s].x, line[s].y, line[s + 1].x, line[s + 1].y);
        }
    }
    return starts;
}

// Tries every segment of the group. starts must come from MeasureSegments with the same first and
// end, since it is indexed by the same polyline and segment numbers. found stays false when no
// polyline has two points.
Nearest NearestPoint(const std::vector<std::vector<GeoPoint>>& polylines, size_t first, size_t end,
                     const SegmentStarts& starts, GeoPoint p) {
    Nearest best;
    for (size_t l = first; l < end; ++l) {
        const std::vector<GeoPoint>& line = polylines[l];
        if (line.size() < 2) continue;
        for (size_t s = 0; s + 1 < line.size(); ++s) {
            const GeoPoint a = line[s];
            const GeoPoint b = line[s + 1];
            const GeoPoint c = ClosestPointOnSegment(p, a, b);
            const double d = GeoDistance(p.x, p.y, c.x, c.y);
            // Strictly less: on equal distances the earlier segment stays, and with it the a and b
            // that decide the side.
            if (d < best.distance) {
                best.found = true;
                best.distance = d;
                best.polyline = static_cast<int>(l - first);
                best.a = a;
                best.b = b;
                best.along = starts[l - first][s] + GeoDistance(a.x, a.y, c.x, c.y);
            }
        }
    }
    return best;
}

// The codes known to be in out. Most elements of a walk repeat a code already collected:
// this answers for them without searching the tree; out only grows while it is used.
class KnownCodes {
public:
    explicit KnownCodes(const IntKeyMap& out) : out_(out) {}
    bool Has(uint16_t code) {
        if (known_[code]) return true;
        // A miss is not remembered, because the visitor may add this very code to out a moment
        // later.
        if (out_.count(code) == 0) return false;
        known_[code] = true;
        return true;
    }

private:
    const IntKeyMap& out_;
    // One bit for each value a uint16_t can hold, so a code indexes it without a range check.
    std::bitset<65536> known_;
};

// Below this latitude the cosines stay far from zero: the bound of SurelyFartherThan holds.
constexpr double kBoundedLatitude = 80.0;
// Within this many degrees (under 0.1 rad) a sine is its angle to better than 0.05 %.
constexpr double kBoundedSpan = 5.0;

// True when the distance NearestPoint would measure from p (to every segment's nearest
// point) is surely at least limit, so the exact measure can be skipped. Planar degrees,
// with longitude scaled by cosines no larger than those of the latitudes, bound the
// great-circle distance from below; the 1 % and 1 m of slack cover GeoDistance's
// rounding. cosRoute is at most the cosine of every route point's latitude (0: no bound).
bool SurelyFartherThan(const std::vector<std::vector<GeoPoint>>& polylines, size_t first, size_t end, GeoPoint p,
                       double limit, double cosRoute) {
    // The conditions are written as negated comparisons so that a NaN also ends in false, which
    // only costs the exact measure.
    if (!(cosRoute > 0.0) || !(std::fabs(p.y) <= kBoundedLatitude)) return false;
    // The product of two cosines scales the squared longitude step. With p at latitude 60 and
    // cosRoute 0.5, k is 0.25, so one degree of longitude counts as half a degree.
    const double k = std::cos(p.y * kDegToRad) * cosRoute;
    const double scale = 0.99 * kEarthRadius * kDegToRad;
    for (size_t l = first; l < end; ++l) {
        const std::vector<GeoPoint>& line = polylines[l];
        if (line.size() < 2) continue;
        for (size_t s = 0; s + 1 < line.size(); ++s) {
            const GeoPoint q = ClosestPointOnSegment(p, line[s], line[s + 1]);
            const double dx = static_cast<double>(q.x) - p.x;
            const double dy = static_cast<double>(q.y) - p.y;
            // Beyond this span the planar bound no longer holds, so the answer goes to
            // NearestPoint instead.
            if (!(std::fabs(dx) <= kBoundedSpan && std::fabs(dy) <= kBoundedSpan)) return false;
            // One segment that might be nearer than limit is enough to need the exact measure.
            if (!(scale * std::sqrt(dy * dy + k * dx * dx) - 1.0 >= limit)) return false;
        }
    }
    // Also reached when no polyline has two points; NearestPoint would find nothing then either,
    // so skipping it changes no result.
    return true;
}

// Walks a rectangle query's elements as RectCursor does, but shows each record to pick
// first: only the elements it accepts are decoded (box only) and, when their box meets
// the rectangle, visited; the others are just checked to be readable, so the errors
// recorded stay those of the cursor. visit returns false to stop.
template <class Pick, class Visit>
void WalkRect(ElementStore& store, const GeoRectMicro& rect, Pick pick, Visit visit) {
    // A query without a result set is walked as an empty one.
    const std::unique_ptr<ElementResultSet> set = store.QueryRect(rect);
    const int count = set != nullptr ? set->GetCount() : 0;
    for (int i = 0; i < count; ++i) {
        const uint8_t* record = set->GetElementType(i);
        if (record == nullptr) continue;
        const ElementType type = ElementType::FromBytes(record);
        if (!pick(type)) {
            // Called for its readability check alone; the result is of no interest for an element
            // that was not picked.
            static_cast<void>(set->GetElementBox(type, nullptr));
            continue;
        }
        GeoRectMicro box;
        if (!set->GetElementBox(type, &box) || !ElementCursor::Meets(box, rect)) continue;
        if (!visit(set->GetElementId(i), type, box)) return;
    }
}

// Keeps one hit per element id, the one with the smallest distance; on a tie the earlier hit
// stays. An element can come up again when it lies near two groups of polylines. Hits already in
// out when the search starts take part as well.
void Record(std::vector<AlongRouteHit>& out, const AlongRouteHit& hit) {
    for (AlongRouteHit& old : out) {
        if (old.elementId != hit.elementId) continue;
        if (hit.distance < old.distance) old = hit;
        return;
    }
    out.push_back(hit);
}

}  // namespace

// Unlike the two rectangle searches below, this one empties out first, so an area without a
// rectangle leaves it empty.
void MapDatabase::CollectAreaTypeCodes(IntKeyMap& out, AreaId area) {
    out.clear();
    const GeoRect rect = GetAreaRect(area);
    if (IsZeroRect(rect)) return;
    std::vector<AreaId> related;
    static_cast<void>(GetRelatedAreas(area, related));
    // The area itself belongs to the accepted set even if no related areas were found. The sort
    // that follows is required by the binary search in the visitor.
    related.push_back(area);
    std::sort(related.begin(), related.end());
    related.erase(std::unique(related.begin(), related.end()), related.end());
    if (elementStore_.IsOpen()) {
        const GeoRectMicro micro = rect.ToMicroDegrees();
        AreaId lastAccepted = 0;
        // Created after out is cleared: a remembered code would be wrong if out lost it later.
        KnownCodes known(out);
        WalkRect(
            elementStore_, micro, [&](const ElementType& type) { return type.IsTyped() && !known.Has(type.typeCode); },
            [&](int32_t id, const ElementType& type, const GeoRectMicro&) {
                const AreaId own = GetElementAreaId(id, type);
                if (own == lastAccepted) {
                    out.insert(type.typeCode);
                } else if (std::binary_search(related.begin(), related.end(), own)) {
                    out.insert(type.typeCode);
                    // Remembered so that following elements of the same area skip the binary
                    // search.
                    lastAccepted = own;
                }
                return true;
            });
    }
    if (OverlayActive()) overlay_->AddTypeCodes(out, area);
}

// Adds to what out already holds. False means only that the rectangle was all zero; with the store
// closed the overlay is still asked and the result is true.
bool MapDatabase::CollectTypeCodesInRect(IntKeyMap& out, const GeoRect& r) {
    if (IsZeroRect(r)) return false;
    if (elementStore_.IsOpen()) {
        const GeoRectMicro micro = r.ToMicroDegrees();
        // A code already collected needs no box.
        KnownCodes known(out);
        WalkRect(
            elementStore_, micro, [&](const ElementType& type) { return type.IsTyped() && !known.Has(type.typeCode); },
            [&](int32_t, const ElementType& type, const GeoRectMicro&) {
                out.insert(type.typeCode);
                return true;
            });
    }
    if (OverlayActive()) overlay_->AddTypeCodesInRect(out, r);
    return true;
}

bool MapDatabase::CollectTypeCodesByPostalCode(IntKeyMap& out, const GeoRect& r, const wchar_t* postalCode) {
    if (IsZeroRect(r) || postalCode == nullptr) return false;
    if (elementStore_.IsOpen()) {
        const GeoRectMicro micro = r.ToMicroDegrees();
        KnownCodes known(out);
        WalkRect(
            elementStore_, micro, [&](const ElementType& type) { return type.IsTyped() && !known.Has(type.typeCode); },
            [&](int32_t id, const ElementType& type, const GeoRectMicro&) {
                std::wstring code;
                // The postal code is looked up per element, which is why codes already in out are
                // passed over by the pick. The match is on the whole text.
                if (GetElementPostalCode(id, type, code) && code == postalCode) out.insert(type.typeCode);
                return true;
            });
    }
    if (OverlayActive()) overlay_->AddTypeCodesByPostalCode(out, r, postalCode);
    return true;
}

// Returns the id of a named element whose box meets the point, judged by the distance to the box
// centre and not to its line; 0 when there is none. Only the element store is searched.
int MapDatabase::FindElementAt(const GeoPoint& p) {
    if (!elementStore_.IsOpen()) return 0;
    const GeoRectMicro micro = GeoRect{p.x, p.y, p.x, p.y}.ToMicroDegrees();
    double best = kStartDistance;
    int result = 0;
    WalkRect(
        elementStore_, micro,
        [](const ElementType& type) {
            // Leaves type codes below 900 and from 1000 to 1099 that have a name reference: 899
            // and 1050 pass, 950 and 1100 do not.
            return !((type.typeCode >= 900 && type.typeCode <= 999) || type.typeCode >= 1100 || type.nameRef == -1);
        },
        [&](int32_t id, const ElementType&, const GeoRectMicro& box) {
            const GeoPoint centre = box.ToGeoRect().Center();
            const double d = GeoDistance(p.x, p.y, centre.x, centre.y);
            if (d < best) {
                best = d;
                result = id;
                // Good enough to stop, so the result need not be the nearest. Centres met at 1500,
                // 150 and 20 m give the second one, and the third is never looked at.
                if (d < kCloseEnough) return false;
            }
            return true;
        });
    return result;
}

// Works through the route in groups of whole polylines, each with one widened rectangle query, and
// merges the hits through Record. The hits are not sorted, and out is not cleared first. The
// result is true even when nothing was found.
bool MapDatabase::FindAlongRoute(const std::vector<std::vector<GeoPoint>>& polylines, int widthMetres, int sideFilter,
                                 const IntKeyMap& wantedCodes, std::vector<AlongRouteHit>& out) {
    size_t next = 0;
    while (next < polylines.size()) {
        const size_t first = next;
        // Starts inverted, so that the first points replace both corners; no longitude or latitude
        // lies below -180.
        GeoRect box{FLT_MAX, FLT_MAX, -180.0f, -180.0f};
        while (next < polylines.size()) {
            for (const GeoPoint& q : polylines[next]) box.Extend(q);
            ++next;
            // A group closes once its box diagonal reaches four widths: with a width of 100 m,
            // polylines are added until it is 400 m or more. Short polylines thus share a query,
            // while a long one is never split.
            if (static_cast<float>(GeoDistance(box.x0, box.y0, box.x1, box.y1)) >= 4.0f * static_cast<float>(widthMetres)) {
                break;
            }
        }
        GeoRect wide;
        // Pushes both corners outwards by the width, so that elements beside the route are in the
        // query too.
        GeoOffsetPoint(box.x0, box.y0, -widthMetres, -widthMetres, wide.x0, wide.y0);
        GeoOffsetPoint(box.x1, box.y1, widthMetres, widthMetres, wide.x1, wide.y1);

        const SegmentStarts starts = MeasureSegments(polylines, first, next);
        // The latitude farthest from the equator has the smallest cosine, which SurelyFartherThan
        // needs for its bound. A box from 50 to 52 degrees gives cos 52, about 0.62; above 80
        // degrees 0 turns the shortcut off.
        const double highest = std::max(std::fabs(box.y0), std::fabs(box.y1));
        const double cosRoute = highest <= kBoundedLatitude ? std::cos(highest * kDegToRad) : 0.0;
        const auto test = [&](int32_t id, GeoPoint centre) {
            if (SurelyFartherThan(polylines, first, next, centre, widthMetres, cosRoute)) return;
            const Nearest n = NearestPoint(polylines, first, next, starts, centre);
            if (!n.found || !(n.distance < widthMetres)) return;
            // The sign tells the side. For a segment from (0, 0) to (0, 1), a centre at (1, 0.5)
            // gives 1 and so side 1, the right of the direction of travel; (-1, 0.5) gives -1 and
            // side 0. A centre exactly on the line counts as side 1.
            const double cross = static_cast<double>(n.b.y - n.a.y) * (centre.x - n.a.x) -
                                 static_cast<double>(centre.y - n.a.y) * (n.b.x - n.a.x);
            const int side = cross >= 0.0 ? 1 : 0;
            // A filter of 2 takes both sides; 0 and 1 take only the side of that number.
            if (sideFilter != 2 && sideFilter != side) return;
            // Turns the group's polyline number back into one of the whole route: first 3 and
            // polyline 1 give 4.
            Record(out, {id, n.distance, n.along, static_cast<int32_t>(first) + n.polyline, side});
        };
        if (elementStore_.IsOpen()) {
            const GeoRectMicro micro = wide.ToMicroDegrees();
            WalkRect(
                elementStore_, micro, [&](const ElementType& type) { return wantedCodes.count(type.typeCode) != 0; },
                [&](int32_t id, const ElementType&, const GeoRectMicro& shapeBox) {
                    test(id, shapeBox.ToGeoRect().Center());
                    return true;
                });
        }
        if (OverlayActive()) {
            // The store's elements were tested above, so the overlay is given an empty base to
            // wrap.
            const IElementIteratorPtr base(new (std::nothrow) EmptyElementIterator());
            const IElementIteratorPtr wrapped = overlay_->WrapElements(base, wide, -1, -1);
            // IsValid speaks for the first element and Next for each one after it.
            for (bool more = wrapped != nullptr && wrapped->IsValid(); more; more = wrapped->Next()) {
                const IMapElementPtr element = wrapped->Current();
                if (element != nullptr) test(element->GetId(), element->GetBounds().Center());
            }
        }
    }
    return true;
}
