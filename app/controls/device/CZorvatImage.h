#pragma once
// An image control with a second image drawn behind its own; both fill the control's
// rectangle, the back one stretched, the own one stretched or cropped by a flag of its own.
#include <cstdint>

#include "gui/framework/CGUIImage.h"
#include "gui/framework/controls/HeldImages.h"

class CZorvatImage : public CGUIImage {
public:
    CZorvatImage() = default;

    // Version, back image, stretch flag, then the image.
    void ReadFromStream() override;
    bool DoDraw() override;

    int32_t GetBackImage() const { return backImage_[0]; }
    bool IsStretched() const { return stretch_; }

private:
    HeldImages<1> backImage_;
    bool stretch_ = false;
};
