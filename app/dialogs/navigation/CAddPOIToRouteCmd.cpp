#include "app/dialogs/navigation/CAddPOIToRouteCmd.h"

#include "app/formatters/input/CCommitSearchSelectionCmd.h"
#include "app/formatters/input/CInsertTargetIntoRouteCmd.h"
#include "app/formatters/input/SearchSelectionCommands.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/routing/CStopNavigationCmd.h"
#include "app/shell/states/CDialogStateStack.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUIEventHandler.h"
#include "search/gui/CurrentSearchCommands.h"

namespace {

// Queued for one run; the handler deletes it afterwards.
void QueueAddPoiStep(CGUICommandHandler& handler, CGUICommand* command) {
    if (command == nullptr) return;
    static_cast<void>(handler.AddCommand(command));
    handler.RemoveCommand(command);
}

}  // namespace

void CAddPOIToRouteCmd::Do() {
    if (CGUIEventHandler* events = CGUIEventHandler::GetInstance()) events->SetInputBlocked(true);
    CGUICommandHandler* handler = CGUICommandHandler::GetInstance();
    if (handler == nullptr) return;
    // Equal priorities run in queue order: select, commit, target, stop, insert, forget.
    QueueAddPoiStep(*handler, new CSetSelectedResultIdCmd(resultId_));
    QueueAddPoiStep(*handler, new CCommitSearchSelectionCmd());
    QueueAddPoiStep(*handler, new CUseSelectedResultAsTargetCmd());
    QueueAddPoiStep(*handler, new CStopNavigationCmd());
    QueueAddPoiStep(*handler, new CInsertTargetIntoRouteCmd(CInsertTargetIntoRouteCmd::kAtCurrent));
    QueueAddPoiStep(*handler, new NavigationManagement::CRemoveSearchCmd(resultId_));
    QueueAddPoiStep(*handler, upper::navSwitchDialogCommand.Create(dialogstack::CurrentType(), kMapDialogType,
                                                                   kTriggerObject, nullptr, true));
}
