#pragma once
// A two-line row whose second line takes typed text, for dialogs whose buttons may act only
// once something was typed: while line 2 is empty up to three buttons stay grayed out, the
// first character ungrays them (when a partner field holds text too). While focused it can
// switch the dialog's on-screen keyboard to another layout.
#include <cstdint>

#include "app/controls/fields/CNavExtended2LineTextField.h"

class CGUIEvent;
class CNavSearchInputField;

class CNav2LineTextFieldStore : public CNavExtended2LineTextField {
public:
    // The keyboard object switched while the field has the focus.
    static constexpr int32_t kKeyboardObjectId = 341;
    static constexpr int32_t kFocusLayout = 2;
    static constexpr int32_t kIdleLayout = 1;

    // No keyboard switching, no partner; the buttons come from the stream.
    CNav2LineTextFieldStore();

    // Line 2 edits the key; the first character typed or the last one deleted changes the
    // buttons. Every failure is logged and thrown as the field's own.
    bool DoUserEvent(CGUIEvent* event) override;
    void FocusGained() override;
    bool ReleaseFocus() override;
    // Version, the three button IDs, keyboard flag, partner ID, then the two-line field.
    void ReadFromStream() override;

    int32_t GetButtonId() const { return buttonId_; }
    int32_t GetSecondButtonId() const { return secondButtonId_; }
    int32_t GetThirdButtonId() const { return thirdButtonId_; }
    bool SwitchesKeyboard() const { return switchKeyboard_; }
    int32_t GetPartnerId() const { return partnerId_; }

private:
    CNavSearchInputField* LineTwo() const;
    // Length 0 grays the buttons out, length 1 ungrays them unless the partner is empty.
    void UpdateButtons(uint32_t length);
    void ShowLineTwoCursor(bool show);

    int32_t buttonId_ = 0;
    int32_t secondButtonId_ = 0;
    int32_t thirdButtonId_ = 0;
    bool switchKeyboard_ = false;
    int32_t partnerId_ = 0;
};
