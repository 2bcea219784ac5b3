/*
 * Searches POIs around a fixed point, using the walk that PoiQuerySearch provides. RunQuery fixes
 * the category, hands the filter to the record link and starts the radius query; MakeResult then
 * takes the next fitting entry from it and turns it into a result with its distance. The distance
 * is worked out inside the acceptance condition and read again once the walk has stopped.
 */
#include "app/dialogs/search/PoiNearbySearch.h"

#include <new>
#include <optional>
#include <utility>

#include "app/dialogs/search/SearchSource.h"
#include "foundation/geo/GeoDistance.h"
#include "search/address/AddressRecordLink.h"
#include "search/results/GeoPoiResult.h"

PoiNearbySearch::PoiNearbySearch(GeoResultPtr parent, const wchar_t* text, int type, GeoPoint point,
                                 uint32_t minDistance, int32_t radius)
    : PoiQuerySearch(std::move(parent), text, type), point_(point), minDistance_(minDistance), radius_(radius) {}

std::unique_ptr<SearchBase> PoiNearbySearch::Clone() const {
    return std::unique_ptr<SearchBase>(new (std::nothrow) PoiNearbySearch(*this));
}

// Both coordinates must be exactly zero to count as no point: (0.0, 52.1) still starts.
bool PoiNearbySearch::CanStart() { return point_.x != 0.0f || point_.y != 0.0f; }

bool PoiNearbySearch::RunQuery() {
    AddressRecordLink* link = OpenSourceOf(*this);
    if (link == nullptr || !link->HasAddressDatabase()) return false;
    category_ = PoiCategoryOf(GetParentResult());
    PoiFilterRecord filter = MakePoiFilter(category_, GetLevel(), link);
    filter.aroundFlag = 1;
    // The filter goes to the link before the query, which is not given it as an argument.
    link->SetPoiFilter(filter);
    query_ = link->QueryPoisAround(point_, radius_, GetName(), StatusSet());
    TakeQueryStatus();
    return true;
}

void PoiNearbySearch::MakeResult(GeoResultPtr& out) {
    out = nullptr;
    AddressRecordLink* link = OpenSourceOf(*this);
    if (link == nullptr || !link->HasAreaDatabase()) return;
    std::optional<uint32_t> distance;
    // An entry without a position has no distance: it never meets a minimum distance, and
    // without one it is kept without a distance.
    const PoiEntryPtr entry = AcceptedEntry([&](const PoiEntryRecord& poi) {
        // Cleared for each entry, or one without a position could inherit the distance of an entry
        // passed over before it.
        distance.reset();
        if (!IsValidPoiArea(poi)) return EntryVerdict::kSkip;
        const AreaObjectRecordPtr area = link->GetPoiObject(poi.AreaId());
        if (area && area->hasPosition) {
            distance = static_cast<uint32_t>(GeoDistance(point_.x, point_.y, area->position.x, area->position.y));
        }
        if (minDistance_ == 0) return EntryVerdict::kTake;
        // The cast above drops any fraction: with a minimum of 500, a distance of 499.9 counts as
        // 499 and is passed over, while 500 is taken.
        return distance && *distance >= minDistance_ ? EntryVerdict::kTake : EntryVerdict::kSkipQuietly;
    });
    if (!entry) return;
    GeoResultPtr result = MakePoiResult(entry, kAroundOrigin, GetCoreLink());
    if (!result) return;
    if (distance) static_cast<GeoPoiResult&>(*result).SetDistance(static_cast<int32_t>(*distance));
    CompletePoiResult(result);
    out = result;
}

SearchBasePtr MakePoiNearbySearch(GeoResultPtr parent, const wchar_t* text, int type, GeoPoint point,
                                  uint32_t minDistance, int32_t radius) {
    return SearchBasePtr(new (std::nothrow) PoiNearbySearch(std::move(parent), text, type, point, minDistance, radius));
}
