#include "app/formatters/traffic/TrafficCommands.h"

#include "app/formatters/base/CaughtRun.h"
#include "app/formatters/status/CoreComponents.h"
#include "app/formatters/traffic/TmcListModes.h"
#include "app/shell/CommandRemoval.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/map/CMapControlManager.h"
#include "engine/tmc/ITMCManager.h"
#include "engine/tmc/TmcConstants.h"

namespace {

// Whether the key is to be in the toggled list for the message to end up avoided or not:
// applying a toggle avoids an open message and lifts an avoided one (a message without the
// choice is left alone by the apply, however it is toggled).
bool TmcToggleWanted(int avoidKind, bool avoid) {
    return !((avoidKind == tmc::kAvoidKindOpen && !avoid) || (avoidKind == tmc::kAvoidKindAvoided && avoid));
}

}  // namespace

void CSetTmcMessageToShowCmd::Do() {
    RunCaught("CSetTmcMessageToShowCmd", [this] {
        if (const CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance()) {
            manager->SetTmcMessageToShow(static_cast<int32_t>(key_));
        }
    });
    RemoveFromCommandHandler(this);
}

void CToggleTMCMessageCmd::Do() {
    RunCaught("CToggleTMCMessageCmd", [this] {
        const CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
        if (!controller) return;
        const auto key = static_cast<int32_t>(key_);
        if (!compare_) {
            controller->ToggleTMCMessageDecision(key);
            return;
        }
        const quor::IntfPtr<ITMCManager> tmc = CurrentTmcManager();
        TmcMessageRef message;
        if (!tmc || !tmc->GetMessage(key, message) || !message) return;
        if (controller->IsTMCMessageDecisionToggled(key) != TmcToggleWanted(message->GetAvoidKind(), avoid_)) {
            controller->ToggleTMCMessageDecision(key);
        }
    });
    RemoveFromCommandHandler(this);
}

void CApplyTMCChangesCmd::Do() {
    RunCaught("CApplyTMCChangesCmd", [] {
        if (const CountedPtr<CNavAppController> controller = CNavAppController::GetInstance()) {
            controller->ApplyPendingTMCDecisions();
        }
    });
    RemoveFromCommandHandler(this);
}

void CSetTMCListModeCmd::Do() {
    RunCaught("CSetTMCListModeCmd", [this] {
        if (FindTmcListMode(mode_) == nullptr) return;
        if (const CountedPtr<CNavAppController> controller = CNavAppController::GetInstance()) {
            controller->SetTMCListMode(mode_);
        }
    });
    RemoveFromCommandHandler(this);
}
