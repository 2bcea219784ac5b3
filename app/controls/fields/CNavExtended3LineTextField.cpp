#include "app/controls/fields/CNavExtended3LineTextField.h"

#include "app/controls/base/ControlImages.h"
#include "app/controls/base/ControlStream.h"
#include "app/controls/buttons/CNavGenericButton.h"
#include "app/controls/fields/CNavSearchInputField.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIEventHandler.h"
#include "gui/framework/CGUIImage.h"
#include "gui/framework/FixedPoint.h"
#include "gui/framework/controls/ChildRole.h"

namespace {

constexpr char kExtended3LineRead[] = "CNavExtended3LineTextField::ReadFromStream";
constexpr int32_t kRow3Thirds = 3 << 16;
constexpr int32_t kRow3IconGap = 1 << 16;
// The icon, the button and two lines; one child more is the third line.
constexpr int32_t kChildrenWithThreeLines = 5;

bool Row3Holds(CGUICompositeObject& field, CGUIObject* object) { return object && field.ContainsObject(object); }

}  // namespace

CNavExtended3LineTextField::CNavExtended3LineTextField() : CGUICompositeObject(0, 0, 0, 0, nullptr, 0) {}

CNavExtended3LineTextField::CNavExtended3LineTextField(const int32_t& x, const int32_t& y, const int32_t& width,
                                                       const int32_t& height, const int32_t& lineX,
                                                       const int32_t& lineWidth, const int32_t& iconWidth,
                                                       CGUICompositeObject* parent, const int32_t& objectId,
                                                       const int32_t& lineCount, const int32_t& iconImage)
    : CGUICompositeObject(x, y, width, height, parent, objectId) {
    // The parts are children: the composite owns them.
    icon_ = new CGUIImage(lineX, 0, iconWidth, height, iconImage, this, 0, false);
    const int32_t buttonX = FixAdd(lineX, lineWidth);
    button_ = new CNavGenericButton(buttonX, 0, 0, 0, FixSub(width, buttonX), height, 0, 0, this, 0, nullptr, false);
    button_->SetInvisible(true);
    const int32_t third = FixDiv(height, kRow3Thirds);
    lines_[0] = new CNavSearchInputField(lineX, 0, lineWidth, third, CGUIString(""), this, 0);
    lines_[1] = new CNavSearchInputField(lineX, third, lineWidth, third, CGUIString(""), this, 0);
    if (lineCount == kMaxLines) {
        const int32_t y3 = FixAdd(lines_[1]->GetRelativeY(), lines_[1]->GetHeight());
        lines_[2] = new CNavSearchInputField(lineX, y3, lineWidth, FixSub(height, y3), CGUIString(""), this, 0);
    }
    if (iconImage == 0) return;
    // The right edge moves right by the line x, as the rows were always laid out.
    const int32_t shiftedX = FixAdd(FixAdd(lineX, iconWidth), kRow3IconGap);
    const int32_t shiftedWidth = FixSub(FixSub(FixAdd(lineX, lineWidth), iconWidth), kRow3IconGap);
    for (CNavSearchInputField* line : lines_) {
        if (!line) continue;
        line->SetRelativeX(shiftedX);
        line->SetWidth(shiftedWidth);
    }
}

CNavExtended3LineTextField::~CNavExtended3LineTextField() = default;

CNavSearchInputField* CNavExtended3LineTextField::GetTextLine(const int32_t& index) const {
    return index >= 0 && index < kMaxLines ? lines_[index] : nullptr;
}

void CNavExtended3LineTextField::SetBackgroundImage(const int32_t& imageId) { background_.Replace({imageId}); }

bool CNavExtended3LineTextField::IsFocusInside() {
    const CGUIEventHandler* handler = CGUIEventHandler::GetInstance();
    return Row3Holds(*this, handler ? handler->GetFocussedObject() : nullptr);
}

bool CNavExtended3LineTextField::IsPressedInside() {
    const CGUIEventHandler* handler = CGUIEventHandler::GetInstance();
    return Row3Holds(*this, handler ? handler->GetPressedObject() : nullptr);
}

bool CNavExtended3LineTextField::DoDraw() {
    if (background_[0] != 0) BlitAtOffset(background_[0], *this, 0, 0);
    return true;
}

void CNavExtended3LineTextField::ReadFromStream() {
    ReadControlVersionBlankEnd(kExtended3LineRead);
    background_.Replace({ReadControlInt()});
    value_ = ReadControlInt();
    CGUICompositeObject::ReadFromStream();
    icon_ = TakeChildAs<CGUIImage>(*this, 0, kExtended3LineRead, "CGUIImage");
    button_ = TakeChildAs<CNavGenericButton>(*this, 1, kExtended3LineRead, "CNavGenericButton");
    const int32_t lineCount = GetNumberOfChildren() == kChildrenWithThreeLines ? kMaxLines : kMaxLines - 1;
    lines_.fill(nullptr);
    for (int32_t i = 0; i < lineCount; ++i) {
        lines_[i] = TakeChildAs<CNavSearchInputField>(*this, i + 2, kExtended3LineRead, "CNavSearchInputField");
    }
}
