#pragma once
// The type ids of a POI category result (kinds 13 and 14): an explicit set, or a range.
#include <cstdint>
#include <vector>

class IPoiCategoryTypes {
public:
    virtual ~IPoiCategoryTypes() = default;
    virtual bool HasTypes() = 0;
    // Null when the category gives a range instead.
    virtual const std::vector<uint32_t>* GetExplicitTypes() = 0;
    virtual uint32_t GetFirstType() = 0;
    // Inclusive.
    virtual uint32_t GetLastType() = 0;
};
