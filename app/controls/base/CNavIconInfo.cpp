/*
 * Holds a background, an icon and a text, filled by the constructor or from the stream, and paints
 * them in DoDraw. Both ways of filling end by clearing the focus flag through the base class,
 * because the class's own setter ignores its argument.
 */
#include "app/controls/base/CNavIconInfo.h"

#include "app/controls/base/ControlStream.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/ControlLabel.h"

CNavIconInfo::CNavIconInfo() { CGUIObject::SetFocussable(false); }

CNavIconInfo::CNavIconInfo(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                           CGUICompositeObject* parent, const int32_t& objectId, const CGUIString& text,
                           const int32_t& iconImage, const int32_t& iconX, const int32_t& iconY,
                           const int32_t& backgroundImage)
    : CGUIObject(x, y, width, height, parent, objectId), iconX_(iconX), iconY_(iconY) {
    icon_.Replace({iconImage});
    background_.Replace({backgroundImage});
    text_ = std::make_unique<CGUIText>(this, text, 0, 0, true);
    SetDisabled(true);
    CGUIObject::SetFocussable(false);
}

CNavIconInfo::~CNavIconInfo() = default;

void CNavIconInfo::SetBackgroundImage(const int32_t& imageId) { background_.Replace({imageId}); }
void CNavIconInfo::SetIconImage(const int32_t& imageId) { icon_.Replace({imageId}); }

// Left empty so that a call through the base interface cannot turn the focus on.
void CNavIconInfo::SetFocussable(bool) {}

void CNavIconInfo::ReadFromStream() {
    ReadControlVersion("CNavIconInfo::ReadFromStream");
    background_.Replace({ReadControlInt()});
    icon_.Replace({ReadControlInt()});
    // Scaled to the screen while reading, unlike the constructor's offsets: 10.0 at a factor of
    // 1.5 is stored as 15.0.
    iconX_ = ReadControlFixedX();
    iconY_ = ReadControlFixedY();
    text_ = LoadOwnedLabel(this);
    CGUIObject::ReadFromStream();
    // The plain object's attributes carry a focussable flag of their own.
    CGUIObject::SetFocussable(false);
}

bool CNavIconInfo::DoDraw() {
    if (GetBackgroundImage() != 0) BlitOverObject(GetBackgroundImage(), *this);
    // The test for 0 matters here, since BlitAtOffset asks for the image's size before it draws.
    if (GetIconImage() != 0) BlitAtOffset(GetIconImage(), *this, iconX_, iconY_);
    if (text_) text_->Draw();
    return true;
}
