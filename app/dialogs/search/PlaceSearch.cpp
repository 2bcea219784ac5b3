/*
 * Lists places by name and hangs each below a chain of its country and areas. PlaceQuerySearch
 * steps through the query, while PlaceSearch supplies the request and the results. RunQuery stores
 * the parent's codes, the map's country code and the root result, and MakeChain reads them for
 * each place, so no result may be made before it. MakeResult leaves the query on the entry it
 * used, which is why Next advances before it builds.
 */
#include "app/dialogs/search/PlaceSearch.h"

#include <new>
#include <utility>
#include <vector>

#include "app/dialogs/search/AreaAncestors.h"
#include "app/dialogs/search/SearchSource.h"
#include "engine/addressdb/results/IAddressEntry.h"
#include "engine/addressdb/results/IAddressResultList.h"
#include "engine/mapdb/namematch/SearchLevelMask.h"
#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "foundation/paths/CountryCodes.h"
#include "search/address/AddressRecordLink.h"
#include "search/resultlists/StreetPlacesSearch.h"
#include "search/results/GeoAreaResult.h"
#include "search/results/GeoCountryResult.h"
#include "search/results/GeoPlaceResult.h"

namespace {

// Parents of these kinds and above are too fine for a place search.
constexpr int kFirstFinerKind = 5;
// Below a street (kind 9) and finer the places of the street are wanted.
constexpr int kLastPlaceParentKind = 8;
constexpr uint32_t kPriorityMask = 7;
constexpr uint32_t kVersionModeNew = 1;
constexpr uint32_t kVersionModeOld = 2;
constexpr uint32_t kQueryFlag = 1;
constexpr uint32_t kRegionMask = 0xFFFF;
// The place's own area, else the first area of its element at these levels.
constexpr int kPlaceAreaLevels[] = {kAreaLevel1, kAreaLevel2, kAreaLevel20};
constexpr int32_t kAreaTypeOne = 1;

// Both -1 and -2 mean no area; 0 passes as an id.
bool IsArea(int32_t id) { return id != -1 && id != -2; }

// Gives 0 for a null result or one without attributes, so callers can pass on a failed ancestor
// lookup unchecked.
int32_t KindCode(const GeoResultPtr& result, int32_t key) {
    int32_t code = 0;
    ResultAttributes* attributes = result ? result->GetAttributes() : nullptr;
    if (attributes != nullptr) (void)attributes->GetInt(key, code);
    return code;
}

}  // namespace

void PlaceQuerySearch::First(GeoResultPtr& out) {
    out = nullptr;
    Reset();
    if (RunQuery()) MakeResult(out);
}

void PlaceQuerySearch::Next(GeoResultPtr& out) {
    out = nullptr;
    // Covers a search that was never started or was reset as well as one already at its end; out
    // is null in each case.
    if (!query_ || !query_->HasCurrent()) return;
    (void)query_->Next();
    // If the step went past the last entry, MakeResult finds nothing current and leaves out null.
    MakeResult(out);
}

void PlaceQuerySearch::Reset() {
    NamedSearch::Reset();
    rootResult_ = nullptr;
    query_ = nullptr;
}

PlaceSearch::PlaceSearch(GeoResultPtr parent, const wchar_t* text, int type, bool maskFlag)
    : PlaceQuerySearch(std::move(parent), text, type), maskFlag_(maskFlag) {}

// The codes, the request and the next letters are not copied but start at their defaults, so a
// copy has to begin with First, whose RunQuery fills them.
PlaceSearch::PlaceSearch(const PlaceSearch& other) : PlaceQuerySearch(other), maskFlag_(other.maskFlag_) {}

PlaceSearch::~PlaceSearch() = default;

std::unique_ptr<SearchBase> PlaceSearch::Clone() const {
    return std::unique_ptr<SearchBase>(new (std::nothrow) PlaceSearch(*this));
}

// A parent of kind 4 is accepted, one of kind 5 is not; no parent at all is fine.
bool PlaceSearch::CanStart() { return !GetParentResult() || GetParentResult()->GetKind() < kFirstFinerKind; }

void PlaceSearch::Reset() {
    PlaceQuerySearch::Reset();
    parentCountryId_ = 0;
    parentRegionId_ = 0;
    countryCode_ = 0;
}

bool PlaceSearch::RunQuery() {
    // First has already reset the search, but a direct call of RunQuery must not see codes left
    // from an earlier parent.
    Reset();
    AddressRecordLink* link = OpenSourceOf(*this);
    if (link == nullptr || !link->HasPlaceDatabase() || !link->HasObjectDatabase()) return false;
    if (GetParentResult() && GetDatabaseInfo()) {
        parentCountryId_ =
            KindCode(GeoResult::FindAncestor(GetParentResult(), GeoResult::kCountry), ResultAttributes::kCountryCode);
        // Only the low 16 bits are kept: a code of 65541 would become 5.
        parentRegionId_ = static_cast<uint16_t>(KindCode(GeoResult::FindAncestor(GetParentResult(), GeoResult::kFederalState),
                                                         ResultAttributes::kFederalStateCode));
    }
    countryCode_ = NormalizeCountryId(link->GetMapCountryCode());
    // Both conditions must hold; a newer map without the property still gets the old mode.
    const bool newMode = link->IsMapVersionAbove(kPlaceModeVersion) && HasPlaceQueryProperty(*this);
    request_ = SearchRequestInfo{};
    request_.countryCode = static_cast<uint32_t>(parentCountryId_);
    request_.regionCode = parentRegionId_ & kRegionMask;
    // Two country codes go into the request: the parent's as countryCode, and here the one of the
    // map itself.
    request_.kindCode = static_cast<uint32_t>(countryCode_);
    request_.kindMode = newMode ? kVersionModeNew : kVersionModeOld;
    request_.maskA = maskFlag_ ? kPriorityMask : 0;
    request_.maskB = static_cast<uint32_t>(SearchLevelMask(GetLevel()));
    request_.matcherFlag = kQueryFlag;
    query_ = link->QueryPlaces(request_, GetName(), Options().reportQueryStatus ? &nextChars_ : nullptr);
    // Copied before the test for an empty query, so the status is reported even when no place
    // matches.
    if (Options().reportQueryStatus) CopyWords(nextChars_, QueryStatus());
    if (!query_ || !query_->HasCurrent()) return false;
    // Set only when the parent's country has a code. Otherwise MakeChain works out the country for
    // each place from its own area.
    if (parentCountryId_ != 0) rootResult_ = GeoResult::FindAncestor(GetParentResult(), GeoResult::kCountry);
    return true;
}

int32_t PlaceSearch::AreaIdOf(AddressRecordLink& link, const PlaceRecord& place) {
    if (place.placeId != -1) return place.placeId;
    const IMapElementPtr element = link.GetMapObject(place.elementId);
    if (!element) return -1;
    // The first level with a usable front area wins, and only the front is looked at. With {-2,
    // 50} at level 1 and {340, 341} at level 2 the answer is 340.
    for (const int level : kPlaceAreaLevels) {
        const std::vector<int32_t> areas = element->GetAreas(level);
        if (!areas.empty() && IsArea(areas.front())) return areas.front();
    }
    return -1;
}

void PlaceSearch::MakeResult(GeoResultPtr& out) {
    out = nullptr;
    AddressRecordLink* link = OpenSourceOf(*this);
    if (link == nullptr) return;
    // The step in the loop head runs only for entries passed over; a return leaves the query on
    // the entry just used.
    for (; query_ && query_->HasCurrent(); (void)query_->Next()) {
        const AddressEntryPtr entry = query_->Current();
        if (!entry) continue;
        const uint32_t* words = entry->Highlight();
        // Without highlight words the positions are zeroed, so none remain from the entry before.
        // Otherwise words must hold at least as many values as ResultPosition().
        for (size_t i = 0; i < ResultPosition().size(); ++i) {
            ResultPosition()[i] = words != nullptr ? static_cast<int32_t>(words[i]) : 0;
        }
        const PlaceRecordPtr place = link->GetEntryPlace(entry);
        const int32_t areaId = place ? AreaIdOf(*link, *place) : -1;
        // A place without any area is passed over.
        if (areaId == -1) continue;
        GeoResultPtr result = NewSourcedResult<GeoPlaceResult>(GetCoreLink());
        // Short memory ends the call with a null result, which a caller can't tell from the end of
        // the list.
        if (!result) return;
        auto& made = static_cast<GeoPlaceResult&>(*result);
        made.SetPlaceRecord(place);
        made.SetAreaRecord(std::make_shared<const AddressAreaRecord>(AddressAreaRecord{place->name, entry}));
        // The id set is the area found, not always the record's own: a place with id -1 whose
        // element leads to area 340 gets 340.
        made.SetPlaceId(areaId);
        // Both databases are needed for the chain; without them the place is still listed, but has
        // no parent.
        if (link->HasAreaDatabase() && link->HasAddressDatabase()) made.SetParent(MakeChain(*link, areaId));
        out = result;
        return;
    }
}

// Builds from the top down: country, level 9, parent place, level 3, level 20. head is the lowest
// link so far, and each new link takes it as its parent, so the order of the steps is the order of
// the chain. Levels that yield nothing are left out.
GeoResultPtr PlaceSearch::MakeChain(AddressRecordLink& link, int32_t areaId) {
    const AreaObjectRecordPtr area = link.GetAreaObject(areaId);
    GeoResultPtr head = rootResult_;
    if (parentCountryId_ == 0 || !head) {
        // A missing area object gives country number 0. If no country result comes of it, the
        // place is left without a chain.
        head = MakeAreaCountryResult(link, area ? area->countryNumber : 0, countryCode_, GetCoreLink());
        if (!head) return nullptr;
    }
    (void)AddAreaAncestor(head, GeoAreaLevel9Result::kKind, areaId, kAreaLevel9, &link,
                          NewSourcedResult<GeoAreaLevel9Result>(GetCoreLink()));
    if (GeoResultPtr place = area ? MakeAreaPlaceResult(link, area->placeId, countryCode_, GetCoreLink()) : nullptr) {
        place->SetParent(head);
        head = place;
    }
    // Remembered so that the test below can tell whether either of the next two steps added a
    // link.
    const GeoResultPtr before = head;
    (void)AddAreaAncestor(head, GeoAreaLevel3Result::kKind, areaId, kAreaLevel3, &link,
                          NewSourcedResult<GeoAreaLevel3Result>(GetCoreLink()));
    (void)AddAreaAncestor(head, GeoAreaLevel20Result::kKind, areaId, kAreaLevel20, &link,
                          NewSourcedResult<GeoAreaLevel20Result>(GetCoreLink()));
    // Neither level: a type-1 area is named after its first named level-2 area.
    if (head == before && area && area->type == kAreaTypeOne) {
        const std::vector<int32_t> above = link.GetAreaAncestors(areaId, kAreaLevel2);
        // Only the front of the list counts: if it is no area or has no name, no link is added,
        // even if further areas follow.
        const std::wstring name = !above.empty() && IsArea(above.front()) ? link.GetAreaName(above.front()) : L"";
        GeoResultPtr level2 = name.empty() ? nullptr : NewSourcedResult<GeoAreaLevel20Result>(GetCoreLink());
        if (level2) {
            level2->SetName(name.c_str());
            level2->SetParent(head);
            head = level2;
        }
    }
    return head;
}

SearchBasePtr MakePlaceSearch(GeoResultPtr parent, const wchar_t* text, int type, bool maskFlag) {
    // Kinds 5 to 8 still get a PlaceSearch, which then refuses them in CanStart, so a caller has
    // to ask that before First.
    if (parent && parent->GetKind() > kLastPlaceParentKind) {
        return SearchBasePtr(new (std::nothrow) StreetPlacesSearch(std::move(parent), text, type, maskFlag));
    }
    return SearchBasePtr(new (std::nothrow) PlaceSearch(std::move(parent), text, type, maskFlag));
}
