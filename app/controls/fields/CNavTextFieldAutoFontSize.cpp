/*
 * Picks a font for a text field by trying a list of font IDs in order and stopping at the first in
 * which the label is not truncated. The list grows through AddFont or a stream read, and its order
 * is the order of preference. Adding a font, changing the label and reading from a stream all end
 * in FitFont, so the choice follows the current text and list.
 */
#include "app/controls/fields/CNavTextFieldAutoFontSize.h"

#include "app/controls/base/ControlStream.h"
#include "app/controls/base/ControlTexts.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGfxWrap.h"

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

// Order matters: an earlier font wins whenever it fits, and the last one added is the fallback
// when none does.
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

// With an empty list or no label, nothing but the redraw request happens.
void CNavTextFieldAutoFontSize::FitFont() {
    if (CGUIText* label = GetLabel()) {
        // A single line is measured in each font first, so the fonts it does not fit are not
        // shortened for nothing. The font picked is left as setting every font in turn
        // leaves it: when that would have changed the font, at its registered size, analysed.
        bool changed = false;
        int32_t previous = label->GetFont();
        for (size_t i = 0; i < fonts_.size(); ++i) {
            const int32_t font = fonts_[i];
            // Once set, the flag stays set. For a label in font 5 and the list 7, 5, it is set at
            // 7 and still holds at 5, although 5 is the label's present font.
            changed = changed || font != previous;
            previous = font;
            // Unchanged so far, the label's own analysis answers.
            if (changed && i + 1 < fonts_.size() && label->IsSingleLine() && label->WouldTruncateInFont(font)) {
                continue;
            }
            // Reached when the fonts before this one were skipped and the label still has this
            // font. Its size may differ from the registered one, so it is reset, or the text is
            // analysed again if the size already matches.
            if (changed && label->GetFont() == font) {
                const float size = static_cast<float>(CGfxWrap::GetInstance()->GetFontSize(font));
                if (label->GetFontSize() != size) {
                    label->SetFontSize(size);
                } else {
                    label->Reanalyse();
                }
            } else {
                label->SetFont(font);
            }
            if (!label->IsTruncated()) break;
        }
    }
    InvalidateArea();
}

void CNavTextFieldAutoFontSize::ReadFromStream() {
    ReadControlVersion("CNavTextFieldAutoFontSize::ReadFromStream");
    const int32_t count = ReadControlInt();
    // Checked before the reserve below, where a negative count would convert to a huge size.
    if (count < 0 || count > kMaxFontCount) {
        ThrowControlError(CGUIString("CNavTextFieldAutoFontSize::ReadFromStream: The font count ") +
                          CGUIString(count) + " is out of range.\n");
    }
    // The IDs are gathered in a local list, so a bad one throws before the field's own list has
    // changed.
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
    // The fonts read are added after those already registered, which therefore keep their
    // precedence.
    fonts_.insert(fonts_.end(), fonts.begin(), fonts.end());
    CGUITextField::ReadFromStream();
    // Runs after the base read, so that the fonts are tried on the label as that read leaves it.
    FitFont();
}
