#include "search/resultlists/StreetChildSearch.h"

#include <new>

#include "engine/addressdb/index/IAddressIndex.h"
#include "engine/routing/nearby/AncestorCode.h"
#include "engine/routing/nearby/SearchDatabaseInfo.h"
#include "search/results/GeoCrossingResult.h"
#include "search/results/GeoHouseNumberResult.h"
#include "search/results/GeoStreetResult.h"

GeoStreetResult* IndexedStreetOf(const GeoResultPtr& result, GeoResultPtr& keep) {
    keep = GeoResult::FindAncestor(result, GeoResult::kStreet);
    auto* street = dynamic_cast<GeoStreetResult*>(keep.Get());
    if (street == nullptr || !street->GetNameRecord() || street->GetNameRecord()->Id() == nullptr) return nullptr;
    return street;
}

namespace {

// B and C: the street becomes the link parent; query starts the index's query of the class
// around the street's key words.
template <class Query>
bool QueryAroundStreet(ResultListSearch& search, GeoResultPtr& linkParent, AddressResultListPtr& cursor,
                       Query query) {
    GeoResultPtr keep;
    GeoStreetResult* street = IndexedStreetOf(search.GetParentResult(), keep);
    if (street == nullptr) return false;
    linkParent = keep;
    cursor = query(street->GetNameRecord()->Id());
    return cursor && cursor->HasCurrent();
}

}  // namespace

CrossingSearch::CrossingSearch(GeoResultPtr parent, const wchar_t* name, int level)
    : ResultListSearch(std::move(parent), name, level) {}

std::unique_ptr<SearchBase> CrossingSearch::Clone() const {
    return std::unique_ptr<SearchBase>(new (std::nothrow) CrossingSearch(*this));
}

bool CrossingSearch::RunQuery() {
    quor::RefCntPtr<IAddressIndex> keep;
    IAddressIndex* index = StartRequest(keep, {});
    if (index == nullptr) return false;
    const bool found = QueryAroundStreet(*this, linkParent_, cursor_, [&](const uint32_t* street) {
        return index->FindCrossingStreets(street, GetName(), StatusSet());
    });
    TakeStatus();
    return found;
}

void CrossingSearch::MakeCurrentResult(GeoResultPtr& out) {
    MakeLinkedResult<GeoCrossingResult>(
        out, [](GeoCrossingResult& r, const AddressEntryPtr& record) { r.SetNameRecord(record); });
}

HouseNumberSearch::HouseNumberSearch(GeoResultPtr parent, const wchar_t* name, int level)
    : ResultListSearch(std::move(parent), name, level) {}

std::unique_ptr<SearchBase> HouseNumberSearch::Clone() const {
    return std::unique_ptr<SearchBase>(new (std::nothrow) HouseNumberSearch(*this));
}

bool HouseNumberSearch::RunQuery() {
    quor::RefCntPtr<IAddressIndex> keep;
    IAddressIndex* index = StartRequest(keep, {});
    if (index == nullptr) return false;
    const bool found = QueryAroundStreet(*this, linkParent_, cursor_, [&](const uint32_t* street) {
        return index->FindHouseNumbers(street, GetName(), StatusSet());
    });
    TakeStatus();
    return found;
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

bool StateStreetSearch::CanStart() {
    if (GetDatabaseInfo() && GetDatabaseInfo()->GetFeatureByte2() == 0) return false;
    uint32_t country = 0;
    uint32_t state = 0;
    return GetAncestorCode(GetParentResult(), 0, &country) && country != 0 &&
           GetAncestorCode(GetParentResult(), 2, &state) && state != 0;
}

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
