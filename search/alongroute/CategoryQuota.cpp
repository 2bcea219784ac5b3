/*
 * Counts down how many results a category may still yield and turns accepted map elements into POI
 * results. The constructor settles whether the search result is a usable category; matching and
 * collecting types then read that category. Taking an element checks the quota, the core, the type
 * and the address database in turn, and lowers the count once a result is complete.
 */
#include "search/alongroute/CategoryQuota.h"

#include <new>
#include <utility>

#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/routing/nearby/GeoResult.h"
#include "search/alongroute/AlongRouteCoreLink.h"
#include "search/results/GeoPoiCategoryResult.h"
#include "search/results/GeoPoiResult.h"

namespace {
constexpr int32_t kAlongRouteOrigin = 2;
}  // namespace

CategoryQuota::CategoryQuota(quor::IntfPtr<IRariDidCoreLink> link, quor::IntfPtr<ISearchResult> category,
                             int32_t quota)
    : link_(std::move(link)), category_(std::move(category)), remaining_(quota) {
    ISearchResult* result = category_.Get();
    if (result == nullptr) return;
    const int kind = result->GetKind();
    if (kind == GeoPoiCategoryResult::kCategoryKind || kind == GeoPoiCategoryResult::kSubcategoryKind) {
        // A borrowed view of the object that category_ keeps alive. It stays null for a missing
        // result or another kind, and the methods below then refuse.
        object_ = dynamic_cast<GeoPoiCategoryResult*>(result);
    }
}

bool CategoryQuota::AddTypes(IntKeyMap& types) const {
    if (object_ == nullptr || IsExhausted()) return false;
    return object_->GetCategory().CollectTypes(types);
}

CategoryKey CategoryQuota::MatchKey(IMapElement& element) const {
    // The quota is not looked at, so an exhausted category still gives its key.
    if (object_ != nullptr && object_->GetCategory().Contains(element.GetTypeCode())) {
        return object_->GetCategory().GetKey();
    }
    return CategoryKey{};
}

GeoResultPtr CategoryQuota::TryTake(const IMapElementPtr& element) {
    if (IsExhausted()) return nullptr;
    auto* link = dynamic_cast<AlongRouteCoreLink*>(link_.Get());
    if (link == nullptr || !link->IsCoreOpen() || object_ == nullptr) {
        // Zeroing the count makes later calls return at the first check. An element of the wrong
        // type or without a POI record leaves the count alone, so the walk can go on.
        remaining_ = 0;
        return nullptr;
    }
    if (!element || !object_->GetCategory().Contains(element->GetTypeCode())) return nullptr;
    if (!link->HasAddressDatabase()) {
        remaining_ = 0;
        return nullptr;
    }
    PoiRecordPtr poi = link->GetPoiRecord(element->GetId(), -1);
    if (!poi) return nullptr;

    auto* result = new (std::nothrow) GeoPoiResult(kAlongRouteOrigin);
    if (result == nullptr) return nullptr;
    // The handle takes the result before the parent is made, so the early return below releases
    // it.
    GeoResultPtr handle(result);
    result->SetSource(link_);
    result->SetPoi(std::move(poi));

    auto* parent = new (std::nothrow) GeoPoiCategoryResult(object_->GetKind());
    if (parent == nullptr) return nullptr;
    GeoResultPtr parentHandle(parent);
    parent->SetCategory(object_->GetCategory());
    parent->Assign(*object_);
    result->SetParent(parentHandle);
    // Counted last, so a failed allocation uses up nothing.
    --remaining_;
    return handle;
}
