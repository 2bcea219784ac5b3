#pragma once
// The street-geometry service of the address database, as the routing network uses it:
// street objects of street segments, with their class, attribute word and polyline.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/geo/GeoPoint.h"

class StreetObject {
public:
    virtual ~StreetObject() = default;
    virtual int StreetClass() const = 0;
    virtual uint32_t AttributeWord() const = 0;
    virtual void GetPolyline(std::vector<GeoPoint>& points) const = 0;
};

class StreetGeometryService {
public:
    virtual ~StreetGeometryService() = default;
    virtual bool IsUsable() const = 0;
    // Null when the segment is unknown.
    virtual std::shared_ptr<StreetObject> GetStreetObject(int32_t segmentId) const = 0;
};
