#include "app/controls/guidance/CNavIntersection.h"

#include <array>

#include "app/controls/base/ControlStream.h"
#include "app/controls/base/ControlTexts.h"
#include "app/shell/CConfigReader.h"
#include "foundation/errors/CGUIException.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGUITextField.h"
#include "gui/framework/CGfxWrap.h"
#include "gui/framework/ClassVersion.h"
#include "gui/framework/FixedPoint.h"

namespace {

constexpr int32_t kFooterOnePixel = 0x10000;
constexpr int32_t kFooterFixedTwo = 0x20000;
constexpr int32_t kFooterOpaque = 255;

CGUITextField* FooterTextField(CGUICompositeObject& footer, int32_t index) {
    return index < footer.GetNumberOfChildren() ? dynamic_cast<CGUITextField*>(footer.GetChild(index)) : nullptr;
}

}  // namespace

CNavIntersection::CNavIntersection() : CGUICompositeObject(0, 0, 0, 0, nullptr, 0) {
    CGUIObject::SetFocussable(false);
}

CNavIntersection::~CNavIntersection() = default;

void CNavIntersection::SetFocussable(bool) {}

CGUIText* CNavIntersection::GetLineLabel(int32_t index) const {
    CGUITextField* line = index == 0 ? first_ : index == 1 ? second_ : nullptr;
    return line != nullptr ? line->GetLabel() : nullptr;
}

void CNavIntersection::SetBackgroundImages(int32_t first, int32_t second) { backgrounds_.Replace({first, second}); }

void CNavIntersection::SetBackgroundPositions(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    background1X_ = FixMul(x1, GetScaleFactorX());
    background1Y_ = FixMul(y1, GetScaleFactorY());
    background2X_ = FixMul(x2, GetScaleFactorX());
    background2Y_ = FixMul(y2, GetScaleFactorY());
}

void CNavIntersection::ReadFromStream() {
    // This class's message has ten blanks after the colon.
    CheckClassVersionWithText("CNavIntersection::ReadFromStream:          Incompatible class version! Current version is ",
                              ReadControlInt());
    const std::array<int32_t, 2> fieldImages{ReadControlInt(), ReadControlInt()};
    lineGap_ = ReadControlFixedY();
    const std::array<int32_t, 2> backgrounds{ReadControlInt(), ReadControlInt()};
    background1X_ = ReadControlFixedX();
    background1Y_ = ReadControlFixedY();
    background2X_ = ReadControlFixedX();
    background2Y_ = ReadControlFixedY();
    fieldImages_.Replace(fieldImages);
    backgrounds_.Replace(backgrounds);
    CGUICompositeObject::ReadFromStream();
    // The object's attributes carry a focussable flag of their own.
    CGUIObject::SetFocussable(false);
    CGUITextField* first = FooterTextField(*this, 0);
    CGUITextField* second = FooterTextField(*this, 1);
    if (first == nullptr || second == nullptr) {
        ThrowControlError("CNavIntersection::ReadFromStream: The footer needs two text fields as its first children.\n");
    }
    first_ = first;
    second_ = second;
    top_ = GetRelativeY();
    middle_ = FixAdd(top_, FixDiv(FixAdd(lineGap_, first_->GetHeight()), kFooterFixedTwo));
    bottom_ = FixAdd(top_, GetHeight());
}

void CNavIntersection::UpdateLayout() {
    CGUICompositeObject::UpdateLayout();
    if (layingOut_ || first_ == nullptr || second_ == nullptr) return;
    layingOut_ = true;
    try {
        LayOut();
    } catch (...) {
        layingOut_ = false;
        throw;
    }
    layingOut_ = false;
}

void CNavIntersection::LayOut() {
    if (second_->IsInvisible()) {
        CGUIObject::SetInvisible(true);
        SetHeight(0);
        SetRelativeY(bottom_);
        return;
    }
    CGUIObject::SetInvisible(false);
    if (first_->IsInvisible()) {
        SetHeight(bottom_ - middle_);
        SetRelativeY(middle_);
        first_->SetHeight(0);
        second_->SetRelativeY(lineGap_);
        SetRelativeY(FixAdd(middle_, kFooterOnePixel));
        // Unconditional, so the single line shows the upper line's font.
        ExchangeFonts();
        return;
    }
    SetHeight(bottom_ - top_);
    SetRelativeY(top_);
    first_->SetHeight(second_->GetHeight());
    second_->SetRelativeY(FixAdd(second_->GetHeight(), 2 * lineGap_));
    CGUIText* upper = first_->GetLabel();
    CGUIText* lower = second_->GetLabel();
    if (upper == nullptr || lower == nullptr) return;
    CGfxWrap& gfx = *CGfxWrap::GetInstance();
    if (gfx.GetFontSize(lower->GetFont()) > gfx.GetFontSize(upper->GetFont())) ExchangeFonts();
}

void CNavIntersection::ExchangeFonts() {
    CGUIText* upper = first_->GetLabel();
    CGUIText* lower = second_->GetLabel();
    if (upper == nullptr || lower == nullptr) return;
    const int32_t upperFont = upper->GetFont();
    upper->SetFont(lower->GetFont());
    lower->SetFont(upperFont);
}

bool CNavIntersection::DoDraw() {
    try {
        if (first_ != nullptr && first_->IsInvisible()) {
            DrawBackground(backgrounds_[0], background1X_, lineGap_);
        } else {
            DrawBackground(backgrounds_[0], background1X_, background1Y_);
            DrawBackground(backgrounds_[1], background2X_, background2Y_);
        }
    } catch (...) {
        ThrowControlError("CNavIntersection::DoDraw () : Background image may not exist.\n");
    }
    return true;
}

void CNavIntersection::DrawBackground(int32_t imageId, int32_t x, int32_t y) {
    if (imageId == 0) return;
    BlitAtOffset(imageId, *this, x, y);
}
