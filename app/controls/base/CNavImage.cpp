/*
 * Adds a text to the framework's image control and keeps it either as a text ID or as a plain
 * string. The setters change a text of the matching kind in place and go through ReplaceText for
 * the other kind. A default-built control has no text until one is set or read.
 */
#include "app/controls/base/CNavImage.h"

#include "app/controls/base/ControlStream.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/ControlLabel.h"

CNavImage::CNavImage() = default;

CNavImage::CNavImage(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                     CGUICompositeObject* parent, const int32_t& objectId, const int32_t& textId,
                     const int32_t& imageId)
    : CGUIImage(x, y, width, height, imageId, parent, objectId, true),
      text_(std::make_unique<CGUIText>(this, textId, 0, 0, true)) {
    LayOverControl();
}

CNavImage::CNavImage(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                     CGUICompositeObject* parent, const int32_t& objectId, const CGUIString& text,
                     const int32_t& imageId)
    : CGUIImage(x, y, width, height, imageId, parent, objectId, true),
      text_(std::make_unique<CGUIText>(this, text, 0, 0, true)) {
    LayOverControl();
}

CNavImage::~CNavImage() = default;

// Needs text_ to exist. It runs only in the constructors, so the text area keeps the size the
// control had then.
void CNavImage::LayOverControl() {
    text_->SetTextWidth(GetWidth());
    text_->SetTextHeight(GetHeight());
    text_->SetAlignment(CGUIText::kCentred, CGUIText::kCentred);
}

void CNavImage::SetTextID(const int32_t& textId) {
    // Without a text, or with one that already has an ID, the helper does the work; only a plain
    // string has to be replaced.
    if (!text_ || text_->HasTextID()) {
        SetOrMakeLabel(text_, this, textId);
        return;
    }
    ReplaceText(std::make_unique<CGUIText>(this, textId, text_->GetXOffset(), text_->GetYOffset(), true));
}

void CNavImage::SetText(const CGUIString& text) {
    if (!text_ || !text_->HasTextID()) {
        SetOrMakeLabel(text_, this, text);
        return;
    }
    ReplaceText(std::make_unique<CGUIText>(this, text, text_->GetXOffset(), text_->GetYOffset(), true));
}

// Callers have checked that text_ is set. The old text must live until its colours, font and
// alignment are copied, so the move comes last; the offsets went in through the replacement's
// constructor.
void CNavImage::ReplaceText(std::unique_ptr<CGUIText> replacement) {
    uint32_t colours[4] = {};
    text_->GetTextColors(colours[0], colours[1], colours[2], colours[3]);
    replacement->SetTextColors(colours[0], colours[1], colours[2], colours[3]);
    replacement->SetFont(text_->GetFont());
    replacement->SetAlignment(text_->GetVerticalAlignment(), text_->GetHorizontalAlignment());
    text_ = std::move(replacement);
}

void CNavImage::ReadFromStream() {
    ReadControlVersion("CNavImage::ReadFromStream");
    text_ = LoadOwnedLabel(this);
    CGUIImage::ReadFromStream();
}

bool CNavImage::DoDraw() {
    CGUIImage::DoDraw();
    if (text_) text_->Draw();
    return true;
}
