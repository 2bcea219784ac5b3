#include "app/dialogs/navigation/CZorvatOpenAnimateSettingPopupCommand.h"

#include "app/controls/animated/CNavAnimatedPopup.h"
#include "app/controls/base/ControlStream.h"
#include "app/controls/commands/AnimationCommandSteps.h"
#include "app/controls/lists/CNavScrollableList.h"
#include "app/dialogs/UpperClasses.h"
#include "app/shell/QueueCommand.h"
#include "foundation/localisation/CGUILocalisationHandler.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUIFactory.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGUITextField.h"

namespace steps = animationsteps;

namespace {

constexpr int32_t SettingPx(int32_t pixels) { return pixels << 16; }

// Field 1028: one line, or the taller multi-line form without a lower text.
constexpr int32_t kSettingUpperX = 1, kSettingUpperY = 34, kSettingUpperWidth = 478, kSettingUpperHeight = 26;
constexpr int32_t kSettingUpperTallHeight = 70, kSettingUpperTallTextHeight = 69;
// Field 1029.
constexpr int32_t kSettingLowerX = 66, kSettingLowerY = 75, kSettingLowerWidth = 349, kSettingLowerHeight = 113;
constexpr int32_t kSettingLowerYOffset = 1;
constexpr uint32_t kSettingWhite = 0xFFFFFF;
constexpr int32_t kSettingTop = 0, kSettingCentred = 1, kSettingLeft = 0;

const CGUIString& SettingNoText() {
    static const CGUIString none("0");
    return none;
}

// The label of a text field of the GUI root; null when the field or its label is missing.
CGUIText* SettingFontLabel(int32_t id) {
    auto* field = steps::FindAs<CGUITextField>(id);
    return field ? field->GetLabel() : nullptr;
}

void SettingWhiten(CGUIText& label) { label.SetTextColors(kSettingWhite, kSettingWhite, kSettingWhite, kSettingWhite); }

// The literal text, or the localised text of the ID when the literal one is "0".
CGUIString SettingTextOf(const CGUIString& literal, int32_t textId) {
    if (!(literal == SettingNoText())) return literal;
    return CGUILocalisationHandler::GetInstance()->GetText(textId);
}

}  // namespace

CZorvatOpenAnimateSettingPopupCommand::CZorvatOpenAnimateSettingPopupCommand() = default;

CZorvatOpenAnimateSettingPopupCommand::CZorvatOpenAnimateSettingPopupCommand(
    int32_t hiddenId, int32_t entryId, const CGUIString& upperText, const CGUIString& lowerText, int32_t popupId,
    int32_t fadeRectangleId, int32_t actionId, CGUICommand* endCommand)
    : CNavOpenAnimatePopupCommand(popupId, fadeRectangleId, nullptr, true),
      hiddenId_(hiddenId),
      entryId_(entryId),
      actionId_(actionId),
      endCommand_(endCommand),
      lowerText_(lowerText),
      upperText_(upperText) {}

CZorvatOpenAnimateSettingPopupCommand::CZorvatOpenAnimateSettingPopupCommand(
    int32_t hiddenId, int32_t entryId, int32_t upperTextId, int32_t lowerTextId, int32_t popupId,
    int32_t fadeRectangleId, int32_t actionId, CGUICommand* endCommand)
    : CNavOpenAnimatePopupCommand(popupId, fadeRectangleId, nullptr, true),
      hiddenId_(hiddenId),
      entryId_(entryId),
      actionId_(actionId),
      endCommand_(endCommand),
      lowerText_(SettingNoText()),
      lowerTextId_(lowerTextId),
      upperText_(SettingNoText()),
      upperTextId_(upperTextId) {}

void CZorvatOpenAnimateSettingPopupCommand::ReadFromStream() {
    ReadControlVersion("CZorvatOpenAnimateSettingPopupCommand::ReadFromStream");
    CGUIStreamReader& reader = *CGUIStreamReader::GetInstance();
    entryId_ = reader.ReadInt();
    hiddenId_ = reader.ReadInt();
    actionId_ = reader.ReadInt();
    lowerText_ = reader.ReadString();
    lowerTextId_ = reader.ReadInt();
    upperText_ = reader.ReadString();
    upperTextId_ = reader.ReadInt();
    // The end command stays with the command handler, as every command.
    endCommand_ = CGUIFactory::LoadCommandFromStream();
    CNavOpenAnimatePopupCommand::ReadFromStream();
}

bool CZorvatOpenAnimateSettingPopupCommand::HasLowerText() const {
    return !(lowerText_ == SettingNoText()) || lowerTextId_ != 0;
}

void CZorvatOpenAnimateSettingPopupCommand::Do() {
    try {
        if (Run()) {
            if (CGUIObject* popup = FindPopup()) popup->InvalidateArea();
        }
    } catch (...) {
        Abort("CZorvatOpenAnimateSettingPopupCommand::Do: An exception was caught after opening the popup.\n");
    }
}

bool CZorvatOpenAnimateSettingPopupCommand::Run() {
    CGUIObject* entry = steps::Find(entryId_);
    if (entry == nullptr) {
        Abort("CZorvatOpenAnimateSettingPopupCommand::Do: The entry object is missing.\n");
        return false;
    }
    // A row scrolled out of its list's shown rows opens nothing.
    if (auto* list = dynamic_cast<CNavScrollableList*>(entry->GetParent()); list && !list->IsInVisibleRows(entry)) {
        return false;
    }
    CNavAnimatedPopup* popup = FindPopup();
    if (popup == nullptr) {
        Abort("CZorvatOpenAnimateSettingPopupCommand::Do: The popup is missing.\n");
        return false;
    }
    SetModalDialog(false);
    opening_ = true;
    CNavOpenAnimatePopupCommand::Do();
    // The base ended the sequence by a failure of its own (logged, input given back).
    if (IsExecuteOnce() && !popup->IsFullyOpen()) {
        opening_ = false;
        started_ = false;
        return false;
    }
    for (int32_t id : {kUpperField, kLowerField}) delete steps::Find(id);
    CGUIText* upperFont = SettingFontLabel(kUpperFontField);
    CGUIText* lowerFont = SettingFontLabel(kLowerFontField);
    if (upperFont == nullptr || lowerFont == nullptr) {
        Abort("CZorvatOpenAnimateSettingPopupCommand::Do: The text field 1030 or 1031 or its label is missing.\n");
        return false;
    }
    MakeFields(*popup, *upperFont, *lowerFont);
    if (!started_) {
        started_ = true;
        if (!StartSequence()) return false;
    }
    // The run in which the base's sequence ends (it queued its follow-up and the input's
    // release): a popup open at once is also seen open in the run that started it.
    if (popup->IsFullyOpen() && IsExecuteOnce()) FinishSequence();
    return true;
}

void CZorvatOpenAnimateSettingPopupCommand::MakeFields(CGUIObject& popup, const CGUIText& upperFont,
                                                       const CGUIText& lowerFont) {
    auto* parent = dynamic_cast<CGUICompositeObject*>(&popup);
    auto* upper = new CGUITextField(SettingPx(kSettingUpperX), SettingPx(kSettingUpperY), SettingPx(kSettingUpperWidth),
                                    SettingPx(kSettingUpperHeight), SettingNoText(), parent, kUpperField, 0);
    if (CGUIText* label = upper->GetLabel()) {
        label->SetText(SettingTextOf(upperText_, upperTextId_));
        label->SetAlignment(kSettingCentred, kSettingCentred);
        label->SetSingleLine(true);
        SettingWhiten(*label);
        label->SetFont(upperFont.GetFont());
    }
    if (!HasLowerText()) {
        upper->SetHeight(SettingPx(kSettingUpperTallHeight));
        if (CGUIText* label = upper->GetLabel()) {
            label->SetTextHeight(SettingPx(kSettingUpperTallTextHeight));
            label->SetSingleLine(false);
        }
        return;
    }
    auto* lower = new CGUITextField(SettingPx(kSettingLowerX), SettingPx(kSettingLowerY), SettingPx(kSettingLowerWidth),
                                    SettingPx(kSettingLowerHeight), SettingNoText(), parent, kLowerField, 0);
    CGUIText* label = lower->GetLabel();
    if (label == nullptr) return;
    label->SetYOffset(SettingPx(kSettingLowerYOffset));
    if (lowerText_ == SettingNoText()) {
        label->SetText(SettingTextOf(lowerText_, lowerTextId_));
    } else {
        lower->SetLabelText(lowerText_);
        label = lower->GetLabel();
    }
    label->SetAlignment(kSettingTop, actionId_ == kStoreButton ? kSettingCentred : kSettingLeft);
    label->SetSingleLine(false);
    SettingWhiten(*label);
    label->SetFont(lowerFont.GetFont());
}

bool CZorvatOpenAnimateSettingPopupCommand::StartSequence() {
    CGUIObject* hidden = steps::Find(hiddenId_);
    if (hidden == nullptr) return false;
    hidden->SetInvisible(true);
    CGUIObject* entry = steps::Find(entryId_);
    if (entry == nullptr) return false;
    entry->SetInvisible(false);
    entryShown_ = true;
    return true;
}

void CZorvatOpenAnimateSettingPopupCommand::FinishSequence() {
    started_ = false;
    opening_ = false;
    // Looked up again: the entry found at the start is the one of this ID now (step 1 of
    // this run found it), whatever happened to the screen in between.
    CGUIObject* entry = entryShown_ ? steps::Find(entryId_) : nullptr;
    entryShown_ = false;
    if (entry != nullptr) {
        entry->SetDisabled(false);
        entry->SetFocussable(true);
    }
    if (actionId_ == kStoreButton) {
        if (auto* button = steps::FindAs<CGUIButton>(kStoreButton)) {
            // Stored when the button is pressed; its command before goes.
            button->SetCommand(upper::zorvatStoreSettingCmdFor.Create(entryId_, CGUIString(""), endCommand_));
        }
    } else if (actionId_ == kEndAction || actionId_ == kSecondEndAction) {
        if (endCommand_ != nullptr) QueueCommand(endCommand_);
    }
}

void CZorvatOpenAnimateSettingPopupCommand::Abort(const char* message) {
    steps::LogError(message);
    SetExecuteOnce(true);
    started_ = false;
    entryShown_ = false;
    if (opening_) {
        opening_ = false;
        steps::QueueEnableInput();
    }
}
