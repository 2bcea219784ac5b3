#pragma once
// The search of the entries below the selected place (its districts and parts).
#include "app/formatters/search/CEngineSearchRequest.h"

class CPlaceEntrySearchRequest : public CEngineSearchRequest {
public:
    CPlaceEntrySearchRequest(const CGUIString& text, uint32_t pageSize);

    int GetRequestKind() override { return 4; }
    // False without a selected place.
    bool Start() override;
};
