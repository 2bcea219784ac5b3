#pragma once
// A POI search by text inside the place of the selected result, or inside its federal
// state when the dialogs search by state.
#include <cstdint>

#include "app/formatters/search/CSearchRequest.h"

class CPlacePoiSearchRequest : public CSearchRequest {
public:
    static constexpr int kPoiLevel = 4;
    // The search dialogs' mode in which places are looked for by federal state.
    static constexpr int32_t kStateSearchMode = 1;

    CPlacePoiSearchRequest(const CGUIString& text, uint32_t pageSize, uint8_t flag);

    int GetRequestKind() override { return 3; }
    // False without a selection, or without its state (state mode) or place or street.
    bool Start() override;
    bool Pause() override { return PauseEngineSearch(); }
    bool Resume() override { return ResumeEngineSearch(); }
    bool Stop() override { return StopEngineSearch(); }

private:
    uint8_t flag_;
};
