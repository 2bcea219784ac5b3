/*
 * Holds the steps that the POI and entry searches have in common. On the way in, it finds the
 * category and the place or street above the parent and turns the category into a filter record.
 * On the way through a query, SkipToAcceptedEntry combines the caller's condition with the name
 * filter. On the way out, accepted entries are wrapped in results that keep the entry, so that
 * HeldPoiEntry can later get it back from a plain GeoResult.
 */
#include "app/dialogs/search/PoiSearchSupport.h"

#include <memory>
#include <new>
#include <set>

#include "app/dialogs/search/AreaAncestors.h"
#include "app/dialogs/search/HoldingResult.h"
#include "app/dialogs/search/SearchSource.h"
#include "engine/addressdb/results/IAddressEntry.h"
#include "engine/mapdb/areas/AreaId.h"
#include "engine/mapdb/namematch/NameFilter.h"
#include "engine/mapdb/namematch/SearchLevelMask.h"
#include "engine/routing/nearby/IResultResolver.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "foundation/errors/DebugTrace.h"
#include "search/categories/LinkedCategoryTable.h"
#include "search/categories/PoiCategoryTableImpl.h"
#include "search/results/GeoCityResult.h"
#include "search/results/GeoPlaceResult.h"
#include "search/results/GeoPoiCategoryResult.h"
#include "search/results/GeoPoiResult.h"
#include "search/results/GeoStreetElementResult.h"
#include "search/results/GeoStreetResult.h"

namespace {

using PoiResult = HoldingResult<GeoPoiResult, PoiEntryPtr>;
using StreetEntryResult = HoldingResult<GeoCityResult, AddressEntryPtr>;

// An entry of a place (kind 8) and a range of entries (kind 9).
using ElementEntryResult = HoldingResult<GeoStreetElementResult, PoiEntryPtr>;
using RangeEntryResult = HoldingResult<GeoStreetResult, PoiEntryPtr>;

template <class Made>
GeoResultPtr MakeHeldEntry(const PoiEntryPtr& entry, const quor::IntfPtr<IRariDidCoreLink>& source) {
    GeoResultPtr result = NewSourcedResult<Made>(source);
    if (!result) return nullptr;
    static_cast<Made&>(*result).Hold(entry);
    result->SetName(entry->name.c_str());
    return result;
}

}  // namespace

GeoResultPtr PoiCategoryOf(const GeoResultPtr& parent) {
    GeoResultPtr category = GeoResult::FindAncestor(parent, kPoiSubcategoryKind);
    return category ? category : GeoResult::FindAncestor(parent, kPoiCategoryKind);
}

// A null category, or one that is no GeoPoiCategoryResult, fails the cast below and ends at the
// full type list.
PoiFilterRecord MakePoiFilter(const GeoResultPtr& category, int level, IRariDidCoreLink* source) {
    PoiFilterRecord filter;
    // PoiQuerySearch builds its NameFilter with the same mask, so the database query and the later
    // walk go by the same level.
    filter.nameMode = SearchLevelMask(level);
    if (auto* held = dynamic_cast<GeoPoiCategoryResult*>(category.Get())) {
        const PoiCategoryRecord& record = held->GetCategory();
        filter.firstType = record.RangeFirst();
        filter.lastType = record.RangeLast();
        filter.types = record.Types();
        return filter;
    }
    // Without a source or a linked table the type list stays as the record was constructed.
    if (PoiCategoryTableImpl* table = source != nullptr ? LinkedCategoryTable(source) : nullptr) {
        (void)table->GetAllTypes(filter.types);
    }
    return filter;
}

// The order of the tests matters: the condition runs before the name match, so a quiet skip costs
// no matching and leaves record untouched. A name that fails the match does write to record, so
// its content counts only when an entry is returned.
PoiEntryPtr SkipToAcceptedEntry(PoiQueryCursor* query, const NameFilter& filter, SearchBase::MatchInfo& record,
                                const EntryCondition& condition) {
    for (; query != nullptr && query->HasCurrent(); (void)query->Next()) {
        PoiEntryPtr entry = query->Current();
        if (!entry) {
            DebugTrace(kSkippedResultTrace, kInvalidResultName);
            // The loop header still advances the query here, so an unreadable entry cannot hold up
            // the walk.
            continue;
        }
        // What is passed over quietly is so whatever its name: no name to match then.
        const EntryVerdict verdict = condition ? condition(*entry) : EntryVerdict::kTake;
        if (verdict == EntryVerdict::kSkipQuietly) continue;
        if (verdict == EntryVerdict::kTake && MatchesName(filter, entry->name, record)) return entry;
        DebugTrace(kSkippedResultTrace, entry->name.c_str());
    }
    return nullptr;
}

bool IsValidPoiArea(const PoiEntryRecord& poi) { return IsValidAreaId(poi.AreaId()); }

EntryVerdict TakeEntryWithArea(const PoiEntryRecord& poi) {
    return IsValidPoiArea(poi) ? EntryVerdict::kTake : EntryVerdict::kSkip;
}

int32_t CountryIdOf(const GeoResultPtr& result) {
    const GeoResultPtr country = GeoResult::FindAncestor(result, GeoResult::kCountry);
    ResultAttributes* attributes = country ? country->GetAttributes() : nullptr;
    // Stays 0 when there is no country or it has no attributes, and callers read 0 as no known
    // country.
    int32_t id = 0;
    if (attributes != nullptr) (void)attributes->GetInt(ResultAttributes::kCountryCode, id);
    return id;
}

int32_t StreetIdOf(const GeoResultPtr& street) {
    // A result holding an address entry is a GeoCityResult too, so this test has to come first;
    // otherwise the city id would be taken in place of the entry's own. When the held entry has no
    // id the answer is -1, without falling back to the city id.
    if (auto* held = dynamic_cast<StreetEntryResult*>(street.Get())) {
        const AddressEntryPtr& entry = held->GetHeldEntry();
        const uint32_t* id = entry ? entry->Id() : nullptr;
        return id != nullptr ? static_cast<int32_t>(id[0]) : -1;
    }
    auto* city = dynamic_cast<GeoCityResult*>(street.Get());
    return city != nullptr ? city->GetCityId() : -1;
}

int32_t PlacePoiIdOf(const GeoResultPtr& place) {
    auto* made = dynamic_cast<GeoPlaceResult*>(place.Get());
    // A null place or a result of another class gives a null record here, and so -1.
    const PlaceRecordPtr record = made != nullptr ? made->GetPlaceRecord() : nullptr;
    return record ? record->elementId : -1;
}

GeoResultPtr MakePoiResult(const PoiEntryPtr& entry, int32_t origin, const quor::IntfPtr<IRariDidCoreLink>& source) {
    if (!entry) return nullptr;
    GeoResultPtr result = NewSourcedResult<PoiResult>(source);
    if (!result) return nullptr;
    auto& made = static_cast<PoiResult&>(*result);
    made.SetOrigin(origin);
    made.Hold(entry);
    // The result carries the entry twice: held whole for HeldPoiEntry, and as this record built
    // from its area id, type code and name.
    made.SetPoi(std::make_shared<const PoiRecord>(
        PoiRecord{entry->AreaId(), -1, entry->typeCode, 0, entry->name, std::wstring()}));
    return result;
}

GeoResultPtr MakeEntryResult(const PoiEntryPtr& entry, int kind, const quor::IntfPtr<IRariDidCoreLink>& source) {
    if (!entry) return nullptr;
    // Any kind other than 9 gives an element entry; the value is not checked further.
    return kind == kRangeResultKind ? MakeHeldEntry<RangeEntryResult>(entry, source)
                                    : MakeHeldEntry<ElementEntryResult>(entry, source);
}

GeoResultPtr DuplicateCategory(const GeoResultPtr& category, const quor::IntfPtr<IRariDidCoreLink>& source) {
    if (!category) return nullptr;
    auto* made = new (std::nothrow) GeoPoiCategoryResult(category->GetKind());
    if (made == nullptr) return nullptr;
    GeoResultPtr result(made);
    made->Assign(*category);
    // A category of another class is still copied by Assign, but the copy then gets no category
    // record from here.
    if (auto* held = dynamic_cast<GeoPoiCategoryResult*>(category.Get())) made->SetCategory(held->GetCategory());
    // Comes after Assign, so that the copy has no parent whatever Assign took over, and the caller
    // can place it in a chain of its own.
    made->SetParent(nullptr);
    made->SetSource(source);
    return result;
}

void CompletePoiResult(GeoResultPtr& result) {
    if (!result) return;
    // The outcome of Resolve is not looked at, and a result without a resolver is left as it is.
    if (std::unique_ptr<IResultResolver> resolver = result->CreateResolver()) (void)resolver->Resolve(result);
}

// The casts name the exact holding types made in this code. A street that holds an address entry
// is none of them and gives null.
PoiEntryPtr HeldPoiEntry(const GeoResultPtr& result) {
    if (auto* poi = dynamic_cast<PoiResult*>(result.Get())) return poi->GetHeldEntry();
    if (auto* entry = dynamic_cast<ElementEntryResult*>(result.Get())) return entry->GetHeldEntry();
    if (auto* range = dynamic_cast<RangeEntryResult*>(result.Get())) return range->GetHeldEntry();
    return nullptr;
}

// A place wins over a street: with both above the parent, the street and country ids keep their
// defaults of -1 and 0.
PoiScope FindPoiScope(const GeoResultPtr& parent) {
    PoiScope scope;
    scope.area = GeoResult::FindAncestor(parent, kPlaceResultKind);
    if (scope.area) {
        scope.inPlace = true;
        scope.placePoiId = PlacePoiIdOf(scope.area);
        return scope;
    }
    scope.area = GeoResult::FindAncestor(parent, kStreetResultKind);
    // With no street found, area is null and the id comes out as -1, so callers can pass any
    // parent.
    scope.streetId = StreetIdOf(scope.area);
    scope.countryId = CountryIdOf(parent);
    return scope;
}

bool HasPlaceOrCountryStreet(const GeoResultPtr& parent) {
    if (GeoResult::FindAncestor(parent, kPlaceResultKind)) return true;
    // A street alone is not enough: one whose country is missing or has id 0 is refused.
    return GeoResult::FindAncestor(parent, kStreetResultKind) && CountryIdOf(parent) != 0;
}
