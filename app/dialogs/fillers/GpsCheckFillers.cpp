/*
 * Asks a formatter for a state and, depending on the answer, grays a button or queues route
 * commands. The two graying fillers only touch their target. The GPS check goes on when there is a
 * fix, and otherwise hands a new check with the same action to a requester command. The simulation
 * check either starts the simulation or queues a message box with the formatter's text. Failures
 * are thrown inside the checks and end in the catch around each Do.
 */
#include "app/dialogs/fillers/GpsCheckFillers.h"

#include "app/controls/map/CNavMap.h"
#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/fillers/FillerFailure.h"
#include "app/formatters/base/CaughtRun.h"
#include "app/formatters/map/MapStatusFormatters.h"
#include "app/formatters/route/RoutePlanFormatters.h"
#include "app/shell/CFormatter.h"
#include "app/shell/CGeneralHelper.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/controller/CStatusGPSFormatter.h"
#include "app/shell/routing/CNavigateToLastTargetCmd.h"
#include "app/shell/routing/CStartRouteCalculationCmd.h"
#include "app/shell/routing/CStartRouteSimulationCmd.h"
#include "app/shell/routing/CStopNavigationCmd.h"
#include "app/shell/routing/CUseMapCenterAsTargetCmd.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUICommandHandler.h"

namespace {

using fillers::CheckedInRoot;
using fillers::Queue;

constexpr int32_t kNavigationView = 0;
// The map mode change's parameter for a change asked for by a command.
constexpr int32_t kModeChangeParameter = 1;

CNavMap& CheckedMap(const char* message) {
    // CheckedInRoot throws for a missing object, so the message passed in is used only when object
    // 159 is not a CNavMap.
    auto* map = dynamic_cast<CNavMap*>(&CheckedInRoot(fillers::kMapObject));
    if (map == nullptr) fillers::Fail(message);
    return *map;
}

// Back to the navigation view, once.
void QueueNavigationView() {
    // When no mode change command can be made, the view stays as it is and the caller carries on.
    if (CGUICommand* change = upper::navMapModeChangeCommand.Create(kNavigationView, kModeChangeParameter)) {
        CGeneralHelper::GetInstance().ExecuteOnce(change);
    }
}

}  // namespace

CCenterGPSFillerCmd::CCenterGPSFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter)
    : CBaseFillerCmd(objectId, std::move(formatter)) {}

void CCenterGPSFillerCmd::Do() {
    RunCaught("CCenterGPSFillerCmd", [this] {
        CBaseFillerCmd::Do();
        CGUIObject* target = GetTarget();
        if (target == nullptr || GetFormatter() == nullptr) return;
        const CNavMap& map = fillers::MapOrFail("CCenterGPSFillerCmd::Do: The map object pointer is NULL.\n");
        // Outside scrolling mode the button keeps its present state.
        if (map.GetMapMode() != CNavMap::kScrollingMode) return;
        FlagData grayed;
        // Preset to true, so a formatter that succeeds without writing the flag leaves the button
        // grayed.
        grayed.flag = true;
        if (GetFormatter()->GetData(grayed)) target->SetGrayedOut(grayed.flag);
    });
}

CCheckCalculationFillerCmd::CCheckCalculationFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter)
    : CBaseFillerCmd(objectId, std::move(formatter)) {}

void CCheckCalculationFillerCmd::Do() {
    RunCaught("CCheckCalculationFillerCmd", [this] {
        CBaseFillerCmd::Do();
        CGUIObject* target = GetTarget();
        if (target == nullptr || GetFormatter() == nullptr) return;
        FlagData calculating;
        // The flag is used as it is: true while calculating grays the target, false enables it. A
        // failed read changes nothing.
        if (GetFormatter()->GetData(calculating)) target->SetGrayedOut(calculating.flag);
    });
}

// Check never asks for a target, so the base gets object ID 0.
CCheckGPSSignalFillerCmd::CCheckGPSSignalFillerCmd(std::unique_ptr<CFormatter> formatter, int32_t action)
    : CBaseFillerCmd(0, std::move(formatter)), action_(action) {}

void CCheckGPSSignalFillerCmd::Do() {
    RunCaught("CCheckGPSSignalFillerCmd", [this] { Check(); });
}

void CCheckGPSSignalFillerCmd::Check() {
    CBaseFillerCmd::Do();
    // Unlike in the graying fillers, a missing formatter is a failure here, not a quiet return.
    if (GetFormatter() == nullptr) fillers::Fail("CCheckGPSSignalFillerCmd::Do(): The formatter pointer is NULL.\n");
    StatusGPSRecord status;
    // A failed read is treated like a missing fix, and IsFix is not asked about an unfilled
    // status.
    if (!GetFormatter()->GetData(status) || !CStatusGPSFormatter::IsFix(status.state)) {
        WaitForFix();
        return;
    }
    CNavMap& map = CheckedMap("CCheckGPSSignalFillerCmd::Do: The map object pointer is NULL.\n");
    // Runs for both actions, and also before an unknown action fails in the last branch.
    map.SetCalcModeInput(false);
    if (action_ == kCalculateRoute) {
        Queue(new CStartRouteCalculationCmd(false));
        QueueNavigationView();
        map.SetRouteModeFlag(false);
    } else if (action_ == kRouteToPickedTarget) {
        // The order matters: the running navigation is stopped, the map centre becomes the target,
        // and only then is the route to the last target requested.
        Queue(new CStopNavigationCmd(nullptr));
        Queue(new CUseMapCenterAsTargetCmd());
        Queue(new CNavigateToLastTargetCmd());
        // Mode 1 with mode 2 before it: closing the toolbox brings the calculate-route mode,
        // where the route mode flag starts navigation by itself.
        map.SetMapMode(CNavMap::kCalculateRouteMode);
        map.SetMapMode(CNavMap::kScrollingMode);
        // Set to true here and to false for the plain calculation, because this path relies on the
        // flag once the toolbox closes.
        map.SetRouteModeFlag(true);
        auto* toolbox = dynamic_cast<CGUIButton*>(&CheckedInRoot(kToolboxButton));
        if (toolbox == nullptr) fillers::Fail("CCheckGPSSignalFillerCmd::Do: The toolbox button is not a button.\n");
        // The command has to be on the button before DoClick, since the click is what carries it
        // out.
        toolbox->SetCommand(upper::navClickedMapCtrlCommandFor.Create(kCloseToolboxControl));
        static_cast<void>(toolbox->DoClick(-1, -1));
    } else {
        fillers::Fail("CCheckGPSSignalFillerCmd::Do: The action type is not correctly given.\n");
    }
}

void CCheckGPSSignalFillerCmd::WaitForFix() {
    // The new check gets its own formatter and this one's action, so a wait begun with action 1
    // resumes with action 1.
    CGUICommand* again = new CCheckGPSSignalFillerCmd(std::make_unique<CStatusGPSFormatter>(), action_);
    CGUICommand* requester = upper::navCheckGPSSignalRequester.Create(again);
    if (requester == nullptr) {
        // Nobody waits: the new check goes again.
        if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) handler->RemoveCommand(again);
        return;
    }
    Queue(requester);
}

CCheckSimulationFillerCmd::CCheckSimulationFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter)
    : CBaseFillerCmd(objectId, std::move(formatter)) {}

void CCheckSimulationFillerCmd::Do() {
    // RunLogged swallows the failure, which is why Finish below is reached even when Check throws.
    fillers::RunLogged("An exception is caught in CCheckSimulationFillerCmd::Do: Something bad happened.\n",
                       [this] { Check(); });
    // One run, whatever happened.
    static_cast<void>(Finish());
}

void CCheckSimulationFillerCmd::Check() {
    CBaseFillerCmd::Do();
    if (GetTarget() == nullptr || GetFormatter() == nullptr) {
        fillers::Fail(
            "CCheckSimulationFillerCmd::Do(): The simulation-button object pointer is NULL or the formatter pointer is "
            "NULL.\n");
    }
    SimulationDistanceRecord message;
    // An empty text means nothing stands in the way of the simulation. A text, or a failed read,
    // leads to the message box instead.
    if (GetFormatter()->GetData(message) && message.text.IsEmpty()) {
        Queue(new CStartRouteSimulationCmd());
        QueueNavigationView();
        // The map is looked up last, so if this fails the simulation start has already been
        // queued.
        CheckedMap("CCheckSimulationFillerCmd::Do: The map object pointer is NULL.\n").SetRouteModeFlag(false);
        return;
    }
    upper::MessageBoxRequest request;
    request.text = GUIStringToWString(message.text);
    request.button = L"Ok";
    Queue(upper::messageBoxRequest.Create(request));
}
