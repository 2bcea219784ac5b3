#pragma once
// The vertical bar of the scrollable list: a background image that fills the bar, a
// scroll-up button at the top and a scroll-down button at the bottom, centred across the
// bar with the same margin at the end as at the sides. The bar itself takes no input: the
// list reacts to its buttons.
#include <cstdint>

#include "gui/framework/CGUICompositeObject.h"

class CGUIImage;
class CGUIImageButton;

class CGUIScrollBar : public CGUICompositeObject {
public:
    // Object IDs of the parts.
    static constexpr int32_t kDownButtonId = -1;
    static constexpr int32_t kUpButtonId = -2;
    static constexpr int32_t kBackgroundId = -3;

    // No parts: for bars read from a stream.
    CGUIScrollBar();
    CGUIScrollBar(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                  CGUICompositeObject* parent, const int32_t& objectId);

    // The bar takes the image's width (re-centring the buttons); the background the image's
    // height and the bar's width.
    void SetBackgroundImage(const int32_t& imageId);
    // Standard, pressed, highlighted, grayed out; the standard image serves as the focused
    // one and gives the button its size.
    void SetUpButtonImages(const int32_t& a, const int32_t& b, const int32_t& c, const int32_t& d);
    void SetDownButtonImages(const int32_t& a, const int32_t& b, const int32_t& c, const int32_t& d);
    // Re-centre both buttons across the bar.
    void SetWidth(const int32_t& width) override;
    // Moves the down button to the new bottom.
    void SetHeight(const int32_t& height) override;

    CGUIImage* GetBackground() const { return background_; }
    CGUIImageButton* GetUpButton() const { return upButton_; }
    CGUIImageButton* GetDownButton() const { return downButton_; }

    // Version (at most 1), the composite's attributes; children 0 to 2 must be the
    // background image, the up button and the down button.
    void ReadFromStream() override;

private:
    void CentreAcross(CGUIObject* button);
    void AlignUp();
    void AlignDown();
    void PlaceUp();
    void PlaceDown();
    void SetButtonImages(CGUIImageButton* button, int32_t a, int32_t b, int32_t c, int32_t d);

    CGUIImage* background_ = nullptr;
    CGUIImageButton* downButton_ = nullptr;
    CGUIImageButton* upButton_ = nullptr;
};
