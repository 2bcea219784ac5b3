#include "engine/positioning/matcher/MapArea.h"

#include "engine/mapdb/overlay/IElementIterator.h"
#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/positioning/matcher/AreaMetric.h"
#include "engine/positioning/matcher/MatchedPosition.h"
#include "engine/positioning/matcher/MatcherGeometry.h"

void MapArea::PrepareNearest(GeoPoint position) { Nearest().Build(position, *this); }

bool MapArea::Load(const RoadSegment& /*anchor*/, GeoPoint /*previousPoint*/, const MatchedPosition& cur,
                   int32_t areaSize, bool /*ignoreOneWay*/, bool /*allowPaths*/) {
    ClearSegments();
    if (!IsNullPosition(cur.fix)) {
        SetBounds(FixPosition(cur.fix), areaSize / 2);
        AreaMetric::Instance().SetRect(bounds_);
        if (elementSource_ != nullptr) {
            const IElementIteratorPtr it = elementSource_->GetElements(bounds_, kRoadCodeFrom, kRoadCodeTo);
            for (bool more = it != nullptr && it->IsValid(); more; more = it->Next()) {
                const IMapElementPtr element = it->Current();
                if (element != nullptr) AddPieces(*element, false, kNoLimit, nullptr, nullptr);
            }
        }
    }
    return !segments_.empty();
}

bool MapArea::IsNearTunnel(GeoPoint point, int32_t size) {
    if (elementSource_ == nullptr) return false;
    const IElementIteratorPtr it = elementSource_->GetElements(AreaBoundsAround(point, size / 2), kTunnelCodeFrom,
                                                               kTunnelCodeTo);
    return it != nullptr && it->IsValid();
}
