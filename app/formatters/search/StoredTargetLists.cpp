/*
 * Turns a row id into a stored target: the current list kind picks a storage, and the row id picks
 * the entry in it. StoredTargetStorage looks at the test overrides first and asks the controller
 * only when none applies. One mutex guards both overrides.
 */
#include "app/formatters/search/StoredTargetLists.h"

#include <mutex>

#include "app/shell/controller/CNavAppController.h"
#include "engine/routing/targets/ITargetStorage.h"
#include "app/search/SearchManager.h"

namespace {
std::mutex g_storageOverrideLock;
// An engaged optional holding a null pointer is returned as null, which stands for "no storage";
// only nullopt falls through to the controller.
std::optional<ITargetStoragePtr> g_recentOverride;
std::optional<ITargetStoragePtr> g_favouritesOverride;
}  // namespace

void OverrideStoredTargetStoragesForTesting(std::optional<ITargetStoragePtr> recent,
                                            std::optional<ITargetStoragePtr> favourites) {
    std::lock_guard guard(g_storageOverrideLock);
    g_recentOverride = std::move(recent);
    g_favouritesOverride = std::move(favourites);
}

int32_t CurrentTargetListKind() {
    const SearchManagerPtr manager = SearchManager::GetInstance();
    return manager ? manager->GetTargetListKind() : stored_target_lists::kFavourites;
}

ITargetStoragePtr StoredTargetStorage(int32_t kind) {
    {
        // The lock covers the override check alone and is released before the controller is
        // called.
        std::lock_guard guard(g_storageOverrideLock);
        if (kind == stored_target_lists::kRecentDestinations && g_recentOverride) return *g_recentOverride;
        if (kind == stored_target_lists::kFavourites && g_favouritesOverride) return *g_favouritesOverride;
    }
    const CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    ITargetStoragePtr storage;
    if (!controller) return storage;
    if (kind == stored_target_lists::kRecentDestinations) controller->GetRecentTargetsStorage(storage);
    if (kind == stored_target_lists::kFavourites) controller->GetFavoritesStorage(storage);
    return storage;
}

ITargetPtr StoredTargetOfRow(int32_t rowId) {
    const ITargetStoragePtr storage = StoredTargetStorage(CurrentTargetListKind());
    // Valid ids run from 1 to the count: with 3 targets, id 3 reads index 2, while 0 and 4 give
    // null. Checking first also keeps a negative id from becoming a huge unsigned index.
    if (!storage || rowId <= 0 || rowId > storage->GetCount()) return nullptr;
    return storage->GetAt(static_cast<unsigned>(rowId - 1));
}
