#include "app/dialogs/commands/CNavMapModeChangeCommand.h"

#include <memory>

#include "app/controls/commands/CNavCloseRollMenuCommand.h"
#include "app/controls/commands/CNavOpenRollMenuCommand.h"
#include "app/controls/containers/CNavRollMenu.h"
#include "app/controls/map/CNavMap.h"
#include "app/dialogs/commands/CNavCalcCtrlFreeCommand.h"
#include "app/dialogs/commands/MapCommandSteps.h"
#include "app/dialogs/fillers/SchematicFillers.h"
#include "app/formatters/input/SearchSelectionCommands.h"
#include "app/formatters/map/MapScreenEngine.h"
#include "app/formatters/map/MapViewCommands.h"
#include "app/formatters/route/GuidanceCommands.h"
#include "app/formatters/route/RouteEngine.h"
#include "app/shell/CEnableInputCmd.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/map/CMapControlManager.h"
#include "app/shell/map/CNavLibMapInterface.h"
#include "app/shell/states/CDialogStateStack.h"
#include "engine/routing/component/IRouting.h"
#include "engine/routing/plan/IRouteManager.h"
#include "foundation/errors/CGUIException.h"
#include "gui/framework/CGUIButton.h"

namespace mc = mapcommands;

namespace {

constexpr int32_t kModeFrontObject = 659;
constexpr int32_t kModeNavigationArea = 163;
constexpr int32_t kModeScrollingArea = 183;
constexpr int32_t kModeCalculateArea = 207;
constexpr int32_t kModeEnterScrolling = 154;
constexpr int32_t kModeLeaveScrolling = 155;
constexpr int32_t kModeCloseToolbox = 41;
constexpr int32_t kModeOpenToolbox = 22;
constexpr int32_t kModeToolboxMenu = 162;
constexpr int32_t kModeToolboxMenuChild = 153;
constexpr int32_t kModeGrayedControl = 152;
constexpr int32_t kModeRouteOverview = 954;
constexpr int32_t kModeRouteOverviewButton = 667;
constexpr int32_t kModeToolboxes[3] = {214, 215, 216};
constexpr int32_t kModeHiddenInEveryMode[] = {661, 941, 940, 942, 943};

// Trigger buttons whose dialog switch opened the map dialog.
constexpr int32_t kModeTriggerMapOptions = 988;
constexpr int32_t kModeTriggerNoViewAdjust = 1089;
constexpr int32_t kModeTriggerAdvice = 990;
constexpr int32_t kModeTriggerShowRoutePlan = 506;
constexpr int32_t kModeTriggerShowLastTarget = 565;
constexpr int32_t kModeMapOptionsMode = 4;

bool IsSelectedResultTriggerId(int32_t trigger) { return trigger == 389 || (trigger >= 507 && trigger <= 510); }

CGUIString ModeChangeText(const char* where, int32_t mode) {
    return CGUIString(where) + ": The given map mode " + CGUIString(mode) + " is not correct.\n";
}

// Runs the step; whatever it throws is logged as the step's error and thrown again.
template <class Step>
void RethrownAs(const char* where, Step&& step) {
    try {
        step();
    } catch (const CGUIException&) {
        mc::Fail(CGUIString(where) + ": An exception happened.\n");
    }
}

bool ModeChangeRouteHeld() {
    quor::IntfPtr<IRouting> routing = CurrentRouteEngine().Routing();
    return routing && routing->IsRouteActive();
}

}  // namespace

void CNavMapModeChangeCommand::Do() {
    try {
        mc::Raise(mc::Checked(kModeFrontObject));
        AdjustView();
        HandleCmds();
        CNavLibMapInterface::GetInstance().ResumeMapDrawing();
        mc::RunOnce(new CEnableInputCmd());
    } catch (const CGUIException&) {
        SetExecuteOnce(true);
        mc::LogError("CNavMapModeChangeCommand::Do: An exception happens by trying tochange to the map mode " +
                     CGUIString(mapMode_) + ".\n");
        // The caller blocked input and suspended drawing before queueing us; leaving them so
        // would freeze the map screen.
        CNavLibMapInterface::GetInstance().ResumeMapDrawing();
        mc::RunOnce(new CEnableInputCmd());
    }
}

void CNavMapModeChangeCommand::AdjustView() {
    RethrownAs("CNavMapModeChangeCommand::AdjustView", [this] {
        CGUIObject& scrolling = mc::Checked(kModeScrollingArea);
        CGUIObject& navigation = mc::Checked(kModeNavigationArea);
        CGUIObject& calculate = mc::Checked(kModeCalculateArea);
        mc::Hide(scrolling);
        mc::Hide(navigation);
        mc::Hide(calculate);
        CGUIObject* shown = nullptr;
        switch (mapMode_) {
            case 0: shown = &navigation; break;
            case 1: shown = &scrolling; break;
            case 2: shown = &calculate; break;
            default: mc::Fail(ModeChangeText("CNavMapModeChangeCommand::AdjustView", mapMode_));
        }
        mc::Show(*shown);
        mc::RaiseIn(*shown, calculate);
        AdjustDeviceView();
        AdjustCommonControls();
    });
}

void CNavMapModeChangeCommand::AdjustDeviceView() {
    CGUIObject& enter = mc::Checked(kModeEnterScrolling);
    CGUIObject& leave = mc::Checked(kModeLeaveScrolling);
    CGUIObject& close = mc::Checked(kModeCloseToolbox);
    CGUIObject& open = mc::Checked(kModeOpenToolbox);
    switch (mapMode_) {
        case 0:
            mc::Hide(leave);
            mc::Show(enter);
            mc::Raise(enter);
            break;
        case 1:
            mc::Hide(close);
            mc::Hide(open);
            mc::Show(leave);
            mc::Hide(enter);
            mc::Raise(leave);
            break;
        case 2: mc::Raise(enter); break;
        default: mc::Fail(ModeChangeText("CNavMapModeChangeCommand::AdjustView (TAVO part)", mapMode_));
    }
    for (int32_t id : kModeHiddenInEveryMode) mc::Hide(mc::Checked(id));
}

void CNavMapModeChangeCommand::AdjustCommonControls() {
    static constexpr const char* kWhere = "CNavMapModeChangeCommand::AdjustCommonControls";
    static_cast<void>(mc::Checked(kModeEnterScrolling));
    static_cast<void>(mc::Checked(kModeLeaveScrolling));
    CGUIButton& close = mc::CheckedButton(kModeCloseToolbox, kWhere);
    CGUIButton& open = mc::CheckedButton(kModeOpenToolbox, kWhere);
    if (mapMode_ < 0 || mapMode_ > 2) mc::Fail(ModeChangeText(kWhere, mapMode_));
    const int32_t menuId = kModeToolboxes[mapMode_];
    const bool scrolling = mapMode_ == 1;
    auto& menu = mc::CheckedAs<CNavRollMenu>(menuId, kWhere);

    close.SetCommand(new CNavCloseRollMenuCommand(kModeCloseToolbox, menuId, kModeOpenToolbox, 0, nullptr));
    open.SetCommand(new CNavOpenRollMenuCommand(kModeOpenToolbox, kModeCloseToolbox, menuId, 0, true));

    if (menu.IsClosed()) {
        if (!scrolling) {
            mc::Hide(close);
            mc::Show(open);
            mc::Raise(open);
        }
    } else {
        mc::Raise(menu);
        close.SetInvisible(scrolling);
        open.SetInvisible(!scrolling);
        mc::Raise(close);
    }

    auto& toolboxMenu = mc::CheckedAs<CNavRollMenu>(kModeToolboxMenu, kWhere);
    mc::RaiseIn(toolboxMenu, mc::Checked(kModeCalculateArea));
    if (!toolboxMenu.IsClosed()) {
        mc::Raise(toolboxMenu);
        CGUIObject& child = mc::Checked(kModeToolboxMenuChild);
        if (!child.IsInvisible()) mc::Raise(child);
    }
    mc::Checked(kModeGrayedControl).SetGrayedOut(false);
}

void CNavMapModeChangeCommand::HandleCmds() {
    RethrownAs("CNavMapModeChangeCommand::HandleCmds", [this] {
        CNavMap& map = mc::CheckedMap();
        CNavLibMapInterface& maps = CNavLibMapInterface::GetInstance();
        map.SetMapMode(mapMode_);
        // The confirmation's small map hides the position arrow on the one map view the
        // screens share; the map screen shows where the vehicle is in every mode.
        if (MapViewControl* view = CurrentMapScreenEngine().Map()) view->SetOverlayFlag(true);
        const int32_t trigger = map.GetTriggerID();
        if (trigger == kModeTriggerMapOptions) {
            if (CountedPtr<CDialogStateStack> stack = CDialogStateStack::GetInstance()) {
                static_cast<void>(stack->SetMapOptionsMode(kModeMapOptionsMode));
            }
        }
        maps.ResumeMapDrawing();
        const int32_t previous = map.GetPreviousMapMode();
        switch (previous) {
            case 0: maps.StopMapFillerUpdates(); break;
            case 1: maps.StopMapMode1FillerUpdates(); break;
            case 2: maps.StopCalculationCheckUpdates(); break;
            default: break;
        }
        switch (mapMode_) {
            case 1: HandleScrollingMode(trigger); break;
            case 2: HandleCalculateRouteMode(); break;
            case 0: HandleNavigationMode(previous, trigger); break;
            default: mc::Fail(ModeChangeText("CNavMapModeChangeCommand::HandleCmds", mapMode_));
        }
        map.SetTriggerID(0);
    });
}

void CNavMapModeChangeCommand::HandleScrollingMode(int32_t trigger) {
    mc::Hide(mc::Checked(kModeRouteOverview));
    mc::Hide(mc::Checked(kModeRouteOverviewButton));
    // Leaving the scrolling mode brings this scale back.
    if (CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance()) manager->RememberMapScale();
    mc::Queue(new CAdjustMapViewCmd(1));
    CNavLibMapInterface::GetInstance().CreateMapMode1FillerCommands();
    mc::Queue(new CScrollingModeFillerCmd(mc::kMapObject, std::make_unique<CScrollingModeFormatter>()));
    mc::RunPendingMapCommand();
    if (IsSelectedResultTriggerId(trigger)) {
        mc::Queue(new CUseSelectedResultAsTargetCmd());
        mc::Queue(new CShowLastTargetOnMapCmd());
    } else if (trigger == kModeTriggerShowRoutePlan) {
        mc::Queue(new CShowRoutePlanOverviewCmd());
    } else if (trigger == kModeTriggerShowLastTarget) {
        mc::Queue(new CShowLastTargetOnMapCmd());
    }
}

void CNavMapModeChangeCommand::HandleCalculateRouteMode() {
    mc::Hide(mc::Checked(kModeRouteOverview));
    mc::Hide(mc::Checked(kModeRouteOverviewButton));
    mc::Queue(new CAdjustMapViewCmd(2));
    mc::RunOnce(new CNavCalcCtrlFreeCommand());
    CNavLibMapInterface::GetInstance().CreateCalculationCheckFillers();
    mc::RunPendingMapCommand();
}

void CNavMapModeChangeCommand::HandleNavigationMode(int32_t previousMode, int32_t trigger) {
    CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    IRouteManagerPtr plan;
    if (controller) controller->GetRouteManager(plan);
    if (CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance()) manager->RestoreMapScale();
    if (trigger == kModeTriggerNoViewAdjust) adjustView_ = false;
    bool adjustQueued = false;
    if (previousMode != 2 && trigger != kModeTriggerNoViewAdjust && adjustView_) {
        mc::Queue(new CAdjustMapViewCmd(0));
        adjustQueued = true;
    }
    const bool planHasTargets = plan && plan->GetCount() >= 1;
    if (!planHasTargets && !ModeChangeRouteHeld() && !adjustQueued) mc::Queue(new CAdjustMapViewCmd(0));
    mc::RunOnce(new CNavCalcCtrlFreeCommand());
    CNavLibMapInterface::GetInstance().CreateMapFillerCommands();
    mc::RunPendingMapCommand();
    if (trigger == kModeTriggerAdvice) mc::RunOnce(new CRepeatAdviceCmd());
    if (controller) controller->SetContinueQuestionOpen(false);
}
