#pragma once
// The header and result rows of the complex list: two or three search input lines one
// below the other, an icon, a button that stays hidden until its owner shows it, one
// background image and the row's entry ID as its value.
#include <array>
#include <cstdint>

#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/controls/HeldImages.h"

class CGUIImage;
class CNavGenericButton;
class CNavSearchInputField;

class CNavExtended3LineTextField : public CGUICompositeObject {
public:
    static constexpr int32_t kMaxLines = 3;

    // For the factory: no parts, background image 0, value 0.
    CNavExtended3LineTextField();
    // A line count other than 3 gives two lines. An icon image other than 0 moves the lines
    // right of the icon.
    CNavExtended3LineTextField(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                               const int32_t& lineX, const int32_t& lineWidth, const int32_t& iconWidth,
                               CGUICompositeObject* parent, const int32_t& objectId, const int32_t& lineCount,
                               const int32_t& iconImage);
    ~CNavExtended3LineTextField() override;

    // Index 0 to 2; none for another index and for line 3 of a two-line field.
    CNavSearchInputField* GetTextLine(const int32_t& index) const;
    CGUIImage* GetIcon() const { return icon_; }
    CNavGenericButton* GetButton() const { return button_; }
    // Does not invalidate.
    void SetBackgroundImage(const int32_t& imageId);
    int32_t GetBackgroundImage() const { return background_[0]; }
    void SetValue(const int32_t& value) { value_ = value; }
    int32_t GetValue() const { return value_; }
    bool IsFocusInside();
    bool IsPressedInside();

    bool DoDraw() override;
    // Version, background image, value, then the composite with the icon, the button and
    // two lines first; a fifth child is line 3.
    void ReadFromStream() override;

private:
    CGUIImage* icon_ = nullptr;
    CNavGenericButton* button_ = nullptr;
    std::array<CNavSearchInputField*, kMaxLines> lines_{};
    HeldImages<1> background_;
    int32_t value_ = 0;
};
