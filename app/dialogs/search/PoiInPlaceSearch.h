#pragma once
// The POIs inside a chosen place (kind 6) or street (kind 5) by name, in the chosen
// subcategory or category; each below its subcategory, category and the place or street.
#include <cstdint>
#include <memory>

#include "app/dialogs/search/PoiQuerySearch.h"

class PoiInPlaceSearch final : public PoiQuerySearch {
public:
    PoiInPlaceSearch(GeoResultPtr parent, const wchar_t* text, int type);
    PoiInPlaceSearch(const PoiInPlaceSearch& other) = default;

    // A place, or a street below a country with an id.
    bool CanStart() override;
    void Reset() override;
    std::unique_ptr<SearchBase> Clone() const override;
    bool RunQuery() override;
    void MakeResult(GeoResultPtr& out) override;

    const GeoResultPtr& GetAreaResult() const { return area_; }

private:
    GeoResultPtr area_;
};

// Null when memory is short.
SearchBasePtr MakePoiInPlaceSearch(GeoResultPtr parent, const wchar_t* text, int type);

// The chain of a POI of a place or street: a copy of the subcategory (when the category is
// one) over a copy of its category over the area; the area alone without a category.
GeoResultPtr MakeCategoryChain(const GeoResultPtr& category, const GeoResultPtr& area,
                               const quor::IntfPtr<IRariDidCoreLink>& source);
