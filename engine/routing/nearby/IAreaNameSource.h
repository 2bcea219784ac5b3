#pragma once
// Names areas by id for the name comparisons of the search result lists.
#include <string>

#include "engine/mapdb/areas/AreaId.h"

class IAreaNameSource {
public:
    virtual ~IAreaNameSource() = default;
    // Empty when the area has no name.
    virtual std::wstring GetAreaName(AreaId id) = 0;
};
