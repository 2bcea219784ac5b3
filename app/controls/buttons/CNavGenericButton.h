#pragma once
// The program's standard button: the framework's image button with a second set of five
// state images (the icon) drawn at an icon offset over the background, a second label,
// an optional one-pixel drop shadow per label and a downward shift of each label while
// the button is pressed. List fillers stamp rows from a template button.
#include <array>
#include <cstdint>
#include <memory>

#include "app/controls/base/ControlImages.h"
#include "gui/framework/CGUIImageButton.h"

class CGUIString;
class CGUIText;

class CNavGenericButton : public CGUIImageButton {
public:
    // Index of a state in the five-image sets.
    enum State { kStandard = 0, kPressed = 1, kHighlighted = 2, kGrayedOut = 3, kFocused = 4 };

    // For the factory: no icons, offsets 0, no second label, no shadows.
    CNavGenericButton();
    // For code; geometry and icon offset unscaled. A label text ID 0 or an empty label
    // gives no label; a second label may be given by ID or by string, not both.
    CNavGenericButton(const int32_t& x, const int32_t& y, const int32_t& iconX, const int32_t& iconY,
                      const int32_t& width, const int32_t& height, const int32_t& label, const int32_t& secondLabel,
                      CGUICompositeObject* parent, const int32_t& objectId, CGUICommand* command, bool labelShadow);
    CNavGenericButton(const int32_t& x, const int32_t& y, const int32_t& iconX, const int32_t& iconY,
                      const int32_t& width, const int32_t& height, const int32_t& label,
                      const CGUIString& secondLabel, CGUICompositeObject* parent, const int32_t& objectId,
                      CGUICommand* command, bool labelShadow);
    CNavGenericButton(const int32_t& x, const int32_t& y, const int32_t& iconX, const int32_t& iconY,
                      const int32_t& width, const int32_t& height, const CGUIString& label,
                      const int32_t& secondLabel, CGUICompositeObject* parent, const int32_t& objectId,
                      CGUICommand* command, bool labelShadow);
    CNavGenericButton(const int32_t& x, const int32_t& y, const int32_t& iconX, const int32_t& iconY,
                      const int32_t& width, const int32_t& height, const CGUIString& label,
                      const CGUIString& secondLabel, CGUICompositeObject* parent, const int32_t& objectId,
                      CGUICommand* command, bool labelShadow);
    // Stamps a row: the template's place, parent, ID, images and labels, but no command.
    explicit CNavGenericButton(const CNavGenericButton& templateButton);
    CNavGenericButton& operator=(const CNavGenericButton&) = delete;
    ~CNavGenericButton() override;

    // The icon images (the background images are CGUIImageButton::SetImages); does not
    // invalidate.
    void SetImages(const int32_t& standard, const int32_t& pressed, const int32_t& highlighted,
                   const int32_t& grayedOut, const int32_t& focused);
    // Scaled to the screen; does not invalidate.
    void SetIconOffset(const int32_t& x, const int32_t& y);
    // Both invalidate the button.
    void SetSecondLabel(const int32_t& textId);
    void SetSecondLabelText(const CGUIString& text);
    CGUIText* GetSecondLabel() const { return secondLabel_.get(); }
    void SetSecondLabelShadow(bool shadow) { secondLabelShadow_ = shadow; }
    void SetSecondLabelPressedOffset(const int32_t& offset) { secondLabelPressedOffset_ = offset; }

    const std::array<int32_t, 5>& GetIconImages() const { return icons_.Ids(); }
    int32_t GetIconXOffset() const { return iconX_; }
    int32_t GetIconYOffset() const { return iconY_; }
    bool HasLabelShadow() const { return labelShadow_; }
    bool HasSecondLabelShadow() const { return secondLabelShadow_; }
    int32_t GetLabelPressedOffset() const { return labelPressedOffset_; }
    int32_t GetSecondLabelPressedOffset() const { return secondLabelPressedOffset_; }

    // Version, five icons, icon offset, both pressed offsets, label shadow, second label,
    // then the image button's attributes.
    void ReadFromStream() override;
    // Background and icon of the state, then the labels; drawing errors are only logged.
    bool DoDraw() override;

protected:
    // The common tail of the constructors for code.
    void Init(const int32_t& iconX, const int32_t& iconY, const CGUIString& secondLabelText,
              const int32_t& secondLabelId, bool labelShadow);
    void InitFromTemplate(const CNavGenericButton& templateButton);
    void DrawLabel(CGUIText& text, int32_t pressedOffset, bool shadow);
    // Whether the focus images show: the button has the focus and the last input was a key.
    bool ShowsFocusImages();

private:
    // The state whose images the generic button draws.
    State DrawnState();

    HeldImages<5> icons_;
    int32_t iconX_ = 0;
    int32_t iconY_ = 0;
    std::unique_ptr<CGUIText> secondLabel_;
    bool labelShadow_ = false;
    bool secondLabelShadow_ = false;
    int32_t labelPressedOffset_ = 0;
    int32_t secondLabelPressedOffset_ = 0;
};
