#include "app/controls/fields/CNavTextInfo.h"

#include "app/controls/base/ControlStream.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/ControlLabel.h"

CNavTextInfo::CNavTextInfo() { CGUIObject::SetFocussable(false); }

CNavTextInfo::CNavTextInfo(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                           CGUICompositeObject* parent, const int32_t& objectId, const CGUIString& firstText,
                           const CGUIString& secondText, const int32_t& imageId)
    : CGUIObject(x, y, width, height, parent, objectId),
      first_(std::make_unique<CGUIText>(this, firstText, 0, 0, true)),
      second_(std::make_unique<CGUIText>(this, secondText, 0, 0, true)) {
    image_.Replace({imageId});
    SetDisabled(true);
    CGUIObject::SetFocussable(false);
}

CNavTextInfo::~CNavTextInfo() = default;

void CNavTextInfo::SetImage(const int32_t& imageId) { image_.Replace({imageId}); }

void CNavTextInfo::SetFocussable(bool) {}

void CNavTextInfo::ReadFromStream() {
    ReadControlVersion("CNavTextInfo::ReadFromStream");
    image_.Replace({ReadControlInt()});
    first_ = LoadOwnedLabel(this);
    second_ = LoadOwnedLabel(this);
    CGUIObject::ReadFromStream();
    // The plain object's attributes carry a focussable flag of their own.
    CGUIObject::SetFocussable(false);
}

bool CNavTextInfo::DoDraw() {
    if (GetImage() != 0) BlitOverObject(GetImage(), *this);
    if (first_) first_->Draw();
    if (second_) second_->Draw();
    return true;
}
