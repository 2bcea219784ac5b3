// Route calculation starts: the GUI side is prepared here, on the GUI thread, and the
// calculation runs on a worker that the controller keeps until it is joined.
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/map/CMapControlManager.h"
#include "app/shell/routing/CalculationThreads.h"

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
