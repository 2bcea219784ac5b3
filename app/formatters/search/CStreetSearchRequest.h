#pragma once
// The street search of the destination dialogs: the streets of the selected place. The
// search is built once per selected result and kept.
#include "app/formatters/search/CEngineSearchRequest.h"

class CStreetSearchRequest : public CEngineSearchRequest {
public:
    CStreetSearchRequest(const CGUIString& text, uint32_t pageSize);

    int GetRequestKind() override { return 7; }
    // False without a selected place.
    bool Start() override;
    // -1 when no search could be prepared.
    int CountResults();
    GeoResultPtr GetFirstResult();

private:
    bool Prepare();

    SearchBasePtr prepared_;
    GeoResultPtr parent_;
};
