#pragma once
// The element object that the map database hands out for one element: it owns a duplicate
// of the element's shape, answers geometry and attribute queries from it and forwards the
// rest to the database's direct operations. Name, postal code and area id are cached on
// first use; an element is used by one thread at a time and must be released before its
// database closes.
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "engine/mapdb/adas/Forward.h"
#include "engine/mapdb/database/SignpostEntry.h"
#include "engine/mapdb/elements/ElementShape.h"
#include "engine/mapdb/overlay/IMapElement.h"

class MapDatabase;
class LaneConnectivityRecordPtr;
class TimeZoneInfoPtr;
struct HouseNumberRecord;
struct NamePart;

class MapElement : public IMapElement {
public:
    // Takes an owning duplicate of the shape.
    MapElement(MapDatabase* database, const ElementShape& shape);
    MapElement(const MapElement&) = delete;
    MapElement& operator=(const MapElement&) = delete;

    int32_t GetId() const override { return shape_.GetId(); }
    uint8_t GetTypeByte() const override { return shape_.GetElementType().reserved; }
    int GetShapeClass() const override { return shape_.GetElementType().GetShapeClass(); }
    GeoRect GetBounds() const override { return shape_.GetRect().ToGeoRect(); }
    int GetPointCount() const override { return static_cast<int>(shape_.GetPointCount()); }
    GeoPoint GetPoint(int i) const override { return shape_.GetPoints()[i].ToGeoPoint(); }
    uint16_t GetTypeCode() const override { return shape_.GetElementType().typeCode; }
    uint32_t GetAttributes() const override;

    // A failed lookup is cached as the empty name.
    const wchar_t* GetName() override;
    // Area type -1 gives the element's own area id alone.
    std::vector<int32_t> GetAreas(int areaType) override;
    const wchar_t* GetPostalCode() override;
    bool GetDisplayNames(std::vector<std::wstring>& out) override;
    // Ordered by the country's preferred prefixes where the country has them.
    bool GetRoadNumbers(std::vector<std::wstring>& out) override;
    bool GetAllNames(std::vector<std::wstring>& out) override;
    [[nodiscard]] bool QueryNameParts(std::list<NamePart>& out, bool selective, bool baseOnly);
    [[nodiscard]] bool GetSignposts(std::list<SignpostEntry>& out);
    [[nodiscard]] bool GetLaneConnectivity(std::vector<LaneConnectivityRecordPtr>& out);
    // The zone of the element's time-zone or region area; a subdivided zone gives way to the
    // zone of a smaller area where one has its own.
    [[nodiscard]] bool GetTimeZone(TimeZoneInfoPtr& out);
    [[nodiscard]] bool GetEntryPoints(std::vector<std::pair<int32_t, int32_t>>& out);
    bool GetPoints(std::vector<GeoPoint>& out) override;
    // Metres along the points, flat distance per step.
    double GetLength() override;
    // Three elements meet at the end point shared with the other element, under the rules
    // of the attribute group at groupShift.
    [[nodiscard]] bool IsJunctionOfKindA(int32_t otherId);
    [[nodiscard]] bool IsJunctionOfKindB(int32_t otherId);
    [[nodiscard]] bool IsJunctionOfKindC(int32_t otherId);
    [[nodiscard]] bool GetHouseNumbers(HouseNumberRecord& out, uint32_t maxSpan);
    AdasInfoPtr GetAdasInfo() override;
    PoiDescriptionPtr GetPoiDescription();
    uint16_t GetCountryCode() override;
    uint16_t GetStateNumber() override;
    bool GetAreaNames(int areaType, std::vector<std::wstring>& out) override;
    int32_t GetAreaId() override;

    MapDatabase* GetDatabase() const { return database_; }
    const ElementShape& GetShape() const { return shape_; }

private:
    bool IsJunction(int32_t otherId, int groupShift);

    MapDatabase* database_;
    ElementShape shape_;
    std::wstring name_ = L"@";
    std::wstring postalCode_ = L"@";
    int32_t areaId_ = 0;
};
