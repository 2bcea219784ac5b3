/*
 * Answers each question about the side of the road with the one side given to the constructor,
 * whatever route or shape is passed in. A test thus fixes the outcome without building real
 * geometry.
 */
#pragma once
// A route end point that is only its kind, link and side of the road; remembers the last
// shape it was asked about.
#include <cstdint>
#include <vector>

#include "engine/routing/location/ILocationPart.h"

namespace testsupport {

class FakeLocation final : public ILocationPart {
public:
    FakeLocation(int32_t kind, int32_t linkId, RoadSide side = RoadSide::Unknown)
        : kind_(kind), linkId_(linkId), side_(side) {}
    int32_t GetKind() const override { return kind_; }
    int32_t GetLinkId() const override { return linkId_; }
    // Both the out parameter and the result are a default GeoPoint.
    GeoPoint GetPoint(GeoPoint& out) const override { return out = GeoPoint{}; }
    int32_t GetTag() const override { return 0; }
    RoadSide GetSideAlongRoute(size_t, const LocationRoute&) const override { return side_; }
    RoadSide GetSideOfShape(size_t, const std::vector<GeoPoint>& points) const override {
        // A copy, so a test can inspect the shape after the caller's vector is gone; the other
        // side queries leave it alone.
        lastShape = points;
        return side_;
    }
    RoadSide GetFirstSideAlongRoute(const LocationRoute&) const override { return side_; }
    RoadSide GetFirstSideOfShape(const std::vector<GeoPoint>&) const override { return side_; }
    RoadSide GetLastSideAlongRoute(const LocationRoute&) const override { return side_; }
    RoadSide GetLastSideOfShape(const std::vector<GeoPoint>&) const override { return side_; }
    // Two null pointers with a count of 0 form an empty range, so a loop over it ends at once.
    const LinkPosition* PositionsBegin() const override { return nullptr; }
    const LinkPosition* PositionsEnd() const override { return nullptr; }
    size_t GetPositionCount() const override { return 0; }

    // Mutable because the query that fills it is const.
    mutable std::vector<GeoPoint> lastShape;

private:
    int32_t kind_;
    int32_t linkId_;
    RoadSide side_;
};

}  // namespace testsupport
