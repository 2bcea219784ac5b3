/*
 * Collects road pieces in segments_ and serves them by distance. AddPieces walks an element's
 * points and appends through AddSegment. GetNearest first calls the virtual PrepareNearest, where
 * a derived class can build the list, and then reads that list, which Nearest creates on first
 * use.
 */
#include "engine/positioning/matcher/SegmentSource.h"

#include <utility>

#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/positioning/matcher/AreaMetric.h"
#include "engine/positioning/matcher/MatchedPosition.h"
#include "engine/positioning/matcher/MatcherGeometry.h"

SegmentSource::SegmentSource(IMapElementSourcePtr elementSource) : elementSource_(std::move(elementSource)) {}

SegmentSource::~SegmentSource() = default;

void SegmentSource::PrepareNearest(GeoPoint) {}

// The returned reference holds only until the next piece is added or the list is cleared, because
// growth may move the elements.
RoadSegment& SegmentSource::AddSegment(int32_t id, GeoPoint start, GeoPoint end, int32_t directionCode,
                                       int16_t pieceIndex) {
    return segments_.emplace_back(RoadSegment{id, start, end, directionCode, pieceIndex});
}

void SegmentSource::AddPieces(const IMapElement& element, bool reverse, int32_t limit, const RoadSegment* anchor,
                              std::vector<RoadSegment>* out) {
    const int n = element.GetPointCount();
    if (n < 1) return;
    const int32_t id = element.GetId();
    int32_t code = RoadSegment::DirectionCodeOf(element.GetAttributes());
    if (reverse) code = RoadSegment::FlipDirectionCode(code);

    const int first = reverse ? n - 1 : 0;
    const int step = reverse ? -1 : 1;
    GeoPoint prev = element.GetPoint(first);
    bool started = anchor == nullptr;
    int64_t travelled = 0;
    // k is the far point of each piece: 1, 2, 3 forwards over four points and 2, 1, 0 backwards.
    // It has to be signed, as the backward walk ends at -1.
    for (int k = first + step; k >= 0 && k < n; k += step) {
        const GeoPoint cur = element.GetPoint(k);
        // The comparison is exact, so an anchor whose start is not a point of the element adds
        // nothing.
        if (!started && prev == anchor->start) started = true;
        if (started) {
            const RoadSegment& added = AddSegment(id, prev, cur, code, static_cast<int16_t>(k));
            if (out != nullptr) out->push_back(added);
        }
        if (limit >= 0) {
            // Each stretch is cut to whole metres before it is added: with a limit of 10,
            // stretches of 6.9 and 4.8 count as 10, which is not past the limit, so a third piece
            // follows.
            travelled += static_cast<int64_t>(AreaDistance(prev, cur));
            if (travelled > limit) break;
        }
        prev = cur;
    }
}

NearestSegmentList& SegmentSource::Nearest() {
    if (nearest_ == nullptr) nearest_ = std::make_unique<NearestSegmentList>();
    return *nearest_;
}

bool SegmentSource::GetNearest(const MatchedPosition& cur, size_t index, RoadSegment& segment, float& distance) {
    PrepareNearest(FixPosition(cur.fix));
    const NearestSegmentList& list = Nearest();
    if (index >= list.Size()) return false;
    segment = list.At(index).segment;
    distance = list.At(index).distance;
    return true;
}
