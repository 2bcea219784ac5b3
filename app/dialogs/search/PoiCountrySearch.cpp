/*
 * Searches the POIs of a country by name and gives each hit its own chain of areas, closed by the
 * category. RunQuery takes country and category from the parent's chain, sets the filter and opens
 * the query; MakeResult takes the next entry that has an area and lets MakeChain build what lies
 * above it. MakeChain depends on country_, countryCode_ and category_ as RunQuery left them.
 */
#include "app/dialogs/search/PoiCountrySearch.h"

#include <new>
#include <utility>
#include <vector>

#include "app/dialogs/search/AreaAncestors.h"
#include "app/dialogs/search/SearchSource.h"
#include "engine/mapdb/functionality/PoiResultInfo.h"
#include "foundation/paths/CountryCodes.h"
#include "search/address/AddressRecordLink.h"
#include "search/resultlists/CategoryPoiSearch.h"
#include "search/results/GeoAreaResult.h"

namespace {

constexpr const wchar_t* kCountryCodeVersion = L"6.2.12";

// The first of the POI's areas at a level; -1 for none.
int32_t FirstPoiArea(AddressRecordLink& link, const PoiEntryRecord& poi, int level) {
    const std::vector<int32_t> areas = link.GetPoiAreaIds(poi, level);
    // Only -2 needs a test, since a front value of -1 already means none.
    return !areas.empty() && areas.front() != -2 ? areas.front() : -1;
}

}  // namespace

PoiCountrySearch::PoiCountrySearch(GeoResultPtr parent, const wchar_t* text, int type)
    : PoiQuerySearch(std::move(parent), text, type) {}

std::unique_ptr<SearchBase> PoiCountrySearch::Clone() const {
    return std::unique_ptr<SearchBase>(new (std::nothrow) PoiCountrySearch(*this));
}

void PoiCountrySearch::Reset() {
    PoiQuerySearch::Reset();
    country_ = nullptr;
    countryCode_ = 0;
}

bool PoiCountrySearch::RunQuery() {
    AddressRecordLink* link = OpenSourceOf(*this);
    if (link == nullptr || !link->HasAddressDatabase()) return false;
    // Used twice: in the filter below and in MakeChain when country and place results are made.
    countryCode_ = NormalizeCountryId(link->GetMapCountryCode());
    const GeoResultPtr& parent = GetParentResult();
    // Stays 0 without a parent; country_ is then null too, and MakeChain takes the country from
    // each POI's area.
    int32_t countryId = 0;
    if (parent) {
        country_ = GeoResult::FindAncestor(parent, GeoResult::kCountry);
        countryId = CountryIdOf(parent);
        // Looks for the main category only, so below a subcategory the filter is made from the
        // category above it.
        category_ = GeoResult::FindAncestor(parent, kPoiCategoryKind);
    }
    PoiFilterRecord filter = MakePoiFilter(category_, GetLevel(), link);
    // Replaces whatever MakePoiFilter put there, so it must stand between that call and
    // SetPoiFilter. Maps that are not above the version get the value for no country.
    filter.countryCode = link->IsMapVersionAbove(kCountryCodeVersion) ? countryCode_ : PoiFilterRecord::kNoCountry;
    link->SetPoiFilter(filter);
    query_ = link->QueryCountryPois(countryId, GetName(), StatusSet());
    TakeQueryStatus();
    return true;
}

void PoiCountrySearch::MakeResult(GeoResultPtr& out) {
    out = nullptr;
    AddressRecordLink* link = OpenSourceOf(*this);
    if (link == nullptr) return;
    const PoiEntryPtr entry = AcceptedEntry(TakeEntryWithArea);
    if (!entry) return;
    GeoResultPtr result = MakePoiResult(entry, kCountryOrigin, GetCoreLink());
    if (!result) return;
    result->SetParent(MakeChain(*link, *entry));
    out = result;
}

GeoResultPtr PoiCountrySearch::MakeChain(AddressRecordLink& link, const PoiEntryRecord& poi) {
    // May be null. The chain then has no place link, and the country is looked up by number 0
    // unless the parent supplied one.
    const AreaObjectRecordPtr area = link.GetPoiObject(poi.AreaId());
    GeoResultPtr head = country_;
    if (!head) head = MakeAreaCountryResult(link, area ? area->countryNumber : 0, countryCode_, GetCoreLink());
    // Without a country no chain is made at all, so the POI loses its areas and its category link
    // as well.
    if (!head) return nullptr;
    (void)AddAreaAncestor(head, GeoAreaLevel9Result::kKind, FirstPoiArea(link, poi, kAreaLevel9), kAreaLevel9, &link,
                          NewSourcedResult<GeoAreaLevel9Result>(GetCoreLink()));
    if (GeoResultPtr place = area ? MakeAreaPlaceResult(link, area->placeId, countryCode_, GetCoreLink()) : nullptr) {
        place->SetParent(head);
        head = place;
    }
    (void)AddAreaAncestor(head, GeoAreaLevel3Result::kKind, FirstPoiArea(link, poi, kAreaLevel3), kAreaLevel3, &link,
                          NewSourcedResult<GeoAreaLevel3Result>(GetCoreLink()));
    (void)AddAreaAncestor(head, GeoAreaLevel20Result::kKind, FirstPoiArea(link, poi, kAreaLevel20), kAreaLevel20,
                          &link, NewSourcedResult<GeoAreaLevel20Result>(GetCoreLink()));
    // A copy is hung in, because setting the parent on category_ itself would move the one
    // category under the chain of each POI in turn. It comes last and so becomes the POI's direct
    // parent.
    if (GeoResultPtr category = DuplicateCategory(category_, GetCoreLink())) {
        category->SetParent(head);
        head = category;
    }
    return head;
}

SearchBasePtr MakePoiCountrySearch(GeoResultPtr parent, const wchar_t* text, int type) {
    // The cast gives null when there is no category object or it is of another type; the ordinary
    // country search is then used.
    auto* info = dynamic_cast<PoiResultInfo*>(PoiCategoryOf(parent).Get());
    if (info != nullptr && info->GetCategoryOvermapKey() != 0) {
        return SearchBasePtr(new (std::nothrow) CategoryPoiSearch(std::move(parent), text, type));
    }
    return SearchBasePtr(new (std::nothrow) PoiCountrySearch(std::move(parent), text, type));
}
