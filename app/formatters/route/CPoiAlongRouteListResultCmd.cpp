/*
 * Turns the answer of a list popup into queued commands, in the order select, commit, next step,
 * remove the search. When the popup ends without a choice, the first two are left out and the step
 * is told so through its second argument.
 */
#include "app/formatters/route/CPoiAlongRouteListResultCmd.h"

#include "app/formatters/base/CaughtRun.h"
#include "app/formatters/input/CCommitSearchSelectionCmd.h"
#include "app/formatters/input/SearchSelectionCommands.h"
#include "app/formatters/route/RouteMessages.h"
#include "app/shell/CommandRemoval.h"
#include "app/shell/UpperClasses.h"
#include "app/search/CurrentSearchCommands.h"

void CPoiAlongRouteListResultCmd::Do() {
    RunCaught("CPoiAlongRouteListResultCmd", [this] {
        // A chosen entry with id 0 queues nothing, not even the search's removal. The return
        // leaves only the lambda, so the command still removes itself below.
        if (resultChosen_ && resultId_ == 0) return;
        const bool committed = resultChosen_;
        if (committed) {
            QueueRouteCommand(new CSetSelectedResultIdCmd(resultId_));
            QueueRouteCommand(new CCommitSearchSelectionCmd());
        }
        // No class builds the step yet: its slot may be empty, and then nothing is queued.
        if (upper::poiAlongRouteStepCmd.IsFilled()) {
            QueueRouteCommand(upper::poiAlongRouteStepCmd.Create(step_, committed));
        }
        QueueRouteCommand(new NavigationManagement::CRemoveSearchCmd(resultId_));
    });
    RemoveFromCommandHandler(this);
}
