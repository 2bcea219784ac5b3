/*
 * Shows one of ten images, five for the checked and five for the unchecked look, and flips the
 * flag on a click. SetImages and ReadFromStream fill the same image set, from which DoDraw picks
 * by flag and button state. A changed flag invalidates the area, which brings the other half of
 * the set into view.
 */
#include "gui/framework/controls/CGUIImageCheckBox.h"

#include "foundation/errors/CGUITrace.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/CGfxWrap.h"
#include "gui/framework/ClassVersion.h"

namespace {
constexpr int32_t kCheckBoxOpaque = 255;
}

CGUIImageCheckBox::CGUIImageCheckBox() = default;

CGUIImageCheckBox::CGUIImageCheckBox(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                                     CGUICompositeObject* parent, const int32_t& objectId, bool checked)
    : CGUIObject(x, y, width, height, parent, objectId), checked_(checked) {}

void CGUIImageCheckBox::SetChecked(bool checked) {
    if (checked == checked_) return;
    checked_ = checked;
    InvalidateArea();
}

void CGUIImageCheckBox::SetImages(const int32_t& checkedStandard, const int32_t& checkedPressed,
                                  const int32_t& checkedHighlighted, const int32_t& checkedGrayedOut,
                                  const int32_t& checkedFocused, const int32_t& uncheckedStandard,
                                  const int32_t& uncheckedPressed, const int32_t& uncheckedHighlighted,
                                  const int32_t& uncheckedGrayedOut, const int32_t& uncheckedFocused) {
    // Pressed and highlighted change places between the parameters and the stored order.
    // ReadFromStream stores its IDs as read, so the stream has highlighted before pressed.
    images_.Replace({checkedStandard, checkedHighlighted, checkedPressed, checkedGrayedOut, checkedFocused,
                     uncheckedStandard, uncheckedHighlighted, uncheckedPressed, uncheckedGrayedOut,
                     uncheckedFocused});
}

void CGUIImageCheckBox::ReadFromStream() {
    CGUIStreamReader& reader = *CGUIStreamReader::GetInstance();
    CheckClassVersion("CGUIImageCheckBox::ReadFromStream", reader.ReadInt());
    // IDs and flag are both read before the images are replaced, so a read that throws here leaves
    // the old images held.
    const auto ids = ReadImageIds<2 * kSetSize>();
    checked_ = reader.ReadBool();
    images_.Replace(ids);
    CGUIObject::ReadFromStream();
}

bool CGUIImageCheckBox::DoDraw() {
    try {
        // The first state that applies wins, with focus last: a grayed-out box with the focus
        // shows the grayed-out image, and a focused one under the pointer the highlighted image.
        Slot slot = kStandard;
        if (IsPressed()) {
            slot = kPressed;
        } else if (IsHighlighted()) {
            slot = kHighlighted;
        } else if (IsGrayedOut()) {
            slot = kGrayedOut;
        } else if (IsFocussed()) {
            slot = kFocused;
        }
        // The image is given the object's full width and height as its target, not its own size.
        CGfxWrap::GetInstance()->BlitImg(GetImage(checked_, slot), GetAbsXPos(), GetAbsoluteY(), GetWidth(),
                                         GetHeight(), true, kCheckBoxOpaque);
    } catch (...) {
        // The failure ends here, so a box without usable images still reports itself as drawn.
        static_cast<void>(CGUITrace::GetInstance().LogError(
            "ERROR: ",
            "CGUIImageCheckBox::DoDraw(): Problem with button images! Not set or standard image not loaded?\n"));
    }
    return true;
}

bool CGUIImageCheckBox::DoClick(const int32_t&, const int32_t&) {
    SetChecked(!IsChecked());
    // False even though the flag has changed, so the caller can't tell from the answer that the
    // box reacted.
    return false;
}
