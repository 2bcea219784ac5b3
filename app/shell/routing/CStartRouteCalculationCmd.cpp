#include "app/shell/routing/CStartRouteCalculationCmd.h"

#include "app/shell/CommandRemoval.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/routing/IRouteCalculationCore.h"
#include "engine/routing/plan/IRouteManager.h"
#include "engine/routing/position/IGPSManager.h"
#include "engine/routing/position/IGPSPosition.h"
#include "gui/framework/CGUICommandHandler.h"

namespace {

void Queue(CGUICommand* command) {
    if (command == nullptr) return;
    if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) handler->AddCommand(command);
}

}  // namespace

CStartRouteCalculationCmd::CStartRouteCalculationCmd(bool restart) : restart_(restart) {
    if (!upper::zorvatCheckMapModeBeforeCalculatingCommand.IsFilled()) return;
    CGUICommand* adjust =
        upper::adjustMapViewCmd.IsFilled() ? upper::adjustMapViewCmd.Create(kMapModeCalculation) : nullptr;
    Queue(upper::zorvatCheckMapModeBeforeCalculatingCommand.Create(adjust));
}

void CStartRouteCalculationCmd::Do() {
    CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    const std::shared_ptr<IRouteCalculationCore> core = GetRouteCalculationCore();
    const quor::IntfPtr<IGPSManager> gps = core ? core->GetGPSManager() : quor::IntfPtr<IGPSManager>();
    if (gps && gps->GetPositionObject() && !gps->HasFix()) {
        if (upper::navCheckGPSSignalRequester.IsFilled()) {
            Queue(upper::navCheckGPSSignalRequester.Create(new CStartRouteCalculationCmd(false)));
        }
        RemoveFromCommandHandler(this);
        return;
    }
    IRouteManagerPtr plan = controller ? controller->GetRouteManager() : IRouteManagerPtr();
    if (plan && plan->GetCount() > 1) {
        if (restart_) plan->ResetReached();
        controller->StartRouteCalculation();
        controller->SetContinueQuestionOpen(false);
    }
    // Also with fewer targets: nothing else would ever take the command away.
    RemoveFromCommandHandler(this);
}
