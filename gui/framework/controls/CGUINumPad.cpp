/*
 * Edits a string of digits with twelve buttons and mirrors it into the label of an attached text
 * field. Both the constructor and ReadFromStream hand their buttons to TakeButton, which files
 * them by grid position. DoClick then identifies the pressed button by comparing pointers, changes
 * text_ and copies it to the field. The pad's own string is the master copy; the field's label is
 * read only when the field is attached.
 */
#include "gui/framework/controls/CGUINumPad.h"

#include <algorithm>

#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUIEventHandler.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGUITextField.h"
#include "gui/framework/ClassVersion.h"
#include "gui/framework/controls/ChildRole.h"

namespace {
constexpr int32_t kPadButtonSize = 50 << 16;
constexpr int32_t kPadButtonCount = 12;
constexpr int32_t kPadColumns = 3;
// The labels of the grid in reading order, which is also the order of the file's children.
constexpr const char* kPadLabels[kPadButtonCount] = {"1", "2", "3", "4", "5", "6", "7", "8", "9",
                                                     "UNDO", "0", "CLEAR"};
constexpr int32_t kUndoPosition = 9;
constexpr int32_t kZeroPosition = 10;
constexpr int32_t kClearPosition = 11;
constexpr const char* kPadVersionText =
    "CGUINumPad::ReadFromStream:             Incompatible class version!             Current version is ";
}  // namespace

CGUINumPad::CGUINumPad() : CGUICompositeObject(0, 0, 0, 0, nullptr, 0) { SetFocusStop(true); }

CGUINumPad::CGUINumPad(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                       CGUICompositeObject* parent, const int32_t& objectId, const int32_t& maxLength)
    : CGUICompositeObject(x, y, width, height, parent, objectId), maxLength_(maxLength) {
    SetFocusStop(true);
    for (int32_t position = 0; position < kPadButtonCount; ++position) {
        // Children of the pad: the composite owns them.
        auto* button = new CGUIButton((position % kPadColumns) * kPadButtonSize,
                                      (position / kPadColumns) * kPadButtonSize, kPadButtonSize, kPadButtonSize,
                                      CGUIString(kPadLabels[position]), this, 0, nullptr);
        TakeButton(position, button);
    }
}

// Positions run from 0 to 11. The digits are stored by value, not by position: position 4 goes to
// digits_[5], and position 10 to digits_[0]. DoClick relies on this to turn an index back into a
// digit.
void CGUINumPad::TakeButton(int32_t position, CGUIButton* button) {
    if (position == kUndoPosition) {
        undo_ = button;
    } else if (position == kClearPosition) {
        clear_ = button;
    } else {
        digits_[static_cast<size_t>(position == kZeroPosition ? 0 : position + 1)] = button;
    }
}

void CGUINumPad::SetTextField(CGUITextField* field) {
    // Only the pointer is kept and each click uses it, so the field must stay alive while
    // attached. Null detaches it and leaves the string as it was. Text taken over from the label
    // is not cut to the maximum length.
    field_ = field;
    if (field_ && field_->GetLabel()) text_ = field_->GetLabel()->GetTextString();
}

void CGUINumPad::SetFontSize(const float& size) {
    for (CGUIButton* button : digits_) {
        // A slot is null when the stream held fewer children than buttons.
        if (button && button->GetLabel()) button->GetLabel()->SetFontSize(size);
    }
}

void CGUINumPad::SetFont(const int32_t& fontId) {
    for (CGUIButton* button : digits_) {
        if (button && button->GetLabel()) button->GetLabel()->SetFont(fontId);
    }
}

bool CGUINumPad::DoClick(const int32_t&, const int32_t&) {
    CGUIEventHandler* handler = CGUIEventHandler::GetInstance();
    CGUIObject* pressed = handler ? handler->GetPressedObject() : nullptr;
    if (pressed) {
        const auto digit = std::find(digits_.begin(), digits_.end(), pressed);
        // The index found is the digit itself. Once the string has reached the maximum length
        // further digits are ignored, while the other two buttons still work.
        if (text_.GetLength() < static_cast<unsigned>(maxLength_) && digit != digits_.end()) {
            text_ += CGUIString(static_cast<int>(digit - digits_.begin()));
        }
        if (pressed == clear_) text_.Clear();
        // Removes the last character: "123" is split at 2 and leaves "12". The test for an empty
        // string keeps the split position from going below zero.
        if (pressed == undo_ && !text_.IsEmpty()) {
            CGUIString left;
            static_cast<void>(text_.SplitAt(text_.GetLength() - 1, &left, nullptr));
            text_ = left;
        }
    }
    // Runs after every click, even one that changed nothing, so the label is brought back in line
    // with text_.
    if (field_) {
        if (CGUIText* label = field_->GetLabel()) label->SetText(text_);
        field_->InvalidateArea();
    }
    return true;
}

void CGUINumPad::ReadFromStream() {
    CGUIStreamReader& reader = *CGUIStreamReader::GetInstance();
    CheckClassVersionWithText(kPadVersionText, reader.ReadInt());
    maxLength_ = reader.ReadInt();
    CGUICompositeObject::ReadFromStream();
    // Children past the twelfth are not taken as buttons, and with fewer the remaining pointers
    // stay null.
    const int32_t count = std::min(GetNumberOfChildren(), kPadButtonCount);
    for (int32_t position = 0; position < count; ++position) {
        TakeButton(position, TakeChildAs<CGUIButton>(*this, position, "CGUINumPad::ReadFromStream", "CGUIButton"));
    }
}
