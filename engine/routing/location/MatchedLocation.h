#pragma once
// A location made of one or more positions matched onto links of the open map. It is built
// once by one of its constructors and read only afterwards.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/routing/location/AddressPosition.h"
#include "engine/mapdb/overlay/Forward.h"
#include "engine/routing/location/ILocationPart.h"

class ILinkIdIterator;
class LocationRouteIterator;
class IServerObject;
struct PositionInfo;

class MatchedLocation : public ILocationPart {
public:
    // Each constructor takes the retrieval handle over (it may be null) and keeps a clone.
    MatchedLocation(std::unique_ptr<IServerObject> handle, int32_t linkId);
    MatchedLocation(std::unique_ptr<IServerObject> handle, GeoPoint point, int32_t linkId);
    // The iterator is destroyed when done.
    MatchedLocation(std::unique_ptr<IServerObject> handle, std::unique_ptr<ILinkIdIterator> links);
    MatchedLocation(std::unique_ptr<IServerObject> handle, const PositionInfo& vehicle);
    MatchedLocation(std::unique_ptr<IServerObject> handle, const IAddressSourcePtr& source, const HouseNumberKey* key);
    MatchedLocation(std::unique_ptr<IServerObject> handle, const AddressPositionPtr& address);
    ~MatchedLocation() override;

    int32_t GetKind() const override { return kind_; }
    int32_t GetLinkId() const override;
    GeoPoint GetPoint(GeoPoint& out) const override;
    int32_t GetTag() const override;
    RoadSide GetSideAlongRoute(size_t index, const LocationRoute& route) const override;
    RoadSide GetSideOfShape(size_t index, const std::vector<GeoPoint>& points) const override;
    RoadSide GetFirstSideAlongRoute(const LocationRoute& route) const override;
    RoadSide GetFirstSideOfShape(const std::vector<GeoPoint>& points) const override;
    RoadSide GetLastSideAlongRoute(const LocationRoute& route) const override;
    RoadSide GetLastSideOfShape(const std::vector<GeoPoint>& points) const override;
    const LinkPosition* PositionsBegin() const override { return positions_.data(); }
    const LinkPosition* PositionsEnd() const override { return positions_.data() + GetPositionCount(); }
    size_t GetPositionCount() const override { return positions_.size() - 1; }

    // Distances of a free point to the roads are searched in squares of these half sizes.
    static constexpr double kPassSizes[4] = {0.005, 0.05, 0.5, 5.0};
    static constexpr double kMaxHalfSize = 1.0;
    static constexpr double kOnRoadMetres = 5.0;

protected:
    explicit MatchedLocation(std::unique_ptr<IServerObject> handle);
    // The general add operation: on the link's shape when it has one, else by its point list,
    // else as a free point matched to the nearest link.
    void AddPosition(int32_t linkId, GeoPoint point);

private:
    // A position that stands for the whole link, at one of its vertices.
    void AddLinkPosition(int32_t linkId, GeoPoint vertex);
    void AddOnShape(int32_t linkId, GeoPoint point, const std::vector<GeoPoint>& shape);
    void AddPointList(GeoPoint point, const std::vector<GeoPoint>& shape, const std::vector<GeoPoint>& list,
                      bool keepInput);
    void AddFreePoint(GeoPoint point);
    void AddVehicle(const PositionInfo& vehicle);
    LinkPosition FreePointPosition(GeoPoint point);
    int32_t FindNearestLink(GeoPoint point);
    // The element and its shape; false when either is missing.
    bool ShapeOf(int32_t id, IMapElementPtr& element, std::vector<GeoPoint>& shape);
    void Append(const LinkPosition& entry);
    void SetKind(LocationKind kind) { kind_ = static_cast<int32_t>(kind); }
    void OrSide(RoadSide side) { kind_ |= static_cast<int32_t>(side); }
    static RoadSide SideOfSegment(const std::vector<GeoPoint>& shape, GeoPoint input, GeoPoint matched);
    // Side of a position against the shape of the item the iterator stands on.
    RoadSide RouteItemSide(size_t index, LocationRouteIterator* it) const;

    std::vector<GeoPoint> inputs_;
    std::vector<LinkPosition> positions_;
    int32_t kind_ = 0;
    std::unique_ptr<IServerObject> handle_;
    AddressPositionPtr address_;
    bool wholeLink_ = false;  // while AddLinkPosition adds
};
