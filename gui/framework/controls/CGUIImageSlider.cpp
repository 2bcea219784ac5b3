/*
 * Draws a slider as a stretched track with a knob image over it, both centred on the control's
 * middle line. SetImages holds the images and caches their pixel sizes, and DoDraw places
 * everything from those cached sizes, so images are changed through SetImages only. Positions and
 * the control's size are 16.16 fixed point while image sizes are whole pixels, hence the shifts
 * and factors of 0x10000.
 */
#include "gui/framework/controls/CGUIImageSlider.h"

#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/CGfxWrap.h"
#include "gui/framework/ClassVersion.h"

namespace {
// Track, knob, knob highlighted, knob pressed.
constexpr CGUIImageSlider::Images kDefaultSliderImages = {-11, -10, -9, -8};
constexpr int32_t kSliderOpaque = 255;
}  // namespace

CGUIImageSlider::CGUIImageSlider() = default;

CGUIImageSlider::CGUIImageSlider(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                                 const int32_t& value, const int32_t& minimum, const int32_t& maximum,
                                 CGUICompositeObject* parent, const int32_t& objectId)
    : CGUIImageSlider(x, y, width, height, value, minimum, maximum, parent, objectId, kDefaultSliderImages) {}

CGUIImageSlider::CGUIImageSlider(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                                 const int32_t& value, const int32_t& minimum, const int32_t& maximum,
                                 CGUICompositeObject* parent, const int32_t& objectId, const Images& images)
    : CGUISlider(x, y, width, height, value, minimum, maximum, parent, objectId) {
    SetImages(images);
}

void CGUIImageSlider::SetImages(const Images& images) {
    images_.Replace(images);
    // Held first, so the sizes are those of loaded images. Loading a dialog needs no
    // screen: without a wrapper the sizes stay 0.
    CGfxWrap* gfx = CGfxWrap::GetInstance();
    // Only the standard knob is measured. DoDraw places the highlighted and pressed knobs with the
    // same sizes, so images of another size would sit off centre.
    knobWidth_ = gfx ? gfx->GetImgWidth(images_[kKnob]) : 0;
    knobHeight_ = gfx ? gfx->GetImgHeight(images_[kKnob]) : 0;
    trackHeight_ = gfx ? gfx->GetImgHeight(images_[kTrack]) : 0;
}

void CGUIImageSlider::ReadFromStream() {
    CheckClassVersion("CGUIImageSlider::ReadFromStream", CGUIStreamReader::GetInstance()->ReadInt());
    SetImages(ReadImageIds<kSlotCount>());
    CGUISlider::ReadFromStream();
}

bool CGUIImageSlider::DoDraw() {
    CGfxWrap& gfx = *CGfxWrap::GetInstance();
    const int32_t x = GetAbsXPos();
    const int32_t w = GetWidth();
    const int32_t mid = GetAbsoluteY() + GetHeight() / 2;
    // Halving in whole pixels before scaling keeps the offset from the middle free of fractions: a
    // track 9 pixels high starts 4 pixels above it.
    gfx.BlitImg(images_[kTrack], x, mid - (trackHeight_ / 2) * 0x10000, w, trackHeight_ * 0x10000, true,
                kSliderOpaque);
    Slot knob = kKnob;
    if (IsPressed()) {
        knob = kKnobPressed;
    } else if (IsHighlighted() || IsFocussed()) {
        knob = kKnobHighlighted;
    }
    // The knob can travel the width less its own: a control of 200 pixels with a knob of 20 passes
    // 180 to KnobOffset, whose result is in pixels too.
    const int32_t left = x + KnobOffset((w >> 16) - knobWidth_) * 0x10000;
    gfx.BlitImg(images_[knob], left, mid - (knobHeight_ / 2) * 0x10000);
    return true;
}
