/*
 * Passes the request to the controller, if there is one, and removes itself either way.
 */
#include "app/shell/routing/CTMCRecalculationCmd.h"

#include "app/shell/CommandRemoval.h"
#include "app/shell/controller/CNavAppController.h"

void CTMCRecalculationCmd::Do() {
    if (CountedPtr<CNavAppController> controller = CNavAppController::GetInstance()) controller->StartTMCRecalculation();
    RemoveFromCommandHandler(this);
}
