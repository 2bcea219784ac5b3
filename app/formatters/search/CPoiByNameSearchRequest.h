#pragma once
// The POIs by name over the loaded maps' POI data sets: in the current country (mode 0),
// everywhere (1) or around the selected place (2).
#include <vector>

#include "app/formatters/search/CEngineSearchRequest.h"
#include "engine/mapdb/functionality/PoiOvermapEntry.h"
#include "foundation/pointers/MapSelection.h"

class CPoiByNameSearchRequest : public CEngineSearchRequest {
public:
    CPoiByNameSearchRequest(const CGUIString& text, int32_t mode, uint32_t pageSize);

    int GetRequestKind() override { return 9; }
    // False for mode 2 without a selected place, and for a mode outside 0 to 2 (nothing
    // attached).
    bool Start() override;

private:
    int32_t mode_;
};

// The data sets of the active overmaps but those of overmap type 1, with the mode's flags.
MapSelection MakePoiNameSelection(int32_t mode, const std::vector<PoiOvermapEntryPtr>& overmaps);
