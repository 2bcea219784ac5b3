#pragma once
// What the POI scans read of one map (the map itself or an overmap): its elements by
// rectangle, their names, areas and postal codes.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/mapdb/areas/AreaId.h"
#include "engine/mapdb/elements/ElementType.h"
#include "foundation/geo/GeoRectMicro.h"

struct PoiElement {
    int32_t id = -1;
    ElementType type;
    GeoRectMicro box;
};

class PoiMapSource {
public:
    virtual ~PoiMapSource() = default;
    // Every element whose index rectangle meets rect (edges included).
    virtual void QueryElements(const GeoRectMicro& rect, const std::function<void(const PoiElement&)>& visit) = 0;
    // The full name with its alternates and separators; false when there is none.
    [[nodiscard]] virtual bool GetNameWithAlternates(int32_t nameRef, std::wstring& out) = 0;
    // -1 for a map without area database.
    virtual AreaId GetElementAreaId(int32_t id, const ElementType& type) = 0;
    [[nodiscard]] virtual bool GetElementPostalCode(int32_t id, const ElementType& type, std::wstring& out) = 0;
    virtual int GetRelatedAreas(AreaId id, std::vector<AreaId>& out) = 0;
};
