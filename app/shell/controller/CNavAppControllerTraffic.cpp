// Traffic-message decisions: recalculate around new traffic at once, or collect the
// messages on the route and ask the driver about them one by one.
#include <algorithm>

#include "app/shell/UpperClasses.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/routing/CTMCRecalculationCmd.h"
#include "app/shell/routing/ICalculationServices.h"
#include "app/shell/routing/QueuedCommands.h"
#include "app/shell/states/CDialogStateStack.h"
#include "engine/routing/component/IAppFunctionality.h"
#include "engine/tmc/ITMCManager.h"

namespace {

quor::IntfPtr<ITMCManager> TrafficManager() {
    const std::shared_ptr<ICalculationServices> core = GetRouteCalculationCore();
    return core ? core->GetTMCManager() : quor::IntfPtr<ITMCManager>();
}

void PlayTrafficOnRoute() {
    const std::shared_ptr<ICalculationServices> core = GetRouteCalculationCore();
    if (!core) return;
    if (quor::IntfPtr<IAppFunctionality> app = core->GetAppFunctionality()) {
        app->PlayEventSound(CNavAppController::kTmcOnRouteSound);
    }
}

}  // namespace

void CNavAppController::OnTMCMessagesChanged(const TmcMessageChangeList* changes) {
    RecursiveLockGuard guard(controllerLock_);
    OnTMCStatusChanged(nullptr);
    const quor::IntfPtr<ITMCManager> tmc = TrafficManager();
    if (!tmc) return;
    const int mode = tmc->GetMessageMode();
    if (changes != nullptr) {
        for (const TmcEntryChange& change : *changes) {
            // An entry whose message the manager no longer has says nothing.
            if (!change.message) continue;
            const int32_t id = change.message->GetId();
            if (mode == kTmcAutomatic) {
                if (change.message->IsOnRoute()) rerouteNeeded_ = true;
            } else if (mode == kTmcAsk) {
                if (change.kind == TmcEntryChange::kChanged) {
                    if (tmc->AvoidMessage(id)) rerouteNeeded_ = true;
                } else {
                    if (pendingTrafficMessages_.empty()) PlayTrafficOnRoute();
                    pendingTrafficMessages_.push_back(id);
                }
            }
        }
    }
    if (rerouteNeeded_ && pendingTrafficMessages_.empty()) {
        QueueTMCRecalculationLocked(true);
        return;
    }
    if (!pendingTrafficMessages_.empty() && !decisionRequestShown_) ShowTMCDecisionRequest();
}

void CNavAppController::QueueTMCRecalculationLocked(bool checkMapMode) {
    const int32_t mapMode = upper::adjustMapViewGetMapMode.IsFilled() ? upper::adjustMapViewGetMapMode.Call() : 0;
    if (checkMapMode && mapMode != kMapModeFollow) {
        if (upper::zorvatCheckMapModeBeforeCalculatingCommand.IsFilled()) {
            // The check command owns its follow-up until it queues it.
            QueueCommand(upper::zorvatCheckMapModeBeforeCalculatingCommand.Create(new CTMCRecalculationCmd()));
        }
    } else {
        QueueAdjustMapView(kMapModeCalculation);
        QueueCommand(new CTMCRecalculationCmd());
    }
    rerouteNeeded_ = false;
}

void CNavAppController::ShowTMCDecisionRequest() {
    RecursiveLockGuard guard(controllerLock_);
    if (dialogstack::CurrentType() == kMapStateType) decisionRequestShown_ = true;
    QueueListLocked(kEventTmcDecision);
}

bool CNavAppController::PopPendingTMCMessage(int32_t& id) {
    RecursiveLockGuard guard(controllerLock_);
    if (pendingTrafficMessages_.empty()) return false;
    id = pendingTrafficMessages_.front();
    pendingTrafficMessages_.erase(pendingTrafficMessages_.begin());
    return true;
}

size_t CNavAppController::GetPendingTMCMessageCount() {
    RecursiveLockGuard guard(controllerLock_);
    return pendingTrafficMessages_.size();
}

void CNavAppController::ApplyPendingTMCDecisions() {
    RecursiveLockGuard guard(controllerLock_);
    if (!pendingTrafficMessages_.empty()) {
        ShowTMCDecisionRequest();
        return;
    }
    decisionRequestShown_ = false;
    if (ApplyTMCMessageDecisions()) rerouteNeeded_ = true;
    if (rerouteNeeded_) QueueTMCRecalculationLocked(false);
}

// The traffic manager's thread appends under the controller lock: so is the list emptied.
void CNavAppController::ClearPendingTMCMessages() {
    RecursiveLockGuard guard(controllerLock_);
    pendingTrafficMessages_.clear();
}

void CNavAppController::ToggleTMCMessageDecision(int32_t id) {
    const auto found = std::find(toggledTrafficMessages_.begin(), toggledTrafficMessages_.end(), id);
    if (found != toggledTrafficMessages_.end()) {
        toggledTrafficMessages_.erase(found);
    } else {
        toggledTrafficMessages_.push_back(id);
    }
}

bool CNavAppController::IsTMCMessageDecisionToggled(int32_t id) const {
    return std::find(toggledTrafficMessages_.begin(), toggledTrafficMessages_.end(), id) !=
           toggledTrafficMessages_.end();
}

bool CNavAppController::ApplyTMCMessageDecisions() {
    if (toggledTrafficMessages_.empty()) return false;
    if (const quor::IntfPtr<ITMCManager> tmc = TrafficManager()) {
        for (const int32_t id : toggledTrafficMessages_) {
            TmcMessageRef message;
            // A message that has gone meanwhile is skipped.
            if (!tmc->GetMessage(id, message) || !message) continue;
            if (message->GetAvoidKind() == 1) {
                static_cast<void>(tmc->ReleaseMessage(id));
            } else if (message->GetAvoidKind() == 0) {
                static_cast<void>(tmc->AvoidMessage(id));
            }
        }
    }
    toggledTrafficMessages_.clear();
    return true;
}
