/*
 * Lists the crossings of a street whose second name passes the text filter, one result per Next
 * call. Prepare reads the crossings, sets street_ and fills kept_, and Next walks kept_ with
 * cursor_. When several crossings remain, each result also gets the names of its areas so that
 * they can be told apart. The street found while reading becomes the parent of the results, so
 * reading must come before any result is made.
 */
#include "app/dialogs/search/CrossingListSearch.h"

#include <new>
#include <string>
#include <utility>

#include "app/dialogs/search/AreaAncestors.h"
#include "app/dialogs/search/SearchSource.h"
#include "engine/addressdb/streetquery/CrossingObject.h"
#include "engine/mapdb/namematch/NameFilter.h"
#include "engine/mapdb/namematch/SearchLevelMask.h"
#include "search/address/AddressRecordLink.h"
#include "search/resultlists/StreetChildSearch.h"
#include "search/results/GeoAreaResult.h"
#include "search/results/GeoCrossingResult.h"
#include "search/results/GeoPlaceResult.h"
#include "search/results/GeoStreetElementResult.h"
#include "search/results/GeoStreetResult.h"

namespace {

// The street and the place kinds above the areas of levels 9, 2, 3 and 20.
constexpr int kFirstOwnKind = 5;

// The link reports a missing area as -1 or -2; FirstAncestor folds both, and an empty list, into
// -1.
bool IsCrossingArea(int32_t id) { return id != -1 && id != -2; }

int32_t FirstAncestor(AddressRecordLink& link, int32_t areaId, int level) {
    const std::vector<int32_t> ancestors = link.GetAreaAncestors(areaId, level);
    return !ancestors.empty() && IsCrossingArea(ancestors.front()) ? ancestors.front() : -1;
}

}  // namespace

CrossingListSearch::CrossingListSearch(GeoResultPtr parent, const wchar_t* text, int type)
    : NamedSearch(std::move(parent), text, type),
      filter_(std::make_unique<NameFilter>(GetName(), SearchLevelMask(type))) {}

// The filter is held by a unique pointer and cannot be shared, so the copy builds its own from the
// same name and level. The street and the kept crossings are taken over as they are.
CrossingListSearch::CrossingListSearch(const CrossingListSearch& other)
    : NamedSearch(other),
      filter_(std::make_unique<NameFilter>(GetName(), SearchLevelMask(GetLevel()))),
      street_(other.street_),
      kept_(other.kept_) {}

CrossingListSearch::~CrossingListSearch() = default;

std::unique_ptr<SearchBase> CrossingListSearch::Clone() const {
    return std::unique_ptr<SearchBase>(new (std::nothrow) CrossingListSearch(*this));
}

bool CrossingListSearch::CanStart() { return static_cast<bool>(StreetAncestorOf(GetParentResult())); }

// Gives the number of kept crossings, whatever count is asked for, and moves no cursor forward.
unsigned CrossingListSearch::Skip(unsigned /*count*/) {
    (void)Prepare();
    return static_cast<unsigned>(kept_.size());
}

// The cursor has to be back at 0 before Next, or the walk would go on from where it last stopped.
void CrossingListSearch::First(GeoResultPtr& out) {
    Reset();
    (void)Prepare();
    Next(out);
}

void CrossingListSearch::Reset() {
    NamedSearch::Reset();
    cursor_ = 0;
}

bool CrossingListSearch::Prepare() {
    // True means the list is already there, so kept_ and the cursor are left alone and a walk in
    // progress is not disturbed.
    if (NamedSearch::Prepare()) return true;
    kept_.clear();
    cursor_ = 0;
    AddressRecordLink* link = OpenSourceOf(*this);
    if (link == nullptr) return false;
    std::vector<CrossingObjectPtr> crossings = ReadCrossings(*link);
    // Tested only after the read, because ReadCrossings is what sets street_.
    if (!street_) return false;
    // The name lambda below dereferences each crossing, so null entries must go first.
    std::erase(crossings, nullptr);
    NextLetterSet next;
    kept_ = KeepMatching(crossings, *filter_, &next,
                         [](const CrossingObjectPtr& crossing) { return crossing->SecondName(); });
    // Hands the letters that can follow the typed text to the query status.
    CopyWords(next, QueryStatus());
    return true;
}

std::vector<CrossingObjectPtr> CrossingListSearch::ReadCrossings(AddressRecordLink& link) {
    const GeoResultPtr& parent = GetParentResult();
    std::vector<CrossingObjectPtr> crossings;
    auto* crossing = dynamic_cast<GeoCrossingResult*>(GeoResult::FindAncestor(parent, GeoCrossingResult::kKind).Get());
    auto* street = dynamic_cast<GeoStreetResult*>(GeoResult::FindAncestor(parent, GeoResult::kStreet).Get());
    auto* place = dynamic_cast<GeoPlaceResult*>(GeoResult::FindAncestor(parent, GeoPlaceResult::kKind).Get());
    // The narrow lookup needs a crossing, a street and a place with an area record in the parent's
    // chain, plus the object database. If one is missing or nothing is found, the street's own
    // record supplies the crossings.
    if (crossing != nullptr && street != nullptr && place != nullptr && link.HasObjectDatabase() &&
        place->GetAreaRecord()) {
        crossings = link.GetCrossingsInPlace(street->GetNameRecord(), crossing->GetNameRecord(),
                                             place->GetAreaRecord()->entry);
    }
    // Set even when the place lookup has found crossings, since Next hangs every result below this
    // street.
    street_ = StreetAncestorOf(parent);
    if (!crossings.empty() || !street_) return crossings;
    StreetRecordPtr record;
    if (auto* indexed = dynamic_cast<GeoStreetResult*>(street_.Get())) {
        record = indexed->GetStreetRecord();
    } else if (auto* element = dynamic_cast<GeoStreetElementResult*>(street_.Get())) {
        record = element->GetRecord();
    }
    // Without a record, crossings is still empty here, so the caller gets an empty list.
    return record ? record->GetCrossings() : crossings;
}

void CrossingListSearch::Next(GeoResultPtr& out) {
    out = nullptr;
    if (cursor_ >= kept_.size()) return;
    const KeptElement<CrossingObjectPtr>& kept = kept_[cursor_];
    // Takes the position from the kept entry and not from the cursor, as filtering may have
    // dropped crossings before it.
    ResultPosition() = kept.record;
    GeoResultPtr result = NewSourcedResult<GeoCrossingResult>(GetCoreLink());
    if (result) {
        auto& made = static_cast<GeoCrossingResult&>(*result);
        made.SetCrossingRecord(kept.element);
        made.SetName(kept.element->SecondName().c_str());
        made.SetParent(street_);
        // A single crossing needs no areas to tell it apart.
        AddressRecordLink* link = OpenSourceOf(*this);
        if (kept_.size() > 1 && link != nullptr && link->HasAreaDatabase()) {
            AddCrossingAreas(*link, result, link->GetElementAreaId(kept.element->SecondElement()));
        }
    }
    // Moves on even if no result could be made, so a failed allocation costs one entry and does
    // not stall the walk.
    ++cursor_;
    out = result;
}

void CrossingListSearch::AddCrossingAreas(AddressRecordLink& link, const GeoResultPtr& result, int32_t areaId) {
    if (!IsCrossingArea(areaId)) return;
    // The areas go into a copy of the street's part of the chain: the street and its places
    // are the user's choice, which every other crossing shares.
    GeoResultPtr own = GeoResult::DuplicateChain(street_, kFirstOwnKind);
    if (!own) return;
    // From here the result hangs on its own copy, and the inserts below leave street_ untouched.
    // If the copy fails, the result keeps the shared street and gets no areas.
    result->SetParent(own);
    int32_t e = FirstAncestor(link, areaId, kAreaLevel1);
    int32_t h = FirstAncestor(link, areaId, kAreaLevel20);
    const int32_t level2 = FirstAncestor(link, areaId, kAreaLevel2);
    // When the level 2 and level 20 areas cover different rectangles, the level 20 area takes the
    // level 1 slot. With e = 5 and h = 7, e becomes 7 and h becomes -1, so only one area is added,
    // named after area 7. Equal rectangles or a missing record leave both ids as they were.
    if (level2 != -1 && h != -1) {
        const AreaObjectRecordPtr a = link.GetAreaObject(level2);
        const AreaObjectRecordPtr b = link.GetAreaObject(h);
        if (a && b && !(a->rect == b->rect)) {
            e = h;
            h = -1;
        }
    }
    // An id of -1 or an area without a name adds nothing, and the result made for it is dropped.
    const auto insert = [&](GeoResultPtr area, int32_t id) {
        const std::wstring name = id != -1 ? link.GetAreaName(id) : L"";
        if (!area || name.empty()) return;
        area->SetName(name.c_str());
        GeoResult::InsertAncestor(result, std::move(area));
    };
    insert(NewSourcedResult<GeoAreaLevel20Result>(GetCoreLink()), h);
    insert(NewSourcedResult<GeoAreaLevel1Result>(GetCoreLink()), e);
}

// Parents served by the street index get the index search; the others get the list search above.
// Either is null when memory is short.
SearchBasePtr MakeCrossingSearch(GeoResultPtr parent, const wchar_t* text, int type) {
    if (UsesIndexStreetSearch(parent)) return SearchBasePtr(new (std::nothrow) CrossingSearch(std::move(parent), text, type));
    return SearchBasePtr(new (std::nothrow) CrossingListSearch(std::move(parent), text, type));
}
