#pragma once
// A found city as a thing on the map: its names, the element that represents it, its area,
// postal code and bounding rectangle. A place found at an element learns its rectangle from
// the element's box on the first request.
#include <cstdint>
#include <string>

#include "foundation/geo/GeoRectMicro.h"

class MapDatabase;

class PlaceObject {
public:
    static constexpr size_t kMaxPostalCode = 16;

    PlaceObject(std::wstring name, std::wstring displayName, int16_t attribute, int32_t element, int32_t area,
                std::wstring postalCode, const GeoRectMicro& rect, bool rectKnown, bool placeRecord,
                MapDatabase& database);
    virtual ~PlaceObject() = default;
    PlaceObject(const PlaceObject&) = delete;
    PlaceObject& operator=(const PlaceObject&) = delete;

    virtual const std::wstring& GetName() const { return name_; }
    virtual const std::wstring& GetDisplayName() const { return displayName_; }
    virtual int16_t GetAttribute() const { return attribute_; }
    virtual const GeoRectMicro& GetBoundingRect();
    virtual int32_t GetAreaNumber() const { return area_; }
    virtual int32_t GetElementNumber() const { return element_; }
    virtual const std::wstring& GetPostalCode() const { return postalCode_; }
    // True for a place read from an area record (an even city id).
    virtual bool IsPlaceRecord() const { return placeRecord_; }

private:
    std::wstring name_;
    std::wstring displayName_;
    int16_t attribute_;
    int32_t element_;
    int32_t area_;
    std::wstring postalCode_;
    GeoRectMicro rect_;
    bool rectKnown_;
    bool placeRecord_;
    MapDatabase& database_;
};
