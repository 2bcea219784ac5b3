#pragma once
// A street-geometry stand-in for the road-graph stores: link ids map to segment ids
// (themselves unless told otherwise), segments to polylines given by the test.
#include <map>
#include <vector>

#include "engine/mapdb/network/GeometryProvider.h"

namespace testsupport {

class FakeGeometryProvider : public GeometryProvider {
public:
    bool available = true;
    std::map<int32_t, int32_t> linkToSegment;
    std::map<int32_t, std::vector<GeoPoint>> segments;

    bool IsAvailable() const override { return available; }
    int32_t MapLinkToSegment(int32_t linkId) const override {
        const auto it = linkToSegment.find(linkId);
        return it == linkToSegment.end() ? linkId : it->second;
    }
    bool GetSegmentPoints(int32_t segmentId, std::vector<GeoPoint>& points) const override {
        const auto it = segments.find(segmentId);
        if (it == segments.end()) return false;
        points = it->second;
        return true;
    }
};

}  // namespace testsupport
