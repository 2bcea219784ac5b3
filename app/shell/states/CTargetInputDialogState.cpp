/*
 * Carries a target input dialog from showing to hand-over and turns the user's choice into queued
 * route plan commands. Going forward, Show prepares the search, Leave may refuse the step, and
 * HandOver queues the target choice, remembers the selected result and then queues the plan
 * change. Enter puts the remembered result back when the stack runs backward. The queueing order
 * matters, because the plan change builds on the target chosen by the command before it.
 */
#include "app/shell/states/CTargetInputDialogState.h"

#include <new>

#include "app/shell/UpperClasses.h"
#include "app/shell/routing/QueuedCommands.h"
#include "app/shell/states/CDialogStateStack.h"
#include "app/shell/states/StateSupport.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/states/CSelectSearchResultCmd.h"
#include "app/shell/states/PoiOvermapSearch.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/ISearchResult.h"
#include "engine/routing/nearby/SearchResultIntfPtr.h"
#include "engine/routing/targets/ITarget.h"

namespace {

using namespace dialogstates;

constexpr int32_t kTIMapType = 3;
constexpr int32_t kTIRoutePlanningType = 6;
constexpr int32_t kMapTargetInputType = 4;
constexpr int32_t kMapTargetInputDialog = 226;
constexpr int32_t kAtCurrentTarget = -3;
constexpr int32_t kAtEnd = -1;

constexpr int32_t kPoiOvermapDialog = 532;
constexpr int32_t kPoiOvermapInAreaDialog = 515;
constexpr int kAreaAncestorKind = 6;


// The first POI category of the loaded overmaps becomes the selection: over all of them for
// one dialog, within the last target's area for the other (which needs one).
void QueuePoiOvermapSelection(int32_t dialog) {
    // Dialog 532 keeps this null and so searches without a parent area. Dialog 515 must find an
    // ancestor of kind 6 for the last target, or nothing is selected.
    GeoResultPtr parent;
    if (dialog == kPoiOvermapInAreaDialog) {
        CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
        ITargetPtr last;
        if (!controller || !controller->GetLastTarget(last) || !last) return;
        parent = GeoResult::FindAncestor(last->GetSearchResult(false), kAreaAncestorKind);
        if (!parent) return;
    } else if (dialog != kPoiOvermapDialog) {
        return;
    }
    GeoResultPtr found = PoiOvermapSearch::FindFirst(dialog == kPoiOvermapInAreaDialog, parent);
    if (!found) return;
    quor::IntfPtr<ISearchResult> result;
    MakeSearchResultIntfPtr(result, found);
    // The command checks the kind again when it runs, so a result other than kind 13 or 14 leaves
    // the selection alone.
    QueueCommand(new (std::nothrow) CSelectSearchResultCmd(result));
}

}  // namespace

CTargetInputDialogState::~CTargetInputDialogState() = default;

bool CTargetInputDialogState::Leave() {
    if (GetType() == kMapTargetInputType && dialogstates::IsForward()) {
        CountedPtr<CDialogState> previous = GetPreviousState(this);
        CountedPtr<CDialogState> next = GetNextState(this);
        if (IsType(previous, kTIMapType) && GetDialogId() == kMapTargetInputDialog && next &&
            !IsOneOf(next->GetDialogId(), {119, 509})) {
            // With guidance active, the states above this one are removed and the step is refused,
            // without a command to resume it.
            if (HasRoute()) {
                static_cast<void>(dialogstack::RemoveAbove(this));
                return false;
            }
            if (RoutePlanTargetCount() > 0) {
                // The resume command is built from the next state's type and dialog id, because
                // that state is about to be taken off the stack. It waits inside the delete
                // command until the plan has been dealt with.
                CGUICommand* resume = MakeSwitchCommand(next->GetType(), next->GetDialogId());
                QueueHolding(upper::deleteRoutePlanCmd.Create(0, resume), {resume});
                static_cast<void>(dialogstack::RemoveAbove(this));
                return false;
            }
        }
        return CDialogState::Leave();
    }
    CountedPtr<CDialogState> next = GetNextState(this);
    if (dialogstates::IsForward() && next && IsOneOf(next->GetDialogId(), {20, 973})) {
        // The map dialogs that need no check of the next state.
        static_cast<void>(Queue(Self(), kHandOverCommand));
        return true;
    }
    return CDialogState::Leave();
}

void CTargetInputDialogState::PrepareHandOver() {
    if (dialogstates::IsForward()) QueueCommand(upper::useSelectedResultAsTargetCmd.Create());
}

// Chooses by the state below first: the map, then the route planning, then some other state with
// the route planning next. The first branch that applies ends the choice, so a dialog missing from
// its id lists queues no plan change. A null state below matches none of them.
void CTargetInputDialogState::QueueRoutePlanChange(const CountedPtr<CDialogState>& below,
                                                   const CountedPtr<CDialogState>& next, bool& handedBack) {
    const int32_t dialog = GetDialogId();
    // A map dialog from 507 to 510 as the next state suppresses the change: 508 makes this false,
    // while 506 and 511 leave it true.
    const bool okay = !(IsType(next, kTIMapType) && next->GetDialogId() >= 507 && next->GetDialogId() <= 510);
    if (IsType(below, kTIMapType) && okay) {
        if (IsOneOf(dialog, {219, 220, 221, 222, 223, 225, 229, 230})) {
            QueueStopThen(upper::insertTargetIntoRouteCmd.Create(kAtCurrentTarget));
        } else if (dialog == kMapTargetInputDialog && IsType(next, kTIRoutePlanningType)) {
            QueueStopThen(upper::insertTargetIntoRouteCmd.Create(kAtEnd));
            if (HasRoute()) {
                // The map comes back.
                static_cast<void>(Queue(below, kShowCommand));
                static_cast<void>(Queue(below, kTrimCommand));
                // Tells HandOver that the state below has already been given its commands, so the
                // base class hand-over must not run as well.
                handedBack = true;
            }
        }
    } else if (IsType(below, kTIRoutePlanningType) && okay) {
        // With the route planning below, the dialog id decides between adding and replacing: 74
        // inserts at the end, 75 replaces a target.
        if (IsOneOf(dialog, {74, 91, 92, 93, 97, 99, 113, 114})) {
            QueueStopThen(upper::insertTargetIntoRouteCmd.Create(kAtEnd));
        } else if (IsOneOf(dialog, {75, 85, 86, 87, 94, 96, 109, 110})) {
            QueueStopThen(upper::replaceRouteTargetCmd.Create(0));
        }
    } else if (below && IsType(next, kTIRoutePlanningType)) {
        QueueStopThen(upper::insertTargetIntoRouteCmd.Create(kAtEnd));
    }
}

bool CTargetInputDialogState::HandOver() {
    if (!dialogstates::IsForward()) return CDialogState::HandOver();
    PrepareHandOver();
    if (upper::searchManagerGetSelectedResult.IsFilled()) {
        // Kept in the state so that Enter can restore it when the user comes back to this dialog.
        selectedResult_ = upper::searchManagerGetSelectedResult.Call();
    }
    // This is the direct neighbour on the stack, and it may be null.
    const CountedPtr<CDialogState> below = dialogstack::StateAt(dialogstack::PositionOf(this) - 1);
    bool handedBack = false;
    QueueRoutePlanChange(below, GetNextState(this), handedBack);
    if (handedBack) return true;
    return CDialogState::HandOver();
}

bool CTargetInputDialogState::Show() {
    if (dialogstates::IsForward()) {
        const int32_t scope = IsOneOf(GetDialogId(), {109, 113, 229, 374}) ? 1 : 0;
        if (upper::searchManagerSetSearchDialogMode.IsFilled()) upper::searchManagerSetSearchDialogMode.Call(scope);
        QueueCommand(upper::selectLastTargetPlaceCmd.Create());
        QueuePoiOvermapSelection(GetDialogId());
    }
    // Queued after the preparing commands, so those are ahead of the switch. Going backward, it is
    // queued without that preparation.
    static_cast<void>(QueueOnce(MakeTransitionCommand(Self(), kSwitchCommand)));
    return true;
}

bool CTargetInputDialogState::Enter() {
    // Going forward, the remembered result is not restored, so it cannot replace the selection
    // that Show prepared.
    if (!dialogstates::IsForward() && selectedResult_ && upper::searchManagerSetSelectedResult.IsFilled()) {
        upper::searchManagerSetSelectedResult.Call(selectedResult_);
    }
    return CDialogState::Enter();
}
