#pragma once
// Link polylines for stores whose position file is missing: the routing network maps a
// link to its street segment and the street-geometry service gives the segment's points.
#include <cstdint>
#include <vector>

#include "foundation/geo/GeoPoint.h"
#include "foundation/pointers/RefCntPtr.h"

class GeometryProvider {
public:
    virtual ~GeometryProvider() = default;

    virtual bool IsAvailable() const = 0;
    virtual int32_t MapLinkToSegment(int32_t linkId) const = 0;
    // Replaces points with the segment's polyline; false when there is none.
    [[nodiscard]] virtual bool GetSegmentPoints(int32_t segmentId, std::vector<GeoPoint>& points) const = 0;
};

using GeometryProviderPtr = quor::RefCntPtr<GeometryProvider>;
