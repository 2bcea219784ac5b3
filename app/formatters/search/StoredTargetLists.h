#pragma once
// The stored-target list that the search manager's list kind names: 0 the recent
// destinations, 1 the favourites.
#include <cstdint>
#include <optional>

#include "engine/routing/targets/Forward.h"

namespace stored_target_lists {
constexpr int32_t kRecentDestinations = 0;
constexpr int32_t kFavourites = 1;
}  // namespace stored_target_lists

// The search manager's current list kind; the favourites without a manager.
int32_t CurrentTargetListKind();
// The controller's storage of the kind; null for another kind or without a controller.
ITargetStoragePtr StoredTargetStorage(int32_t kind);
// The stored target of a row id (index + 1) in the current list; null when there is none.
ITargetPtr StoredTargetOfRow(int32_t rowId);

// Tests: these storages in place of the controller's (nullopt: the controller's again).
void OverrideStoredTargetStoragesForTesting(std::optional<ITargetStoragePtr> recent,
                                            std::optional<ITargetStoragePtr> favourites);
