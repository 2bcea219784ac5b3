#include "app/formatters/map/CMapDialogState.h"

#include <new>

#include "app/formatters/map/CEditionObjectFactory.h"
#include "app/formatters/map/FollowUpMapCommands.h"
#include "app/formatters/map/MapScreenEngine.h"
#include "app/formatters/map/MapViewMode.h"
#include "app/formatters/route/CalculationCommands.h"
#include "app/formatters/route/GuidanceCommands.h"
#include "app/formatters/route/RouteMessages.h"
#include "app/formatters/status/CoreComponents.h"
#include "app/formatters/status/GpsPositionSource.h"
#include "app/shell/CommandRemoval.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/map/CMapControlManager.h"
#include "app/shell/map/CNavLibMapInterface.h"
#include "app/shell/routing/CNavigateToLastTargetCmd.h"
#include "app/shell/routing/CStopNavigationCmd.h"
#include "app/shell/states/CDialogStateStack.h"
#include "app/shell/states/StateSupport.h"
#include "engine/routing/component/IRouteCalculationDrawer.h"
#include "engine/routing/position/IGPSPosition.h"

namespace {

constexpr int32_t kHomeArgument = 20;
constexpr int32_t kHomeArgumentToo = 973;
constexpr int32_t kNoFixArgument = 106;
constexpr int32_t kTrafficArgument = 458;
constexpr int32_t kPlainMapArgument = 506;
constexpr int32_t kPlainMapArgumentToo = 565;
constexpr int32_t kRoutePlanStateType = 6;
constexpr int32_t kRootStateType = 8;
constexpr int32_t kCurrentTypeWithMapMode = 37;
constexpr int kValidFix = 2;

// Leave-chain flags.
constexpr int kGuidance = 1;
constexpr int kDropPlan = 2;
constexpr int kChainNow = 4;
constexpr int kCalculating = 8;

bool MapStateGuidance() { return CurrentRoutingFlags().guidanceActive; }

bool HasValidFix() {
    quor::IntfPtr<IGPSPosition> position = CurrentGpsPosition();
    return position && position->GetFixKind() == kValidFix;
}

bool CalculationRunning() {
    CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance();
    return manager && manager->IsRouteCalculationRunning();
}

bool CancelRequested() {
    CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance();
    IRouteCalculationDrawer* drawer = manager ? manager->GetRouteCalculationDrawer() : nullptr;
    return drawer != nullptr && drawer->IsCancelRequested();
}

void QueueModeSwitch(int32_t mode) { QueueRouteCommand(upper::navMapModeSwitchFromDiaCmd.Create(mode)); }

}  // namespace

int CMapDialogState::Classify(int32_t argument, bool forward) {
    if (argument == kHomeArgument || argument == kHomeArgumentToo) return kSingleTarget;
    const bool planArgument = dialogstates::IsOneOf(argument, {106, 415, 497, 498, 500, 501, 502, 503, 504, 505, 626,
                                                               627});
    if (forward && planArgument) return dialogstates::RoutePlanTargetCount() > 1 ? kRoutePlan : kSingleTarget;
    return kPlainMap;
}

bool CMapDialogState::CanEnter() {
    const bool forward = dialogstates::IsForward();
    const int32_t argument = GetDialogId();
    if (!forward || MapStateGuidance() || argument == kNoFixArgument || HasValidFix()) return true;
    if (Classify(argument, forward) == kPlainMap) return true;
    float longitude = 0.0f;
    float latitude = 0.0f;
    CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    if (controller && controller->GetLastGpsPosition(longitude, latitude)) return true;
    // The map is entered later, when the signal is there.
    CGUICommand* again = nullptr;
    if (CountedPtr<CEditionObjectFactory> factory = CEditionObjectFactory::GetInstance()) {
        again = factory->CreateSwitchDialogCommand(dialogstack::CurrentType(), GetType(), argument, nullptr, true);
    }
    dialogstates::QueueHolding(upper::navCheckGPSSignalRequester.Create(again), {again});
    CountedPtr<CDialogState> behind = GetPreviousState(this);
    if (behind) static_cast<void>(Queue(behind, kTrimCommand));
    return false;
}

bool CMapDialogState::HandOver() {
    if (MapViewControl* map = CurrentMapScreenEngine().Map()) map->ShowTargetOnMap(nullptr, 0);
    int flags = 0;
    bool asked = false;
    if (!dialogstates::IsForward() && GetRestoreMapViewMode() == mapviewmode::kNone) {
        const bool guidance = MapStateGuidance();
        const bool calculating = CalculationRunning();
        if (guidance) flags |= kGuidance;
        if (dialogstates::RoutePlanTargetCount() > 0 && dialogstack::LowestPositionOfType(kRoutePlanStateType) < 0) {
            flags |= kDropPlan;
        }
        if (!calculating && (flags & (kGuidance | kDropPlan)) != 0) flags |= kChainNow;
        const bool navigationView = GetMapViewMode() != mapviewmode::kWithoutRoute;
        if (guidance && navigationView) {
            QueueQuestion(kGuidanceQuestionText, MakeLeaveChain(flags));
            asked = true;
        } else if (calculating) {
            flags |= kCalculating;
            if (!CancelRequested()) {
                QueueQuestion(kCalculationQuestionText, MakeLeaveChain(flags));
                asked = true;
            } else {
                QueueRouteCommand(MakeLeaveChain(flags));
            }
        } else {
            QueueRouteCommand(MakeLeaveChain(flags));
        }
    }
    if ((flags & kChainNow) != 0 || asked) return false;
    if (CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance()) {
        static_cast<void>(manager->SuspendMapDrawing());
    }
    return CDialogState::HandOver();
}

CGUICommand* CMapDialogState::MakeLeaveChain(int flags) {
    CGUICommand* chain = nullptr;
    if ((flags & kChainNow) != 0) {
        if (MapStateGuidance() && GetMapViewMode() != mapviewmode::kWithoutRoute) {
            CountedPtr<CDialogState> root = dialogstack::StateAt(dialogstack::LowestPositionOfType(kRootStateType));
            chain = MakeSwitchCommand(kRootStateType, root ? root->GetDialogId() : 0);
        } else {
            chain = MakeTransitionCommand(Self(), kHandOverCommand);
        }
    }
    if ((flags & kDropPlan) != 0) {
        CGUICommand* drop = upper::deleteRoutePlanCmd.Create(1, chain);
        if (drop == nullptr) RemoveFromCommandHandler(chain);
        chain = drop;
    }
    if ((flags & kGuidance) != 0) return new (std::nothrow) CStopNavigationCmd(chain);
    if ((flags & kCalculating) != 0) return new (std::nothrow) CCancelCalculationCmd(chain, flags);
    return chain;
}

bool CMapDialogState::Show() {
    if (CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance()) {
        static_cast<void>(manager->ResumeMapDrawing());
    }
    const bool forward = dialogstates::IsForward();
    if (forward && Classify(GetDialogId(), forward) == kPlainMap) {
        static_cast<void>(QueueOnce(MakeTransitionCommand(Self(), kSwitchCommand)));
        return true;
    }
    return CDialogState::Show();
}

bool CMapDialogState::Enter() {
    if (CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance()) manager->ApplyStandardView();
    if (!entryPending_) {
        entryPending_ = true;
        static_cast<void>(Queue(Self(), kEnterCommand));
        return true;
    }
    entryPending_ = false;
    const bool forward = dialogstates::IsForward();
    const int argumentClass = Classify(GetDialogId(), forward);
    ChooseMapViewCommand(argumentClass, forward);
    if (forward) PreparePendingCommand(argumentClass);
    const bool entered = CDialogState::Enter();
    QueueRouteCommand(new (std::nothrow) CApplyTmcChangesCmd());
    return entered;
}

void CMapDialogState::ChooseMapViewCommand(int argumentClass, bool forward) {
    const int32_t argument = GetDialogId();
    if (!forward) {
        const int32_t restore = GetRestoreMapViewMode();
        if (restore == mapviewmode::kNone) {
            int32_t mode = GetMapViewMode();
            if (mode == mapviewmode::kNone) mode = MapStateGuidance() ? mapviewmode::kNavigation : mapviewmode::kPlainMap;
            QueueModeSwitch(mode);
            return;
        }
        QueueModeSwitch(restore);
        SetRestoreMapViewMode(mapviewmode::kNone);
        SetSavedMapState(nullptr);
        return;
    }
    if (argumentClass == kPlainMap) {
        const bool plainArgument = argument == kPlainMapArgument || argument == kPlainMapArgumentToo;
        const int32_t mode = GetMapViewMode();
        if (plainArgument || argument == kTrafficArgument) {
            QueueModeSwitch(mapviewmode::kPlainMap);
        } else if (mode != mapviewmode::kWithoutRoute || dialogstack::CurrentType() == kCurrentTypeWithMapMode) {
            QueueModeSwitch(mapviewmode::kNavigation);
        } else {
            QueueRouteCommand(upper::navMapModeChangeCommand.Create(0, 0));
        }
        if (mode != mapviewmode::kPlainMap) {
            SetRestoreMapViewMode(mode);
            SetSavedMapState(Self());
        }
        SetMapViewMode(plainArgument ? mapviewmode::kPlainMap : mapviewmode::kNavigation);
        return;
    }
    QueueModeSwitch(mapviewmode::kWithoutRoute);
    SetMapViewMode(mapviewmode::kWithoutRoute);
    SetRestoreMapViewMode(mapviewmode::kNone);
    SetSavedMapState(nullptr);
}

void CMapDialogState::PreparePendingCommand(int argumentClass) const {
    const int32_t argument = GetDialogId();
    CGUICommand* command = nullptr;
    if (argumentClass == kPlainMap) {
        if (argument != kTrafficArgument) return;
        command = new (std::nothrow) CShowTmcMessageOnMapCmd();
    } else if (argumentClass == kRoutePlan) {
        command = new (std::nothrow) CCalculateRoutePlanCmd(false);
    } else if (argument == kHomeArgument || argument == kHomeArgumentToo) {
        command = new (std::nothrow) CRouteToHomeCmd();
    } else {
        command = new (std::nothrow) CNavigateToLastTargetCmd();
    }
    CNavLibMapInterface::GetInstance().SetPendingCommand(command);
}
