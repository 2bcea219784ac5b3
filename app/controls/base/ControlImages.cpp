/*
 * Draws images at a control's absolute position, either stretched to the control or at the image's
 * own scaled size.
 */
#include "app/controls/base/ControlImages.h"

#include "app/controls/base/ControlStream.h"
#include "gui/framework/CGUIObject.h"
#include "gui/framework/CGUIResourceManager.h"
#include "gui/framework/CGfxWrap.h"

namespace {

constexpr int32_t kControlImageOpaque = 255;

}  // namespace

bool IsDrawableImage(int32_t imageId) {
    // 0 is excluded by itself, whatever the range of IDs.
    return imageId != 0 && imageId >= CGUIResourceManager::kFirstImageID &&
           imageId <= CGUIResourceManager::kLastImageID;
}

void BlitOverObject(int32_t imageId, CGUIObject& object) {
    CGfxWrap::GetInstance()->BlitImg(imageId, object.GetAbsXPos(), object.GetAbsoluteY(), object.GetWidth(),
                                     object.GetHeight(), true, kControlImageOpaque);
}

void BlitAtOffset(int32_t imageId, CGUIObject& object, int32_t xOffset, int32_t yOffset) {
    CGfxWrap& gfx = *CGfxWrap::GetInstance();
    // Only the size is scaled here; the offset is added as it comes. An image 32 pixels wide at a
    // factor of 1.5 is drawn 48 wide.
    const int32_t width = ScaledPixelsX(gfx.GetImgWidth(imageId));
    const int32_t height = ScaledPixelsY(gfx.GetImgHeight(imageId));
    gfx.BlitImg(imageId, FixAdd(object.GetAbsXPos(), xOffset), FixAdd(object.GetAbsoluteY(), yOffset), width,
                height, true, kControlImageOpaque);
}
