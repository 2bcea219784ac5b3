#include "app/shell/routing/CStopNavigationCmd.h"

#include "app/shell/CommandRemoval.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/controller/INavCoreAccess.h"
#include "app/shell/routing/ICalculationServices.h"
#include "app/shell/routing/QueuedCommands.h"
#include "engine/routing/component/IRouting.h"
#include "foundation/settings/SettingsStore.h"

CStopNavigationCmd::CStopNavigationCmd(CGUICommand* followUp) : followUp_(followUp) {}

void CStopNavigationCmd::Do() {
    const std::shared_ptr<ICalculationServices> core = GetRouteCalculationCore();
    const quor::IntfPtr<IRouting> routing = core ? core->GetRouting() : quor::IntfPtr<IRouting>();
    if (routing && routing->IsRouteActive()) {
        routing->CancelRoute(false);
        if (CountedPtr<SettingsStore> store = SettingsStore::GetInstance()) {
            static_cast<void>(store->SetString(SettingsStore::kUserData, kLastDestinationKey, L""));
            static_cast<void>(store->Save());
        }
    }
    if (CountedPtr<CNavAppController> controller = CNavAppController::GetInstance()) {
        controller->ClearPendingTMCMessages();
        // Only a replay that a route simulation started ends here: the log replayed from
        // start-up stands in for the receiver, and without it no fix would ever come again.
        if (controller->IsSimulationRunning() && controller->Core().IsSimulationRunning()) {
            controller->Core().StopSimulation();
        }
        controller->SetSimulationRunning(false);
    }
    QueueCommand(followUp_);
    followUp_ = nullptr;
    RemoveFromCommandHandler(this);
}
