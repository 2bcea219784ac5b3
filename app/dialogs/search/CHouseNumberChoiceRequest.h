#pragma once
// The pick list of the entries below a house number: when the selected result's house
// number stands for several entries, the address input lists them, and it asks this request
// first how many there are and, for exactly one, which one. The search over the entries is
// made once per selected result and kept.
#include "app/formatters/search/CEngineSearchRequest.h"

class CHouseNumberChoiceRequest final : public CEngineSearchRequest {
public:
    static constexpr int kRequestKind = 5;

    CHouseNumberChoiceRequest(const CGUIString& text, uint32_t batchSize);

    int GetRequestKind() override { return kRequestKind; }
    // Runs the entries' search on the facade's worker; false when there is none to run.
    bool Start() override;

    // -1 when no search could be prepared.
    int CountChoices();
    // Null when no search could be prepared or it finds nothing.
    GeoResultPtr GetSingleChoice();

private:
    // The entries' search of the selected result's house number, made anew only for another
    // selected result; false without a selection or a house number in its chain.
    bool Prepare();

    SearchBasePtr subResults_;
    GeoResultPtr selection_;
};
