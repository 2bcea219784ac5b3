#include "app/dialogs/navigation/CZorvatSwitchToBluetoothCallingDialogCommand.h"

#include "app/controls/fields/CNavKeyInputField.h"
#include "app/dialogs/UpperClasses.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUICommandHandler.h"

namespace callingswitch {

constexpr int32_t kDialPad = 716;
constexpr int32_t kNumberField = 719;
constexpr int32_t kCallingDialog = 784;

CGUIObject* CallingDialogObject(int32_t id) {
    CGUI* root = CGUI::GetInstance();
    return root ? root->GetObjectByID(id) : nullptr;
}

// Read before the exchange, while the dial pad is still there.
CGUIString TypedNumber() {
    auto* field = dynamic_cast<CNavKeyInputField*>(CallingDialogObject(kNumberField));
    if (CallingDialogObject(kDialPad) == nullptr || field == nullptr) return CGUIString(" ");
    return field->GetInputText();
}

}  // namespace callingswitch

using namespace callingswitch;

CZorvatSwitchToBluetoothCallingDialogCommand::CZorvatSwitchToBluetoothCallingDialogCommand(
    const int32_t& oldDialogId, const int32_t& parentObjectId)
    : CNavBaseSwitchDialogCommand(oldDialogId, kDialogId, parentObjectId) {}

void CZorvatSwitchToBluetoothCallingDialogCommand::Do() {
    const CGUIString number = TypedNumber();
    CNavBaseSwitchDialogCommand::Do();
    CGUICommand* filler = upper::zorvatBTCallingDialogFillerCmd.Create(kCallingDialog, number);
    if (filler == nullptr) return;
    if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) {
        static_cast<void>(handler->AddCommand(filler));
    } else {
        delete filler;
    }
}
