// Destination arrival, on routing's thread: the plan is trimmed and the next leg starts, or
// the driver is asked whether to go on.
#include "app/shell/UpperClasses.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/controller/INavCoreAccess.h"
#include "app/shell/routing/CStartRouteCalculationCmd.h"
#include "app/shell/routing/QueuedCommands.h"
#include "engine/routing/plan/IRouteManager.h"
#include "foundation/settings/SettingsStore.h"

namespace {

// The text and popup numbers below go through LocalisedText and the message box request. The
// button texts must stay paired with their follow-up commands in OnDestinationReached.
constexpr const wchar_t* kLastDestinationKey = L"/Settings/LastNavDestinationPoint";
constexpr const wchar_t* kAutoContinueKey = L"/Settings/Navigation/AutoContinueToNextTarget";
constexpr int32_t kContinueQuestionText = 600;
constexpr int32_t kContinueButtonText = 126;
constexpr int32_t kStopButtonText = 127;
constexpr int32_t kQuestionPopup = 85;

}  // namespace

// An intermediate arrival drops one entry from the plan and the last one empties it. The
// autoContinue setting then decides between queuing the next calculation at once and asking first.
void CNavAppController::OnDestinationReached(bool lastTarget) {
    // A simulation starts over on the plan.
    if (core_->IsSimulationRunning()) {
        StartRoutePlanCalculation();
        return;
    }
    IRouteManagerPtr plan = GetRouteManager();
    if (lastTarget) {
        if (plan) plan->Clear();
        ClearCurrentRoute();
    } else if (plan) {
        const int current = plan->GetCurrentIndex();
        // The entry before the current one goes: with current index 2, entry 1 is removed. The
        // test above keeps index 0 from wrapping to a huge unsigned value.
        if (current > 0) static_cast<void>(plan->RemoveAt(static_cast<unsigned>(current - 1), false));
    }
    CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    // Stays true when there is no settings store, so the next leg then starts without a question.
    bool autoContinue = true;
    if (store) {
        static_cast<void>(store->SetString(SettingsStore::kUserData, kLastDestinationKey, L""));
        static_cast<void>(store->Save());
        static_cast<void>(store->GetBool(SettingsStore::kUserSettings, kAutoContinueKey, autoContinue));
    }
    NotifyRouteManagerChanged();
    // Counted after the trimming. A plan of three that lost one entry gives 2 and goes on, while 1
    // leaves no further leg to calculate.
    const int remaining = plan ? plan->GetCount() : 0;
    if (autoContinue) {
        if (remaining > 1) QueueCommand(new CStartRouteCalculationCmd(false));
        return;
    }
    if (remaining < 2 || !upper::messageBoxRequest.IsFilled()) return;
    // Set once it is certain that the question will be queued, so an early return above leaves the
    // flag untouched.
    continueQuestionOpen_ = true;
    upper::MessageBoxRequest request;
    request.popupId = kQuestionPopup;
    request.text = LocalisedText(kContinueQuestionText);
    // The first button stops and the second continues. Swapping the texts without their follow-ups
    // would reverse the driver's answer.
    request.button = LocalisedText(kStopButtonText);
    request.followUp = upper::navMapModeChangeCommand.IsFilled() ? upper::navMapModeChangeCommand.Create(0, 1) : nullptr;
    request.secondButton = LocalisedText(kContinueButtonText);
    request.secondFollowUp = new CStartRouteCalculationCmd(false);
    QueueCommand(upper::messageBoxRequest.Create(request));
}
