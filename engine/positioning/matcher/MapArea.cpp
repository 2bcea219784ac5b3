/*
 * Loads the road pieces around a fix and answers questions about them: what touches a point, what
 * lies ahead, whether a tunnel is near. Load replaces the pieces at each call, while the
 * look-ahead paths live on between calls until they are rebuilt or cleared. WalkAhead follows the
 * loaded pieces from node to node through SegmentsAtPoint, so it sees no farther than the last
 * load.
 */
#include "engine/positioning/matcher/MapArea.h"

#include "engine/mapdb/overlay/IElementIterator.h"
#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/positioning/matcher/AreaMetric.h"
#include "engine/positioning/matcher/MatchedPosition.h"
#include "engine/positioning/matcher/MatcherGeometry.h"

void MapArea::PrepareNearest(GeoPoint position) { Nearest().Build(position, *this); }

bool MapArea::Load(const RoadSegment& anchor, GeoPoint previousPoint, const MatchedPosition& cur, int32_t areaSize,
                   bool ignoreOneWay, bool allowPaths) {
    ClearSegments();
    if (!IsNullPosition(cur.fix)) {
        SetBounds(FixPosition(cur.fix), areaSize / 2);
        // Set before the paths are handled below, because their distances are measured with this
        // rectangle.
        AreaMetric::Instance().SetRect(bounds_);
        if (elementSource_ != nullptr) {
            const IElementIteratorPtr it = elementSource_->GetElements(bounds_, kRoadCodeFrom, kRoadCodeTo);
            for (bool more = it != nullptr && it->IsValid(); more; more = it->Next()) {
                const IMapElementPtr element = it->Current();
                if (element != nullptr) AddPieces(*element, false, kNoLimit, nullptr, nullptr);
            }
        }
    }
    if (segments_.empty()) return false;
    if (allowPaths && !anchor.IsEmpty() && roadGraph_ != nullptr && !ignoreOneWay)
        KeepOrRebuildPaths(anchor, previousPoint, cur);
    return true;
}

bool MapArea::IsNearTunnel(GeoPoint point, int32_t size) {
    if (elementSource_ == nullptr) return false;
    // The square reaches size / 2 metres from the point each way, so a size of 100 spans 100 m.
    const IElementIteratorPtr it = elementSource_->GetElements(AreaBoundsAround(point, size / 2), kTunnelCodeFrom,
                                                               kTunnelCodeTo);
    return it != nullptr && it->IsValid();
}

bool MapArea::SegmentsAtPoint(GeoPoint point, std::vector<RoadSegment>& out) const {
    out.clear();
    for (const RoadSegment& s : segments_)
        if (s.start == point || s.end == point) out.push_back(s);
    return !out.empty();
}

// The walk leaves s at its end, so s must already point in travel direction. On false, pieces
// still holds the part that was covered.
bool MapArea::WalkAhead(const RoadSegment& s, GeoPoint point, int heading, float length, bool ignoreOneWay,
                        std::vector<RoadSegment>& pieces) const {
    float travelled = AreaDistance(point, s.end);
    pieces.assign(1, s);
    RoadSegment current = s;
    if (!(travelled < length)) return true;
    std::vector<RoadSegment> touching;
    // Each step appends a piece of the area; a walk longer than the area has pieces can
    // only be going round in circles.
    for (size_t steps = 0; steps <= segments_.size(); ++steps) {
        const GeoPoint node = current.end;
        if (!SegmentsAtPoint(node, touching)) return false;
        RoadSegment reversedCurrent = current;
        reversedCurrent.Reverse();
        bool found = false;
        RoadSegment winner;
        int best = 0;
        for (RoadSegment candidate : touching) {
            if (candidate.SameAs(current) || candidate.SameAs(reversedCurrent)) continue;
            // Turns the piece to leave the node, so that its heading and one-way code are judged
            // in the direction of the walk.
            if (!(candidate.start == current.end)) candidate.Reverse();
            if (candidate.directionCode == RoadSegment::kOneWayBackward && !ignoreOneWay) continue;
            // Compared with the heading given at the start, not with that of the previous piece,
            // so a winding road does not shift the target. On a tie the first piece wins.
            const int d = HeadingDifference(candidate.Heading(false, false), heading);
            if (!found || d < best) {
                found = true;
                best = d;
                winner = candidate;
            }
        }
        if (!found) return false;
        pieces.push_back(winner);
        travelled += AreaDistance(node, winner.end);
        current = winner;
        if (travelled >= length) return true;
    }
    return false;
}
