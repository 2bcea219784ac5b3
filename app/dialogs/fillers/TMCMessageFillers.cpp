/*
 * Fills the traffic list and the detail popup of one message, and opens that popup from the map
 * screen for a pending message. Each Do runs its Fill through RunLogged; a failure ends the run
 * part-way, and what was already set stays set. The message key ties the three together: a list
 * row or the map screen passes it to the popup's handler command, and the popup's buttons pass the
 * key of the detail record to the same command with another action number. List rows and popup
 * share ShowMessage for their entry control.
 */
#include "app/dialogs/fillers/TMCMessageFillers.h"

#include <map>

#include "app/controls/buttons/CNavGenericButtonExt.h"
#include "app/controls/guidance/CNavTMCEntryControl.h"
#include "app/controls/lists/CNavScrollableList.h"
#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/fillers/CachedDialogFile.h"
#include "app/dialogs/fillers/FillerFailure.h"
#include "app/formatters/map/MapStatusFormatters.h"
#include "app/formatters/traffic/CTMCMessageDetailFormatter.h"
#include "app/formatters/traffic/CTMCMessageListFormatter.h"
#include "app/shell/CConfigReader.h"
#include "app/shell/CGeneralHelper.h"
#include "app/shell/CMyGUI.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/map/CNavLibMapInterface.h"
#include "foundation/errors/CGUIException.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/CGUIFactory.h"
#include "gui/framework/CGUIImage.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGUITextField.h"

namespace {

// The avoid toggle of a row: its background and icon images by the message's kind.
constexpr int32_t kKindNoToggle = 1;
constexpr int32_t kKindNotAvoided = 2;
constexpr int32_t kKindAvoided = 3;
// The five images stand in the order in which SetImages takes them. The two background sets differ
// in the first, third and fifth place (126 against 125), the two icon sets only in the first (382
// against 383).
constexpr int32_t kNotAvoidedImages[] = {126, 128, 126, 127, 126};
constexpr int32_t kAvoidedImages[] = {125, 128, 125, 127, 125};
constexpr int32_t kNotAvoidedIcons[] = {382, 382, 382, 382, 382};
constexpr int32_t kAvoidedIcons[] = {383, 382, 382, 382, 382};
constexpr int32_t kNoRowDialog = -1;

// A row layout may lack one of the labels; its value is then dropped without an error.
void SetText(CGUIText* text, const CGUIString& value) {
    if (text != nullptr) text->SetText(value);
}

// The qualified call sets the background through the base class, whatever CNavGenericButtonExt
// declares under the same name. The array references fix the length at five, so a shorter or
// longer table does not compile.
void SetToggleImages(CNavGenericButtonExt& toggle, const int32_t (&images)[5], const int32_t (&icons)[5]) {
    toggle.CGUIImageButton::SetImages(images[0], images[1], images[2], images[3], images[4]);
    toggle.SetIconImages(icons[0], icons[1], icons[2], icons[3], icons[4]);
}

// Does not return null, so callers use the result unchecked.
CGUIObject* LoadDialogFile(int32_t dialogId) {
    CGUIObject* row = CGUIFactory::GetInstance()->LoadDialogFromFile(GetDialogPath() + CMyGUI::GetDialogFilename(dialogId));
    // A row file that does not load ends the run through the filler's own message.
    if (row == nullptr) throw CGUIException();
    return row;
}

// The detail popup's buttons are sized for every layout alike.
struct ButtonSize {
    int32_t id;
    int32_t width;
    int32_t height;
};
// Widths and heights are whole units here and are shifted by kFixed when they are applied.
constexpr ButtonSize kDetailButtonSizes[] = {{455, 54, 35}, {457, 54, 35}, {458, 54, 35}, {991, 51, 40}};
constexpr int32_t kDirectionForward = 554;
constexpr int32_t kDirectionBackward = 555;
// What the detail popup's handler does on confirm: take the decision, the decision for a
// manual collision, and its cancel.
constexpr int32_t kDecide = 7;
constexpr int32_t kDecideCollision = 8;
constexpr int32_t kCancelCollision = 9;
// Texts A to D and the detail text in the record.
constexpr size_t kLocationTexts = 4;
constexpr size_t kDetail = 4;
// Fraction bits of the sizes handed to the controls: a width of 54 becomes 54 << 16 = 3538944.
constexpr int32_t kFixed = 16;

// The search starts at the popup, not at the GUI root. A missing object ends the run through Fail,
// which is why callers get a reference.
CGUIObject& InPopup(CGUICompositeObject& popup, int32_t id, const char* name) {
    CGUIObject* object = CGeneralHelper::GetInstance().GetAndCheckObjectByIDNamed(&popup, id, CGUIString(name));
    if (object == nullptr) fillers::Fail("CTMCDetailFillerCmd::Do: The object is missing.\n");
    return *object;
}

// An object that is no text field is left as it is, without an error.
void SetFieldText(CGUIObject& object, const CGUIString& text) {
    if (auto* field = dynamic_cast<CGUITextField*>(&object)) field->SetLabelText(text);
}

void ToFront(CGUIObject& object) {
    if (CGUICompositeObject* parent = object.GetParent()) parent->BringObjectToFront(&object);
}

// A button takes the command. For any other object nothing would hold it, so the command goes back
// to the handler for removal; null needs neither.
void SetButtonCommand(CGUIObject& object, CGUICommand* command) {
    if (auto* button = dynamic_cast<CGUIButton*>(&object)) {
        button->SetCommand(command);
    } else if (command != nullptr) {
        CGUICommand* unused = command;
        if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) handler->RemoveCommand(unused);
    }
}

// Only builds the closing command; it runs when the button that gets it is pressed. followUp is
// handed over as its last argument, null for none.
CGUICommand* ClosePopup(CGUICommand* followUp) {
    return upper::navDestroyPopupCmdFor.Create(CTMCDetailFillerCmd::kPopup, nullptr, false, followUp);
}

}  // namespace

namespace tmcrows {

// Icons are added to those the control has, not exchanged for them, so it is meant for a freshly
// built control. With fourthText false the fourth text stays untouched even if the control has
// one; the detail popup uses this.
void ShowMessage(CNavTMCEntryControl& control, const TMCListRow& message, bool fourthText) {
    SetText(control.GetLabel(), message.valueText);
    SetText(control.GetSecondLabel(), message.unitText);
    SetText(control.GetThirdLabel(), message.firstText);
    if (fourthText && control.GetFourthText() != nullptr) control.SetFourthText(message.secondText);
    control.SetFillColor(message.backgroundColour);
    control.SetOutlineColor(message.foregroundColour);
    for (const uint32_t image : message.images) {
        // Made signed before the range check: 4294967295 becomes -1 and falls below kFirstIcon,
        // just as 0 does, while 1703 falls above kLastIcon.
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
    // Without a record the dialog keeps what it showed before.
    if (GetFormatter() == nullptr || !GetFormatter()->GetData(data)) return;

    fillers::CheckedInRoot(kNoMessagesObject).SetGrayedOut(data.noMessages);
    CGeneralHelper& helper = CGeneralHelper::GetInstance();
    CGUIObject* summary = helper.GetAndCheckObjectByIDNamed(CGUI::GetInstance(), kSummaryButton, CGUIString("TMC info button"));
    const CGUIString summaryText = data.title + "  " + data.subtitle;
    // The dialog file may make the summary a text field or a button with a label. Another type
    // keeps its text but is still redrawn.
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
    // Leaves before the rows are removed: the old ones stay in the hidden list until a run that
    // has messages clears them.
    if (data.noMessages) return;

    list->RemoveAllEntries();
    // Declared outside the loop, so the choice carries over: kind 1 takes file 149, kinds 2 and 3
    // take 148, and another kind keeps the file of the row before.
    int32_t rowDialog = kNoRowDialog;
    // Each row file is read once per run; every row is still a tree of its own.
    std::map<int32_t, CachedDialogFile> rowFiles;
    for (auto walk = data.rows.Begin(); walk.IsValid(); walk.Next()) {
        const TMCListRow& message = walk.Get();
        if (message.avoidState == kKindNoToggle) {
            rowDialog = kPlainRowDialog;
        } else if (message.avoidState == kKindNotAvoided || message.avoidState == kKindAvoided) {
            rowDialog = kToggleRowDialog;
        }
        auto rowFile = rowFiles.find(rowDialog);
        if (rowFile == rowFiles.end()) {
            rowFile = rowFiles.emplace(rowDialog, CachedDialogFile(GetDialogPath() + CMyGUI::GetDialogFilename(rowDialog))).first;
        }
        CGUIObject* row = rowFile->second.Build();
        // A row file that does not stream ends the run through the filler's own message.
        if (row == nullptr) throw CGUIException();
        // The row joins the list before its parts are checked, so a failure below leaves it there
        // unfilled.
        list->AddEntry(row, -1, 0);
        auto* composite = dynamic_cast<CGUICompositeObject*>(row);
        // The row files must keep this child order: child 0 is the entry control, whose absence
        // ends the run, and child 1 of the toggle row is the avoid toggle, whose absence is passed
        // over.
        auto* control = composite != nullptr ? dynamic_cast<CNavTMCEntryControl*>(composite->GetChild(0)) : nullptr;
        if (control == nullptr) fillers::Fail("CZorvatTMCDialogFillerCmd::Do: The pointer to the TMC entry control is NULL.\n");
        tmcrows::ShowMessage(*control, message, true);
        const auto key = static_cast<int32_t>(message.key);

        if (rowDialog == kToggleRowDialog) {
            if (auto* toggle = dynamic_cast<CNavGenericButtonExt*>(composite->GetChild(1))) {
                if (message.avoidState == kKindNotAvoided) SetToggleImages(*toggle, kNotAvoidedImages, kNotAvoidedIcons);
                if (message.avoidState == kKindAvoided) SetToggleImages(*toggle, kAvoidedImages, kAvoidedIcons);
                toggle->SetCommand(upper::navToggleTMCMessageModeCmdFor.Create(key));
                // Images and command are set even for a toggle that stays hidden; it shows only
                // when the record has modeTwo set.
                toggle->SetInvisible(!data.modeTwo || message.avoidState == kKindNoToggle);
            }
        }
        // A press loads the detail popup and gives its handler action 0 with this row's key. The
        // key is bound now, so the command does not depend on the row's position in the list.
        control->SetCommand(upper::navLoadPopupCmdFor.Create(kDetailPopup, kTrafficDialog, 0, false,
                                                             upper::navHandleTMCDetailPopupCmdFor.Create(0, key)));
    }
    // Messages that none of the list's mode shows (none on the route yet) leave it empty: an
    // empty list must not be drawn (its drawing reports an error), the no-messages text shows
    // as it does without messages.
    if (list->GetNumberOfEntries() == 0) {
        list->SetInvisible(true, true);
        fillers::CheckedInRoot(kNoMessagesObject).SetGrayedOut(true);
    }
}

CTMCDetailFillerCmd::CTMCDetailFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter)
    : CBaseFillerCmd(objectId, std::move(formatter)) {}

void CTMCDetailFillerCmd::Do() {
    fillers::RunLogged("CTMCDetailFillerCmd::Do: Caught an exception.\n", [this] { Fill(); });
}

void CTMCDetailFillerCmd::Fill() {
    // Sizes are set before the base step and before the record is read, so they apply even if the
    // run ends early. Buttons not found under the root are skipped.
    for (const ButtonSize& size : kDetailButtonSizes) {
        if (CGUIObject* button = fillers::FindInRoot(size.id)) {
            button->SetWidth(size.width << kFixed);
            button->SetHeight(size.height << kFixed);
        }
    }
    CBaseFillerCmd::Do();
    if (GetTarget() == nullptr) fillers::Fail("CTMCDetailFillerCmd::Do: The GUI object pointer is NULL.\n");
    auto* popup = dynamic_cast<CGUICompositeObject*>(GetTarget());
    // Both the C++ type and the object's own answer must say composite, since a whole dialog tree
    // is added to it below.
    if (popup == nullptr || !GetTarget()->IsCompositeObject()) {
        fillers::Fail("CTMCDetailFillerCmd::Do: The GUI object is not a composite object.\n");
    }
    TMCMessageDetail detail;
    if (GetFormatter() == nullptr || !GetFormatter()->GetData(detail)) return;

    // One filled location text is enough for the location layout. With only detailTexts[2] set,
    // dialog 146 is loaded, field 452 shows that text and fields 450, 451 and 453 are set empty.
    bool withLocations = false;
    for (size_t text = 0; text < kLocationTexts; ++text) withLocations = withLocations || !detail.detailTexts[text].IsEmpty();
    if (!withLocations) {
        CGeneralHelper::GetInstance()
            .GetAndCheckObjectByIDNamed(CGUI::GetInstance(), kShowInMapButton, CGUIString("button 'show in map'"))
            ->SetInvisible(true);
    }
    CGUIObject* loaded = LoadDialogFile(withLocations ? kLocationDialog : kPlainDialog);
    // Must come before the InPopup calls: they search the popup's tree, and objects of the loaded
    // file are part of it only from here on.
    popup->AddObject(loaded);

    if (withLocations) {
        if (auto* image = dynamic_cast<CGUIImage*>(&InPopup(*popup, kDirectionImage, "traffic direction image"))) {
            image->SetImage(detail.entryFlag != 0 ? kDirectionForward : kDirectionBackward, false);
        }
        // Fields 1 to 4 show the locations B, D, C and A.
        const struct {
            int32_t id;
            const char* name;
            size_t text;
        } fields[] = {{450, "1st text field of TMC detail pop-up", 1},
                      {451, "2nd text field of TMC detail pop-up", 3},
                      {452, "3rd text field of TMC detail pop-up", 2},
                      {453, "4th text field of TMC detail pop-up", 0}};
        for (const auto& field : fields) SetFieldText(InPopup(*popup, field.id, field.name), detail.detailTexts[field.text]);
    }
    SetFieldText(InPopup(*popup, kDetailText, "detail text field of TMC detail pop-up"), detail.detailTexts[kDetail]);
    CGUIObject& routeName = InPopup(*popup, kRouteNameField, "route name text field");
    // An empty name hides the field. Otherwise its label gets the message's foreground colour in
    // all four colour slots, so the name looks the same whichever slot is in use.
    if (detail.secondText.IsEmpty()) {
        routeName.SetInvisible(true);
    } else {
        SetFieldText(routeName, detail.secondText);
        if (auto* field = dynamic_cast<CGUITextField*>(&routeName)) {
            if (CGUIText* label = field->GetLabel()) {
                const uint32_t colour = detail.foregroundColour;
                label->SetTextColors(colour, colour, colour, colour);
            }
        }
    }
    // The detail record also serves as a list row for ShowMessage. A missing object ends the run
    // here, while one of another type is only skipped.
    if (auto* entry = dynamic_cast<CNavTMCEntryControl*>(&InPopup(*popup, kEntryControl, "entry control in TMC detail pop-up"))) {
        tmcrows::ShowMessage(*entry, detail, false);
    }

    CGUIObject& confirm = InPopup(*popup, kConfirmButton, "confirm button in TMC detail popup");
    ToFront(confirm);
    if (CGUIObject* showInMap = fillers::FindInRoot(kShowInMapButton)) ToFront(*showInMap);
    CGUIObject& routingType = InPopup(*popup, kRoutingTypeButton, "routing type button in TMC detail popup");
    const auto key = static_cast<int32_t>(detail.key);
    // Without modeTwo there is nothing to decide: confirm merely closes the popup, and the cancel
    // button is not even looked up.
    if (detail.modeTwo == 0) {
        routingType.SetInvisible(true);
        SetButtonCommand(confirm, ClosePopup(nullptr));
    } else {
        CGUIObject& cancel = InPopup(*popup, kCancelButton, "cancel button in TMC detail pop-up");
        // A message without an avoid toggle offers no decision either; cancel is the one button of
        // the three left visible, and it closes the popup.
        if (detail.avoidState == kKindNoToggle) {
            routingType.SetInvisible(true);
            confirm.SetInvisible(true);
            cancel.SetInvisible(false);
            SetButtonCommand(cancel, ClosePopup(nullptr));
            ToFront(confirm);
        } else {
            // Each call moves its button ahead of its siblings, so where the three share a
            // container, cancel ends up in front.
            for (CGUIObject* button : {&routingType, &confirm, &cancel}) {
                button->SetInvisible(false);
                ToFront(*button);
            }
            // With the flag set, confirm sends action 8, and cancel closes the popup with action 9
            // as follow-up. Without it, confirm sends action 7 and cancel keeps the command it
            // already has.
            if (detail.flag != 0) {
                SetButtonCommand(confirm, upper::navHandleTMCDetailPopupCmdFor.Create(kDecideCollision, key));
                SetButtonCommand(cancel, ClosePopup(upper::navHandleTMCDetailPopupCmdFor.Create(kCancelCollision, key)));
            } else {
                SetButtonCommand(confirm, upper::navHandleTMCDetailPopupCmdFor.Create(kDecide, key));
            }
        }
    }
    popup->InvalidateArea();
}

CTMCNextManualCollisionFillerCmd::CTMCNextManualCollisionFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter)
    : CBaseFillerCmd(objectId, std::move(formatter)) {}

void CTMCNextManualCollisionFillerCmd::Do() {
    fillers::RunLogged("CTMCNextManualCollisionFillerCmd::Do: Caught an exception.\n", [this] { Fill(); });
}

// Unlike the other two fillers, a missing target or formatter is no error here: the run just ends.
void CTMCNextManualCollisionFillerCmd::Fill() {
    CBaseFillerCmd::Do();
    if (GetTarget() == nullptr || GetFormatter() == nullptr) return;
    MessageKeyData next;
    if (!GetFormatter()->GetData(next)) return;
    CNavLibMapInterface& map = CNavLibMapInterface::GetInstance();
    // The map is stopped only once a key has been read, so a run without a pending message leaves
    // it alone. Both calls come before the popup is loaded.
    map.StopMapFillerUpdates();
    map.SuspendMapDrawing();
    // The handler gets action 1 with the key, where a press in the list sends action 0.
    CGUICommand* load = upper::navLoadPopupCmdFor.Create(kDetailPopup, kPopupParent, 0, false,
                                                        upper::navHandleTMCDetailPopupCmdFor.Create(kDecisionAction, next.key));
    if (load != nullptr) CGeneralHelper::GetInstance().ExecuteOnce(load);
}
