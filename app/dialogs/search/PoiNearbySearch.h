#pragma once
// The POIs around a point within a radius by name, in the parent's subcategory or
// category, each with its distance from the point; those nearer than a minimum distance
// are passed over.
#include <cstdint>
#include <memory>

#include "app/dialogs/search/PoiQuerySearch.h"
#include "foundation/geo/GeoPoint.h"

class PoiNearbySearch final : public PoiQuerySearch {
public:
    // minDistance in metres, 0 for none; radius in metres, handed to the query.
    PoiNearbySearch(GeoResultPtr parent, const wchar_t* text, int type, GeoPoint point, uint32_t minDistance,
                    int32_t radius);
    PoiNearbySearch(const PoiNearbySearch& other) = default;

    // Not around (0.0, 0.0).
    bool CanStart() override;
    std::unique_ptr<SearchBase> Clone() const override;
    bool RunQuery() override;
    void MakeResult(GeoResultPtr& out) override;

private:
    GeoPoint point_;
    uint32_t minDistance_;
    int32_t radius_;
};

// Null when memory is short.
SearchBasePtr MakePoiNearbySearch(GeoResultPtr parent, const wchar_t* text, int type, GeoPoint point,
                                  uint32_t minDistance, int32_t radius);
