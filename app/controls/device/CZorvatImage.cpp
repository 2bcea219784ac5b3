/*
 * Draws one picture over another: ReadFromStream takes the back image and the stretch flag before
 * the base image's own data, and DoDraw blits in that order so the control's own image ends up on
 * top.
 */
#include "app/controls/device/CZorvatImage.h"

#include "app/controls/base/ControlStream.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/CGfxWrap.h"

namespace {
constexpr int32_t kZorvatImageOpaque = 255;
}

void CZorvatImage::ReadFromStream() {
    CGUIStreamReader& reader = *CGUIStreamReader::GetInstance();
    ReadControlVersionBlankEnd("CZorvatImage::ReadFromStream");
    const int32_t backImage = reader.ReadInt();
    stretch_ = reader.ReadBool();
    backImage_.Replace({backImage});
    CGUIImage::ReadFromStream();
}

bool CZorvatImage::DoDraw() {
    CGfxWrap& gfx = *CGfxWrap::GetInstance();
    // Image 0 stands for no back image, and then only the own image is drawn.
    if (backImage_[0] != 0) {
        gfx.BlitImg(backImage_[0], GetAbsXPos(), GetAbsoluteY(), GetWidth(), GetHeight(), true, kZorvatImageOpaque);
    }
    gfx.BlitImg(GetImage(), GetAbsXPos(), GetAbsoluteY(), GetWidth(), GetHeight(), stretch_, kZorvatImageOpaque);
    return true;
}
