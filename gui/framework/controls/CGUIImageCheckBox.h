#pragma once
// A check box that shows one of ten images: a set for checked and one for unchecked, each
// with an image per state, stretched over the control.
#include <cstdint>

#include "gui/framework/CGUIObject.h"
#include "gui/framework/controls/HeldImages.h"

class CGUIImageCheckBox : public CGUIObject {
public:
    // Image slots of a set, in field and stream order.
    enum Slot { kStandard = 0, kHighlighted = 1, kPressed = 2, kGrayedOut = 3, kFocused = 4 };

    CGUIImageCheckBox();
    CGUIImageCheckBox(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                      CGUICompositeObject* parent, const int32_t& objectId, bool checked);

    virtual void SetChecked(bool checked);
    virtual bool IsChecked() { return checked_; }

    // Arguments per set in the order standard, pressed, highlighted, grayed out, focused;
    // each lands in the slot of its name. The old images are given back first.
    void SetImages(const int32_t& checkedStandard, const int32_t& checkedPressed, const int32_t& checkedHighlighted,
                   const int32_t& checkedGrayedOut, const int32_t& checkedFocused, const int32_t& uncheckedStandard,
                   const int32_t& uncheckedPressed, const int32_t& uncheckedHighlighted,
                   const int32_t& uncheckedGrayedOut, const int32_t& uncheckedFocused);
    int32_t GetImage(bool checked, Slot slot) const { return images_[(checked ? 0 : kSetSize) + slot]; }

    // Version, checked images, unchecked images (slot order), checked flag, the object's
    // attributes.
    void ReadFromStream() override;
    // A failing image is logged; the result stays true.
    bool DoDraw() override;
    // Toggles; never handled.
    bool DoClick(const int32_t& x, const int32_t& y) override;

private:
    static constexpr size_t kSetSize = 5;

    HeldImages<2 * kSetSize> images_;
    bool checked_ = false;
};
