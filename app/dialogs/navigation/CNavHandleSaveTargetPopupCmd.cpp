#include "app/dialogs/navigation/CNavHandleSaveTargetPopupCmd.h"

#include <memory>
#include <string>

#include "app/controls/base/ControlStream.h"
#include "app/controls/commands/AnimationCommandSteps.h"
#include "app/controls/dialogs/CNavAddressbookDialog.h"
#include "app/controls/fields/CNavDbTextField.h"
#include "app/controls/fields/CNavExtended2LineTextField.h"
#include "app/controls/fields/CNavExtended3LineTextField.h"
#include "app/controls/fields/CNavSearchInputField.h"
#include "app/controls/lists/CNavComplexList.h"
#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/commands/CNavDestroyPopupCmd.h"
#include "app/dialogs/fillers/CZorvatConfirmationScreenFillerCmd.h"
#include "app/dialogs/fillers/TargetSelectionFillers.h"
#include "app/dialogs/navigation/PopupHandlerSteps.h"
#include "app/formatters/input/SearchSelectionCommands.h"
#include "app/formatters/route/TargetStorageCommands.h"
#include "app/search/CurrentSearchCommands.h"
#include "app/shell/CFormatter.h"
#include "app/shell/QueueCommand.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/CGUIText.h"

namespace {

constexpr const char* kSaveTargetClassName = "CNavHandleSaveTargetPopupCmd";
constexpr int32_t kSaveTargetCancelButton = 316;
constexpr int32_t kSaveTargetOkButton = 317;
constexpr int32_t kSaveTargetNameField = 315;
constexpr int32_t kSaveTargetResultList = 140;
constexpr int32_t kSaveTargetAddressBook = 134;
constexpr int32_t kSaveTargetConfirmationScreen = 563;
constexpr int32_t kSaveTargetTargetSelectionList = 14;

// The name field's second line, which holds the name as typed: in the field itself or in
// the double field of an extended one.
CNavSearchInputField* SaveTargetNameLine(CGUIObject* object) {
    auto* field = dynamic_cast<CNavDbTextField*>(object);
    if (field == nullptr) {
        if (auto* extended = dynamic_cast<CNavExtended2LineTextField*>(object)) field = extended->GetDoubleTextField();
    }
    return field ? field->GetLine(1) : nullptr;
}

}  // namespace

CNavHandleSaveTargetPopupCmd::CNavHandleSaveTargetPopupCmd(int32_t action, int32_t kind, int32_t fadeObjectId,
                                                           bool destroyKeyboard, bool storeSelectedEntry,
                                                           bool routeStop, bool replaceEntry)
    : CGUICommand(0),
      action_(action),
      kind_(kind),
      fadeObjectId_(fadeObjectId),
      destroyKeyboard_(destroyKeyboard),
      storeSelectedEntry_(storeSelectedEntry),
      routeStop_(routeStop),
      replaceEntry_(replaceEntry) {}

void CNavHandleSaveTargetPopupCmd::ReadFromStream() {
    popuphandlers::ReadVersion(kSaveTargetClassName);
    action_ = ReadControlInt();
    kind_ = ReadControlInt();
    fadeObjectId_ = ReadControlInt();
    destroyKeyboard_ = CGUIStreamReader::GetInstance()->ReadBool("DestroyKeyboard");
}

void CNavHandleSaveTargetPopupCmd::Do() {
    try {
        switch (action_) {
            case 0: InitializeDialog(); break;
            case 1: SaveDestination(); break;
            case 2: ExecuteAddressbookFillerCmd(); break;
            default: break;
        }
    } catch (...) {
        // This one does not mark itself execute-once: its popup's buttons keep it.
        popuphandlers::CatchPath(
            "CNavHandleSaveTargetPopupCmd::Do(): Something bad happened while executing this command with given ID ",
            action_, kPopupDialogId, fadeObjectId_, destroyKeyboard_);
    }
}

void CNavHandleSaveTargetPopupCmd::InitializeDialog() {
    auto* cancel = animationsteps::FindAs<CGUIButton>(kSaveTargetCancelButton);
    auto* ok = animationsteps::FindAs<CGUIButton>(kSaveTargetOkButton);
    if (cancel == nullptr || ok == nullptr) {
        animationsteps::Fail("CNavHandleSaveTargetPopupCmd::InitializeDialog: One of the pointers is NULL.\n");
    }
    cancel->SetCommand(new CNavDestroyPopupCmd(kPopupDialogId, fadeObjectId_, destroyKeyboard_, nullptr));
    ok->SetCommand(new CNavHandleSaveTargetPopupCmd(1, kind_, fadeObjectId_, destroyKeyboard_, storeSelectedEntry_,
                                                    routeStop_, replaceEntry_));
    ok->SetGrayedOut(true);
    if (kind_ == 1 || kind_ == 2 || kind_ == 4 || kind_ == 7) QueueCommand(new CUseSelectedResultAsTargetCmd());
}

void CNavHandleSaveTargetPopupCmd::SaveDestination() {
    CGUIObject* field = animationsteps::Find(kSaveTargetNameField);
    if (field == nullptr) {
        animationsteps::Fail("CNavHandleSaveTargetPopupCmd::SaveDestination: One of the pointers is NULL.\n");
    }
    CNavSearchInputField* line = SaveTargetNameLine(field);
    const CGUIText* typed = line ? line->GetText() : nullptr;
    const std::wstring name = popuphandlers::PlainName(typed ? GUIStringToWString(typed->GetTextString()) : std::wstring());
    if (name.empty()) {
        // Storage builds file names from it: nothing is stored and the user may type again.
        popuphandlers::LogNotPlainName(kSaveTargetClassName);
        static_cast<void>(line ? line->RequestFocus() : field->RequestFocus());
        return;
    }
    CGUICommand* followUp = nullptr;
    switch (kind_) {
        case 0: {
            auto* list = animationsteps::FindAs<CNavComplexList>(kSaveTargetResultList);
            if (list == nullptr) return;
            QueueCommand(new CSaveSelectedTargetAsFavoriteCmd(name, false, false));
            if (CNavExtended3LineTextField* header = list->GetHeader()) {
                QueueCommand(new NavigationManagement::CRemoveSearchCmd(header->GetValue()));
            }
            followUp = new CNavHandleSaveTargetPopupCmd(2, kind_, fadeObjectId_, destroyKeyboard_, false, false, false);
            break;
        }
        case 1:
        case 2:
        case 4:
        case 6:
        case 7:
        case 8:
        case 64:
            if (storeSelectedEntry_) {
                QueueCommand(new CSaveSelectedTargetAsFavoriteCmd(name, false, replaceEntry_));
                if (kind_ == 64) {
                    QueueCommand(new CZorvatConfirmationScreenFillerCmd(
                        kSaveTargetConfirmationScreen, std::unique_ptr<CFormatter>(upper::targetConfirmationFormatter.Create())));
                }
            } else {
                QueueCommand(new CSaveTargetAsFavoriteCmd(name, false, false));
                if (kind_ == 8) {
                    QueueCommand(new CTargetSelectionFillerCmd(
                        kSaveTargetTargetSelectionList, std::unique_ptr<CFormatter>(upper::targetSelectionFormatter.Create())));
                }
            }
            break;
        case 3:
            QueueCommand(new CSaveTargetAsFavoriteCmd(name, false, routeStop_));
            break;
        case 5:
            QueueCommand(new CSaveSelectedTargetAsFavoriteCmd(name, false, false));
            break;
        default:
            break;
    }
    popuphandlers::ClosePopup(kPopupDialogId, fadeObjectId_, destroyKeyboard_, followUp);
}

void CNavHandleSaveTargetPopupCmd::ExecuteAddressbookFillerCmd() {
    auto* book = animationsteps::FindAs<CNavAddressbookDialog>(kSaveTargetAddressBook);
    if (book == nullptr) {
        animationsteps::Fail("CNavHandleSaveTargetPopupCmd::ExecuteAddressbookFillerCmd: Pointer to dialog is NULL.\n");
    }
    // The book's filler may have been retired since it was made: then it makes a new one.
    CGUICommandHandler* handler = CGUICommandHandler::GetInstance();
    CBaseFillerCmd* filler = book->GetFillerCommand();
    const CGUICommandHandler::Queue queue =
        (handler != nullptr && filler != nullptr) ? handler->FindQueue(filler) : CGUICommandHandler::Queue::None;
    if (queue != CGUICommandHandler::Queue::None && queue != CGUICommandHandler::Queue::Completed) {
        QueueCommand(filler);
    } else {
        book->CreateFiller();
    }
}
