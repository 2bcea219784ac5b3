/*
 * Works in two stages: the constructor already queues the map mode check, and Do later either
 * hands over to the GPS-signal requester or starts the calculation. Do takes the command off the
 * handler on both ways.
 */
#include "app/shell/routing/CStartRouteCalculationCmd.h"

#include "app/shell/CommandRemoval.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/routing/ICalculationServices.h"
#include "app/shell/routing/QueuedCommands.h"
#include "engine/routing/plan/IRouteManager.h"
#include "engine/routing/position/IGPSManager.h"
#include "engine/routing/position/IGPSPosition.h"

CStartRouteCalculationCmd::CStartRouteCalculationCmd(bool restart) : restart_(restart) {
    // Creating the command has this side effect even if Do never runs. Without a registered check
    // nothing is queued, and no adjust command is created that would have no owner.
    if (!upper::zorvatCheckMapModeBeforeCalculatingCommand.IsFilled()) return;
    CGUICommand* adjust =
        upper::adjustMapViewCmd.IsFilled() ? upper::adjustMapViewCmd.Create(kMapModeCalculation) : nullptr;
    QueueCommand(upper::zorvatCheckMapModeBeforeCalculatingCommand.Create(adjust));
}

void CStartRouteCalculationCmd::Do() {
    CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    const std::shared_ptr<ICalculationServices> core = GetRouteCalculationCore();
    const quor::IntfPtr<IGPSManager> gps = core ? core->GetGPSManager() : quor::IntfPtr<IGPSManager>();
    // A missing manager or position object does not count as waiting for a fix; only an existing
    // position without one leads to the requester.
    if (gps && gps->GetPositionObject() && !gps->HasFix()) {
        if (upper::navCheckGPSSignalRequester.IsFilled()) {
            // The follow-up's constructor queues the map mode check once more.
            QueueCommand(upper::navCheckGPSSignalRequester.Create(new CStartRouteCalculationCmd(false)));
        }
        RemoveFromCommandHandler(this);
        return;
    }
    IRouteManagerPtr plan = controller ? controller->GetRouteManager() : IRouteManagerPtr();
    // A plan can only come from a controller, so the controller needs no test of its own inside.
    if (plan && plan->GetCount() > 1) {
        if (restart_) plan->ResetReached();
        controller->StartRouteCalculation();
        controller->SetContinueQuestionOpen(false);
    }
    // Also with fewer targets: nothing else would ever take the command away.
    RemoveFromCommandHandler(this);
}
