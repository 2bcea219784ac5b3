// Route calculation starts: the GUI side is prepared here, on the GUI thread, and the
// calculation runs on a worker that the controller keeps until it is joined.
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/map/CMapControlManager.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/controller/CDemoIdleTimer.h"
#include "app/shell/controller/INavCoreAccess.h"
#include "app/shell/routing/RouteResultMessage.h"
#include "engine/routing/result/RouteResult.h"
#include "app/shell/routing/CResetCalculationControlCmd.h"
#include "app/shell/routing/CStartRouteCalculationCmd.h"
#include "app/shell/routing/CalculationThreads.h"
#include "app/shell/states/CDialogStateStack.h"
#include "app/shell/routing/ICalculationServices.h"
#include "app/shell/routing/QueuedCommands.h"
#include "app/shell/routing/RoutingSettings.h"
#include "engine/routing/component/IRouteCalculationDrawer.h"
#include "engine/routing/component/IRouting.h"
#include "engine/routing/plan/IRouteManager.h"
#include "engine/tmc/ITMCManager.h"
#include "foundation/settings/SettingsStore.h"

// Each start method calls OnRouteCalculationStarted before coming here, and a failed start is
// balanced by the matching finished call. The controller itself is the worker's argument, so it
// has to outlive the worker.
bool CNavAppController::StartWorker(RouteCalculationWorkers::WorkerFunction function) {
    if (workers_.Start(function, this)) return true;
    // No worker will end the calculation state the start set.
    if (CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance()) manager->OnRouteCalculationFinished();
    return false;
}

// The drawer is reset and the start announced before the worker exists, so nothing from the new
// calculation can be wiped by the reset. Without a map manager the calculation still runs, just
// without the GUI preparation.
void CNavAppController::StartRouteCalculation() {
    CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance();
    if (manager) {
        if (IRouteCalculationDrawer* drawer = manager->GetRouteCalculationDrawer()) drawer->Reset();
        manager->OnRouteCalculationStarted();
    }
    // Applied before the worker starts, because the calculation must not begin with the previous
    // settings.
    ApplyRoutingSettings();
    static_cast<void>(StartWorker(&RouteCalculationThread));
}

// Either shows a plan that is already calculated or starts a worker for all of it.
// OnDestinationReached also comes here to restart a simulation.
void CNavAppController::StartRoutePlanCalculation() {
    IRouteManagerPtr plan = GetRouteManager();
    // Every leg after the current target has its route: the plan is only shown.
    if (plan && plan->GetLengthAfterCurrent() >= 1) {
        if (upper::showRoutePlanCmd.IsFilled()) QueueCommand(upper::showRoutePlanCmd.Create());
        return;
    }
    CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance();
    if (manager) {
        if (IRouteCalculationDrawer* drawer = manager->GetRouteCalculationDrawer()) drawer->Reset();
        manager->OnRouteCalculationStarted();
    }
    const std::shared_ptr<ICalculationServices> core = GetRouteCalculationCore();
    if (const quor::IntfPtr<IRouting> routing = core ? core->GetRouting() : quor::IntfPtr<IRouting>()) {
        // The old route is cancelled before the settings change and before the worker starts, so
        // the worker does not compete with a route that is still active.
        if (routing->IsRouteActive()) routing->CancelRoute(true);
    }
    ApplyRoutingSettings();
    static_cast<void>(StartWorker(&RoutePlanCalculationThread));
}

// In calculation mode the worker starts directly. In another mode the map view has to change
// first, so the work is handed to queued commands.
void CNavAppController::StartRecalculation() {
    const std::shared_ptr<ICalculationServices> core = GetRouteCalculationCore();
    const quor::IntfPtr<IRouting> routing = core ? core->GetRouting() : quor::IntfPtr<IRouting>();
    const bool routeActive = routing && routing->IsRouteActive();
    // One of the two conditions is enough: with another dialog on top, an active route still
    // allows the recalculation, and on the map it goes on without a route.
    if (dialogstack::CurrentType() != kMapStateType && !routeActive) return;
    const int32_t mapMode = upper::adjustMapViewGetMapMode.IsFilled() ? upper::adjustMapViewGetMapMode.Call() : 0;
    if (mapMode == kMapModeCalculation) {
        if (routeActive) routing->CancelRoute(true);
        // The reached marks are reset before the worker starts, since it goes through the plan
        // again from there.
        if (IRouteManagerPtr plan = GetRouteManager()) plan->ResetReached();
        if (CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance()) manager->OnRouteCalculationStarted();
        ApplyRoutingSettings();
        static_cast<void>(StartWorker(&RoutePlanCalculationThread));
        return;
    }
    // The order of the queue matters: the view mode is requested first, then the plan command if
    // it is available, and the calculation start comes last.
    QueueAdjustMapView(kMapModeCalculation);
    if (upper::routePlanCalculationCmd.IsFilled()) QueueCommand(upper::routePlanCalculationCmd.Create(1));
    QueueCommand(new CStartRouteCalculationCmd(false));
}

void CNavAppController::StartRouteSimulation() {
    if (CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance()) manager->OnRouteCalculationStarted();
    ApplyRoutingSettings();
    static_cast<void>(StartWorker(&RouteSimulationThread));
}

// The parameter must be stored before the worker starts. Unlike the full calculations, a detour
// does not apply the routing settings again and keeps those already in force.
void CNavAppController::StartDetourCalculation(int32_t detourParameter) {
    if (CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance()) manager->OnRouteCalculationStarted();
    SetDetourParameter(detourParameter);
    static_cast<void>(StartWorker(&DetourCalculationThread));
}

// Runs with the routing settings already in force, as the detour does. Neither a drawer reset nor
// a cancel comes first.
void CNavAppController::StartTMCRecalculation() {
    if (CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance()) manager->OnRouteCalculationStarted();
    static_cast<void>(StartWorker(&TMCRecalculationThread));
}

// Collects the values from the store, the plan's description and the map kind, then hands them to
// the global function of the same name. The leading :: there is needed, or the name would resolve
// to this method. Without a store or a core the settings stay as they were.
void CNavAppController::ApplyRoutingSettings() {
    CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    if (!store) return;
    std::wstring planSettings;
    if (IRouteManagerPtr plan = GetRouteManager()) {
        if (const std::wstring* text = plan->GetDescription()) planSettings = *text;
    }
    const RoutingSettingsValues values = ReadRoutingSettings(*store, planSettings, core_->GetMapKind());
    const std::shared_ptr<ICalculationServices> core = GetRouteCalculationCore();
    if (!core) return;
    // These locals hold their references while the raw pointers are in use below, and either
    // pointer may be null.
    const quor::IntfPtr<IRouting> routing = core->GetRouting();
    const quor::IntfPtr<ITMCManager> tmc = core->GetTMCManager();
    ::ApplyRoutingSettings(values, routing.Get(), tmc.Get());
}

namespace {

// The description of the plan's destination, then the text: a missing line stays empty.
std::wstring DestinationMessage(const IRouteManagerPtr& plan, int32_t textId) {
    std::vector<std::wstring> lines;
    ITargetPtr destination;
    if (plan && plan->GetCurrentTarget(&destination) && destination && upper::targetFormatterGetEntries.IsFilled()) {
        lines = upper::targetFormatterGetEntries.Call(destination);
    }
    // Makes both indexes below valid whatever the formatter returned: an empty list is padded and
    // a longer one cut. With the single line "A" the text becomes "A", the arrow, a lone colon and
    // then the message.
    lines.resize(2);
    return lines[0] + L"\n => \n" + lines[1] + L":\n" + LocalisedText(textId);
}

}  // namespace

// With toRoutePlan set, closing the box also leads to the route plan dialog. Otherwise the request
// carries no follow-up from here.
void CNavAppController::QueueRouteResultMessage(const std::wstring& text, bool toRoutePlan) {
    if (!upper::messageBoxRequest.IsFilled()) return;
    upper::MessageBoxRequest request;
    request.popupId = RouteResultMessage::kPopupId;
    request.title = LocalisedText(RouteResultMessage::kTitleTextId);
    request.text = text;
    if (toRoutePlan) {
        request.followUp =
            upper::navSwitchDialogCommand.Create(-1, -1, RouteResultMessage::kRoutePlanDialog, nullptr, true);
    }
    QueueCommand(upper::messageBoxRequest.Create(request));
}

void CNavAppController::QueueRouteResultMessageText(int32_t textId) { QueueRouteResultMessage(LocalisedText(textId), false); }

// Turns a calculation status into a stored result, the demo timer's ready flag and at most one
// message box. Returns 1 for an available route and 0 for every other status.
int32_t CNavAppController::EvaluateRouteResult(int32_t status, std::shared_ptr<RouteResult> route) {
    // The status alone decides what follows, so this call's reference to the route is given up at
    // once.
    route.reset();
    lastRouteResult_ = status;
    CountedPtr<CDemoIdleTimer> demo = CDemoIdleTimer::GetInstance();
    const auto setRouteReady = [&demo](bool ready) {
        if (demo) demo->SetRouteReady(ready);
    };
    // During a demo auto run a failure is recorded but shows no box, which would otherwise wait
    // for someone to close it.
    if (demo && demo->IsAutoRunStarted() && status != RouteResultMessage::kRouteAvailable) {
        setRouteReady(false);
        return 0;
    }
    if (status == RouteResultMessage::kRouteAvailable) {
        IRouteManagerPtr plan = GetRouteManager();
        // A negative total length brings up a message, yet the route still counts as ready and the
        // result stays 1.
        if (plan && plan->GetTotalLength() < 0) {
            QueueRouteResultMessage(LocalisedText(RouteResultMessage::kNegativeDistanceTextId), true);
        }
        setRouteReady(true);
        return 1;
    }
    const RouteResultMessage message = MessageForStatus(status);
    // The control belongs to the GUI thread; this may run on a worker.
    if (status == RouteResultMessage::kNoPosition && dialogstack::CurrentType() == kMapStateType) {
        QueueCommand(new CResetCalculationControlCmd());
    }
    // A status without a visible message still ends as not ready with result 0.
    if (message.shown) {
        QueueRouteResultMessage(message.withDestination ? DestinationMessage(GetRouteManager(), message.textId)
                                                        : LocalisedText(message.textId),
                                message.toRoutePlan);
    }
    setRouteReady(false);
    return 0;
}
