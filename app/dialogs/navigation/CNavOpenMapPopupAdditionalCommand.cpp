/*
 * Prepares the map screen for a popup in one run, with the mode number choosing the steps. Control
 * goes from Do through HandleCmds to Prepare, and exceptions come back the same way: HandleCmds
 * logs and throws again, Do logs and swallows. Work on the map interface and the buttons happens
 * at once, while the fillers are only queued and do their work later.
 */
#include "app/dialogs/navigation/CNavOpenMapPopupAdditionalCommand.h"

#include <memory>

#include "app/controls/base/ControlStream.h"
#include "app/controls/commands/AnimationCommandSteps.h"
#include "app/controls/commands/CNavOpenRollMenuCommand.h"
#include "app/dialogs/fillers/CBlockDlgFillerCmd.h"
#include "app/dialogs/fillers/CEnterDestinationButtonFillerCmd.h"
#include "app/dialogs/fillers/SchematicFillers.h"
#include "app/dialogs/navigation/CNavSwitchDialogCommand.h"
#include "app/formatters/base/ControllerUpdates.h"
#include "app/formatters/map/CMapAdditionalFormatter.h"
#include "app/formatters/status/CEnterDestinationButtonFormatter.h"
#include "app/formatters/text/CBlockDlgFormatter.h"
#include "app/shell/CGeneralHelper.h"
#include "app/shell/QueueCommand.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/map/CNavLibMapInterface.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUI.h"

namespace {

constexpr int32_t kAdditionalPopupObject = 160;
constexpr int32_t kAdditionalDestinationButton = 219;
constexpr int32_t kAdditionalDestinationRollMenu = 231;
constexpr int32_t kAdditionalDestinationNewButton = 232;
constexpr int32_t kAdditionalMapDialog = 3;
constexpr int32_t kAdditionalTargetInputDialog = 7;
constexpr int32_t kAdditionalBlockDialog = 182;

// Pairs a button's object ID with the name handed to the lookup.
struct AdditionalSelectorButton {
    int32_t id;
    const char* name;
};
// 259 and 261 carry the same name in the lookups' messages.
constexpr AdditionalSelectorButton kAdditionalSelectorButtons[] = {
    {259, "RepeatButtonInSelectorMenu"},
    {260, "ChangeVolumeButtonInSelectorMenu"},
    {261, "RepeatButtonInSelectorMenu"},
};

// Object 219 has three roles here: the filler writes to it, the roll menu opens from it, and it is
// the trigger of the switch from dialog 3 to dialog 7. That switch has its check flag set, so with
// global integer property 3 at 0 it only records the move on the dialog state stack.
void QueueAdditionalDestinationFillers() {
    QueueCommand(new CAbstractRouteUpdateCmd(
        new CMapPopupAdditionalFillerCmd(kAdditionalPopupObject, std::make_unique<CMapAdditionalFormatter>())));
    auto* rollMenu = new CNavOpenRollMenuCommand(kAdditionalDestinationButton, kAdditionalDestinationNewButton, kAdditionalDestinationRollMenu, 0, true);
    auto* targetInput = new CNavSwitchDialogCommand(kAdditionalMapDialog, kAdditionalTargetInputDialog, kAdditionalDestinationButton, nullptr, true);
    QueueCommand(new CEnterDestinationButtonFillerCmd(kAdditionalDestinationButton, rollMenu, targetInput,
                                                      std::make_unique<CEnterDestinationButtonFormatter>()));
}

}  // namespace

void CNavOpenMapPopupAdditionalCommand::ReadFromStream() {
    ReadControlVersion("CNavOpenMapPopupAdditionalCommand::ReadFromStream");
    // The mode is not checked against a range here; a value outside 0 to 5, such as 9, falls to
    // the default branch of Prepare and has no effect.
    mode_ = ReadControlInt();
}

void CNavOpenMapPopupAdditionalCommand::Do() {
    try {
        HandleCmds();
    } catch (...) {
        // Lets the failed command leave the handler instead of being run again. The exception
        // stops here and does not reach whoever runs the command.
        SetExecuteOnce(true);
        animationsteps::LogError(
            "CNavOpenMapPopupAdditionalCommand::Do: An exception happens by trying tohandling the command.\n");
    }
}

// Public, so a direct caller must be ready for the exception; only Do absorbs it. A failure under
// Do therefore writes two log entries, this one first.
void CNavOpenMapPopupAdditionalCommand::HandleCmds() {
    try {
        Prepare();
    } catch (...) {
        animationsteps::Fail("CNavOpenMapPopupAdditionalCommand::HandleCmds: An exception happens by handling commands.\n");
    }
}

void CNavOpenMapPopupAdditionalCommand::Prepare() {
    CNavLibMapInterface& map = CNavLibMapInterface::GetInstance();
    switch (mode_) {
        case 0:
            map.StopMapFillerUpdates();
            map.SuspendMapDrawing();
            QueueAdditionalDestinationFillers();
            break;
        case 1:
            // Of the modes 0 to 5 this is the one that leaves map drawing running.
            QueueCommand(new CBlockDlgFillerCmd(kAdditionalBlockDialog, std::make_unique<CBlockDlgFormatter>()));
            break;
        case 2:
            map.StopMapMode1FillerUpdates();
            map.SuspendMapDrawing();
            break;
        case 3:
        case 4:
            // Mode 3 passes true and grays the buttons, mode 4 passes false and ungrays them. It
            // comes before the suspension, so an exception from a button lookup leaves map drawing
            // as it was.
            GraySelectorButtons(mode_ == 3);
            map.SuspendMapDrawing();
            // When no command is created the descriptions stay as they are, and the mode still
            // counts as done.
            if (CGUICommand* descriptions = upper::navSelectorDescriptionCmd.Create()) {
                CGeneralHelper::GetInstance().ExecuteOnce(descriptions);
            }
            break;
        case 5:
            map.SuspendMapDrawing();
            break;
        default:
            break;
    }
}

// Works through the buttons in table order without undoing anything: should the lookup of 260
// throw, 259 has already changed and 261 has not.
void CNavOpenMapPopupAdditionalCommand::GraySelectorButtons(bool grayed) {
    CGeneralHelper& helper = CGeneralHelper::GetInstance();
    for (const AdditionalSelectorButton& button : kAdditionalSelectorButtons) {
        helper.GetAndCheckObjectByIDNamed(CGUI::GetInstance(), button.id, CGUIString(button.name))
            ->SetGrayedOut(grayed);
    }
}
