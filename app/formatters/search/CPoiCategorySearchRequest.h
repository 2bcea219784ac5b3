#pragma once
// The subcategories of the selected POI category whose names match the text. Modes 0 and 1
// list every subcategory, mode 2 those of the region around the selection.
#include "app/formatters/search/CEngineSearchRequest.h"

class CPoiCategorySearchRequest : public CEngineSearchRequest {
public:
    CPoiCategorySearchRequest(const CGUIString& text, int32_t mode, uint32_t pageSize);

    int GetRequestKind() override { return 10; }
    // False without a selected category, and for a mode outside 0 to 2 (nothing attached).
    bool Start() override;

private:
    int32_t mode_;
};
