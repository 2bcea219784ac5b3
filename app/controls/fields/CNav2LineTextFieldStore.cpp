#include "app/controls/fields/CNav2LineTextFieldStore.h"

#include <exception>

#include "app/controls/base/ControlStream.h"
#include "app/controls/base/ControlTexts.h"
#include "app/controls/fields/CNavDbTextField.h"
#include "app/controls/fields/CNavSearchInputField.h"
#include "app/controls/keyboard/CNavKeyboard.h"
#include "foundation/errors/CGUIException.h"
#include "foundation/errors/CGUITrace.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUIEvent.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/controls/CGUICursor.h"

namespace {

constexpr int32_t kStoreLineTwo = 1;

uint32_t StoreTextLength(const CNavSearchInputField* line) {
    const CGUIText* text = line ? line->GetTextObject() : nullptr;
    return text ? text->GetTextString().GetLength() : 0;
}

CGUIObject* StoreFindInRoot(int32_t id) {
    CGUI* root = CGUI::GetInstance();
    return root ? root->GetObjectByID(id) : nullptr;
}

CNavKeyboard* StoreFindKeyboard() {
    return dynamic_cast<CNavKeyboard*>(StoreFindInRoot(CNav2LineTextFieldStore::kKeyboardObjectId));
}

}  // namespace

CNav2LineTextFieldStore::CNav2LineTextFieldStore() = default;

CNavSearchInputField* CNav2LineTextFieldStore::LineTwo() const {
    CNavDbTextField* text = GetDoubleTextField();
    return text ? text->GetLine(kStoreLineTwo) : nullptr;
}

bool CNav2LineTextFieldStore::DoUserEvent(CGUIEvent* event) {
    try {
        CNavSearchInputField* line = LineTwo();
        if (!line) ThrowControlError("CNav2LineTextFieldStore::DoUserEvent: The field has no line 2.\n");
        const bool result = line->DoUserEvent(event);
        if (event && event->GetType() == CGUIEvent::kKeyPressed) {
            const uint32_t length = StoreTextLength(line);
            if (length <= 1) UpdateButtons(length);
        }
        InvalidateArea();
        return result;
    } catch (const CGUIException&) {
    } catch (const std::exception&) {
    }
    throw CGUITrace::GetInstance().LogError(
        "ERROR: ", "CNav2LineTextFieldStore::DoUserEvent (): Something bad happened while executing! \n");
}

void CNav2LineTextFieldStore::UpdateButtons(uint32_t length) {
    CGUIObject* buttons[] = {StoreFindInRoot(buttonId_), secondButtonId_ != 0 ? StoreFindInRoot(secondButtonId_) : nullptr,
                             thirdButtonId_ != 0 ? StoreFindInRoot(thirdButtonId_) : nullptr};
    if (!buttons[0] || (secondButtonId_ != 0 && !buttons[1]) || (thirdButtonId_ != 0 && !buttons[2])) {
        ThrowControlError("CNav2LineTextFieldStore::DoUserEvent: The button pointer is NULL! \n");
    }
    if (length == 1 && partnerId_ != 0 && GetParent()) {
        // A partner that is not there, or no two-line field, does not hold the buttons back.
        auto* partner = dynamic_cast<CNavExtended2LineTextField*>(GetParent()->GetObjectByID(partnerId_));
        CNavDbTextField* partnerText = partner ? partner->GetDoubleTextField() : nullptr;
        if (partnerText && StoreTextLength(partnerText->GetLine(kStoreLineTwo)) == 0) return;
    }
    for (CGUIObject* button : buttons) {
        if (button) button->SetGrayedOut(length == 0);
    }
}

void CNav2LineTextFieldStore::ShowLineTwoCursor(bool show) {
    CNavSearchInputField* line = LineTwo();
    if (CGUICursor* cursor = line ? line->GetCursor() : nullptr) cursor->SetInvisible(!show);
}

void CNav2LineTextFieldStore::FocusGained() {
    CNavExtended2LineTextField::FocusGained();
    ShowLineTwoCursor(true);
    if (!switchKeyboard_) return;
    if (CNavKeyboard* keyboard = StoreFindKeyboard()) {
        keyboard->SetGrayedOut(true, true);
        keyboard->SwitchLayout(kFocusLayout);
    }
}

bool CNav2LineTextFieldStore::ReleaseFocus() {
    ShowLineTwoCursor(false);
    if (switchKeyboard_) {
        if (CNavKeyboard* keyboard = StoreFindKeyboard()) {
            keyboard->SwitchLayout(kIdleLayout);
            keyboard->SetGrayedOut(true, false);
        }
    }
    return CNavExtended2LineTextField::ReleaseFocus();
}

void CNav2LineTextFieldStore::ReadFromStream() {
    ReadControlVersionBlankEnd("CNav2LineTextFieldStore::ReadFromStream");
    buttonId_ = ReadControlInt();
    secondButtonId_ = ReadControlInt();
    thirdButtonId_ = ReadControlInt();
    switchKeyboard_ = ReadControlBool();
    partnerId_ = ReadControlInt();
    CNavExtended2LineTextField::ReadFromStream();
}
