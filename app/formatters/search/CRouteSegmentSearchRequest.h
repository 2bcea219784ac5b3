#pragma once
// What the two along-route POI requests share: they search the route ahead one segment at a
// time (the search manager's boundaries and index), from one search position found at the
// first segment, and at the end of a segment go on by themselves, offer the search-further
// row, or report that nothing was found.
#include <cstdint>
#include <vector>

#include "app/formatters/search/CSearchRequest.h"
#include "foundation/geo/GeoPoint.h"

class CRouteSegmentSearchRequest : public CSearchRequest {
public:
    // The level the POI searches match their text with.
    static constexpr int kPoiLevel = 4;
    // The no-result message and its button; not shown in this dialog state.
    static constexpr int32_t kNoResultText = 669;
    static constexpr int32_t kNoResultButton = 113;
    static constexpr int32_t kNoMessageDialogState = 78;

    // Starts at the first segment.
    CRouteSegmentSearchRequest(const CGUIString& text, uint32_t batchSize);

    // Kept in step with the base's list: the search-further row goes to every filler.
    bool AddFiller(CBaseFillerCmd* filler) override;
    bool RemoveFiller(CBaseFillerCmd* filler) override;
    // With continue-requested set and a next segment, starts that segment (true); else the
    // base resume and the facade's.
    bool Resume() override;

    bool IsContinueRequested();
    bool IsCancelled();
    GeoPoint GetSearchPosition();

protected:
    // The current segment's range along the route; false when the index has no boundary.
    bool CurrentSegment(uint32_t& from, uint32_t& to);
    // Whether a segment follows the one started last. Kept by the request when the segment
    // starts: the end of a search arrives on the facade's worker, inside the facade's event
    // list, and must not take the search manager's lock, under which requests are started.
    bool HasNextSegment();
    // The position found the first time: the reference position when searches use it, else
    // the GPS fix, else the last GPS position. False while it is (0, 0).
    bool FindSearchPosition();
    // The along-route search of the current segment from the search position, handed to the
    // facade; category may be null.
    bool StartSegment(const GeoResultPtr& category, const std::wstring& text);

    // The end of a segment: the search-further row (id -1) for every filler.
    void OfferSearchFurther();
    // The end of a segment with few results: the search goes on into the next.
    void ContinueIntoNextSegment();
    void ShowNoResultMessage();
    void SetCancelled();

private:
    std::vector<CBaseFillerCmd*> fillers_;
    GeoPoint searchPosition_;
    bool nextSegment_ = false;
    bool continueRequested_ = false;
    bool cancelled_ = false;
};

// The handle of the search manager's selection; null without one.
GeoResultPtr SelectedSearchResult();
