/*
 * Searches the entries of one place or street by name, with one class for each generation of map
 * data. The shared RunQuery finds the scope above the parent, puts the POI filter on the link and
 * lets the subclass open the query through QueryPlace or QueryStreet. MakeResult of the subclass
 * then turns an accepted entry into a result that hangs below area_. RunQuery has to come first,
 * since it sets both query_ and area_. The functions at the end choose the class by map data or by
 * the parent's chain.
 */
#include "app/dialogs/search/PlaceEntrySearch.h"

#include <new>
#include <set>
#include <utility>

#include "app/dialogs/search/AreaAncestors.h"
#include "app/dialogs/search/SearchSource.h"
#include "engine/mapdb/namematch/SearchLevelMask.h"
#include "engine/routing/nearby/SearchDatabaseInfo.h"
#include "search/address/AddressRecordLink.h"
#include "search/facade/AddressSearch.h"
#include "search/resultlists/StreetChildSearch.h"
#include "search/results/GeoAreaResult.h"

namespace {

// The indicator of an area object that is a point of interest.
constexpr int32_t kPoiIndicator = 0;

}  // namespace

// Null map data counts as the first generation, so without it only PlaceEntrySearch can pass
// CanStart.
bool IsNewGenerationMapData(const SearchDatabaseInfoPtr& mapData) { return mapData && mapData->GetFeatureByte5() != 0; }

PlaceEntryQuerySearch::PlaceEntryQuerySearch(GeoResultPtr parent, const wchar_t* text, int type, bool rangeFlag,
                                             bool newGeneration)
    : PoiQuerySearch(std::move(parent), text, type), rangeFlag_(rangeFlag), newGeneration_(newGeneration) {}

bool PlaceEntryQuerySearch::CanStart() {
    // At most one of the two classes can start on a given database, so offering the same parent to
    // both does not list its entries twice.
    if (IsNewGenerationMapData(GetDatabaseInfo()) != newGeneration_) return false;
    const GeoResultPtr& parent = GetParentResult();
    return parent && HasPlaceOrCountryStreet(parent);
}

void PlaceEntryQuerySearch::Reset() {
    PoiQuerySearch::Reset();
    area_ = nullptr;
}

bool PlaceEntryQuerySearch::RunQuery() {
    AddressRecordLink* link = OpenSourceOf(*this);
    const GeoResultPtr& parent = GetParentResult();
    if (link == nullptr || !link->HasAddressDatabase() || !parent) return false;
    const PoiScope scope = FindPoiScope(parent);
    area_ = scope.area;
    // A street is of use only together with a country id: street 12 with country id 0 stops here,
    // unless the scope lies in a place.
    if (!scope.inPlace && (scope.streetId == -1 || scope.countryId == 0)) return false;
    PoiFilterRecord filter;
    filter.nameMode = SearchLevelMask(GetLevel());
    // The range flag swaps the category ids for one fixed interval of types, 1001 to 1091, and
    // leaves filter.types untouched.
    if (rangeFlag_) {
        filter.firstType = kFirstRangeType;
        filter.lastType = kLastRangeType;
    } else {
        (void)CollectPoiCategoryIds(GetCoreLink().Get(), filter.types);
    }
    // The query calls below take no filter argument; the filter reaches them through the link, so
    // it must be set before either runs.
    link->SetPoiFilter(filter);
    // The place is preferred: when both a place id and a street id are known, only the place is
    // queried.
    if (scope.placePoiId != -1) {
        query_ = QueryPlace(*link, scope.placePoiId);
    } else if (scope.streetId != -1) {
        query_ = QueryStreet(*link, scope.streetId, scope.countryId);
    }
    TakeQueryStatus();
    // True says that the request was made, not that it has entries; an empty list shows up only as
    // a null result from MakeResult.
    return true;
}

PlaceEntrySearch::PlaceEntrySearch(GeoResultPtr parent, const wchar_t* text, int type, bool rangeFlag)
    : PlaceEntryQuerySearch(std::move(parent), text, type, rangeFlag, false) {}

std::unique_ptr<SearchBase> PlaceEntrySearch::Clone() const {
    // The copy takes over the flags and area_ too. If the object cannot be allocated, the pointer
    // is null and nothing is thrown.
    return std::unique_ptr<SearchBase>(new (std::nothrow) PlaceEntrySearch(*this));
}

PoiQueryPtr PlaceEntrySearch::QueryPlace(AddressRecordLink& link, int32_t placePoiId) {
    return link.QueryPlacePois(placePoiId, GetName(), StatusSet());
}

PoiQueryPtr PlaceEntrySearch::QueryStreet(AddressRecordLink& link, int32_t streetId, int32_t countryId) {
    return link.QueryStreetPois(streetId, countryId, GetName(), StatusSet());
}

void PlaceEntrySearch::MakeResult(GeoResultPtr& out) {
    out = nullptr;
    AddressRecordLink* link = OpenSourceOf(*this);
    if (link == nullptr || !link->HasAreaDatabase()) return;
    // Filled inside the lambda and read after it, so the object fetched to judge the entry also
    // decides the kind of result.
    AreaObjectRecordPtr area;
    // An entry whose area object is missing is passed over like any entry the search does
    // not take: the entries behind it are still wanted.
    const PoiEntryPtr entry = AcceptedEntry([&](const PoiEntryRecord& poi) {
        // With the range flag no area object is looked up, and area stays null for the entry
        // taken.
        if (rangeFlag_) return EntryVerdict::kTake;
        area = IsValidPoiArea(poi) ? link->GetPoiObject(poi.AreaId()) : nullptr;
        return area ? EntryVerdict::kTake : EntryVerdict::kSkip;
    });
    if (!entry) return;
    // The flag has to be tested first, because area is null when it is set. Without the flag,
    // indicator 0 gives a POI result and any other value, say 3, an entry result.
    GeoResultPtr result = !rangeFlag_ && area->indicator == kPoiIndicator
                              ? MakePoiResult(entry, kPlaceOrigin, GetCoreLink())
                              : MakeEntryResult(entry, kEntryResultKind, GetCoreLink());
    if (!result) return;
    // The parent is set before CompletePoiResult, which so gets the result with its chain in
    // place.
    result->SetParent(area_);
    CompletePoiResult(result);
    out = result;
}

PlaceEntryRangeSearch::PlaceEntryRangeSearch(GeoResultPtr parent, const wchar_t* text, int type, bool rangeFlag)
    : PlaceEntryQuerySearch(std::move(parent), text, type, rangeFlag, true) {}

std::unique_ptr<SearchBase> PlaceEntryRangeSearch::Clone() const {
    return std::unique_ptr<SearchBase>(new (std::nothrow) PlaceEntryRangeSearch(*this));
}

PoiQueryPtr PlaceEntryRangeSearch::QueryPlace(AddressRecordLink& link, int32_t placePoiId) {
    return link.QueryPlaceEntryRanges(placePoiId, GetName(), StatusSet());
}

PoiQueryPtr PlaceEntryRangeSearch::QueryStreet(AddressRecordLink& link, int32_t streetId, int32_t countryId) {
    return link.QueryStreetEntryRanges(streetId, countryId, GetName(), StatusSet());
}

// Works on ranges: the count of ids decides whether an entry is skipped, taken as it is, or
// treated as a single POI. A null out means that no entry was left or that something needed for
// the result was not to be had.
void PlaceEntryRangeSearch::MakeResult(GeoResultPtr& out) {
    out = nullptr;
    AddressRecordLink* link = OpenSourceOf(*this);
    if (link == nullptr || !link->HasAreaDatabase()) return;
    AreaObjectRecordPtr area;
    // Empty ranges and one-id ranges without an area object are passed over; the entries
    // behind them are still wanted.
    const PoiEntryPtr entry = AcceptedEntry([&](const PoiEntryRecord& range) {
        // A range of several ids is taken with area null, which sends it to the entry branch
        // below.
        area = nullptr;
        if (range.rangeCount == 0) return EntryVerdict::kSkip;
        // A count of 5 is taken here without a lookup; a count of 1 goes on to the area test
        // unless the range flag is set.
        if (range.rangeCount != 1 || rangeFlag_) return EntryVerdict::kTake;
        // The single id is written as both ends of a new record, so the checks for ordinary POIs
        // can be used on it: a rangeFirst of 700 gives 700, 700 and a count of 1.
        const PoiEntryRecord one{range.name, range.rangeFirst, range.rangeFirst, 1, range.typeCode};
        area = IsValidPoiArea(one) ? link->GetPoiObject(one.AreaId()) : nullptr;
        return area ? EntryVerdict::kTake : EntryVerdict::kSkip;
    });
    if (!entry) return;
    GeoResultPtr result;
    if (area && area->indicator == kPoiIndicator) {
        // The full POI record is preferred for the result; if the id yields none, the range entry
        // itself serves.
        const PoiEntryPtr poi = link->GetPoiOfId(entry->rangeFirst);
        result = MakePoiResult(poi ? poi : entry, kPlaceOrigin, GetCoreLink());
    } else {
        result = MakeEntryResult(entry, kRangeResultKind, GetCoreLink());
    }
    if (!result) return;
    // A copy, because AddAreaAncestor may move head down to a new area, while area_ must stay the
    // root for the entries still to come.
    GeoResultPtr head = area_;
    // The level-1 area goes between place and entry only below a place; below a street the entry
    // hangs directly on the street.
    if (head && head->GetKind() == kPlaceResultKind) {
        (void)AddAreaAncestor(head, GeoAreaLevel1Result::kKind, entry->AreaId(), kAreaLevel1, link,
                              NewSourcedResult<GeoAreaLevel1Result>(GetCoreLink()));
    }
    result->SetParent(head);
    out = result;
}

SearchBasePtr MakePlaceEntrySearch(GeoResultPtr parent, const wchar_t* text, int type, bool rangeFlag) {
    return SearchBasePtr(new (std::nothrow) PlaceEntrySearch(std::move(parent), text, type, rangeFlag));
}

SearchBasePtr MakePlaceEntryRangeSearch(GeoResultPtr parent, const wchar_t* text, int type, bool rangeFlag) {
    // Both lookups read parent before it is moved into either search.
    if (!GeoResult::FindAncestor(parent, kPlaceResultKind) && !GeoResult::FindAncestor(parent, kStreetResultKind)) {
        return SearchBasePtr(new (std::nothrow) StateStreetSearch(std::move(parent), text, type));
    }
    return SearchBasePtr(new (std::nothrow) PlaceEntryRangeSearch(std::move(parent), text, type, rangeFlag));
}

SearchBasePtr MakeEntrySearchFor(const SearchDatabaseInfoPtr& mapData, GeoResultPtr parent, const wchar_t* text,
                                 int type, bool rangeFlag) {
    // This is the same test that CanStart makes, so the search returned can start only if it is
    // later run on map data of the same generation.
    if (IsNewGenerationMapData(mapData)) return MakePlaceEntryRangeSearch(std::move(parent), text, type, rangeFlag);
    return MakePlaceEntrySearch(std::move(parent), text, type, rangeFlag);
}
