#include "app/dialogs/fillers/TMCMessageFillers.h"

#include "app/controls/buttons/CNavGenericButtonExt.h"
#include "app/controls/guidance/CNavTMCEntryControl.h"
#include "app/controls/lists/CNavScrollableList.h"
#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/fillers/FillerFailure.h"
#include "app/formatters/map/MapStatusFormatters.h"
#include "app/formatters/traffic/CTMCMessageListFormatter.h"
#include "app/shell/CConfigReader.h"
#include "app/shell/CGeneralHelper.h"
#include "app/shell/CMyGUI.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/map/CNavLibMapInterface.h"
#include "foundation/errors/CGUIException.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/CGUIFactory.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGUITextField.h"

namespace {

// The avoid toggle of a row: its background and icon images by the message's kind.
constexpr int32_t kKindNoToggle = 1;
constexpr int32_t kKindNotAvoided = 2;
constexpr int32_t kKindAvoided = 3;
constexpr int32_t kNotAvoidedImages[] = {126, 128, 126, 127, 126};
constexpr int32_t kAvoidedImages[] = {125, 128, 125, 127, 125};
constexpr int32_t kNotAvoidedIcons[] = {382, 382, 382, 382, 382};
constexpr int32_t kAvoidedIcons[] = {383, 382, 382, 382, 382};
constexpr int32_t kNoRowDialog = -1;

void SetText(CGUIText* text, const CGUIString& value) {
    if (text != nullptr) text->SetText(value);
}

void SetToggleImages(CNavGenericButtonExt& toggle, const int32_t (&images)[5], const int32_t (&icons)[5]) {
    toggle.CGUIImageButton::SetImages(images[0], images[1], images[2], images[3], images[4]);
    toggle.SetIconImages(icons[0], icons[1], icons[2], icons[3], icons[4]);
}

CGUIObject* LoadRowDialog(int32_t dialogId) {
    CGUIObject* row = CGUIFactory::GetInstance()->LoadDialogFromFile(GetDialogPath() + CMyGUI::GetDialogFilename(dialogId));
    // A row file that does not load ends the run through the filler's own message.
    if (row == nullptr) throw CGUIException();
    return row;
}

}  // namespace

namespace tmcrows {

void ShowMessage(CNavTMCEntryControl& control, const TMCListRow& message, bool fourthText) {
    SetText(control.GetLabel(), message.valueText);
    SetText(control.GetSecondLabel(), message.unitText);
    SetText(control.GetThirdLabel(), message.firstText);
    if (fourthText && control.GetFourthText() != nullptr) control.SetFourthText(message.secondText);
    control.SetFillColor(message.backgroundColour);
    control.SetOutlineColor(message.foregroundColour);
    for (const uint32_t image : message.images) {
        const auto id = static_cast<int32_t>(image);
        if (id >= kFirstIcon && id <= kLastIcon) control.AddImage(id);
    }
}

}  // namespace tmcrows

CZorvatTMCDialogFillerCmd::CZorvatTMCDialogFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter)
    : CBaseFillerCmd(objectId, std::move(formatter)) {}

void CZorvatTMCDialogFillerCmd::Do() {
    fillers::RunLogged("CZorvatTMCDialogFillerCmd::Do: Caught an exception.\n", [this] { Fill(); });
}

void CZorvatTMCDialogFillerCmd::Fill() {
    CBaseFillerCmd::Do();
    if (GetTarget() == nullptr) fillers::Fail("CZorvatTMCDialogFillerCmd::Do: The GUI object pointer is NULL.\n");
    TMCListData data;
    if (GetFormatter() == nullptr || !GetFormatter()->GetData(data)) return;

    fillers::CheckedInRoot(kNoMessagesObject).SetGrayedOut(data.noMessages);
    CGeneralHelper& helper = CGeneralHelper::GetInstance();
    CGUIObject* summary = helper.GetAndCheckObjectByIDNamed(CGUI::GetInstance(), kSummaryButton, CGUIString("TMC info button"));
    const CGUIString summaryText = data.title + "  " + data.subtitle;
    if (auto* field = dynamic_cast<CGUITextField*>(summary)) {
        field->SetLabelText(summaryText);
    } else if (auto* button = dynamic_cast<CGUIButton*>(summary)) {
        SetText(button->GetLabel(), summaryText);
    }
    summary->InvalidateArea();

    auto* list = dynamic_cast<CNavScrollableList*>(
        helper.GetAndCheckObjectByIDNamed(CGUI::GetInstance(), kList, CGUIString("TMC entry list")));
    if (list == nullptr) fillers::Fail("CZorvatTMCDialogFillerCmd::Do: The TMC entry list is no scrollable list.\n");
    list->SetInvisible(data.noMessages, data.noMessages);
    if (data.noMessages) return;

    list->RemoveAllEntries();
    int32_t rowDialog = kNoRowDialog;
    for (auto walk = data.rows.Begin(); walk.IsValid(); walk.Next()) {
        const TMCListRow& message = walk.Get();
        if (message.avoidState == kKindNoToggle) {
            rowDialog = kPlainRowDialog;
        } else if (message.avoidState == kKindNotAvoided || message.avoidState == kKindAvoided) {
            rowDialog = kToggleRowDialog;
        }
        CGUIObject* row = LoadRowDialog(rowDialog);
        list->AddEntry(row, -1, 0);
        auto* composite = dynamic_cast<CGUICompositeObject*>(row);
        auto* control = composite != nullptr ? dynamic_cast<CNavTMCEntryControl*>(composite->GetChild(0)) : nullptr;
        if (control == nullptr) fillers::Fail("CZorvatTMCDialogFillerCmd::Do: The pointer to the TMC entry control is NULL.\n");
        tmcrows::ShowMessage(*control, message, true);
        const auto key = static_cast<int32_t>(message.key);

        if (rowDialog == kToggleRowDialog) {
            if (auto* toggle = dynamic_cast<CNavGenericButtonExt*>(composite->GetChild(1))) {
                if (message.avoidState == kKindNotAvoided) SetToggleImages(*toggle, kNotAvoidedImages, kNotAvoidedIcons);
                if (message.avoidState == kKindAvoided) SetToggleImages(*toggle, kAvoidedImages, kAvoidedIcons);
                toggle->SetCommand(upper::navToggleTMCMessageModeCmdFor.Create(key));
                toggle->SetInvisible(!data.modeTwo || message.avoidState == kKindNoToggle);
            }
        }
        control->SetCommand(upper::navLoadPopupCmdFor.Create(kDetailPopup, kTrafficDialog, 0, false,
                                                             upper::navHandleTMCDetailPopupCmdFor.Create(0, key)));
    }
}

CTMCNextManualCollisionFillerCmd::CTMCNextManualCollisionFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter)
    : CBaseFillerCmd(objectId, std::move(formatter)) {}

void CTMCNextManualCollisionFillerCmd::Do() {
    fillers::RunLogged("CTMCNextManualCollisionFillerCmd::Do: Caught an exception.\n", [this] { Fill(); });
}

void CTMCNextManualCollisionFillerCmd::Fill() {
    CBaseFillerCmd::Do();
    if (GetTarget() == nullptr || GetFormatter() == nullptr) return;
    MessageKeyData next;
    if (!GetFormatter()->GetData(next)) return;
    CNavLibMapInterface& map = CNavLibMapInterface::GetInstance();
    map.StopMapFillerUpdates();
    map.SuspendMapDrawing();
    CGUICommand* load = upper::navLoadPopupCmdFor.Create(kDetailPopup, kPopupParent, 0, false,
                                                        upper::navHandleTMCDetailPopupCmdFor.Create(kDecisionAction, next.key));
    if (load != nullptr) CGeneralHelper::GetInstance().ExecuteOnce(load);
}
