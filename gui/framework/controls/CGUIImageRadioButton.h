#pragma once
// A radio button that shows one of six images, by its selection and its state, at the
// image's own size, with its label on top.
#include <array>
#include <cstdint>

#include "gui/framework/controls/CGUIRadioButton.h"
#include "gui/framework/controls/HeldImages.h"

class CGUIImageRadioButton : public CGUIRadioButton {
public:
    // Images in field and stream order.
    enum Slot {
        kSelectedPressed = 0,
        kSelectedHighlighted,
        kSelectedStandard,
        kUnselectedPressed,
        kUnselectedHighlighted,
        kUnselectedStandard,
        kSlotCount
    };
    using Images = std::array<int32_t, kSlotCount>;

    // No images: for buttons read from a stream.
    CGUIImageRadioButton();
    // The images of the global image properties.
    CGUIImageRadioButton(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                         CGUIRadioButtonGroup* group, const int32_t& objectId, const CGUIString& label);
    CGUIImageRadioButton(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                         CGUIRadioButtonGroup* group, const int32_t& objectId, const int32_t& labelTextId);
    // The given images, in slot order.
    CGUIImageRadioButton(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                         CGUIRadioButtonGroup* group, const int32_t& objectId, const CGUIString& label,
                         const Images& images);
    CGUIImageRadioButton(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                         CGUIRadioButtonGroup* group, const int32_t& objectId, const int32_t& labelTextId,
                         const Images& images);

    // Gives the old images back, then holds the new ones (slot order).
    void SetImages(const Images& images);
    int32_t GetImage(Slot slot) const { return images_[slot]; }

    // Version, the six images, then the radio button's whole element body.
    void ReadFromStream() override;
    // Grayed out has no image of its own: the standard one shows.
    bool DoDraw() override;

private:
    // The images of the global image properties.
    static Images PropertyImages();

    HeldImages<kSlotCount> images_;
};
