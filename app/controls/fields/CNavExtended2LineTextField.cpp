#include "app/controls/fields/CNavExtended2LineTextField.h"

#include <algorithm>

#include "app/controls/base/CNavImage.h"
#include "app/controls/base/ControlImages.h"
#include "app/controls/base/ControlStream.h"
#include "app/controls/buttons/CNavGenericButton.h"
#include "app/controls/fields/CNavDbTextField.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIEventHandler.h"
#include "gui/framework/CGfxWrap.h"
#include "gui/framework/FixedPoint.h"
#include "gui/framework/controls/ChildRole.h"

namespace {

constexpr char kExtended2LineRead[] = "CNavExtended2LineTextField::ReadFromStream";
constexpr int32_t kRowHalves = 2 << 16;

// Centred in the given height.
int32_t RowCentredY(int32_t height, int32_t partHeight) { return FixDiv(FixSub(height, partHeight), kRowHalves); }

}  // namespace

CNavExtended2LineTextField::CNavExtended2LineTextField() : CGUICompositeObject(0, 0, 0, 0, nullptr, 0) {}

#define QELMO_EXTENDED_2LINE_CONSTRUCTOR(Text1, Text2)                                                              \
    CNavExtended2LineTextField::CNavExtended2LineTextField(                                                          \
        const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height, const int32_t& textX,       \
        const int32_t& maxTextWidth, CGUICompositeObject* parent, const int32_t& objectId, Text1 line1, Text2 line2, \
        bool cursor1, bool cursor2, const int32_t& iconImage, bool buttonVisible, const int32_t& standardImage,    \
        const int32_t& value)                                                                                        \
        : CNavExtended2LineTextField(x, y, width, height, textX, maxTextWidth, parent, objectId,                    \
                                     TextFieldLabel::Of(line1), TextFieldLabel::Of(line2), cursor1, cursor2) {      \
        CreateParts(iconImage, buttonVisible, standardImage, value);                                                 \
    }
QELMO_EXTENDED_2LINE_CONSTRUCTOR(const int32_t&, const int32_t&)
QELMO_EXTENDED_2LINE_CONSTRUCTOR(const int32_t&, const CGUIString&)
QELMO_EXTENDED_2LINE_CONSTRUCTOR(const CGUIString&, const int32_t&)
QELMO_EXTENDED_2LINE_CONSTRUCTOR(const CGUIString&, const CGUIString&)
#undef QELMO_EXTENDED_2LINE_CONSTRUCTOR

CNavExtended2LineTextField::CNavExtended2LineTextField(const int32_t& x, const int32_t& y, const int32_t& width,
                                                       const int32_t& height, const int32_t& textX,
                                                       const int32_t& maxTextWidth, CGUICompositeObject* parent,
                                                       const int32_t& objectId, const TextFieldLabel& line1,
                                                       const TextFieldLabel& line2, bool cursor1, bool cursor2)
    : CGUICompositeObject(x, y, width, height, parent, objectId) {
    const int32_t textWidth = std::min(FixSub(width, textX), maxTextWidth);
    // A child: the composite owns it.
    text_ = new CNavDbTextField(textX, 0, textWidth, height, line1, line2, this, objectId, cursor1, cursor2);
}

CNavExtended2LineTextField::~CNavExtended2LineTextField() = default;

void CNavExtended2LineTextField::CreateParts(const int32_t& iconImage, bool buttonVisible,
                                             const int32_t& standardImage, const int32_t& value) {
    images_.Replace({0, 0, 0, 0, standardImage});
    value_ = value;
    // Children: the composite owns them.
    icon_ = new CNavImage(0, 0, 0, 0, this, 0, 0, iconImage);
    if (iconImage != 0 && text_) {
        CGfxWrap& gfx = *CGfxWrap::GetInstance();
        const int32_t iconWidth = gfx.GetImgWidth(iconImage) << 16;
        const int32_t iconHeight = gfx.GetImgHeight(iconImage) << 16;
        icon_->SetRelativeX(0);
        icon_->SetRelativeY(RowCentredY(GetHeight(), iconHeight));
        icon_->SetWidth(iconWidth);
        icon_->SetHeight(iconHeight);
        text_->SetWidth(FixSub(text_->GetWidth(), iconWidth));
        text_->SetRelativeX(iconWidth);
    }
    const int32_t buttonX = text_ ? FixAdd(text_->GetRelativeX(), text_->GetWidth()) : 0;
    button_ = new CNavGenericButton(buttonX, 0, 0, 0, FixSub(GetWidth(), buttonX), GetHeight(), 0, 0, this, 0,
                                    nullptr, false);
    button_->SetInvisible(!buttonVisible);
}

void CNavExtended2LineTextField::SetImages(const int32_t& standard, const int32_t& pressed,
                                           const int32_t& pointerFocus, const int32_t& grayedOut,
                                           const int32_t& keyFocus) {
    images_.Replace({grayedOut, keyFocus, pointerFocus, pressed, standard});
}

bool CNavExtended2LineTextField::IsFocusInside() {
    const CGUIEventHandler* handler = CGUIEventHandler::GetInstance();
    CGUIObject* focused = handler ? handler->GetFocussedObject() : nullptr;
    return focused && ContainsObject(focused);
}

bool CNavExtended2LineTextField::IsPressedInside() {
    const CGUIEventHandler* handler = CGUIEventHandler::GetInstance();
    CGUIObject* pressed = handler ? handler->GetPressedObject() : nullptr;
    return pressed && ContainsObject(pressed);
}

int32_t CNavExtended2LineTextField::ImageToDraw() {
    const int32_t standard = images_[kStandard];
    if (IsDisabled() && standard != 0) return standard;
    if (IsPressedInside() && images_[kPressed] != 0) return images_[kPressed];
    if (IsFocusInside() && images_[kKeyFocus] != 0) {
        const CGUIEventHandler* handler = CGUIEventHandler::GetInstance();
        return handler->IsPointerMode() ? images_[kPointerFocus] : images_[kKeyFocus];
    }
    return standard;
}

bool CNavExtended2LineTextField::DoDraw() {
    // A focus image left 0 for the pointer draws nothing rather than asking for image 0.
    if (const int32_t image = ImageToDraw(); image != 0) BlitAtOffset(image, *this, 0, 0);
    return true;
}

void CNavExtended2LineTextField::FocusGained() { InvalidateArea(); }

bool CNavExtended2LineTextField::ReleaseFocus() {
    InvalidateArea();
    return CGUICompositeObject::ReleaseFocus();
}

void CNavExtended2LineTextField::SetWidth(const int32_t& width) {
    const int32_t change = FixSub(width, GetWidth());
    if (text_) text_->SetWidth(FixAdd(text_->GetWidth(), change));
    CGUICompositeObject::SetWidth(width);
    if (text_ && button_) button_->SetRelativeX(FixAdd(text_->GetRelativeX(), text_->GetWidth()));
}

void CNavExtended2LineTextField::SetHeight(const int32_t& height) {
    CGUICompositeObject::SetHeight(height);
    if (text_) text_->SetHeight(height);
    for (CGUIObject* part : {static_cast<CGUIObject*>(icon_), static_cast<CGUIObject*>(button_)}) {
        if (part) part->SetRelativeY(RowCentredY(height, part->GetHeight()));
    }
}

void CNavExtended2LineTextField::ReadFromStream() {
    ReadControlVersionBlankEnd(kExtended2LineRead);
    images_.Replace(ReadImageIds<5>());
    value_ = ReadControlInt();
    CGUICompositeObject::ReadFromStream();
    text_ = TakeChildAs<CNavDbTextField>(*this, 0, kExtended2LineRead, "CNavDbTextField");
    icon_ = TakeChildAs<CNavImage>(*this, 1, kExtended2LineRead, "CNavImage");
    button_ = TakeChildAs<CNavGenericButton>(*this, 2, kExtended2LineRead, "CNavGenericButton");
}

bool CNavExtended2LineTextField::DoClick(const int32_t&, const int32_t&) {
    InvalidateArea();
    static_cast<void>(RequestFocus());
    return false;
}

bool CNavExtended2LineTextField::DoDoubleClick(const int32_t& x, const int32_t& y) { return DoClick(x, y); }

bool CNavExtended2LineTextField::DoButtonDown(const int32_t&, const int32_t&) {
    InvalidateArea();
    return true;
}

bool CNavExtended2LineTextField::DoButtonUp(const int32_t&, const int32_t&) {
    InvalidateArea();
    return true;
}
