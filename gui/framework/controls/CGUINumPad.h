#pragma once
// Twelve buttons (digits, "UNDO", "CLEAR") that edit a digit string up to a maximum
// length; after every click the string is copied into the label of an attached text
// field. The buttons draw; the pad draws nothing of its own.
#include <array>
#include <cstdint>

#include "foundation/errors/CGUISubject.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUICompositeObject.h"

class CGUIButton;
class CGUITextField;

class CGUINumPad : public CGUICompositeObject, public CGUISubject {
public:
    // No buttons, maximum length 0: for pads read from a stream.
    CGUINumPad();
    // Makes its twelve 50 x 50 buttons in a 3 x 4 grid from the top-left corner.
    CGUINumPad(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
               CGUICompositeObject* parent, const int32_t& objectId, const int32_t& maxLength);

    virtual CGUIString GetText() { return text_; }
    // With a field, the string takes over the text of its label.
    void SetTextField(CGUITextField* field);
    // The labels of the ten digit buttons only.
    void SetFontSize(const float& size);
    void SetFont(const int32_t& fontId);
    // The button of a digit (0..9), "CLEAR" and "UNDO"; none when the file lacked it.
    CGUIButton* GetDigitButton(int32_t digit) const { return digits_[static_cast<size_t>(digit)]; }
    CGUIButton* GetClearButton() const { return clear_; }
    CGUIButton* GetUndoButton() const { return undo_; }

    bool DoDraw() override { return true; }
    // Edits the string by the pressed button and shows it in the field; handled.
    bool DoClick(const int32_t& x, const int32_t& y) override;
    // Version, maximum length, the composite's attributes; the children are the buttons by
    // position (1-9, "UNDO", 0, "CLEAR"). A child in a button position that is no button
    // fails the load.
    void ReadFromStream() override;

private:
    void TakeButton(int32_t position, CGUIButton* button);

    CGUITextField* field_ = nullptr;
    std::array<CGUIButton*, 10> digits_{};
    CGUIButton* clear_ = nullptr;
    CGUIButton* undo_ = nullptr;
    CGUIString text_;
    int32_t maxLength_ = 0;
};
