/*
 * Turns a button press in the route plan list into queued commands: the plan change first, then
 * the follow-up, so the list is refreshed after the plan has changed.
 */
#include "app/dialogs/navigation/RoutePlanEntryCommands.h"

#include "app/formatters/route/RoutePlanEditCommands.h"
#include "gui/framework/CGUICommandHandler.h"

namespace routeplanentry {

// The question has been answered: the entry goes at once.
constexpr int32_t kDeleteWithoutQuestion = 1;

// Takes over the change and deletes it when there is no handler to queue it. The follow-up belongs
// to someone else, so it is not deleted here; it may be null.
void QueueWithFollowUp(CGUICommand* change, CGUICommand* followUp) {
    CGUICommandHandler* handler = CGUICommandHandler::GetInstance();
    if (handler == nullptr) {
        delete change;
        return;
    }
    // The plan changes remove themselves after their run.
    static_cast<void>(handler->AddCommand(change));
    if (followUp != nullptr) static_cast<void>(handler->AddCommand(followUp));
}

}  // namespace routeplanentry

using namespace routeplanentry;

void CNavRoutePlanMoveCmd::Do() {
    int32_t step = 0;
    if (directionSelector_ == kMoveUp) {
        step = -1;
    } else if (directionSelector_ == kMoveDown) {
        step = 1;
    } else {
        return;
    }
    // The step is relative: -1 moves the entry up, 1 moves it down.
    QueueWithFollowUp(new CMoveRouteTargetCmd(entryId_, step), followUp_);
}

void CNavRoutePlanDeleteCmd::Do() {
    QueueWithFollowUp(new CRemoveRouteTargetCmd(entryId_, kDeleteWithoutQuestion), followUp_);
    SetExecuteOnce(true);
}
