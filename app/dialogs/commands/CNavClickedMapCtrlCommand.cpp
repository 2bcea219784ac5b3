/*
 * Maps a control ID to the commands that carry out the click. Do wraps Run, so that a failure in
 * any reaction is logged with the ID and goes no further. Run holds the short reactions itself and
 * leaves the longer ones to LeaveScrollingField, SwapSignPostForStatusIndicator and
 * StopNavigation. Little is done directly here, such as hiding controls, blocking input or
 * suspending map drawing; the rest is handed to other commands through mc::Queue and mc::RunOnce.
 * Code after mc::Fail relies on that call not returning, since it uses the checked pointers
 * straight away.
 */
#include "app/dialogs/commands/CNavClickedMapCtrlCommand.h"

#include <memory>

#include "app/controls/base/ControlStream.h"
#include "app/controls/containers/CNavRepositionCompositeObject.h"
#include "app/controls/map/CNavMap.h"
#include "app/dialogs/commands/CNavCalcCtrlFreeCommand.h"
#include "app/dialogs/commands/CNavLoadPopupCmd.h"
#include "app/dialogs/commands/CNavMapModeChangeCommand.h"
#include "app/dialogs/commands/CNavMapModeChangeInitByClosingToolboxCmd.h"
#include "app/dialogs/commands/MapCommandSteps.h"
#include "app/dialogs/fillers/CTargetActionDlgFillerCmd.h"
#include "app/dialogs/fillers/CZorvatAbstractRouteFillerMapCmd.h"
#include "app/dialogs/fillers/GpsCheckFillers.h"
#include "app/formatters/map/CAbstractRouteFormatter.h"
#include "app/formatters/map/MapViewCommands.h"
#include "app/formatters/route/GuidanceCommands.h"
#include "app/formatters/route/RouteEngine.h"
#include "app/formatters/target/CTargetActionFormatter.h"
#include "app/shell/LocalisedText.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/controller/CStatusGPSFormatter.h"
#include "app/shell/map/CNavLibMapInterface.h"
#include "app/shell/routing/CStopNavigationCmd.h"
#include "engine/routing/component/IRouting.h"
#include "foundation/errors/CGUIException.h"
#include "gui/framework/CGUIEventHandler.h"
#include "gui/framework/ClassVersion.h"

namespace mc = mapcommands;

namespace {

constexpr int32_t kClickTargetActionObject = 149;
constexpr int32_t kClickSettingsPopup = 119;
constexpr int32_t kClickScrollingField = 193;
constexpr int32_t kClickSignPost = 172;
constexpr int32_t kClickStatusIndicator = 305;
constexpr int32_t kClickRouteOverview = 954;
constexpr int32_t kClickStopQuestionText = 347;
constexpr int32_t kClickKeepNavigatingText = 127;
constexpr int32_t kClickStopText = 126;
constexpr int32_t kClickGpsCheckOnly = 0;

// These values are what the stream delivers as control ID, so renumbering them would change what
// existing buttons do. The same numbers are also passed in code, for example 11 by
// CNavCloseMapPopupAdditionalCommand.
enum ClickedControl : int32_t {
    kClickZoomDown = 0,
    kClickZoomUp = 1,
    kClickLeaveScrolling = 2,
    kClickCentre = 3,
    kClickSignPostSwap = 4,
    kClickAdvice = 5,
    kClickTargetActions = 6,
    kClickSettings = 7,
    kClickGpsStatus = 8,
    kClickCalculate = 9,
    kClickEnterScrolling = 10,
    kClickCloseToolbox = 11,
    kClickStopNavigation = 12,
};

// Objects of other types are left as they are, so callers need not know whether a parent arranges
// its children.
void ArrangeClickedChildren(CGUIObject& object) {
    if (auto* stack = dynamic_cast<CNavRepositionCompositeObject*>(&object)) stack->RepositionElements();
}

void BlockInputAndMapDrawing() {
    if (CGUIEventHandler* events = CGUIEventHandler::GetInstance()) events->SetInputBlocked(true);
    CNavLibMapInterface::GetInstance().SuspendMapDrawing();
}

}  // namespace

void CNavClickedMapCtrlCommand::ReadFromStream() {
    // The version has to be read first: the argument takes the first integer off the stream, and
    // the next one is the control ID.
    CheckClassVersionWithTexts(
        "CNavClickedMapCtrlCommand::ReadFromStream:             Incompatible class version! Current version is ",
        ", read version is ", ".\n", ReadControlInt());
    controlId_ = ReadControlInt();
}

void CNavClickedMapCtrlCommand::Do() {
    try {
        Run();
    } catch (const CGUIException&) {
        // The exception ends here, and the failed command is marked to execute once.
        SetExecuteOnce(true);
        mc::LogError(
            "CNavClickedMapCtrlCommand::Do: An exception happened by clicking the control with defined enum control "
            "ID " +
            CGUIString(controlId_) + ".\n");
    }
}

void CNavClickedMapCtrlCommand::Run() {
    switch (controlId_) {
        case kClickZoomDown: mc::Queue(new CPreviousZoomLevelCmd()); break;
        case kClickZoomUp: mc::Queue(new CNextZoomLevelCmd()); break;
        case kClickLeaveScrolling:
            // The scrolling field is hidden before the free-area command is issued, because that
            // command measures the controls that are visible. The queued command with ID 10 then
            // asks for scrolling mode again.
            LeaveScrollingField();
            mc::Queue(new CNavClickedMapCtrlCommand(kClickEnterScrolling));
            mc::RunOnce(new CNavCalcCtrlFreeCommand());
            mc::Queue(new CShowRoutePlanOverviewCmd());
            break;
        case kClickCentre: mc::Queue(new CCenterOnGpsPositionCmd()); break;
        case kClickSignPostSwap: SwapSignPostForStatusIndicator(); break;
        case kClickAdvice: mc::Queue(new CRepeatAdviceCmd()); break;
        case kClickTargetActions:
            mc::Queue(new CTargetActionDlgFillerCmd(kClickTargetActionObject, std::make_unique<CTargetActionFormatter>()));
            break;
        case kClickSettings:
            mc::RunOnce(new CNavLoadPopupCmd(kClickSettingsPopup, kClickTargetActionObject, 0, false,
                                             upper::navHandleSettingsPopupCmdFor.Create(208, 3, 0)));
            break;
        case kClickGpsStatus:
            // Drawing is suspended before the check is queued and not resumed in this class.
            // Several popup actions of CNavCloseMapPopupAdditionalCommand resume it, plain closing
            // among them.
            CNavLibMapInterface::GetInstance().SuspendMapDrawing();
            mc::Queue(new CCheckGPSSignalFillerCmd(std::make_unique<CStatusGPSFormatter>(), kClickGpsCheckOnly));
            break;
        case kClickCalculate: mc::Queue(new CCalculateRoutePlanCmd(true)); break;
        case kClickEnterScrolling:
            // Input and drawing are stopped before the mode change is issued, so that no click or
            // map frame falls into a half-changed screen. Neither is released in this class.
            BlockInputAndMapDrawing();
            mc::RunOnce(new CNavMapModeChangeCommand(CNavMap::kScrollingMode, true));
            break;
        case kClickCloseToolbox:
            BlockInputAndMapDrawing();
            mc::RunOnce(new CNavMapModeChangeInitByClosingToolboxCmd());
            break;
        case kClickStopNavigation: StopNavigation(); break;
        // Covers the factory's ID 13 and any unknown value from the stream: nothing is queued and
        // nothing logged.
        default: break;
    }
}

void CNavClickedMapCtrlCommand::LeaveScrollingField() {
    CNavMap& map = mc::CheckedMap();
    map.SetScrollingFieldShown(false);
    map.RequestRedraw();
    mc::Hide(mc::CheckedNamed(kClickScrollingField, "Bottom Field Scrolling Mode"));
}

void CNavClickedMapCtrlCommand::SwapSignPostForStatusIndicator() {
    CGUIObject* signPost = mc::Find(kClickSignPost);
    if (signPost == nullptr) mc::Fail("CNavClickedMapCtrlCommand::Do: Could not get sign post.\n");
    signPost->SetInvisible(true);
    if (CGUICompositeObject* parent = signPost->GetParent()) {
        // Invalidated before and after the rearranging, so that both the old and the new extent of
        // the parent are repainted.
        parent->InvalidateArea();
        ArrangeClickedChildren(*parent);
        parent->InvalidateArea();
    }
    CGUIObject* indicator = mc::Find(kClickStatusIndicator);
    if (indicator == nullptr) mc::Fail("CNavClickedMapCtrlCommand::Do: Could not get status indicator.\n");
    // Made visible before its children are arranged and its area is invalidated.
    indicator->SetInvisible(false);
    ArrangeClickedChildren(*indicator);
    indicator->InvalidateArea();
}

// Does nothing without a routing component or an active route. In calculate-route mode it stops at
// once without a question and chains no deletion of the route plan; in the other modes the user is
// asked first, and the plan is deleted only as a follow-up of stopping.
void CNavClickedMapCtrlCommand::StopNavigation() {
    quor::IntfPtr<IRouting> routing = CurrentRouteEngine().Routing();
    if (!routing || !routing->IsRouteActive()) return;
    auto* map = dynamic_cast<CNavMap*>(&mc::Checked(mc::kMapObject));
    if (map == nullptr) mc::Fail("CNavClickedMapCtrlCommand::Do: The map object 159 is not a map control.\n");
    if (map->GetMapMode() == CNavMap::kCalculateRouteMode) {
        mc::Queue(new CStopNavigationCmd(nullptr));
        return;
    }
    // Checked before the first command of the chain is allocated, so a failure here leaves no raw
    // pointer behind.
    if (!upper::messageBoxRequest.IsFilled() || !upper::deleteRoutePlanCmd.IsFilled()) {
        mc::Fail("CNavClickedMapCtrlCommand::Do: The stop question cannot be made.\n");
    }
    // Stop, clear the plan, refill the route overview: each the follow-up of the one before.
    CGUICommand* refill =
        new CZorvatAbstractRouteFillerMapCmd(kClickRouteOverview, std::make_unique<CAbstractRouteFormatter>());
    // The chain is built from its end, because each command takes its successor on creation:
    // stopping holds clear, and clear holds refill.
    CGUICommand* clear = upper::deleteRoutePlanCmd.Create(1, refill);
    upper::MessageBoxRequest request;
    request.text = LocalisedText(kClickStopQuestionText);
    request.button = LocalisedText(kClickKeepNavigatingText);
    request.secondButton = LocalisedText(kClickStopText);
    // Only the second button, the one that stops, gets a follow-up. The button for keeping on
    // navigating is given none here, so the route and its plan stay.
    request.secondFollowUp = new CStopNavigationCmd(clear);
    mc::Queue(upper::messageBoxRequest.Create(request));
}
