#pragma once
// An image button, vertically centred at one end, and two text lines filling the rest of
// the width; with an empty second line the first takes the whole height. Read from a
// dialog file it takes its first three children: the button and the two text fields.
#include <cstdint>

#include "app/controls/fields/TextFieldLine.h"
#include "gui/framework/CGUICompositeObject.h"

class CGUIImageButton;
class CGUIString;
class CGUIText;
class CGUITextField;

class CNavTextFieldAndImageButton : public CGUICompositeObject {
public:
    // Any other side value puts the button at the left end.
    static constexpr int32_t kButtonRight = 0;
    static constexpr int32_t kButtonLeft = 1;

    CNavTextFieldAndImageButton();
    // One overload per kind of each label (text ID or string).
#define QELMO_TEXT_AND_BUTTON_CONSTRUCTOR(Label1, Label2)                                                         \
    CNavTextFieldAndImageButton(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,   \
                                const int32_t& buttonWidth, const int32_t& buttonHeight,                           \
                                CGUICompositeObject* parent, const int32_t& objectId, Label1 label1, Label2 label2, \
                                const int32_t& buttonSide)
    QELMO_TEXT_AND_BUTTON_CONSTRUCTOR(const int32_t&, const int32_t&);
    QELMO_TEXT_AND_BUTTON_CONSTRUCTOR(const int32_t&, const CGUIString&);
    QELMO_TEXT_AND_BUTTON_CONSTRUCTOR(const CGUIString&, const int32_t&);
    QELMO_TEXT_AND_BUTTON_CONSTRUCTOR(const CGUIString&, const CGUIString&);
#undef QELMO_TEXT_AND_BUTTON_CONSTRUCTOR

    CGUIImageButton* GetImageButton() const { return button_; }
    CGUITextField* GetFirstTextField() const { return first_; }
    CGUITextField* GetSecondTextField() const { return second_; }
    int32_t GetButtonSide() const { return side_; }

    // Both labels, then the height split between the lines. A field without its parts
    // logs and throws.
    void SetTexts(const int32_t& first, const int32_t& second);
    void SetTexts(const int32_t& first, const CGUIString& second);
    void SetTexts(const CGUIString& first, const int32_t& second);
    void SetTexts(const CGUIString& first, const CGUIString& second);

    // The composite's operation, then the parts' layout (when the field has them).
    void SetWidth(const int32_t& width) override;
    void SetHeight(const int32_t& height) override;
    // Version, button side, then the composite with the button and the two lines first.
    void ReadFromStream() override;

private:
    CNavTextFieldAndImageButton(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                                const int32_t& buttonWidth, const int32_t& buttonHeight, CGUICompositeObject* parent,
                                const int32_t& objectId, const TextFieldLabel& label1, const TextFieldLabel& label2,
                                const int32_t& buttonSide);
    bool IsButtonLeft() const { return side_ != kButtonRight; }
    bool HasParts() const { return button_ && first_ && second_; }
    void SetLabels(const TextFieldLabel& first, const TextFieldLabel& second);
    // The first line alone over the whole height, or the two lines half and half.
    void SplitHeight(int32_t height);

    int32_t side_ = kButtonLeft;
    CGUIImageButton* button_ = nullptr;
    CGUITextField* first_ = nullptr;
    CGUITextField* second_ = nullptr;
};
