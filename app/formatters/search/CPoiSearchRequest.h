#pragma once
// A POI search by text: below the selected category or place (mode 0), along the route
// segment by segment (mode 1), or around the selected result (mode 2).
#include <cstdint>

#include "app/formatters/search/CRouteSegmentSearchRequest.h"

class CPoiSearchRequest : public CRouteSegmentSearchRequest {
public:
    static constexpr int32_t kBelowSelection = 0;
    static constexpr int32_t kAlongRoute = 1;
    static constexpr int32_t kAroundSelection = 2;
    // Segments with more results than this offer the search-further row; fewer go on.
    static constexpr int kAutomaticContinueLimit = 4;

    CPoiSearchRequest(const CGUIString& text, int32_t mode, uint32_t pageSize, uint8_t flag);

    // 11, 13 and 12 for modes 0, 1 and 2; -1 for any other mode.
    int GetRequestKind() override;
    // False for another mode, without a selection in mode 2, and along the route without a
    // segment or a search position.
    bool Start() override;
    bool Pause() override;
    bool Stop() override;
    void OnResult(GeoResultPtr result, const MatchRecord& match) override;
    void OnFinished() override;

    bool HasReceivedResult();

private:
    int32_t mode_;
    uint8_t flag_;
    bool resultReceived_ = false;
};
