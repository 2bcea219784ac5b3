/*
 * Edits the route plan for the planning dialogs, one edit for each command run. Each Do works
 * inside RunCaught and then takes the command off the handler, so a run never waits for an answer:
 * it queues a box holding a fresh command in the confirmed state, and that command does the edit
 * in its own run. After an edit the controller is notified before any follow-up is queued.
 * Inserting and replacing share the helper that fills a target from home, and a missing home leads
 * to the question that offers home address entry.
 */
#include "app/formatters/route/RoutePlanEditCommands.h"

#include "app/formatters/base/CaughtRun.h"
#include "app/formatters/route/RouteMessages.h"
#include "app/formatters/route/RoutePlanAccess.h"
#include "app/shell/CommandRemoval.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/map/CMapControlManager.h"
#include "app/shell/routing/CStopNavigationCmd.h"
#include "engine/routing/plan/IRouteManager.h"
#include "engine/routing/targets/ITarget.h"
#include "foundation/settings/SettingsStore.h"

namespace {

constexpr int32_t kNoHomeText = 570;
constexpr int32_t kEnterHomeText = 309;
constexpr int32_t kNoHomeLaterButton = 29;
constexpr int32_t kNoHomeEnterButton = 113;
constexpr int32_t kHomeEntryDialog = 7;
constexpr int32_t kHomeEntryDialogNewStyle = 67;
constexpr int32_t kInsertHomeEntryParent = 1127;
constexpr int32_t kReplaceHomeEntryParent = 1066;

// Nothing changes while a route is being calculated or after guidance reached its end.
bool IsPlanLocked() {
    // Without a map control manager the plan counts as unlocked.
    CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance();
    return manager && (manager->IsRouteCalculationRunning() || manager->HasRouteEnded());
}

CGUICommand* HomeEntrySwitch(int32_t dialog, int32_t parent, bool flag) {
    return upper::navSwitchDialogCommand.Create(-1, dialog, parent, nullptr, flag);
}

bool UsesNewAddressInput() {
    // Without a settings store the answer stays false, which picks home entry dialog 7 instead of
    // 67.
    bool style = false;
    if (CountedPtr<SettingsStore> store = SettingsStore::GetInstance()) {
        static_cast<void>(
            store->GetBool(SettingsStore::kUserSettings, CReplaceWithPositionOrHomeCmd::kAddressInputStyleKey, style));
    }
    return style;
}

// The home target's search result for the new target; false without a home.
bool TakeHomeResult(CNavAppController& controller, ITarget& target) {
    // The kind is set even when there turns out to be no home, so a caller that gets false must
    // drop the target. Only the search result is taken from home; the stored home target itself
    // does not go into the plan.
    target.SetKind(target_kind::kHome, nullptr);
    ITargetPtr home = HomeTarget(controller);
    if (!home) return false;
    target.SetSearchResult(home->GetSearchResult(false));
    return true;
}

}  // namespace

void QueueNoHomeQuestion(CGUICommand* followUp, CGUICommand* homeEntrySwitch) {
    QueueTwoButtonBox(RouteText(kNoHomeText) + L"\n" + RouteText(kEnterHomeText), kNoHomeLaterButton, followUp,
                      kNoHomeEnterButton, homeEntrySwitch);
}

void CDeleteRoutePlanCmd::Do() {
    RunCaught("CDeleteRoutePlanCmd", [this] { Run(); });
    // The removal stands outside the caught run, so it also happens after an early return or a
    // caught exception. It has to be the last statement, since the handler may delete the command.
    RemoveFromCommandHandler(this);
}

void CDeleteRoutePlanCmd::Run() {
    const PlanContext context = CurrentPlan();
    // Only a plan with targets is worth a question: mode 0 with 3 targets asks, while mode 0 with
    // none falls through and clears at once. The yes button gets a stop-navigation command that
    // carries the kDeleteNow command.
    if (mode_ == kAsk && context.Count() > 0) {
        QueueQuestion(kQuestionText, new CStopNavigationCmd(new CDeleteRoutePlanCmd(kDeleteNow, followUp_)));
        return;
    }
    if (mode_ != kAsk && mode_ != kDeleteNow) return;
    // The lock is read in the deleting run, so what counts is the state after the question was
    // answered, not when it was asked.
    if (IsPlanLocked() || !context.controller) return;
    if (context.plan) context.plan->Clear();
    NotifyPlanChanged(*context.controller);
    QueueRouteCommand(followUp_);
}

void CInsertPositionOrHomeCmd::Do() {
    RunCaught("CInsertPositionOrHomeCmd", [this] { Run(); });
    RemoveFromCommandHandler(this);
}

void CInsertPositionOrHomeCmd::Run() {
    const PlanContext context = CurrentPlan();
    if (!context) return;
    ITargetPtr target = NewTarget();
    if (!target) return;
    const GeoPoint last = LastGpsPosition(*context.controller);
    if (mode_ == kCurrentPosition) {
        target->SetKind(target_kind::kCurrentPosition, &last);
    } else if (mode_ == kHome) {
        if (!TakeHomeResult(*context.controller, *target.Get())) {
            // The follow-up now belongs to the box's first button, so the run must end here; going
            // on to queue it below would run it without waiting for the answer.
            QueueNoHomeQuestion(followUp_, HomeEntrySwitch(kHomeEntryDialog, kInsertHomeEntryParent, true));
            return;
        }
    } else {
        return;
    }
    // The special positions are resolved against the plan as it is at this moment. With current
    // index 2, kAfterCurrent gives 3 and kAtCurrent gives 2, while kAtEnd and plain indexes go to
    // Insert unchanged.
    int position = position_;
    if (position_ == kAfterCurrent) position = context.plan->GetCurrentIndex() + 1;
    if (position_ == kAtCurrent) position = context.plan->GetCurrentIndex();
    // The plan refuses what it cannot take (a position target inside the plan, an index
    // beyond its end); the insertion goes on regardless.
    static_cast<void>(context.plan->Insert(target->Clone(), position));
    NotifyPlanChanged(*context.controller);
    QueueRouteCommand(followUp_);
}

void CReplaceWithPositionOrHomeCmd::Do() {
    RunCaught("CReplaceWithPositionOrHomeCmd", [this] { Run(); });
    RemoveFromCommandHandler(this);
}

void CReplaceWithPositionOrHomeCmd::Run() {
    const PlanContext context = CurrentPlan();
    // An index equal to the count is allowed and means appending: with 3 targets, 3 passes and 4
    // is refused.
    if (!context || static_cast<uint32_t>(context.Count()) < index_) return;
    ITargetPtr target = NewTarget();
    if (!target) return;
    const bool fix = HasGpsFix();
    const GeoPoint last = LastGpsPosition(*context.controller);
    if (mode_ == kHome) {
        if (!TakeHomeResult(*context.controller, *target.Get())) {
            const int32_t dialog = UsesNewAddressInput() ? kHomeEntryDialogNewStyle : kHomeEntryDialog;
            QueueNoHomeQuestion(followUp_, HomeEntrySwitch(dialog, kReplaceHomeEntryParent, false));
            return;
        }
    } else if (mode_ == kCurrentPosition) {
        // Without a fix, a last position of 0, 0 leaves nothing to offer, so the user only gets a
        // notice. Otherwise the last known position is offered, and the yes command carries
        // confirmed 1, which lets its run pass this test even if there is still no fix.
        if (confirmed_ == 0 && !fix) {
            if (last == GeoPoint{}) {
                QueueOneButtonBox(kNoPositionText, kNoHomeEnterButton);
            } else {
                QueueTwoButtonBox(RouteText(kNoPositionText) + RouteText(kUseLastPositionText),
                                  route_message::kNoButton, nullptr, route_message::kYesButton,
                                  new CReplaceWithPositionOrHomeCmd(index_, mode_, 1, followUp_, 1));
            }
            return;
        }
        // A position replacement turns the follow-up on whatever the constructor was given; for
        // home the constructor's flag decides.
        runFollowUp_ = 1;
        target->SetKind(target_kind::kCurrentPosition, &last);
    } else {
        return;
    }
    // The old target goes first, so the new one takes its place: A, B, C with index 1 becomes A,
    // new, C. For an index equal to the count there is nothing to remove.
    if (index_ < static_cast<uint32_t>(context.Count())) static_cast<void>(context.plan->RemoveAt(index_, true));
    static_cast<void>(context.plan->Insert(target, static_cast<int>(index_)));
    NotifyPlanChanged(*context.controller);
    if (runFollowUp_ != 0) RunOnce(followUp_);
}

void CMoveRouteTargetCmd::Do() {
    RunCaught("CMoveRouteTargetCmd", [this] {
        const PlanContext context = CurrentPlan();
        // A negative index has to be stopped before the cast, where -1 would turn into a huge
        // unsigned index.
        if (!context || index_ < 0) return;
        static_cast<void>(context.plan->Move(static_cast<unsigned>(index_), offset_));
        NotifyPlanChanged(*context.controller);
    });
    RemoveFromCommandHandler(this);
}

void CRemoveRouteTargetCmd::Do() {
    RunCaught("CRemoveRouteTargetCmd", [this] { Run(); });
    RemoveFromCommandHandler(this);
}

void CRemoveRouteTargetCmd::Run() {
    const PlanContext context = CurrentPlan();
    if (confirmed_ == 0) {
        QueueQuestion(kQuestionText, new CRemoveRouteTargetCmd(index_, 1));
    } else {
        // Controller and plan are tested only in the confirmed run, which comes later than the
        // question and may find them gone.
        if (!context || index_ < 0) return;
        static_cast<void>(context.plan->RemoveAt(static_cast<unsigned>(index_), true));
    }
    if (context.controller) NotifyPlanChanged(*context.controller);
}
