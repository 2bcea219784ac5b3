/*
 * Finds the places of a street, crossing or house number and gives each usable record as a copy of
 * that result with the place in its chain. Prepare runs Query at most once until Reset, and both
 * RunQuery and a counting Skip go through it. Query leaves three things for MakeCurrentResult: the
 * cursor, the ancestor to duplicate and the link parent of the places. PlaceIdOf decides which
 * records can be used.
 */
#include "search/resultlists/StreetPlacesSearch.h"

#include <new>

#include "engine/addressdb/index/IAddressIndex.h"
#include "engine/addressdb/view/IAddressView.h"
#include "engine/addressdb/view/PlaceObject.h"
#include "engine/mapdb/functionality/MapFunctionality.h"
#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/routing/nearby/SearchDatabaseInfo.h"
#include "foundation/components/IRariDidServiceLink.h"
#include "engine/routing/location/IServerObject.h"
#include "search/results/GeoCrossingResult.h"
#include "search/results/GeoHouseNumberResult.h"
#include "search/results/GeoPlaceResult.h"
#include "search/results/GeoStreetResult.h"
#include "search/resultlists/StreetChildSearch.h"

namespace {

constexpr uint32_t kPriorityStages = 7;
// The area levels whose first area stands in for a place without id, in this order.
constexpr int kFallbackLevels[] = {1, 2, 20};
// Ancestors below this kind are areas or the country: the places are linked under them.
constexpr int kFirstNonArea = 5;

// A closed core counts as no service, so callers need only test for null.
IRariDidServiceLink* ServiceOf(const quor::IntfPtr<IRariDidCoreLink>& link) {
    return link && link->IsCoreOpen() ? dynamic_cast<IRariDidServiceLink*>(link.Get()) : nullptr;
}

}  // namespace

StreetPlacesSearch::StreetPlacesSearch(GeoResultPtr parent, const wchar_t* name, int level, bool flag)
    : ResultListSearch(std::move(parent), name, level), flag_(flag) {}

// The query state is not copied: queried_ starts false and total_ at -1, matching the cursor that
// the base copy leaves out.
StreetPlacesSearch::StreetPlacesSearch(const StreetPlacesSearch& other)
    : ResultListSearch(other), flag_(other.flag_) {}

std::unique_ptr<SearchBase> StreetPlacesSearch::Clone() const {
    return std::unique_ptr<SearchBase>(new (std::nothrow) StreetPlacesSearch(*this));
}

bool StreetPlacesSearch::CanStart() {
    if (GetDatabaseInfo() && GetDatabaseInfo()->GetFeatureByte2() == 0) return false;
    return static_cast<bool>(GeoResult::FindAncestor(GetParentResult(), GeoResult::kStreet));
}

void StreetPlacesSearch::Reset() {
    ResultListSearch::Reset();
    ancestorUsed_ = nullptr;
    total_ = -1;
    // The cursor is gone: the next start must query again.
    queried_ = false;
}

// The base runs first and its answer is returned; whether the query succeeded shows only in
// cursor_ and total_.
bool StreetPlacesSearch::Prepare() {
    const bool was = ResultListSearch::Prepare();
    if (!queried_) {
        // Set before the query, so that one that fails is not repeated by each later call; only
        // Reset allows another.
        queried_ = true;
        (void)Query();
    }
    return was;
}

// True promises a first record, not a first result: MakeCurrentResult may still pass over every
// record and give null.
bool StreetPlacesSearch::RunQuery() {
    (void)Prepare();
    return cursor_ && cursor_->HasCurrent();
}

// With an empty name count is not looked at and the cursor does not move. Any other name takes the
// base way.
unsigned StreetPlacesSearch::Skip(unsigned count) {
    if (GetName()[0] != L'\0') return ResultListSearch::Skip(count);
    (void)Prepare();
    return static_cast<unsigned>(total_);
}

// Needs a street with an index record; a crossing or house number below it only narrows the query.
// False before the index is asked leaves total_ at -1, while a query that reports no places sets
// it to 0.
bool StreetPlacesSearch::Query() {
    GeoResultPtr streetHolder;
    GeoStreetResult* street = IndexedStreetOf(GetParentResult(), streetHolder);
    if (street == nullptr) return false;
    const uint32_t* second = nullptr;
    const uint32_t* houseNumber = nullptr;
    ancestorUsed_ = streetHolder;
    // The crossing goes first, and a house number is looked for only without a crossing that has a
    // record. ancestorUsed_ follows the choice, because that result is duplicated for each place.
    GeoResultPtr crossing = GeoResult::FindAncestor(GetParentResult(), kCrossingKind);
    auto* crossingResult = dynamic_cast<GeoCrossingResult*>(crossing.Get());
    if (crossingResult != nullptr && crossingResult->GetNameRecord()) {
        second = crossingResult->GetNameRecord()->Id();
        ancestorUsed_ = crossing;
    } else {
        GeoResultPtr number = GeoResult::FindAncestor(GetParentResult(), kHouseNumberKind);
        auto* numberResult = dynamic_cast<GeoHouseNumberResult*>(number.Get());
        if (numberResult != nullptr && numberResult->GetRecord()) {
            houseNumber = numberResult->GetRecord()->Id();
            ancestorUsed_ = number;
        }
    }
    // Takes the nearest ancestor above the street with a kind below 5. With kinds 6, 5 and 4 going
    // up, the first two are passed over and 4 becomes the link parent; without such an ancestor
    // linkParent_ is not set here.
    for (GeoResultPtr up = streetHolder->GetParent(); up; up = up->GetParent()) {
        if (up->GetKind() < kFirstNonArea) {
            linkParent_ = up;
            break;
        }
    }

    RequestModes modes;
    MapFunctionality* map = ServiceOf(GetCoreLink()) != nullptr ? ServiceOf(GetCoreLink())->GetMapFunctionality() : nullptr;
    // Without a map the version cannot be tested, and the second mode is used as for the older
    // maps.
    modes.queryMode = map != nullptr && map->IsMapVersionAbove(kPlaceModeVersion) ? 1 : 2;
    modes.code = flag_ ? kPriorityStages : 0;
    modes.matcherFlag = 1;
    quor::RefCntPtr<IAddressIndex> keep;
    IAddressIndex* index = StartRequest(keep, modes);
    if (index == nullptr) return false;
    // Points into the street's name record, which streetHolder keeps reachable until the query has
    // been made.
    const uint32_t* position = street->GetNameRecord()->Id();
    uint32_t total = 0;
    if (second != nullptr) {
        cursor_ = index->FindCitiesOfCrossing(position, second, GetName(), &total, StatusSet());
    } else if (houseNumber != nullptr) {
        cursor_ = index->FindCitiesWithHouseNumber(position, houseNumber, GetName(), &total, StatusSet());
    } else {
        cursor_ = index->FindCitiesOfStreet(position, GetName(), &total, StatusSet());
    }
    total_ = static_cast<int32_t>(total);
    TakeStatus();
    return static_cast<bool>(cursor_);
}

// place is handed back along with the id, since the caller reads name, element number and postal
// code from it. It may be set even when -1 is returned.
int32_t StreetPlacesSearch::PlaceIdOf(const AddressEntryPtr& record, PlaceObjectPtr& place) {
    IRariDidServiceLink* service = ServiceOf(GetCoreLink());
    quor::RefCntPtr<IAddressView> view = service != nullptr ? service->GetAddressView() : nullptr;
    place = view ? view->ResolvePlace(record) : nullptr;
    if (!place) return -1;
    // A resolved place implies that service is not null, as the view came from it; the server
    // object below relies on this.
    if (place->GetAreaNumber() != -1) return place->GetAreaNumber();
    // A place without area id: the areas of its element, through the server object.
    std::unique_ptr<IServerObject> server = service->GetServerObject();
    IMapElementPtr element = server ? server->GetElement(place->GetElementNumber()) : nullptr;
    if (!element) return -1;
    // Only the front area of a level counts. If level 1 is empty, level 2 holds -1 and 8, and
    // level 20 holds 31, the answer is 31.
    for (const int level : kFallbackLevels) {
        const std::vector<int32_t> areas = element->GetAreas(level);
        if (!areas.empty() && areas.front() != -1) return areas.front();
    }
    return -1;
}

void StreetPlacesSearch::MakeCurrentResult(GeoResultPtr& out) {
    out = nullptr;
    // Loops only to get past unusable records, moving the cursor itself; it stays on the record
    // that gave the result. Null comes out at the end of the cursor, without an ancestor to
    // duplicate, or when an object cannot be made.
    while (cursor_ && cursor_->HasCurrent() && ancestorUsed_) {
        AddressEntryPtr record = cursor_->Current();
        PlaceObjectPtr place;
        const int32_t placeId = record ? PlaceIdOf(record, place) : -1;
        if (placeId == -1) {
            // A record that cannot be placed is passed over.
            if (!cursor_->Next()) return;
            continue;
        }
        auto* made = new (std::nothrow) GeoPlaceResult();
        if (made == nullptr) return;
        GeoResultPtr placeResult(made);
        made->SetSource(GetCoreLink());
        made->SetAreaRecord(std::make_shared<const AddressAreaRecord>(AddressAreaRecord{record->Name(), record}));
        made->SetPlaceRecord(std::make_shared<const PlaceRecord>(
            PlaceRecord{place->GetName(), placeId, place->GetElementNumber(), place->GetPostalCode(), 0}));
        made->SetPlaceId(placeId);
        made->SetParent(linkParent_);
        TakePosition(*record);
        // The street (crossing, house number) as it lies in that place.
        GeoResultPtr duplicate = GeoResult::DuplicateChain(ancestorUsed_, GeoResult::kStreet);
        if (!duplicate) return;
        // The insertion is done on the duplicate, so the chain of ancestorUsed_ can serve again
        // for the next place.
        GeoResult::InsertAncestor(duplicate, placeResult);
        out = duplicate;
        return;
    }
}
