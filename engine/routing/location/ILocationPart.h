#pragma once
// A route end point or via point: positions matched onto links of the open map, with the
// side of the road each lies on.
#include <cstdint>
#include <vector>

#include "engine/routing/location/LinkPosition.h"
#include "foundation/pointers/RefCntPtr.h"

class LocationRoute;

enum class LocationKind : int32_t {
    None = 0,
    OnLink = 1,
    NearestLink = 2,
    VehiclePosition = 3,
    PointList = 4,
    StreetAddress = 5,
    HouseAddress = 6,
};

enum class RoadSide : int32_t {
    Unknown = 0,
    Right = 0x100,
    Left = 0x200,
    OnRoad = 0x300,
};

class ILocationPart {
public:
    virtual ~ILocationPart() = default;
    // Low byte the LocationKind, side bits or-ed in above it.
    virtual int32_t GetKind() const = 0;
    // Of the only position; -1 unless there is exactly one.
    virtual int32_t GetLinkId() const = 0;
    // The matched point of the only position, else (0, 0).
    virtual GeoPoint GetPoint(GeoPoint& out) const = 0;
    virtual int32_t GetTag() const = 0;
    virtual RoadSide GetSideAlongRoute(size_t index, const LocationRoute& route) const = 0;
    virtual RoadSide GetSideOfShape(size_t index, const std::vector<GeoPoint>& points) const = 0;
    virtual RoadSide GetFirstSideAlongRoute(const LocationRoute& route) const = 0;
    virtual RoadSide GetFirstSideOfShape(const std::vector<GeoPoint>& points) const = 0;
    virtual RoadSide GetLastSideAlongRoute(const LocationRoute& route) const = 0;
    virtual RoadSide GetLastSideOfShape(const std::vector<GeoPoint>& points) const = 0;
    virtual const LinkPosition* PositionsBegin() const = 0;
    // The sentinel after the last position.
    virtual const LinkPosition* PositionsEnd() const = 0;
    virtual size_t GetPositionCount() const = 0;
};

using ILocationPartPtr = quor::RefCntPtr<ILocationPart>;
