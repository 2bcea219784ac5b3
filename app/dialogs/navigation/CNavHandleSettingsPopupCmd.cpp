#include "app/dialogs/navigation/CNavHandleSettingsPopupCmd.h"

#include <iterator>
#include <memory>

#include "app/controls/base/ControlStream.h"
#include "app/controls/commands/AnimationCommandSteps.h"
#include "app/dialogs/fillers/CSettingsDialogFillerCmd.h"
#include "app/dialogs/navigation/PopupHandlerSteps.h"
#include "app/formatters/base/CSettingsPageFormatter.h"
#include "app/formatters/base/SettingsCommands.h"
#include "app/formatters/base/SettingsUpdates.h"
#include "app/formatters/route/SettingsApplyCommands.h"
#include "app/shell/CStopFillerUpdatesCmd.h"
#include "app/shell/LocalisedText.h"
#include "app/shell/QueueCommand.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGUITextField.h"

// Named, so that the names stay apart from those of the other files of a unity batch.
namespace settingspopup {

constexpr int32_t kOkButton = 428;
constexpr int32_t kCancelButton = 429;
// Its parent holds the title field as the first child.
constexpr int32_t kTitleAnchor = 430;
constexpr int32_t kValueList = 427;
// This button's own label is not the title the popup shows.
constexpr int32_t kTitledButton = 474;
constexpr int32_t kTitledButtonText = 231;
constexpr int32_t kListKinds[] = {1, 4, 2, 3};

CGUIString TitleOf(const CGUIButton& pressed) {
    if (pressed.GetID() == kTitledButton) return LocalisedGuiText(kTitledButtonText);
    return pressed.GetLabel() != nullptr ? pressed.GetLabel()->GetTextString() : CGUIString("");
}

void WriteTitle(const CGUIObject& anchor, const CGUIButton& pressed) {
    CGUICompositeObject* parent = anchor.GetParent();
    auto* field = parent != nullptr ? dynamic_cast<CGUITextField*>(parent->GetChild(0)) : nullptr;
    if (field == nullptr || field->GetLabel() == nullptr) return;
    field->GetLabel()->SetText(TitleOf(pressed) + ":");
}

}  // namespace settingspopup

CNavHandleSettingsPopupCmd::CNavHandleSettingsPopupCmd(int32_t pressedButtonId, int32_t action, int32_t fadeObjectId)
    : CGUICommand(0), pressedButtonId_(pressedButtonId), action_(action), fadeObjectId_(fadeObjectId) {}

int32_t CNavHandleSettingsPopupCmd::ListKindOf(int32_t action) {
    if (action < 0 || action >= static_cast<int32_t>(std::size(settingspopup::kListKinds))) return 0;
    return settingspopup::kListKinds[action];
}

void CNavHandleSettingsPopupCmd::ReadFromStream() {
    popuphandlers::ReadVersion("CNavHandleSettingsPopupCmd");
    pressedButtonId_ = ReadControlInt();
    action_ = ReadControlInt();
    fadeObjectId_ = ReadControlInt();
}

void CNavHandleSettingsPopupCmd::Do() {
    try {
        Run();
    } catch (...) {
        SetExecuteOnce(true);
        popuphandlers::CatchPath(
            "CNavHandleSettingsPopupCmd::Do(): Something bad happens by executingthis command with given ID ", action_,
            kPopupDialogId, fadeObjectId_, false);
    }
}

void CNavHandleSettingsPopupCmd::Run() {
    auto* ok = animationsteps::FindAs<CGUIButton>(settingspopup::kOkButton);
    auto* cancel = animationsteps::FindAs<CGUIButton>(settingspopup::kCancelButton);
    CGUIObject* anchor = animationsteps::Find(settingspopup::kTitleAnchor);
    auto* pressed = animationsteps::FindAs<CGUIButton>(pressedButtonId_);
    if (ok == nullptr || cancel == nullptr || anchor == nullptr) {
        animationsteps::Fail("CNavHandleSettingsPopupCmd::Do: One of the pointers is NULL.\n");
    }
    if (pressedButtonId_ != 0 && pressed == nullptr) {
        animationsteps::Fail(
            "CNavHandleSettingsPopupCmd::Do: Pressd button not found, please check the Object ID !!\n");
    }
    if (pressed != nullptr) settingspopup::WriteTitle(*anchor, *pressed);
    ok->SetCommand(new CNavHandleSettingsPopupCmd(0, kOk, fadeObjectId_));
    cancel->SetCommand(new CNavHandleSettingsPopupCmd(0, kCancel, fadeObjectId_));

    if (const int32_t kind = ListKindOf(action_); kind != 0) {
        // Registered with the settings store, the list follows the page.
        QueueCommand(new CSettingsChangedUpdateCmd(
            new CSettingsDialogFillerCmd(settingspopup::kValueList, std::make_unique<CSettingsPageFormatter>(kind))));
    } else if (action_ == kCancel) {
        QueueCommand(new CStopFillerUpdatesCmd(settingspopup::kValueList));
        popuphandlers::ClosePopup(kPopupDialogId, fadeObjectId_, false, new CRestoreSettingsCmd());
    } else if (action_ == kOk) {
        QueueCommand(new CApplySettingsPageCmd());
        QueueCommand(new CStopFillerUpdatesCmd(settingspopup::kValueList));
        popuphandlers::ClosePopup(kPopupDialogId, fadeObjectId_, false);
    }
}
