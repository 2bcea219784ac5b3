#include "app/controls/fields/CNavTextFieldAutoFontSize.h"

#include "app/controls/base/ControlStream.h"
#include "app/controls/base/ControlTexts.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIText.h"

CNavTextFieldAutoFontSize::CNavTextFieldAutoFontSize() = default;

CNavTextFieldAutoFontSize::CNavTextFieldAutoFontSize(const int32_t& x, const int32_t& y, const int32_t& width,
                                                     const int32_t& height, const int32_t& textId,
                                                     CGUICompositeObject* parent, const int32_t& objectId,
                                                     const int32_t& backgroundImage)
    : CGUITextField(x, y, width, height, textId, parent, objectId, backgroundImage) {}

CNavTextFieldAutoFontSize::CNavTextFieldAutoFontSize(const int32_t& x, const int32_t& y, const int32_t& width,
                                                     const int32_t& height, const CGUIString& label,
                                                     CGUICompositeObject* parent, const int32_t& objectId,
                                                     const int32_t& backgroundImage)
    : CGUITextField(x, y, width, height, label, parent, objectId, backgroundImage) {}

void CNavTextFieldAutoFontSize::AddFont(const int32_t& fontId) {
    fonts_.push_back(fontId);
    FitFont();
}

void CNavTextFieldAutoFontSize::SetLabel(const int32_t& textId) {
    CGUITextField::SetLabel(textId);
    FitFont();
}

void CNavTextFieldAutoFontSize::SetLabelText(const CGUIString& text) {
    CGUITextField::SetLabelText(text);
    FitFont();
}

void CNavTextFieldAutoFontSize::FitFont() {
    if (CGUIText* label = GetLabel()) {
        for (int32_t font : fonts_) {
            label->SetFont(font);
            if (!label->IsTruncated()) break;
        }
    }
    InvalidateArea();
}

void CNavTextFieldAutoFontSize::ReadFromStream() {
    ReadControlVersion("CNavTextFieldAutoFontSize::ReadFromStream");
    const int32_t count = ReadControlInt();
    if (count < 0 || count > kMaxFontCount) {
        ThrowControlError(CGUIString("CNavTextFieldAutoFontSize::ReadFromStream: The font count ") +
                          CGUIString(count) + " is out of range.\n");
    }
    std::vector<int32_t> fonts;
    fonts.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        const int32_t font = ReadControlInt();
        if (font < kFirstFontId || font > kLastFontId) {
            ThrowControlError(CGUIString("CNavTextFieldAutoFontSize::ReadFromStream: The font ID ") +
                              CGUIString(font) + " is out of range.\n");
        }
        fonts.push_back(font);
    }
    fonts_.insert(fonts_.end(), fonts.begin(), fonts.end());
    CGUITextField::ReadFromStream();
    FitFont();
}
