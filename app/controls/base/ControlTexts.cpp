/*
 * Validates text IDs, reports control errors, and copies, measures and sizes the texts of
 * controls. Both error functions make the same log entry through CGUITrace, but only
 * ThrowControlError throws what LogError returns. Every measurement ends in MeasureInTextFont, so
 * the width of a text's own string and that of a candidate string are comparable.
 */
#include "app/controls/base/ControlTexts.h"

#include "app/shell/CGeneralHelper.h"
#include "foundation/errors/CGUITrace.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/TextMeasureMemo.h"

void CheckControlTextId(const char* where, int32_t textId) {
    if (IsControlTextId(textId)) return;
    ThrowControlError(CGUIString(where) + ": The given text ID is out of range.\n");
}

void ThrowControlError(const CGUIString& message) { throw CGUITrace::GetInstance().LogError("ERROR: ", message); }

void LogControlError(const CGUIString& message) { static_cast<void>(CGUITrace::GetInstance().LogError("ERROR: ", message)); }

std::unique_ptr<CGUIText> DuplicateOwnedText(std::unique_ptr<CGUIText> target, const CGUIText* source,
                                             CGUIObject* owner) {
    std::unique_ptr<CGUIText> text = CGeneralHelper::GetInstance().AssignText(std::move(target), source);
    if (text) text->SetOwner(owner);
    return text;
}

namespace {
constexpr int32_t kWideForEdit = 0x7FFF0000;
}  // namespace

WideTextForEdit::WideTextForEdit(CGUIText* text) : text_(text) {
    if (!text_) return;
    width_ = text_->GetTextWidth();
    text_->SetTextWidth(kWideForEdit);
}

WideTextForEdit::~WideTextForEdit() {
    // Keep() clears the pointer, so a kept edit leaves its width alone; any other exit, an
    // exception included, restores the old one.
    if (text_) text_->SetTextWidth(width_);
}

int32_t MeasureWholeText(const CGUIText& text, int32_t* height) {
    return MeasureInTextFont(text, text.GetTextString(), height);
}

int32_t MeasureInTextFont(const CGUIText& text, const CGUIString& string, int32_t* height) {
    int32_t width = 0;
    int32_t measuredHeight = 0;
    MeasureInFontOf(text, string, width, measuredHeight);
    if (height) *height = measuredHeight;
    return width;
}

int32_t SetTextAtItsWidth(CGUIText& text, const CGUIString& string) {
    // A text that still has an ID takes the full path even if its string matches. A matching
    // literal returns its current width unmeasured.
    if (!text.HasTextID() && text.GetTextString() == string) return text.GetTextWidth();
    const int32_t width = MeasureInTextFont(text, string);
    // One analysis, at the width where the string fits.
    text.SetTextAndWidth(string, width);
    return width;
}
