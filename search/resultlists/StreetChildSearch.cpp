/*
 * Runs three address index queries, two around a street and one for the streets of a federal
 * state, and turns their records into linked results. RunQuery finds the link parent among the
 * ancestors, gets the index through StartRequest and leaves the answer in cursor_, which
 * MakeCurrentResult then reads. The two street searches share one RunQuery and differ in their
 * StartQuery and in the result class they make.
 */
#include "search/resultlists/StreetChildSearch.h"

#include <new>

#include "engine/addressdb/index/IAddressIndex.h"
#include "engine/routing/nearby/AncestorCode.h"
#include "engine/routing/nearby/SearchDatabaseInfo.h"
#include "search/results/GeoCrossingResult.h"
#include "search/results/GeoHouseNumberResult.h"
#include "search/results/GeoStreetResult.h"

// The returned pointer borrows from keep, so keep must live as long as the street is used. keep is
// filled with the ancestor even when null is returned because its name record or id is missing.
GeoStreetResult* IndexedStreetOf(const GeoResultPtr& result, GeoResultPtr& keep) {
    keep = GeoResult::FindAncestor(result, GeoResult::kStreet);
    auto* street = dynamic_cast<GeoStreetResult*>(keep.Get());
    if (street == nullptr || !street->GetNameRecord() || street->GetNameRecord()->Id() == nullptr) return nullptr;
    return street;
}

StreetChildSearch::StreetChildSearch(GeoResultPtr parent, const wchar_t* name, int level)
    : ResultListSearch(std::move(parent), name, level) {}

bool StreetChildSearch::RunQuery() {
    GeoResultPtr keep;
    GeoStreetResult* street = IndexedStreetOf(GetParentResult(), keep);
    if (street == nullptr) return false;
    quor::RefCntPtr<IAddressIndex> index;
    if (StartRequest(index, {}) == nullptr) return false;
    // Set only once the index is there, so a start that fails above sets no link parent. keep is
    // the street itself, while the search's parent may be a result below it.
    linkParent_ = keep;
    cursor_ = StartQuery(*index, street->GetNameRecord()->Id());
    TakeStatus();
    return cursor_ && cursor_->HasCurrent();
}

// The copy has no cursor, so a clone must run its own query before it gives results. Null without
// memory.
std::unique_ptr<SearchBase> CrossingSearch::Clone() const {
    return std::unique_ptr<SearchBase>(new (std::nothrow) CrossingSearch(*this));
}

AddressResultListPtr CrossingSearch::StartQuery(IAddressIndex& index, const uint32_t* street) {
    return index.FindCrossingStreets(street, GetName(), StatusSet());
}

void CrossingSearch::MakeCurrentResult(GeoResultPtr& out) {
    MakeLinkedResult<GeoCrossingResult>(
        out, [](GeoCrossingResult& r, const AddressEntryPtr& record) { r.SetNameRecord(record); });
}

std::unique_ptr<SearchBase> HouseNumberSearch::Clone() const {
    return std::unique_ptr<SearchBase>(new (std::nothrow) HouseNumberSearch(*this));
}

AddressResultListPtr HouseNumberSearch::StartQuery(IAddressIndex& index, const uint32_t* street) {
    return index.FindHouseNumbers(street, GetName(), StatusSet());
}

void HouseNumberSearch::MakeCurrentResult(GeoResultPtr& out) {
    MakeLinkedResult<GeoHouseNumberResult>(
        out, [](GeoHouseNumberResult& r, const AddressEntryPtr& record) { r.SetRecord(record); });
}

StateStreetSearch::StateStreetSearch(GeoResultPtr parent, const wchar_t* name, int level)
    : ResultListSearch(std::move(parent), name, level) {}

std::unique_ptr<SearchBase> StateStreetSearch::Clone() const {
    return std::unique_ptr<SearchBase>(new (std::nothrow) StateStreetSearch(*this));
}

// Both codes must be found and nonzero: country 4 with state 0 refuses the start. Missing database
// info does not refuse it, a zero feature byte does.
bool StateStreetSearch::CanStart() {
    if (GetDatabaseInfo() && GetDatabaseInfo()->GetFeatureByte2() == 0) return false;
    uint32_t country = 0;
    uint32_t state = 0;
    return GetAncestorCode(GetParentResult(), 0, &country) && country != 0 &&
           GetAncestorCode(GetParentResult(), 2, &state) && state != 0;
}

// True here means that the query was asked, not that it found a record; with an empty cursor
// MakeLinkedResult hands out null.
bool StateStreetSearch::RunQuery() {
    linkParent_ = GeoResult::FindAncestor(GetParentResult(), GeoResult::kFederalState);
    if (!linkParent_) return false;
    quor::RefCntPtr<IAddressIndex> keep;
    IAddressIndex* index = StartRequest(keep, {});
    if (index == nullptr) return false;
    cursor_ = index->FindStreets(GetName(), StatusSet());
    TakeStatus();
    return true;
}

void StateStreetSearch::MakeCurrentResult(GeoResultPtr& out) {
    MakeLinkedResult<GeoStreetResult>(out,
                                      [](GeoStreetResult& r, const AddressEntryPtr& record) { r.SetNameRecord(record); });
}
