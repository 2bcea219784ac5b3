/*
 * Finds the POI category at or above the selection and starts a CPoiSubCategorySearch on it. The
 * mode matters only for whether that search is limited to a region.
 */
#include "app/formatters/search/CPoiCategorySearchRequest.h"

#include "app/formatters/search/CPoiSubCategorySearch.h"
#include "app/formatters/search/RequestKinds.h"
#include "app/formatters/search/SearchSelection.h"
#include "engine/routing/nearby/GeoResult.h"

namespace {
constexpr int32_t kRegionMode = 2;
}  // namespace

CPoiCategorySearchRequest::CPoiCategorySearchRequest(const CGUIString& text, int32_t mode, uint32_t pageSize)
    : CEngineSearchRequest(text, pageSize), mode_(mode) {}

bool CPoiCategorySearchRequest::Start() {
    if (mode_ < 0 || mode_ > kRegionMode) return false;
    const GeoResultPtr selected = SelectedGeoResult();
    // Looked up before the base starts, so a selection without a category leaves the request
    // unstarted.
    const GeoResultPtr category = GeoResult::FindAncestor(selected, request_kinds::kPoiCategory);
    if (!category) return false;
    static_cast<void>(CSearchRequest::Start());
    // Modes 0 and 1 give false and behave alike here; only mode 2 limits the subcategories.
    const bool restrict = mode_ == kRegionMode;
    static_cast<void>(StartEngineSearch(
        CPoiSubCategorySearch::Create(category, GetText().c_str(), request_kinds::kSearchLevel, restrict)));
    return true;
}
