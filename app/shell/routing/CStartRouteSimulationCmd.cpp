/*
 * Checks the plan's length against the configured maximum, cancels an active route and lets the
 * controller start the simulation worker. RouteSimulationThread reads the same limit again and
 * hands it to the engine.
 */
#include "app/shell/routing/CStartRouteSimulationCmd.h"

#include "app/shell/CommandRemoval.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/routing/ICalculationServices.h"
#include "engine/routing/component/IRouting.h"
#include "engine/routing/plan/IRouteManager.h"
#include "foundation/settings/SettingsStore.h"

void CStartRouteSimulationCmd::Do() {
    // The default is set first, so that a limit exists even without a settings store.
    int32_t limit = CNavAppController::kDefaultSimulationMaxDist;
    if (CountedPtr<SettingsStore> store = SettingsStore::GetInstance()) {
        static_cast<void>(store->GetInt(SettingsStore::kApplicationSettings, CNavAppController::kSimulationMaxDistKey, limit));
    }
    CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    IRouteManagerPtr plan = controller ? controller->GetRouteManager() : IRouteManagerPtr();
    // A plan exactly as long as the limit is still accepted; one with fewer than two targets has
    // no route to simulate.
    if (plan && plan->GetCount() > 1 && plan->GetTotalLength() <= limit) {
        const std::shared_ptr<ICalculationServices> core = GetRouteCalculationCore();
        // Without a routing component there is nothing to cancel, and the controller is asked to
        // start all the same.
        if (const quor::IntfPtr<IRouting> routing = core ? core->GetRouting() : quor::IntfPtr<IRouting>()) {
            if (routing->IsRouteActive()) routing->CancelRoute(true);
        }
        controller->StartRouteSimulation();
    }
    // Also when the plan is too long: nothing else would take the command away.
    RemoveFromCommandHandler(this);
}
