/*
 * Makes a search result part of the route by queuing a chain of one-shot commands and then a
 * switch to the map dialog. The method only builds the steps; the work happens when the command
 * handler runs them. The same result ID opens the chain, where it selects the result, and ends its
 * search part, where it names the search to remove.
 */
#include "app/dialogs/navigation/CAddPOIToRouteCmd.h"

#include "app/formatters/input/CCommitSearchSelectionCmd.h"
#include "app/formatters/input/CInsertTargetIntoRouteCmd.h"
#include "app/formatters/input/SearchSelectionCommands.h"
#include "app/shell/CGeneralHelper.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/routing/CStopNavigationCmd.h"
#include "app/shell/states/CDialogStateStack.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUIEventHandler.h"
#include "app/search/CurrentSearchCommands.h"

void CAddPOIToRouteCmd::Do() {
    if (CGUIEventHandler* events = CGUIEventHandler::GetInstance()) events->SetInputBlocked(true);
    // Without a handler the steps would never be deleted.
    if (CGUICommandHandler::GetInstance() == nullptr) return;
    CGeneralHelper& helper = CGeneralHelper::GetInstance();
    // Equal priorities run in queue order: select, commit, target, stop, insert, forget.
    helper.ExecuteOnce(new CSetSelectedResultIdCmd(resultId_));
    helper.ExecuteOnce(new CCommitSearchSelectionCmd());
    helper.ExecuteOnce(new CUseSelectedResultAsTargetCmd());
    helper.ExecuteOnce(new CStopNavigationCmd());
    helper.ExecuteOnce(new CInsertTargetIntoRouteCmd(CInsertTargetIntoRouteCmd::kAtCurrent));
    helper.ExecuteOnce(new NavigationManagement::CRemoveSearchCmd(resultId_));
    // The current dialog type is read here, while the chain is being built, and not when the
    // switch runs.
    helper.ExecuteOnce(upper::navSwitchDialogCommand.Create(dialogstack::CurrentType(), kMapDialogType,
                                                                   kTriggerObject, nullptr, true));
}
