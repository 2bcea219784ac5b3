#pragma once
// A slider drawn from images: a track stretched over the width and a knob at its own size,
// whose image follows the state. Knob and track sizes come from the images.
#include <array>
#include <cstdint>

#include "gui/framework/controls/CGUISlider.h"
#include "gui/framework/controls/HeldImages.h"

class CGUIImageSlider : public CGUISlider {
public:
    // Images in field and stream order.
    enum Slot { kTrack = 0, kKnob, kKnobHighlighted, kKnobPressed, kSlotCount };
    using Images = std::array<int32_t, kSlotCount>;

    // No images: for sliders read from a stream.
    CGUIImageSlider();
    // The framework's default slider images.
    CGUIImageSlider(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                    const int32_t& value, const int32_t& minimum, const int32_t& maximum, CGUICompositeObject* parent,
                    const int32_t& objectId);
    CGUIImageSlider(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                    const int32_t& value, const int32_t& minimum, const int32_t& maximum, CGUICompositeObject* parent,
                    const int32_t& objectId, const Images& images);

    // Gives the old images back, holds the new ones and takes the knob and track sizes from
    // them.
    void SetImages(const Images& images);
    int32_t GetImage(Slot slot) const { return images_[slot]; }
    int32_t GetKnobWidth() const { return knobWidth_; }
    int32_t GetKnobHeight() const { return knobHeight_; }
    int32_t GetTrackHeight() const { return trackHeight_; }

    // Version, the four images, then the slider's whole element body.
    void ReadFromStream() override;
    bool DoDraw() override;

private:
    HeldImages<kSlotCount> images_;
    int32_t knobWidth_ = 0;    // pixels
    int32_t knobHeight_ = 0;   // pixels
    int32_t trackHeight_ = 0;  // pixels
};
