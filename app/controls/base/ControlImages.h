#pragma once
// Images of the program's controls: held through the framework's `HeldImages` (one use per
// held ID), drawn at the control's absolute spot.
#include <cstdint>

#include "gui/framework/controls/HeldImages.h"

class CGUIObject;

// Image 0 is no image; IDs the resource manager does not know are kept by the controls but
// neither requested nor drawn, so a stray ID in a dialog file costs a picture and nothing else.
[[nodiscard]] bool IsDrawableImage(int32_t imageId);
// Stretched over the object's absolute rectangle, opaque; image 0 draws nothing.
void BlitOverObject(int32_t imageId, CGUIObject& object);
// At the object's absolute position plus the offset, at the image's own size times the
// screen scale factors. The size queries run even for image 0, and throw where the
// graphics wrapper throws for an image that is not set.
void BlitAtOffset(int32_t imageId, CGUIObject& object, int32_t xOffset, int32_t yOffset);
