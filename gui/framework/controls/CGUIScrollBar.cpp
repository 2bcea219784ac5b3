#include "gui/framework/controls/CGUIScrollBar.h"

#include "gui/framework/CGUIImage.h"
#include "gui/framework/CGUIImageButton.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/CGfxWrap.h"
#include "gui/framework/ClassVersion.h"
#include "gui/framework/controls/ChildRole.h"

namespace {
constexpr int32_t kScrollBarHalf = 2 << 16;
}

CGUIScrollBar::CGUIScrollBar() : CGUICompositeObject(0, 0, 0, 0, nullptr, 0) {}

CGUIScrollBar::CGUIScrollBar(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                             CGUICompositeObject* parent, const int32_t& objectId)
    : CGUICompositeObject(x, y, width, height, parent, objectId) {
    background_ = new CGUIImage(0, 0, width, height, this, kBackgroundId, true);
    upButton_ = new CGUIImageButton(0, 0, 0, 0, 0, this, kUpButtonId, nullptr);
    downButton_ = new CGUIImageButton(0, height, 0, 0, 0, this, kDownButtonId, nullptr);
}

void CGUIScrollBar::CentreAcross(CGUIObject* button) {
    button->SetRelativeX(FixDiv(GetWidth() - button->GetWidth(), kScrollBarHalf));
}

// The up button's top margin equals its side margin; the down button's bottom one too.
void CGUIScrollBar::AlignUp() {
    if (upButton_) upButton_->SetRelativeY(upButton_->GetRelativeX());
}

void CGUIScrollBar::AlignDown() {
    if (downButton_) {
        downButton_->SetRelativeY(GetHeight() - downButton_->GetRelativeX() - downButton_->GetHeight());
    }
}

void CGUIScrollBar::PlaceUp() {
    if (upButton_) CentreAcross(upButton_);
    AlignUp();
}

void CGUIScrollBar::PlaceDown() {
    if (downButton_) CentreAcross(downButton_);
    AlignDown();
}

void CGUIScrollBar::SetWidth(const int32_t& width) {
    CGUICompositeObject::SetWidth(width);
    if (upButton_) CentreAcross(upButton_);
    if (downButton_) CentreAcross(downButton_);
}

void CGUIScrollBar::SetHeight(const int32_t& height) {
    CGUICompositeObject::SetHeight(height);
    AlignUp();
    AlignDown();
}

void CGUIScrollBar::SetBackgroundImage(const int32_t& imageId) {
    if (!background_) return;
    background_->SetImage(imageId, false);
    CGfxWrap& gfx = *CGfxWrap::GetInstance();
    SetWidth(gfx.GetImgWidth(imageId) << 16);
    background_->SetHeight(gfx.GetImgHeight(imageId) << 16);
    background_->SetWidth(GetWidth());
    PlaceUp();
    PlaceDown();
}

void CGUIScrollBar::SetButtonImages(CGUIImageButton* button, int32_t a, int32_t b, int32_t c, int32_t d) {
    button->SetImages(a, b, c, d, a);
    CGfxWrap& gfx = *CGfxWrap::GetInstance();
    button->SetWidth(gfx.GetImgWidth(a) << 16);
    button->SetHeight(gfx.GetImgHeight(a) << 16);
}

void CGUIScrollBar::SetUpButtonImages(const int32_t& a, const int32_t& b, const int32_t& c, const int32_t& d) {
    if (!upButton_) return;
    SetButtonImages(upButton_, a, b, c, d);
    PlaceUp();
}

void CGUIScrollBar::SetDownButtonImages(const int32_t& a, const int32_t& b, const int32_t& c, const int32_t& d) {
    if (!downButton_) return;
    SetButtonImages(downButton_, a, b, c, d);
    PlaceDown();
}

void CGUIScrollBar::ReadFromStream() {
    CheckClassVersion("CGUIScrollBar::ReadFromStream", CGUIStreamReader::GetInstance()->ReadInt());
    CGUICompositeObject::ReadFromStream();
    static constexpr const char* kWhere = "CGUIScrollBar::ReadFromStream";
    background_ = TakeChildAs<CGUIImage>(*this, 0, kWhere, "CGUIImage (background)");
    upButton_ = TakeChildAs<CGUIImageButton>(*this, 1, kWhere, "CGUIImageButton (up button)");
    downButton_ = TakeChildAs<CGUIImageButton>(*this, 2, kWhere, "CGUIImageButton (down button)");
}
