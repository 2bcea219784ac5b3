// Route calculation starts: the GUI side is prepared here, on the GUI thread, and the
// calculation runs on a worker that the controller keeps until it is joined.
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/map/CMapControlManager.h"
#include "app/shell/controller/INavCoreAccess.h"
#include "app/shell/routing/CalculationThreads.h"
#include "app/shell/routing/IRouteCalculationCore.h"
#include "app/shell/routing/RoutingSettings.h"
#include "engine/routing/component/IRouting.h"
#include "engine/routing/plan/IRouteManager.h"
#include "engine/tmc/ITMCManager.h"
#include "foundation/settings/SettingsStore.h"

bool CNavAppController::StartWorker(RouteCalculationWorkers::WorkerFunction function) {
    if (workers_.Start(function, this)) return true;
    // No worker will end the calculation state the start set.
    if (CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance()) manager->OnRouteCalculationFinished();
    return false;
}

void CNavAppController::StartDetourCalculation(int32_t detourParameter) {
    if (CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance()) manager->OnRouteCalculationStarted();
    SetDetourParameter(detourParameter);
    static_cast<void>(StartWorker(&DetourCalculationThread));
}

void CNavAppController::StartTMCRecalculation() {
    if (CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance()) manager->OnRouteCalculationStarted();
    static_cast<void>(StartWorker(&TMCRecalculationThread));
}

void CNavAppController::ApplyRoutingSettings() {
    CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    if (!store) return;
    std::wstring planSettings;
    if (IRouteManagerPtr plan = GetRouteManager()) {
        if (const std::wstring* text = plan->GetDescription()) planSettings = *text;
    }
    const RoutingSettingsValues values = ReadRoutingSettings(*store, planSettings, core_->GetMapKind());
    const std::shared_ptr<IRouteCalculationCore> core = GetRouteCalculationCore();
    if (!core) return;
    const quor::IntfPtr<IRouting> routing = core->GetRouting();
    const quor::IntfPtr<ITMCManager> tmc = core->GetTMCManager();
    ::ApplyRoutingSettings(values, routing.Get(), tmc.Get());
}
