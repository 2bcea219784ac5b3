#pragma once
// The country and federal-state search of the destination dialogs. On maps organised in
// federal states the states of the countries searched across the whole country are left
// out, and so are results without a country ID.
#include "app/formatters/search/CEngineSearchRequest.h"

class CCountrySearchRequest : public CEngineSearchRequest {
public:
    CCountrySearchRequest(const CGUIString& text, uint32_t pageSize);

    int GetRequestKind() override { return 0; }
    bool Start() override;
    bool AcceptResult(const GeoResultPtr& result) override;
};
