/*
 * Carries out one entry of an option list. Do checks the option number and whether guidance or a
 * calculation is in progress, then either asks the user first or lets QueueAction queue the
 * preparatory commands and hand back the closing one. That closing command is run directly, or is
 * passed to the roll menu command when a roll menu is set. The yes branch of a question ends in a
 * new command with the same three values, so the whole decision is taken again on the state of
 * that moment.
 */
#include "app/dialogs/commands/CZorvatHandleConfirmationOptionsCmd.h"

#include "app/controls/base/ControlStream.h"
#include "app/controls/commands/CNavCloseRollMenuCommand.h"
#include "app/dialogs/commands/CMessageBoxRequester.h"
#include "app/dialogs/commands/CNavLoadPopupCmd.h"
#include "app/dialogs/commands/MapCommandSteps.h"
#include "app/dialogs/navigation/CNavHandleSaveTargetPopupCmd.h"
#include "app/dialogs/navigation/ZorvatSwitchDialogCommand.h"
#include "app/formatters/input/CInsertTargetIntoRouteCmd.h"
#include "app/formatters/input/SearchSelectionCommands.h"
#include "app/formatters/route/CalculationCommands.h"
#include "app/formatters/route/RoutePlanEditCommands.h"
#include "app/formatters/route/TargetPlaceCommands.h"
#include "app/shell/CBlockInputCmd.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/controller/INavCoreAccess.h"
#include "app/shell/map/CMapControlManager.h"
#include "app/shell/routing/CStopNavigationCmd.h"
#include "app/shell/states/CDialogStateStack.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/ClassVersion.h"

namespace mc = mapcommands;

namespace {

constexpr int32_t kOptionsSwitchFrom = 64;
constexpr int32_t kOptionsPopupParent = 563;
constexpr int32_t kRollMenuOldButton = 41;
constexpr int32_t kRollMenuNewButton = 22;

CGUICommand* SwitchTo(int32_t type, int32_t dialog) {
    return new ZorvatSwitchDialogCommand(kOptionsSwitchFrom, type, dialog, nullptr, true);
}
CGUICommand* Popup(int32_t popupId, bool flag, CGUICommand* followUp) {
    return new CNavLoadPopupCmd(popupId, kOptionsPopupParent, 0, flag, followUp);
}
// Options 0 and 5 share popup 111 and differ only in these flags: both true for 0, both false for
// 5.
CGUICommand* SaveTargetHandler(bool storeSelected, bool replaceEntry) {
    return new CNavHandleSaveTargetPopupCmd(0, 64, 0, true, storeSelected, false, replaceEntry);
}

// Without a state stack this gives 0, which the callers treat like any mode other than 1 and 2.
int32_t OptionsTargetActionMode() {
    CountedPtr<CDialogStateStack> stack = CDialogStateStack::GetInstance();
    return stack ? stack->GetTargetActionMode() : 0;
}

}  // namespace

void CZorvatHandleConfirmationOptionsCmd::ReadFromStream() {
    // The message has its own run of blanks after the colon.
    CheckClassVersionWithText(
        "CZorvatHandleConfirmationOptionsCmd::ReadFromStream:             Incompatible class version! Current version is ",
        ReadControlInt());
    // The order of the three reads is the stream's layout; swapping two would, for example, put a
    // menu ID into the option.
    option_ = ReadControlInt();
    rollMenuId_ = ReadControlInt();
    objectId_ = ReadControlInt();
}

void CZorvatHandleConfirmationOptionsCmd::Do() {
    // An unknown option (a damaged dialog file) stops nothing before it fails.
    if (option_ < 0 || option_ > kLastOption) {
        // This also meets a command from the factory whose stream was not read: its option is
        // still 10, one above the last valid 9.
        mc::Fail("CZorvatHandleConfirmationOptionsCmd::Do: Running into default case\n");
    }
    CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    // Taken before anything is queued and handed on to QueueAction, where option 3 chooses its
    // switch type by it.
    const bool routeActive = controller && controller->Core().IsGuidanceActive();
    CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance();
    const bool busy = manager && (manager->IsRouteCalculationRunning() || manager->HasRouteEnded());
    if (routeActive) {
        const int32_t mode = OptionsTargetActionMode();
        // In these two modes every option asks while guidance runs, even option 2, which would
        // only open a popup.
        if (mode == 1 || mode == 2) {
            AskStopNavigation(false);
            return;
        }
        if (option_ == 4 || option_ == 8) {
            AskStopNavigation(true);
            return;
        }
    }
    if (busy) {
        mc::Queue(new CCancelCalculationCmd(nullptr, 0));
        mc::Queue(new CStopNavigationCmd(nullptr));
    }
    // The call itself queues the preparatory commands; the command it returns is not queued yet
    // and must be passed on below.
    CGUICommand* action = QueueAction(routeActive);
    if (rollMenuId_ != 0) {
        mc::Queue(new CNavCloseRollMenuCommand(kRollMenuOldButton, rollMenuId_, kRollMenuNewButton, 0, action));
    } else {
        mc::RunOnce(action);
    }
}

CGUICommand* CZorvatHandleConfirmationOptionsCmd::QueueAction(bool routeActive) {
    switch (option_) {
        case 0: return Popup(111, true, SaveTargetHandler(true, true));
        case 1:
            mc::Queue(new CSelectSearchModeCmd(1));
            return SwitchTo(90, 0);
        case 2: return Popup(77, false, nullptr);
        case 3: {
            // Do has already turned modes 1 and 2 into a question while guidance runs, so the
            // branch below serves them without guidance.
            const int32_t mode = OptionsTargetActionMode();
            if (mode == 1 || mode == 2) {
                // The matching object depends on the mode: 1127 in mode 1, 1066 in mode 2. Object
                // 1066 in mode 1 therefore does not match, and the target is inserted into the
                // route instead of becoming home.
                if (objectId_ == (mode == 1 ? 1127 : 1066)) {
                    mc::Queue(new CSetHomeFromLastTargetCmd(nullptr));
                } else {
                    mc::Queue(new CStopNavigationCmd(nullptr));
                    if (mode == 1) {
                        mc::Queue(new CInsertTargetIntoRouteCmd(-1));
                    } else {
                        mc::Queue(new CReplaceRouteTargetCmd(0));
                    }
                }
                return SwitchTo(6, 119);
            }
            mc::Queue(new CStopNavigationCmd(nullptr));
            mc::Queue(new CInsertTargetIntoRouteCmd(-1));
            return SwitchTo(routeActive ? 3 : 6, 627);
        }
        case 4: return Popup(119, false, upper::navHandleSettingsPopupCmdFor.Create(objectId_, 3, 0));
        case 5: return Popup(111, true, SaveTargetHandler(false, false));
        case 6:
            mc::Queue(new CSelectSearchModeCmd(0));
            return SwitchTo(90, 0);
        case 7:
            mc::Queue(new CStopNavigationCmd(nullptr));
            mc::Queue(new CInsertTargetIntoRouteCmd(-3));
            return SwitchTo(3, 626);
        // The object ID serves as the target dialog here, unlike in option 3, where it is
        // compared, and option 4, where it goes to the settings popup.
        case 8:
            mc::Queue(new CDeleteRoutePlanCmd(CDeleteRoutePlanCmd::kDeleteNow, nullptr));
            return SwitchTo(3, objectId_);
        // Option 9 ends here, as the cases above cover 0 to 8.
        default:
            mc::Queue(new CSetHomeFromLastTargetCmd(nullptr));
            return new CMessageBoxRequester(kHomeSetText, kHomeSetButtonText, nullptr, true);
    }
}

void CZorvatHandleConfirmationOptionsCmd::AskStopNavigation(bool deletePlan) {
    // The repeat carries copies of the values, so it does not depend on this command still
    // existing when the user answers.
    CGUICommand* repeat = new CZorvatHandleConfirmationOptionsCmd(option_, rollMenuId_, objectId_);
    // The repeat must come last in the chain: run while guidance is still active, it would only
    // ask the same question again. With deletePlan the nesting is block input, stop navigation,
    // delete plan, repeat; without it the repeat follows the stop directly.
    CGUICommand* continuation =
        deletePlan ? new CDeleteRoutePlanCmd(CDeleteRoutePlanCmd::kDeleteNow, repeat) : repeat;
    CGUICommand* block = new CBlockInputCmd(new CStopNavigationCmd(continuation));
    mc::Queue(new CMessageBoxRequester(kQuestionText, kYesText, block, kNoText, nullptr, true));
}
