#include "app/shell/routing/CalculationThreads.h"

#include "app/shell/UpperClasses.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/map/CMapControlManager.h"
#include "app/shell/routing/CalculationLock.h"
#include "app/shell/routing/IRouteCalculationCore.h"
#include "engine/routing/component/IRouteCalculationDrawer.h"
#include "engine/routing/component/IRouting.h"
#include "engine/routing/plan/IRouteManager.h"
#include "engine/tmc/ITMCManager.h"
#include "gui/framework/CGUICommandHandler.h"

namespace {

constexpr int32_t kMapViewFollow = 0;

void QueueAdjustMapView(int32_t mode) {
    if (!upper::adjustMapViewCmd.IsFilled()) return;
    CGUICommand* command = upper::adjustMapViewCmd.Create(mode);
    if (command == nullptr) return;
    if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) handler->AddCommand(command);
}

// The detour and the traffic recalculation differ only in the engine call of step 3.
template <class Calculate>
uint32_t RunAroundCurrentRoute(CNavAppController& controller, Calculate calculate) {
    RecursiveLockGuard calculation(CalculationLock());
    CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance();
    const std::shared_ptr<IRouteCalculationCore> core = GetRouteCalculationCore();
    IRouteCalculationDrawer* drawer = manager ? manager->GetRouteCalculationDrawer() : nullptr;
    if (core && drawer != nullptr) {
        drawer->BeginCalculation();
        drawer->ShowPlanArea();
        core->SetCalculationDisplay(true);
        ITargetPtr destination;
        if (IRouteManagerPtr plan = controller.GetRouteManager()) static_cast<void>(plan->GetCurrentTarget(&destination));
        drawer->SetLeg(destination, ITargetPtr());
        calculate(*core, *drawer);
        drawer->ZoomToPosition();
        drawer->Reset();
        drawer->EndCalculation();
        core->SetCalculationDisplay(false);
        core->RedrawMap();
        manager->OnRouteCalculationFinished();
        QueueAdjustMapView(kMapViewFollow);
        return 0;
    }
    // The common end of a worker that found nothing to calculate with.
    if (manager) manager->OnRouteCalculationFinished();
    return 0;
}

}  // namespace

uint32_t DetourCalculationThread(void* argument) {
    auto& controller = *static_cast<CNavAppController*>(argument);
    const int32_t length = controller.GetDetourParameter();
    return RunAroundCurrentRoute(controller, [length](IRouteCalculationCore& core, IRouteCalculationDrawer& drawer) {
        if (quor::IntfPtr<IRouting> routing = core.GetRouting()) {
            static_cast<void>(routing->BlockRouteAhead(length, &drawer, true, true));
        }
    });
}

uint32_t TMCRecalculationThread(void* argument) {
    auto& controller = *static_cast<CNavAppController*>(argument);
    return RunAroundCurrentRoute(controller, [](IRouteCalculationCore& core, IRouteCalculationDrawer& drawer) {
        if (quor::IntfPtr<ITMCManager> tmc = core.GetTMCManager()) tmc->RecalculateAroundTraffic(&drawer);
    });
}
