#pragma once
// What the map functionality reads of a search result to find the POI overmap it comes
// from. The search services' results implement it; tests give a fake.
#include <cstdint>
#include <memory>

class PoiResultInfo {
public:
    static constexpr int kPoiCategory = 13;
    static constexpr int kPoiSubcategory = 14;
    static constexpr int kPoi = 15;

    virtual ~PoiResultInfo() = default;
    virtual int GetKind() const = 0;
    // Kinds 13 and 14: the third word of the category's icon, the data key of the overmap
    // the category comes from.
    virtual uint32_t GetCategoryOvermapKey() const = 0;
    // Kind 15: the data key of the overmap the POI comes from, 0 for none.
    virtual uint32_t GetOvermapDataKey() const = 0;
};
using PoiResultInfoPtr = std::shared_ptr<PoiResultInfo>;
