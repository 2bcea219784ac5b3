/*
 * Forwards each of the search manager's requests to the object that can answer it and keeps no
 * state beyond two borrowed pointers. Both must outlive the link. A null core or provider gives a
 * null storage, which the search manager stores as no source.
 */
#include "app/search/CoreSearchManagerLink.h"

#include "engine/routing/nearby/SearchDatabaseInfo.h"
#include "engine/routing/plan/IRouteStorage.h"
#include "foundation/components/IRariDidCore.h"
#include "search/facade/AddressSearch.h"
#include "app/search/IStoredTargetListProvider.h"
#include "search/overmap/ExtPoiManager.h"

SearchDatabaseInfoPtr CoreSearchManagerLink::GetDatabaseInfo() {
    // Not creating the facade: a closed core has none, and the mode then reads 0.
    return GetOpenCoreDatabaseInfo(core_);
}

IRouteStoragePtr CoreSearchManagerLink::GetStoredTargetListSource() {
    return storedTargets_ != nullptr ? storedTargets_->GetStoredTargetListSource() : nullptr;
}

IRouteStoragePtr CoreSearchManagerLink::GetOvermapTargetListSource() {
    return ExtPoiManager::GetInstance()->GetTargetListSource();
}

IRouteStoragePtr CoreSearchManagerLink::CreateRouteStorage(const wchar_t* path) {
    return core_ != nullptr ? core_->CreateRouteStorage(path) : nullptr;
}
