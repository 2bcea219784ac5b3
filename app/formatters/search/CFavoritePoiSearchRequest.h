#pragma once
// The POIs of one of the user's favourite POI categories along the route ahead, segment by
// segment from the search position.
#include <cstdint>

#include "app/formatters/search/CRouteSegmentSearchRequest.h"

class CFavoritePoiSearchRequest : public CRouteSegmentSearchRequest {
public:
    CFavoritePoiSearchRequest(int32_t favoriteIndex, uint32_t pageSize);

    int GetRequestKind() override { return 14; }
    // False without the favourite, or without any position to search from.
    bool Start() override;
    bool Pause() override { return PauseEngineSearch(); }
    bool Stop() override;
    void OnFinished() override;

    virtual int32_t GetFavoriteIndex() const { return favoriteIndex_; }

private:
    int32_t favoriteIndex_;
};
