#pragma once
// What the crossing reader asks the map when a crossing record carries no area lists: the
// area of a road element, and the areas of a given level that contain an area.
#include <cstdint>
#include <vector>

class ICrossingAreaSource {
public:
    virtual ~ICrossingAreaSource() = default;
    // -1 when the element has no area.
    virtual int32_t GetElementAreaId(int32_t element) = 0;
    // The containing areas of the level; the answer may end with (or be only) -1.
    virtual std::vector<int32_t> GetAreasOfType(int32_t area, int level) = 0;
};
