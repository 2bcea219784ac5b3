/*
 * Builds the dialog switch for one address-entry button from the current address input style and
 * sets it on the button. The switch value picks the destination dialog, while the style picks the
 * command class and, in the classic case, the trigger object. SetCommand comes last, so a run that
 * ends early leaves the button's command alone.
 */
#include "app/dialogs/fillers/CZorvatTargetInputButtonsFiller.h"

#include "app/dialogs/fillers/FillerFailure.h"
#include "app/dialogs/navigation/ZorvatSwitchDialogCommand.h"
#include "app/formatters/base/CaughtRun.h"
#include "app/formatters/status/CAddressInputStyleFormatter.h"
#include "app/shell/CFormatter.h"
#include "gui/framework/CGUIButton.h"

CZorvatTargetInputButtonsFiller::CZorvatTargetInputButtonsFiller(int32_t targetId,
                                                                 std::unique_ptr<CFormatter> formatter,
                                                                 int32_t switchValue, int32_t alternativeObjectId)
    : CBaseFillerCmd(targetId, std::move(formatter)),
      switchValue_(switchValue),
      alternativeObjectId_(alternativeObjectId) {}

void CZorvatTargetInputButtonsFiller::Do() {
    RunCaught("CZorvatTargetInputButtonsFiller", [this] { Fill(); });
}

void CZorvatTargetInputButtonsFiller::Fill() {
    CBaseFillerCmd::Do();
    auto* button = dynamic_cast<CGUIButton*>(GetTarget());
    if (button == nullptr || GetFormatter() == nullptr) return;
    AddressInputStyle style;
    if (!GetFormatter()->GetData(style)) return;

    int32_t targetDialog = -1;
    switch (switchValue_) {
        case 26:
        case 74:
        case 75:
            // Value 26 leads to dialog 67 with inputStyle set and to dialog 7 without it; value 20
            // below leads to 3 in both cases.
            targetDialog = style.inputStyle ? kWizardDialog : kClassicDialog;
            break;
        case 20:
            targetDialog = kMapDialog;
            break;
        default:
            // A switch to no dialog would block input with nothing to switch to: the button
            // keeps what it has.
            fillers::LogCaught(
                "An Exception is caught in CZorvatTargetInputButtonsFiller::Do: None of the expected "
                "DestinationDialogs "
                "could be set.\n");
            return;
    }
    const int32_t from = style.dialogStateType;
    CGUICommand* command = nullptr;
    // The command class follows the style even for the map. The input order matters only in the
    // other branch: value 74 with inputStyle off and inputOrder on switches to dialog 7 with
    // alternativeObjectId_ as trigger, whereas with inputStyle on the trigger stays 74.
    if (style.inputStyle) {
        command = new ZorvatSwitchDialogCommand(from, targetDialog, switchValue_, nullptr, true);
    } else {
        const int32_t trigger = style.inputOrder ? alternativeObjectId_ : switchValue_;
        command = new CNavSwitchDialogCommand(from, targetDialog, trigger, nullptr, true);
    }
    button->SetCommand(command);
}
