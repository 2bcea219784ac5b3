/*
 * Wraps the inherited hand-over, show and enter steps with work on the map and on the remembered
 * target. HandOver suspends the map drawing, and on a forward step it copies the controller's last
 * target into the stack. Show gives that copy back on certain returns, or queues the use of the
 * selected result instead. Enter resumes the drawing. Each override ends in the base method, which
 * keeps the transition chain going.
 */
#include "app/shell/states/CConfirmationDialogState.h"

#include "app/shell/UpperClasses.h"
#include "app/shell/map/CMapControlManager.h"
#include "app/shell/routing/QueuedCommands.h"
#include "app/shell/states/CDialogStateStack.h"
#include "app/shell/states/StateSupport.h"

namespace {

using dialogstates::IsType;

constexpr int32_t kConfirmMapType = 3;
constexpr int32_t kConfirmRoutePlanningType = 6;
constexpr int32_t kKeepsSearchResultDialog = 565;
constexpr int32_t kStoresFromMapDialog = 504;
// The full screen of the device.
constexpr int32_t kScreenWidth = 480;
constexpr int32_t kScreenHeight = 272;


}  // namespace

bool CConfirmationDialogState::HandOver() {
    CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance();
    if (manager) static_cast<void>(manager->SuspendMapDrawing());
    // Read while the direction of the step still holds: going forward this is the state being
    // entered, going back it is the one underneath.
    CountedPtr<CDialogState> next = GetNextState(this);
    if (next && dialogstates::IsForward()) {
        if (CountedPtr<CDialogStateStack> stack = CDialogStateStack::GetInstance()) {
            static_cast<void>(stack->LoadLastTarget());
        }
        if ((IsType(next, kConfirmMapType) || IsType(next, kConfirmRoutePlanningType)) && manager) {
            // Dialog 565 keeps its search result on the way to the map or route planning; from
            // other dialogs it is cleared before the map is enlarged.
            if (GetDialogId() != kKeepsSearchResultDialog) manager->ClearSearchResult();
            static_cast<void>(manager->SetMapRect(0, 0, kScreenWidth, kScreenHeight));
        }
    }
    return CDialogState::HandOver();
}

bool CConfirmationDialogState::Show() {
    // Against the running direction: on a back step this is the state above, which stays on the
    // stack until Enter trims it; on a forward step it is the one underneath.
    CountedPtr<CDialogState> previous = GetPreviousState(this);
    CountedPtr<CDialogStateStack> stack = CDialogStateStack::GetInstance();
    // Coming back from anything but the map undoes a target change made further on, by restoring
    // the copy taken in HandOver. StoreLastTarget does nothing when no copy was taken.
    if (previous && !dialogstates::IsForward() && !IsType(previous, kConfirmMapType) && stack) {
        static_cast<void>(stack->StoreLastTarget());
    }
    if (dialogstates::IsForward()) {
        // Forward from the map, dialog 504 restores the remembered target and skips the selected
        // result. Reached from another state, 504 takes the branch below like other dialogs.
        if (IsType(previous, kConfirmMapType) && GetDialogId() == kStoresFromMapDialog) {
            if (stack) static_cast<void>(stack->StoreLastTarget());
        } else if (GetDialogId() != 503 && GetDialogId() != 498) {
            QueueCommand(upper::useSelectedResultAsTargetCmd.Create());
        }
    }
    return CDialogState::Show();
}

bool CConfirmationDialogState::Enter() {
    if (CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance()) {
        // The small map's set-up ends with the drawing suspended; its frame comes on resume.
        static_cast<void>(manager->ResumeMapDrawing());
    }
    return CDialogState::Enter();
}
