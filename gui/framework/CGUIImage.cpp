#include "gui/framework/CGUIImage.h"

#include "foundation/errors/CGUITrace.h"
#include "gui/framework/CGUIResourceManager.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/CGfxWrap.h"
#include "gui/framework/ClassVersion.h"
#include "gui/framework/RequiredServices.h"

namespace {

constexpr int32_t kImageOpaque = 255;
constexpr int32_t kFixedHalfDivisor = 0x20000;  // 2.0


}  // namespace

CGUIImage::CGUIImage() { RefuseInput(); }

CGUIImage::CGUIImage(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                     CGUICompositeObject* parent, const int32_t& objectId, const bool& scale)
    : CGUIObject(x, y, width, height, parent, objectId), scale_(scale) {
    RefuseInput();
}

CGUIImage::CGUIImage(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                     const int32_t& imageId, CGUICompositeObject* parent, const int32_t& objectId, const bool& scale)
    : CGUIObject(x, y, width, height, parent, objectId), scale_(scale) {
    RefuseInput();
    RequiredResources("CGUIImage::CGUIImage").RequestImageResource(imageId);
    imageId_ = imageId;
}

CGUIImage::CGUIImage(const int32_t& x, const int32_t& y, const int32_t& imageId, CGUICompositeObject* parent,
                     const int32_t& objectId, const bool& scale)
    : CGUIObject(x, y, 0, 0, parent, objectId), scale_(scale) {
    RefuseInput();
    // Both first: a refusal leaves no use of the image behind.
    static_cast<void>(RequiredGfx("CGUIImage::CGUIImage"));
    RequiredResources("CGUIImage::CGUIImage").RequestImageResource(imageId);
    imageId_ = imageId;
    TakeImageSize();
}

CGUIImage::~CGUIImage() { CGUIResourceManager::GiveBackImageUse(imageId_); }

void CGUIImage::RefuseInput() {
    SetFocussable(false);
    SetDisabled(true);
}

void CGUIImage::TakeImageSize() {
    CGfxWrap& gfx = RequiredGfx("CGUIImage::TakeImageSize");
    SetWidth(gfx.GetImgWidth(imageId_) << 16);
    SetHeight(gfx.GetImgHeight(imageId_) << 16);
}

void CGUIImage::SetImage(const int32_t& imageId, bool resize) {
    if (imageId == imageId_) return;
    if (resize) static_cast<void>(RequiredGfx("CGUIImage::SetImage"));
    CGUIResourceManager& resources = RequiredResources("CGUIImage::SetImage");
    resources.FreeImageResource(imageId_);
    imageId_ = 0;
    resources.RequestImageResource(imageId);
    imageId_ = imageId;
    if (resize) TakeImageSize();
}

bool CGUIImage::DoDraw() {
    // Without a wrapper the refusal is logged like any failure to draw.
    try {
        CGfxWrap& gfx = RequiredGfx("CGUIImage::DoDraw");
        if (scale_) {
            gfx.BlitImg(imageId_, GetAbsXPos(), GetAbsoluteY(), GetWidth(), GetHeight(), true, kImageOpaque);
        } else {
            const int32_t x = GetAbsXPos() + FixDiv(GetWidth() - (gfx.GetImgWidth(imageId_) << 16), kFixedHalfDivisor);
            const int32_t y =
                GetAbsoluteY() + FixDiv(GetHeight() - (gfx.GetImgHeight(imageId_) << 16), kFixedHalfDivisor);
            gfx.BlitImg(imageId_, x, y);
        }
    } catch (...) {
        static_cast<void>(CGUITrace::GetInstance().LogError(
            "ERROR: ", "CGUIImage::DoDraw: Problem with blitting the image with ID " + CGUIString(imageId_) + ".\n"));
    }
    return true;
}

void CGUIImage::ReadFromStream() {
    CGUIStreamReader& reader = *CGUIStreamReader::GetInstance();
    CheckClassVersion("CGUIImage::ReadFromStream", reader.ReadInt());
    const int32_t imageId = reader.ReadInt();
    scale_ = reader.ReadBool();
    // A streamed image holds none before, so nothing is freed.
    RequiredResources("CGUIImage::ReadFromStream").RequestImageResource(imageId);
    imageId_ = imageId;
    CGUIObject::ReadFromStream();
}
