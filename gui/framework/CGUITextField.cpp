#include "gui/framework/CGUITextField.h"

#include "foundation/errors/CGUITrace.h"
#include "gui/framework/CGUIResourceManager.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGfxWrap.h"
#include "gui/framework/ClassVersion.h"
#include "gui/framework/ControlLabel.h"

namespace {
constexpr int32_t kTextFieldOpaque = 255;
}

CGUITextField::CGUITextField() { SetFocussable(false); }

CGUITextField::CGUITextField(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                             const int32_t& textId, CGUICompositeObject* parent, const int32_t& objectId,
                             const int32_t& backgroundImageId)
    : CGUIObject(x, y, width, height, parent, objectId) {
    SetFocussable(false);
    label_ = std::make_unique<CGUIText>(this, textId, 0, 0, true);
    SetBackgroundImage(backgroundImageId);
}

CGUITextField::CGUITextField(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                             const CGUIString& label, CGUICompositeObject* parent, const int32_t& objectId,
                             const int32_t& backgroundImageId)
    : CGUIObject(x, y, width, height, parent, objectId) {
    SetFocussable(false);
    label_ = std::make_unique<CGUIText>(this, label, 0, 0, true);
    SetBackgroundImage(backgroundImageId);
}

CGUITextField::~CGUITextField() { CGUIResourceManager::GiveBackImageUse(backgroundImage_); }

void CGUITextField::Create(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                           CGUICompositeObject* parent) {
    CGUIObject::Create(x, y, width, height, parent);
    if (label_) {
        label_->SetTextWidth(GetWidth());
        label_->SetTextHeight(GetHeight());
    }
}

void CGUITextField::SetWidth(const int32_t& width) {
    CGUIObject::SetWidth(width);
    if (label_) label_->SetTextWidth(width);
}

void CGUITextField::SetHeight(const int32_t& height) {
    CGUIObject::SetHeight(height);
    if (label_) label_->SetTextHeight(height);
}

void CGUITextField::SetLabel(const int32_t& textId) {
    if (textId < 0) {
        throw CGUITrace::GetInstance().LogError("ERROR: ",
                                                "CGUITextField::SetLabel: The given text ID is out of range.\n");
    }
    SetOrMakeLabel(label_, this, textId);
    InvalidateArea();
}

void CGUITextField::SetLabelText(const CGUIString& text) {
    SetOrMakeLabel(label_, this, text);
    InvalidateArea();
}

void CGUITextField::SetBackgroundImage(const int32_t& imageId) {
    if (imageId == backgroundImage_) return;
    CGUIResourceManager& resources = *CGUIResourceManager::GetInstance();
    resources.FreeImageResource(backgroundImage_);
    backgroundImage_ = 0;
    resources.RequestImageResource(imageId);
    backgroundImage_ = imageId;
}

void CGUITextField::ReadFromStream() {
    CGUIStreamReader& reader = *CGUIStreamReader::GetInstance();
    CheckClassVersion("CGUITextField::ReadFromStream", reader.ReadInt());
    label_ = LoadOwnedLabel(this);
    SetBackgroundImage(reader.ReadInt());
    CGUIObject::ReadFromStream();
}

bool CGUITextField::DoDraw() {
    if (backgroundImage_ != 0) {
        CGfxWrap::GetInstance()->BlitImg(backgroundImage_, GetAbsXPos(), GetAbsoluteY(), GetWidth(), GetHeight(),
                                         true, kTextFieldOpaque);
    }
    if (label_) label_->Draw();
    return true;
}
