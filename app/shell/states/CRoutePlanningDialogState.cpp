/*
 * Decides what becomes of the current route plan when the planning dialog is entered, shown or
 * left. CanEnter and the backward HandOver share one pattern: the transition to run next is built
 * first and given to the delete-plan command, which is queued holding it, so the transition is not
 * queued on its own. Show can fill the controller's plan from the demonstration route, and does so
 * before the base class shows the dialog.
 */
#include "app/shell/states/CRoutePlanningDialogState.h"

#include <cwctype>
#include <string>

#include "app/shell/UpperClasses.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/routing/QueuedCommands.h"
#include "app/shell/states/CDialogStateStack.h"
#include "app/shell/states/StateSupport.h"
#include "engine/routing/plan/IRouteManager.h"
#include "engine/routing/plan/IRouteStorage.h"
#include "engine/routing/targets/ITarget.h"
#include "foundation/geo/GeoPoint.h"

namespace {

using namespace dialogstates;

// These are the numbers the state factory switches on: 10 makes the load-route state and 8 the
// root state.
constexpr int32_t kRouteListType = 10;
constexpr int32_t kDemoEntryType = 16;
constexpr int32_t kRootType = 8;
constexpr int32_t kDemoHomePlaceholder = 1;
constexpr int32_t kDemoCurrentPosition = 2;
constexpr int32_t kNoTargetListText = 558;
constexpr int32_t kNoHomeTargetText = 557;
constexpr int32_t kOkButton = 357;
constexpr const wchar_t* kRouteExtension = L".rte";


// Compares character by character through towlower, so "DEMO-TOUR.RTE" equals "Demo-Tour.rte". The
// length test comes first because the loop uses one index for both strings.
bool SameFileName(const std::wstring& a, const std::wstring& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::towlower(a[i]) != std::towlower(b[i])) return false;
    }
    return true;
}

// The catalogue's entry of the demonstration route; -1 when it has none.
int FindDemoRoute(IRouteStorage& storage) {
    const int count = storage.GetCount();
    for (int i = 0; i < count; ++i) {
        const wchar_t* name = storage.GetName(static_cast<unsigned>(i));
        // The extension is appended before comparing, so a catalogue entry named "demo-tour"
        // matches the file name constant.
        if (name != nullptr && SameFileName(std::wstring(name) + kRouteExtension,
                                            CRoutePlanningDialogState::kDemoRouteFile)) {
            return i;
        }
    }
    return -1;
}

// Fills the placeholders of the route's targets; false when a home target is needed and
// there is none.
bool PlaceDemoTargets(CNavAppController& controller, IRouteManager& route, IRouteManager& plan) {
    float longitude = 0.0f;
    float latitude = 0.0f;
    static_cast<void>(controller.GetLastGpsPosition(longitude, latitude));
    const int count = route.GetCount();
    for (int i = 0; i < count; ++i) {
        ITargetPtr target = route.GetAt(static_cast<unsigned>(i));
        if (!target) continue;
        if (target->GetKind() == kDemoHomePlaceholder) {
            ITargetPtr home;
            // Targets ahead of this one are already in the plan when this returns false, so the
            // caller has to clear the plan again.
            if (!controller.GetHomeTarget(home) || !home) return false;
            target->SetSearchResult(home->GetSearchResult(false));
        } else if (target->GetKind() == kDemoCurrentPosition) {
            const GeoPoint position{longitude, latitude};
            static_cast<void>(target->SetKind(kDemoCurrentPosition, &position));
        }
        static_cast<void>(plan.Insert(target, -1));
    }
    return true;
}

// The current plan is cleared only after the stored route has loaded without an invalid target. A
// missing catalogue entry or an unroutable target therefore returns early and leaves the existing
// plan as it was.
void LoadDemoRoute() {
    CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    if (!controller) return;
    IRouteStoragePtr storage;
    controller->GetRouteStorage(storage);
    if (!storage) return;
    const int index = FindDemoRoute(*storage.Get());
    if (index < 0) return;
    ITargetPtr invalid;
    IRouteManagerPtr route = storage->LoadRoute(static_cast<unsigned>(index), &invalid);
    // A target that cannot be routed to makes the route unusable.
    if (invalid) return;
    if (!route) {
        QueueMessage(LocalisedText(kNoTargetListText), kOkButton);
        return;
    }
    IRouteManagerPtr plan = controller->GetRouteManager();
    if (!plan) return;
    plan->Clear();
    if (!PlaceDemoTargets(*controller, *route.Get(), *plan.Get())) {
        QueueMessage(LocalisedText(kNoHomeTargetText), kOkButton);
        // Drops the targets inserted before the missing home was noticed: with the home
        // placeholder third, two may already be in the plan.
        plan->Clear();
    }
}

}  // namespace

// Only the forward step from the route list is held up. Returning false stops this attempt, and
// the held command repeats the previous state's hand-over later.
bool CRoutePlanningDialogState::CanEnter() {
    CountedPtr<CDialogState> previous = GetPreviousState(this);
    if (!IsType(previous, kRouteListType) || !dialogstates::IsForward()) return true;
    CGUICommand* goOn = MakeTransitionCommand(previous, kHandOverCommand);
    QueueHolding(upper::deleteRoutePlanCmd.Create(0, goOn), {goOn});
    return false;
}

bool CRoutePlanningDialogState::HandOver() {
    if (dialogstates::IsForward()) return CDialogState::HandOver();
    CountedPtr<CDialogState> root = dialogstack::StateAt(dialogstack::LowestPositionOfType(kRootType));
    if (!root) return false;
    // An empty plan needs no deletion, so the root is shown directly. Otherwise the delete command
    // gets 0 for a plan with unsaved changes and 1 for an unmodified one, and carries the root's
    // show command.
    if (RoutePlanTargetCount() > 0) {
        CGUICommand* show = MakeTransitionCommand(root, kShowCommand);
        QueueHolding(upper::deleteRoutePlanCmd.Create(RoutePlanModified() ? 0 : 1, show), {show});
    } else {
        static_cast<void>(Queue(root, kShowCommand));
    }
    return true;
}

bool CRoutePlanningDialogState::Show() {
    // The direction test keeps a return to this dialog from loading the demonstration again over
    // the plan.
    if (dialogstates::IsForward() && IsType(GetPreviousState(this), kDemoEntryType)) LoadDemoRoute();
    return CDialogState::Show();
}
