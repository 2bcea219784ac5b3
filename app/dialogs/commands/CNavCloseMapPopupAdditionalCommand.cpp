/*
 * Carries out what the user chose in a map popup, by action number. Do catches what HandleCmds
 * reports, and HandleCmds adds the number to any failure of RunAction. The work is split over two
 * switches: RunAction handles most actions and returns, while 3, 11, 13 and 14 fall through it and
 * are handled in RestoreMapScreen. RestoreMapScreen is also the last step of every other action,
 * where it only checks that the map and the toolbox button exist. Commands are queued in the order
 * in which they build on each other, such as setting the target before inserting it.
 */
#include "app/dialogs/commands/CNavCloseMapPopupAdditionalCommand.h"

#include <memory>

#include "app/controls/base/ControlStream.h"
#include "app/controls/map/CNavMap.h"
#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/commands/CNavClickedMapCtrlCommand.h"
#include "app/dialogs/commands/CNavLoadPopupCmd.h"
#include "app/dialogs/commands/CNavMapModeChangeCommand.h"
#include "app/dialogs/commands/MapCommandSteps.h"
#include "app/dialogs/fillers/GpsCheckFillers.h"
#include "app/dialogs/navigation/CNavSwitchDialogCommand.h"
#include "app/dialogs/navigation/ZorvatSwitchDialogCommand.h"
#include "app/formatters/device/CUpdateDayNightModeCmd.h"
#include "app/formatters/input/CInsertTargetIntoRouteCmd.h"
#include "app/formatters/map/MapViewCommands.h"
#include "app/formatters/route/GuidanceCommands.h"
#include "app/formatters/route/RoutePlanEditCommands.h"
#include "app/formatters/search/CSetUseReferencePositionCmd.h"
#include "app/shell/CStopFillerUpdatesCmd.h"
#include "app/shell/controller/CStatusGPSFormatter.h"
#include "app/shell/map/CNavLibMapInterface.h"
#include "app/shell/routing/CStopNavigationCmd.h"
#include "app/shell/routing/CUseMapCenterAsTargetCmd.h"
#include "foundation/errors/CGUIException.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/ClassVersion.h"

namespace mc = mapcommands;

namespace {

constexpr int32_t kPopupToolboxButton = 155;
constexpr int32_t kPopupCancelButton = 205;
constexpr int32_t kPopupMapFillers = 160;
constexpr int32_t kPopupParent = 149;
constexpr int32_t kSaveTargetPopup = 111;
constexpr int32_t kFastAccessPopup = 77;
constexpr int32_t kPopupSettingsDialog = 119;
constexpr int32_t kPopupCloseToolboxControl = 11;
constexpr int32_t kGpsStatusPopup = 1;
// The map dialog's state type and the switch type of its popups' dialog switches.
constexpr int32_t kPopupMapStateType = 3;
constexpr int32_t kPopupSwitchType = 6;
constexpr int32_t kReferencePositionSearch = 1;
constexpr int32_t kHomeTarget = 1;
// Places in the route plan.
constexpr int32_t kPlanEnd = -1;
// Used when the current target is replaced; kPlanEnd is used when a target is added.
constexpr int32_t kPlanCurrentTarget = -3;

enum PopupAction : int32_t {
    kToggleProjection = 0,
    kDayNight = 1,
    kSkipStop = 2,
    kUnblock = 3,
    kPlainClose = 4,
    // Actions 5 to 10 are six consecutive block lengths. SelectBlockLength depends on them being
    // without gaps.
    kFirstBlockLength = 5,
    kLastBlockLength = 10,
    kCancelBlock = 11,
    kGpsStatus = 12,
    kReplaceTarget = 13,
    kAppendTarget = 14,
    kSaveTarget = 15,
    kSaveTargetOther = 16,
    kSearchNearby = 17,
    kAddToRoute = 18,
    kScrollFirst = 19,
    kScrollLast = 21,
    kMainMenu = 22,
    kRouteHome = 23,
};

void ResumeDrawing() { CNavLibMapInterface::GetInstance().ResumeMapDrawing(); }

}  // namespace

void CNavCloseMapPopupAdditionalCommand::ReadFromStream() {
    CheckClassVersionWithTexts(
        "CNavCloseMapPopupAdditionalCommand::ReadFromStream:             Incompatible class version! Current version "
        "is ",
        ", read version is ", ".\n", ReadControlInt());
    enumId_ = ReadControlInt();
}

void CNavCloseMapPopupAdditionalCommand::Do() {
    try {
        HandleCmds();
    } catch (const CGUIException&) {
        // The failure stops here: the command is marked to execute once and the error logged, but
        // nothing is passed on to the caller.
        SetExecuteOnce(true);
        mc::LogError(
            "CNavCloseMapPopupAdditionalCommand::Do: An exception happens by trying tohandle the command after closing "
            "the popup in map dialog.\n");
    }
}

void CNavCloseMapPopupAdditionalCommand::HandleCmds() {
    try {
        RunAction();
    } catch (const CGUIException&) {
        // Raises a new failure that names the action; Do's own message does not contain the
        // number.
        mc::Fail("CNavCloseMapPopupAdditionalCommand::HandleCmds: The command with enum ID " + CGUIString(enumId_) +
                 " failed.\n");
    }
}

void CNavCloseMapPopupAdditionalCommand::RunAction() {
    switch (enumId_) {
        case kToggleProjection:
        case kDayNight:
        case kSkipStop:
        case kPlainClose:
            // The four actions share their clean-up and differ in at most one extra command; plain
            // closing adds none. The fillers are renewed and the extra command queued before
            // drawing resumes.
            RestoreMapFillers();
            if (enumId_ == kToggleProjection) mc::Queue(new CToggle3DViewCmd());
            if (enumId_ == kDayNight) mc::Queue(new CUpdateDayNightModeCmd());
            if (enumId_ == kSkipStop) mc::Queue(new CSkipNextRoutePointCmd());
            ResumeDrawing();
            RestoreMapScreen();
            return;
        case kGpsStatus:
            // Map drawing is not resumed by this action, nor by 17, 18 and 22, which also lead to
            // another popup or dialog.
            mc::Queue(new CCheckGPSSignalFillerCmd(std::make_unique<CStatusGPSFormatter>(), kGpsStatusPopup));
            RestoreMapScreen();
            return;
        case kSaveTarget:
            mc::Queue(new CUseMapCenterAsTargetCmd());
            LoadSaveTargetPopup(false);
            ScrollTail();
            return;
        case kSaveTargetOther:
            // Unlike action 15, this one does not make the map centre the target, so the popup
            // works with the target already set.
            LoadSaveTargetPopup(true);
            ScrollTail();
            return;
        case kSearchNearby:
            // The map centre has to be the target before the search is told to use a reference
            // position and the popup opens.
            mc::Queue(new CUseMapCenterAsTargetCmd());
            mc::Queue(new CSetUseReferencePositionCmd(kReferencePositionSearch));
            mc::RunOnce(new CNavLoadPopupCmd(kFastAccessPopup, kPopupParent, 0, false, nullptr));
            RestoreMapScreen();
            return;
        case kAddToRoute:
            mc::Queue(new CUseMapCenterAsTargetCmd());
            mc::Queue(new CInsertTargetIntoRouteCmd(kPlanEnd));
            mc::RunOnce(
                new ZorvatSwitchDialogCommand(kPopupMapStateType, kPopupSwitchType, kPopupSettingsDialog, nullptr, true));
            RestoreMapScreen();
            return;
        case kMainMenu:
            mc::RunOnce(new CNavSwitchDialogCommand(kPopupMapStateType, kPopupSwitchType, 0, nullptr, true));
            RestoreMapScreen();
            return;
        case kRouteHome:
            // The change to calculate-route mode is issued before the home target is added to the
            // end of the plan.
            mc::RunOnce(new CNavMapModeChangeCommand(CNavMap::kCalculateRouteMode, true));
            mc::Queue(new CInsertPositionOrHomeCmd(kHomeTarget, kPlanEnd, nullptr));
            ResumeDrawing();
            RestoreMapScreen();
            return;
        default: break;
    }
    if (enumId_ >= kFirstBlockLength && enumId_ <= kLastBlockLength) {
        // Turns the action into an index counted from 1: action 5 gives 1 and action 10 gives 6,
        // which SelectBlockLength reads as table entries 0 and 5.
        SelectBlockLength(enumId_ - 4);
    } else if (enumId_ >= kScrollFirst && enumId_ <= kScrollLast) {
        ScrollTail();
        return;
    }
    // Reached by the block lengths, by the actions handled in RestoreMapScreen and by unknown
    // numbers, which cause no action there.
    RestoreMapScreen();
}

void CNavCloseMapPopupAdditionalCommand::SelectBlockLength(int32_t index) {
    mc::Queue(new CAdjustMapViewCmd(2));
    // An index outside the table (0 wraps round) makes the map interface log and throw.
    const int32_t meters = CNavLibMapInterface::GetInstance().GetBlockMeter(static_cast<uint32_t>(index - 1));
    mc::Queue(new CBlockRouteCmd(meters));
    // Clicking the cancel button leaves the dialog the same way as action 11 does, after the block
    // has been queued.
    mc::Click(mc::Checked(kPopupCancelButton));
}

void CNavCloseMapPopupAdditionalCommand::RestoreMapScreen() {
    CNavMap& map = mc::CheckedMap("MapObject");
    // Looked up for every action, though only 13 and 14 use it. A missing button therefore makes
    // even a plain close end in a logged failure, after its commands have been queued.
    auto* toolbox = dynamic_cast<CGUIButton*>(&mc::CheckedNamed(kPopupToolboxButton, "ToolboxButtonUp"));
    if (toolbox == nullptr) {
        mc::Fail("CNavCloseMapPopupAdditionalCommand::RestoreMapScreen: The toolbox button is not a button.\n");
    }
    switch (enumId_) {
        case kUnblock:
            mc::Queue(new CStopFillerUpdatesCmd(kPopupMapFillers));
            mc::Queue(new CAdjustMapViewCmd(2));
            mc::Queue(new CUnblockRouteCmd());
            CNavLibMapInterface::GetInstance().CreateMapFillerCommands();
            ResumeDrawing();
            break;
        case kCancelBlock:
            mc::Click(mc::CheckedNamed(kPopupCancelButton, "Button Cancel Single Click Dialog"));
            break;
        case kReplaceTarget:
        case kAppendTarget: {
            const bool replace = enumId_ == kReplaceTarget;
            // For action 13 the queue receives: map centre as target, stop navigation, insert at
            // -3. Action 14 leaves navigation running and inserts at -1.
            mc::Queue(new CUseMapCenterAsTargetCmd());
            if (replace) mc::Queue(new CStopNavigationCmd(nullptr));
            mc::Queue(new CInsertTargetIntoRouteCmd(replace ? kPlanCurrentTarget : kPlanEnd));
            // Closing the toolbox then leads back into the calculate-route mode.
            map.SetMapMode(CNavMap::kCalculateRouteMode);
            // Scrolling has to be the mode set last, since the toolbox is closed from there; the
            // mode set just before is the one to return to.
            map.SetMapMode(CNavMap::kScrollingMode);
            // The button gets its close command before it is clicked, as the click is meant to run
            // this command and not the one it had before.
            toolbox->SetCommand(new CNavClickedMapCtrlCommand(kPopupCloseToolboxControl));
            mc::Click(*toolbox);
            // Queued after the click, so the calculation is requested once the new target is in
            // the queue and the toolbox has been told to close.
            mc::Queue(new CCalculateRoutePlanCmd(true));
            break;
        }
        default: break;
    }
}

void CNavCloseMapPopupAdditionalCommand::RestoreMapFillers() {
    mc::Queue(new CStopFillerUpdatesCmd(kPopupMapFillers));
    CNavLibMapInterface::GetInstance().CreateMapFillerCommands();
}

// Shared end of the save and scroll actions. It makes the fillers of map mode 1, not the general
// set that RestoreMapFillers makes, and then lets drawing go on.
void CNavCloseMapPopupAdditionalCommand::ScrollTail() {
    CNavLibMapInterface::GetInstance().CreateMapMode1FillerCommands();
    ResumeDrawing();
    RestoreMapScreen();
}

void CNavCloseMapPopupAdditionalCommand::LoadSaveTargetPopup(bool thirdFlag) {
    // The slot has to be filled before Create is called; otherwise the action fails here and no
    // popup is loaded.
    if (!upper::navHandleSaveTargetPopupCmdFor.IsFilled()) {
        mc::Fail("CNavCloseMapPopupAdditionalCommand::HandleCmds: The save-target handler is not there.\n");
    }
    // Of the handler's arguments only thirdFlag varies: false for action 15, true for action 16.
    CGUICommand* handler = upper::navHandleSaveTargetPopupCmdFor.Create(0, 3, 0, true, false, thirdFlag, false);
    mc::RunOnce(new CNavLoadPopupCmd(kSaveTargetPopup, kPopupParent, 0, true, handler));
}
