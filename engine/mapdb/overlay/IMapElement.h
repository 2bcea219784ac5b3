#pragma once
// One element of a map as the rest of the system sees it: a street piece, an area or a
// point of interest. Maps of the map database and the address database's additional maps
// both hand out this interface.
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "engine/mapdb/adas/Forward.h"
#include "foundation/geo/GeoPoint.h"
#include "foundation/geo/GeoRect.h"

class IMapElement {
public:
    virtual ~IMapElement() = default;
    virtual int32_t GetId() const = 0;
    virtual uint8_t GetTypeByte() const = 0;
    virtual int GetShapeClass() const = 0;
    virtual GeoRect GetBounds() const = 0;
    virtual int GetPointCount() const = 0;
    // i below the point count.
    virtual GeoPoint GetPoint(int i) const = 0;
    virtual uint16_t GetTypeCode() const = 0;
    virtual uint32_t GetAttributes() const = 0;

    // Names, areas and geometry summaries.
    virtual const wchar_t* GetName() = 0;
    virtual std::vector<int32_t> GetAreas(int areaType) = 0;
    virtual const wchar_t* GetPostalCode() = 0;
    [[nodiscard]] virtual bool GetDisplayNames(std::vector<std::wstring>& out) = 0;
    [[nodiscard]] virtual bool GetRoadNumbers(std::vector<std::wstring>& out) = 0;
    [[nodiscard]] virtual bool GetAllNames(std::vector<std::wstring>& out) = 0;
    [[nodiscard]] virtual bool GetPoints(std::vector<GeoPoint>& out) = 0;
    virtual double GetLength() = 0;
    // Driver-assistance data; none for elements of maps that carry no such file.
    virtual AdasInfoPtr GetAdasInfo() { return nullptr; }
    virtual uint16_t GetCountryCode() = 0;
    virtual uint16_t GetStateNumber() = 0;
    [[nodiscard]] virtual bool GetAreaNames(int areaType, std::vector<std::wstring>& out) = 0;
    virtual int32_t GetAreaId() = 0;
};
