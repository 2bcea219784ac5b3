/*
 * Gives the dialog states null-tolerant queries about neighbours and the route plan, and helpers
 * for queueing commands that hold other commands. Each query fetches the controller afresh, so
 * nothing is cached between calls. A missing controller or plan reads as no route, no targets and
 * no changes.
 */
#include "app/shell/states/StateSupport.h"

#include <new>

#include "app/shell/CommandRemoval.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/controller/INavCoreAccess.h"
#include "app/shell/routing/CStopNavigationCmd.h"
#include "app/shell/routing/QueuedCommands.h"
#include "app/shell/states/CDialogState.h"
#include "app/shell/states/CDialogStateStack.h"
#include "engine/routing/plan/IRouteManager.h"

namespace dialogstates {

bool IsForward() { return dialogstack::Direction() == CDialogStateStack::kForward; }

bool IsType(const CountedPtr<CDialogState>& state, int32_t type) { return state && state->GetType() == type; }

bool IsOneOf(int32_t value, std::initializer_list<int32_t> values) {
    for (int32_t candidate : values) {
        if (candidate == value) return true;
    }
    return false;
}

bool HasRoute() {
    CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    // The answer comes from whether guidance is active, not from the route plan, which may hold
    // targets while this is false.
    return controller && controller->Core().IsGuidanceActive();
}

int RoutePlanTargetCount() {
    CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    IRouteManagerPtr plan = controller ? controller->GetRouteManager() : nullptr;
    return plan ? plan->GetCount() : 0;
}

bool RoutePlanModified() {
    CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    IRouteManagerPtr plan = controller ? controller->GetRouteManager() : nullptr;
    return plan && plan->IsModified();
}

// The held commands are released here only when the outer command is null. Otherwise they stay
// with the outer command and must not be removed or queued separately by the caller.
void QueueHolding(CGUICommand* command, std::initializer_list<CGUICommand*> held) {
    if (command == nullptr) {
        for (CGUICommand* part : held) {
            if (part != nullptr) RemoveFromCommandHandler(part);
        }
        return;
    }
    QueueCommand(command);
}

void QueueMessage(const std::wstring& text, int32_t buttonTextId, CGUICommand* followUp) {
    upper::MessageBoxRequest request;
    request.text = text;
    request.button = LocalisedText(buttonTextId);
    request.followUp = followUp;
    // The follow-up may be null, and QueueHolding skips null parts when it cleans up.
    QueueHolding(upper::messageBoxRequest.Create(request), {followUp});
}

void QueueStopThen(CGUICommand* planChange) {
    // The stop goes in first, so that the plan change is queued behind it.
    QueueCommand(new (std::nothrow) CStopNavigationCmd());
    QueueCommand(planChange);
}

}  // namespace dialogstates
