/*
 * Reads the controller's home target and its two target storages into flags of 0 or 1, and
 * separately tests the TMC manager's state.
 */
#include "app/formatters/status/StoredTargetFlags.h"

#include "app/formatters/status/CoreComponents.h"
#include "app/shell/controller/CNavAppController.h"
#include "engine/routing/targets/ITarget.h"
#include "engine/routing/targets/ITargetStorage.h"
#include "engine/tmc/ITMCManager.h"
#include "engine/tmc/TmcManagerTypes.h"

namespace {
uint8_t HoldsTargets(const ITargetStoragePtr& storage) { return storage && storage->GetCount() > 0 ? 1 : 0; }
}  // namespace

StoredTargetFlags ReadStoredTargetFlags() {
    StoredTargetFlags flags;
    const CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    if (!controller) return flags;
    ITargetPtr home;
    // Needs both a successful call and a non-null target.
    flags.hasHome = controller->GetHomeTarget(home) && home ? 1 : 0;
    ITargetStoragePtr storage;
    controller->GetFavoritesStorage(storage);
    flags.hasFavorites = HoldsTargets(storage);
    controller->GetRecentTargetsStorage(storage);
    flags.hasRecent = HoldsTargets(storage);
    return flags;
}

bool IsTmcStateZero() {
    const quor::IntfPtr<ITMCManager> tmc = CurrentTmcManager();
    // A missing manager is not state 0 here, whereas the status bar's TMC icon treats the two
    // alike.
    return tmc && tmc->GetStatus().state == 0;
}
