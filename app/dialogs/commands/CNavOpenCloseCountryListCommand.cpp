#include "app/dialogs/commands/CNavOpenCloseCountryListCommand.h"

#include "app/controls/base/ControlStream.h"
#include "app/controls/buttons/CNavGenericButton.h"
#include "app/controls/fields/CNavExtended3LineTextField.h"
#include "app/controls/lists/CNavComplexList.h"
#include "app/dialogs/commands/MapCommandSteps.h"
#include "gui/framework/ClassVersion.h"

void CNavOpenCloseCountryListCommand::ReadFromStream() {
    CheckClassVersionWithText(
        "CNavOpenCloseCountryListCommand::ReadFromStream: Incompatible class version!                     Current "
        "version is ",
        ReadControlInt());
    listId_ = ReadControlInt();
}

void CNavOpenCloseCountryListCommand::Do() {
    auto* list = dynamic_cast<CNavComplexList*>(mapcommands::Find(listId_));
    if (list == nullptr) return;
    if (list->IsInvisible()) {
        list->ResetInput();
        list->SetInvisible(false, false);
        list->SetGrayedOut(false);
        static_cast<void>(list->RequestFocus());
        // The header's side button belongs to the closed list's look.
        if (CNavExtended3LineTextField* header = list->GetHeader()) {
            if (CNavGenericButton* side = header->GetButton()) side->SetInvisible(true);
        }
        return;
    }
    list->SetInvisible(true, true);
    list->ResetInput();
    mapcommands::Queue(followUp_);
}
