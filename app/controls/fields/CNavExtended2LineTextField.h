#pragma once
// A list row or search-list header: a double text field with an optional icon on its left
// and a button on its right, over a background image that shows the row's state. The
// owner attaches an integer value to the row.
#include <cstdint>

#include "app/controls/fields/TextFieldLine.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/controls/HeldImages.h"

class CGUIString;
class CNavDbTextField;
class CNavGenericButton;
class CNavImage;

class CNavExtended2LineTextField : public CGUICompositeObject {
public:
    // Positions in the image set, in the order the stream gives them.
    enum Image : int32_t { kGrayedOut = 0, kKeyFocus = 1, kPointerFocus = 2, kPressed = 3, kStandard = 4 };

    // For the factory: no parts, all images 0, value 0.
    CNavExtended2LineTextField();
    // One overload per kind of each line's text (text ID or string).
#define QELMO_EXTENDED_2LINE_CONSTRUCTOR(Text1, Text2)                                                            \
    CNavExtended2LineTextField(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,     \
                               const int32_t& textX, const int32_t& maxTextWidth, CGUICompositeObject* parent,     \
                               const int32_t& objectId, Text1 line1, Text2 line2, bool cursor1, bool cursor2,      \
                               const int32_t& iconImage, bool buttonVisible, const int32_t& standardImage,         \
                               const int32_t& value)
    QELMO_EXTENDED_2LINE_CONSTRUCTOR(const int32_t&, const int32_t&);
    QELMO_EXTENDED_2LINE_CONSTRUCTOR(const int32_t&, const CGUIString&);
    QELMO_EXTENDED_2LINE_CONSTRUCTOR(const CGUIString&, const int32_t&);
    QELMO_EXTENDED_2LINE_CONSTRUCTOR(const CGUIString&, const CGUIString&);
#undef QELMO_EXTENDED_2LINE_CONSTRUCTOR
    ~CNavExtended2LineTextField() override;

    // The icon (placed and sized only for an icon image other than 0, the text moving right
    // of it) and the button right of the text, hidden unless asked for.
    void CreateParts(const int32_t& iconImage, bool buttonVisible, const int32_t& standardImage,
                     const int32_t& value);
    // Does not invalidate.
    void SetImages(const int32_t& standard, const int32_t& pressed, const int32_t& pointerFocus,
                   const int32_t& grayedOut, const int32_t& keyFocus);
    void SetValue(const int32_t& value) { value_ = value; }
    int32_t GetValue() const { return value_; }

    CNavDbTextField* GetDoubleTextField() const { return text_; }
    CNavImage* GetIcon() const { return icon_; }
    CNavGenericButton* GetButton() const { return button_; }
    int32_t GetGrayedOutImage() const { return images_[kGrayedOut]; }
    int32_t GetKeyFocusImage() const { return images_[kKeyFocus]; }
    int32_t GetPointerFocusImage() const { return images_[kPointerFocus]; }
    int32_t GetPressedImage() const { return images_[kPressed]; }
    int32_t GetStandardImage() const { return images_[kStandard]; }

    // The event handler's focused (pressed) object is the field or lies inside it.
    bool IsFocusInside();
    bool IsPressedInside();

    // The background of the state: disabled, pressed, focused, standard.
    bool DoDraw() override;
    void FocusGained() override;
    bool ReleaseFocus() override;
    // The text takes the change of width and the button moves after it, keeping its width.
    void SetWidth(const int32_t& width) override;
    // The text takes the height; icon and button are centred.
    void SetHeight(const int32_t& height) override;
    // Version, the five images, value, then the composite with the double text field, the
    // icon and the button as its first children.
    void ReadFromStream() override;
    // Click and double click take the focus and answer false, so the owner sees them too.
    bool DoClick(const int32_t& x, const int32_t& y) override;
    bool DoDoubleClick(const int32_t& x, const int32_t& y) override;
    bool DoButtonDown(const int32_t& x, const int32_t& y) override;
    bool DoButtonUp(const int32_t& x, const int32_t& y) override;

private:
    CNavExtended2LineTextField(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                               const int32_t& textX, const int32_t& maxTextWidth, CGUICompositeObject* parent,
                               const int32_t& objectId, const TextFieldLabel& line1, const TextFieldLabel& line2,
                               bool cursor1, bool cursor2);
    int32_t ImageToDraw();

    CNavDbTextField* text_ = nullptr;
    CNavImage* icon_ = nullptr;
    CNavGenericButton* button_ = nullptr;
    HeldImages<5> images_;
    int32_t value_ = 0;
};
