#pragma once
// A button drawn with one image per visual state instead of the capsule. It holds one use
// of each of its five images at the resource manager.
#include <cstdint>

#include "gui/framework/CGUIButton.h"

class CGUIImageButton : public CGUIButton {
public:
    // All five images 0.
    CGUIImageButton();
    CGUIImageButton(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                    const int32_t& textId, CGUICompositeObject* parent, const int32_t& objectId,
                    CGUICommand* command);
    CGUIImageButton(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                    const CGUIString& label, CGUICompositeObject* parent, const int32_t& objectId,
                    CGUICommand* command);
    ~CGUIImageButton() override;

    // Frees the five current images and requests the new ones; does not invalidate.
    void SetImages(const int32_t& standard, const int32_t& pressed, const int32_t& highlighted,
                   const int32_t& grayedOut, const int32_t& focused);
    int32_t GetStandardImage() const { return standard_; }
    int32_t GetPressedImage() const { return pressed_; }
    int32_t GetHighlightedImage() const { return highlighted_; }
    int32_t GetGrayedOutImage() const { return grayedOut_; }
    int32_t GetFocusedImage() const { return focused_; }

    // Version, standard, highlighted, pressed, grayed-out and focused image, then the
    // button's own attributes.
    void ReadFromStream() override;
    // The image of the state (pressed before highlighted before grayed out before
    // focused), then the label.
    bool DoDraw() override;

private:
    void FreeImages();

    int32_t pressed_ = 0;
    int32_t highlighted_ = 0;
    int32_t standard_ = 0;
    int32_t grayedOut_ = 0;
    int32_t focused_ = 0;
};
