/*
 * Queues the deletion that belongs to the popup, enables the dialog again and then closes the
 * popup with an optional refill as follow-up. The deletion is queued before the close command is
 * issued, so the refill is requested after it. CNavRefillAddressbookCmd looks the dialog up by ID
 * when it runs, so it holds no pointer to a dialog that may be gone by then.
 */
#include "app/dialogs/commands/CNavCloseEraseTargetCommand.h"

#include "app/controls/base/ControlStream.h"
#include "app/controls/dialogs/CNavAddressbookDialog.h"
#include "app/controls/dialogs/CNavRecentDestinationsDialog.h"
#include "app/dialogs/commands/MapCommandSteps.h"
#include "app/dialogs/navigation/CNavCloseAnimatePopupCommand.h"
#include "app/formatters/route/TargetStorageCommands.h"
#include "app/shell/CBaseFillerCmd.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUICompositeObject.h"

namespace mc = mapcommands;

namespace {

constexpr int32_t kCloseEraseSelectedPopup = 143;
constexpr int32_t kCloseEraseAllPopup = 334;
constexpr int32_t kCloseEraseCheckedPopup = 335;
bool RefillsAfterErase(int32_t id) {
    return id == CNavAddressbookDialog::kFilledObject || id == CNavRecentDestinationsDialog::kFilledObject;
}

}  // namespace

void CNavCloseEraseTargetCommand::ReadFromStream() {
    ReadControlVersion("CNavCloseEraseTargetCommand::ReadFromStream");
    popupId_ = ReadControlInt();
    fadeRectangleId_ = ReadControlInt();
    dialogId_ = ReadControlInt();
    checkObjectId_ = ReadControlInt();
    targetObjectId_ = ReadControlInt();
}

void CNavCloseEraseTargetCommand::Do() {
    auto* dialog = dynamic_cast<CGUICompositeObject*>(mc::Find(dialogId_));
    if (dialog == nullptr) return;
    // Without the check object in the dialog nothing is erased, but the dialog is still enabled
    // and the popup still closed. The same holds for a popup ID other than 143, 334 and 335.
    if (dialog->GetObjectByID(checkObjectId_) != nullptr) {
        if (popupId_ == kCloseEraseCheckedPopup || popupId_ == kCloseEraseSelectedPopup) {
            mc::Queue(new CDeleteSelectedStoredTargetCmd());
        } else if (popupId_ == kCloseEraseAllPopup) {
            mc::Queue(new CDeleteAllStoredTargetsCmd());
        }
    }
    dialog->SetDisabled(false, false);
    // The close command owns its follow-up and takes it off the handler when it goes: the
    // dialog's own filler must not go with it.
    CGUICommand* followUp = RefillsAfterErase(dialogId_) ? new CNavRefillAddressbookCmd(dialogId_) : nullptr;
    mc::RunOnce(new CNavCloseAnimatePopupCommand(popupId_, fadeRectangleId_, targetObjectId_, followUp));
}

void CNavRefillAddressbookCmd::Do() {
    CGUIObject* object = mc::Find(dialogId_);
    auto* book = dynamic_cast<CNavAddressbookDialog*>(object);
    auto* recent = dynamic_cast<CNavRecentDestinationsDialog*>(object);
    // Stays null when the object is missing or is neither of the two dialogs; the command then
    // does nothing.
    CBaseFillerCmd* filler = book ? book->GetFillerCommand() : recent ? recent->GetFillerCommand() : nullptr;
    // The filler may have been retired since the dialog made it: never touched then.
    CGUICommandHandler* handler = CGUICommandHandler::GetInstance();
    const CGUICommandHandler::Queue queue =
        handler != nullptr && filler != nullptr ? handler->FindQueue(filler) : CGUICommandHandler::Queue::None;
    // A completed filler counts as gone and is not queued again. In that case only the address
    // book gets a new one; the recent destinations dialog keeps its list as it is.
    if (queue != CGUICommandHandler::Queue::None && queue != CGUICommandHandler::Queue::Completed) {
        mc::Queue(filler);
    } else if (book != nullptr) {
        book->CreateFiller();
    }
}
