#include "app/controls/fields/CNavSearchInputField.h"

#include <algorithm>

#include "app/controls/base/ControlStream.h"
#include "app/controls/base/ControlTexts.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIEvent.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGUITimer.h"
#include "gui/framework/ClassVersion.h"
#include "gui/framework/ControlLabel.h"
#include "gui/framework/FixedPoint.h"
#include "gui/framework/TextMeasureMemo.h"
#include "gui/framework/controls/CGUICursor.h"

namespace {

// The blanks are the device's wording.
constexpr char kSearchVersionText[] =
    "CNavSearchInputField::ReadFromStream:             Incompatible class version! Current version is ";
constexpr int32_t kSearchTwo = 0x20000;
constexpr int32_t kSearchTopInset = 0x30000;  // three pixels, not scaled
constexpr float kSearchSameAsText = -1.0f;

int32_t SearchSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

// The whole string's size, measured before any shortening to the text's width.
int32_t SearchMeasure(const CGUIText& text, int32_t& height) { return MeasureWholeText(text, &height); }

std::unique_ptr<CGUIText> MakeSearchPart(CGUIObject* owner, const CGUIString& text) {
    auto part = std::make_unique<CGUIText>(owner, text, 0, 0, true);
    part->SetAlignment(CGUIText::kCentred, CGUIText::kLeft);
    return part;
}

std::unique_ptr<CGUIText> MakeSearchPart(CGUIObject* owner, int32_t textId) {
    auto part = std::make_unique<CGUIText>(owner, textId, 0, 0, true);
    part->SetAlignment(CGUIText::kCentred, CGUIText::kLeft);
    return part;
}

}  // namespace

CNavSearchInputField::CNavSearchInputField() = default;

CNavSearchInputField::CNavSearchInputField(const int32_t& x, const int32_t& y, const int32_t& width,
                                           const int32_t& height, const CGUIString& text,
                                           CGUICompositeObject* parent, const int32_t& objectId)
    : CGUIInputField(x, y, width, height, text, parent, objectId),
      leading_(MakeSearchPart(this, text)),
      highlight_(MakeSearchPart(this, CGUIString(""))),
      trailing_(MakeSearchPart(this, CGUIString(""))) {}

CNavSearchInputField::CNavSearchInputField(const int32_t& x, const int32_t& y, const int32_t& width,
                                           const int32_t& height, const int32_t& textId,
                                           CGUICompositeObject* parent, const int32_t& objectId)
    : CGUIInputField(x, y, width, height, textId, parent, objectId),
      leading_(MakeSearchPart(this, textId)),
      highlight_(MakeSearchPart(this, 0)),
      trailing_(MakeSearchPart(this, 0)) {}

CNavSearchInputField::~CNavSearchInputField() {
    if (CGUITimer* timer = CGUITimer::GetInstance()) timer->RemoveAnimationCallback(this);
}

void CNavSearchInputField::EnsureParts() {
    if (!leading_) leading_ = MakeSearchPart(this, CGUIString(""));
    if (!highlight_) highlight_ = MakeSearchPart(this, CGUIString(""));
    if (!trailing_) trailing_ = MakeSearchPart(this, CGUIString(""));
}

bool CNavSearchInputField::WholeTextIsLocalised() { return GetText() != nullptr && GetText()->HasTextID(); }

void CNavSearchInputField::ReadFromStream() {
    CheckClassVersionWithText(kSearchVersionText, ReadControlInt());
    gapAfter_ = ReadControlFixed();
    gapBefore_ = ReadControlFixed();
    highlightStart_ = static_cast<uint32_t>(ReadControlInt());
    highlightEnd_ = ReadControlInt();
    leading_ = LoadOwnedLabel(this);
    highlight_ = LoadOwnedLabel(this);
    trailing_ = LoadOwnedLabel(this);
    CGUIInputField::ReadFromStream();
    EnsureParts();
}

void CNavSearchInputField::SetText(const CGUIString& text) {
    const TextMeasureScope measuring;
    StopScrolling();
    if (WholeTextIsLocalised()) return;
    CGUIInputField::SetText(text);
    SetHighlightStart(0);
    highlightEnd_ = static_cast<int32_t>(GetCursorPosition());
    LayoutWithTextAlignment();
}

void CNavSearchInputField::SetTextID(const int32_t& textId) {
    StopScrolling();
    if (!WholeTextIsLocalised()) return;
    CGUIInputField::SetTextID(textId);
    SetHighlightStart(0);
    highlightEnd_ = static_cast<int32_t>(GetCursorPosition());
    LayoutWithTextAlignment();
}

void CNavSearchInputField::UpdateParts() {
    if (GetText() == nullptr || WholeTextIsLocalised()) return;
    const TextMeasureScope measuring;
    EnsureParts();
    const CGUIString& whole = GetText()->GetTextString();
    CGUIString leading("");
    CGUIString rest("");
    CGUIString highlight("");
    CGUIString trailing("");
    static_cast<void>(whole.SplitAt(highlightStart_, &leading, &rest));
    // Unsigned on purpose: a start beyond the cursor gives the range everything after it.
    static_cast<void>(rest.SplitAt(GetCursorPosition() - highlightStart_, &highlight, &trailing));
    // Each part at its measured width, as the layout then gives it or less.
    static_cast<void>(SetTextAtItsWidth(*leading_, leading));
    static_cast<void>(SetTextAtItsWidth(*highlight_, highlight));
    static_cast<void>(SetTextAtItsWidth(*trailing_, trailing));
    LayoutWithTextAlignment();
}

void CNavSearchInputField::SetHighlightStart(const uint32_t& index) {
    highlightStart_ = index;
    UpdateParts();
}

void CNavSearchInputField::SetCursorPosition(const uint32_t& index) {
    SetCursorIndex(index);
    highlightEnd_ = static_cast<int32_t>(GetCursorPosition());
    UpdateParts();
}

void CNavSearchInputField::SetCursorGaps(const int32_t& before, const int32_t& after) {
    gapBefore_ = before;
    gapAfter_ = after;
    EnsureParts();
    CGUICursor* cursor = GetCursor();
    if (cursor == nullptr) return;
    cursor->SetRelativeX(FixAdd(FixAdd(highlight_->GetXOffset(), highlight_->GetTextWidth()), gapBefore_));
    trailing_->SetXOffset(FixAdd(FixAdd(cursor->GetRelativeX(), cursor->GetWidth()), gapAfter_));
}

void CNavSearchInputField::SetFonts(const int32_t& fontId, const int32_t& highlightFontId) {
    EnsureParts();
    if (GetText()) GetText()->SetFont(fontId);
    leading_->SetFont(fontId);
    trailing_->SetFont(fontId);
    highlight_->SetFont(highlightFontId != 0 ? highlightFontId : fontId);
    LayoutWithTextAlignment();
}

void CNavSearchInputField::SetFontParameters(const float& value, const float& highlightValue) {
    EnsureParts();
    if (GetText()) GetText()->SetFontAttribute(value);
    leading_->SetFontAttribute(value);
    trailing_->SetFontAttribute(value);
    highlight_->SetFontAttribute(highlightValue == kSearchSameAsText ? value : highlightValue);
    LayoutWithTextAlignment();
}

void CNavSearchInputField::SetTextColors(const uint32_t& c1, const uint32_t& c2, const uint32_t& c3,
                                         const uint32_t& c4, const uint32_t& h1, const uint32_t& h2,
                                         const uint32_t& h3, const uint32_t& h4) {
    EnsureParts();
    leading_->SetTextColors(c1, c2, c3, c4);
    trailing_->SetTextColors(c1, c2, c3, c4);
    highlight_->SetTextColors(h1, h2, h3, h4);
    if (GetText()) GetText()->SetTextColors(h1, h2, h3, h4);
}

void CNavSearchInputField::LayoutWithTextAlignment() {
    if (const CGUIText* text = GetText()) Layout(text->GetVerticalAlignment(), text->GetHorizontalAlignment());
}

void CNavSearchInputField::Layout(const int32_t& vertical, const int32_t& horizontal) {
    CGUIText* whole = GetText();
    if (whole == nullptr) return;
    const TextMeasureScope measuring;
    EnsureParts();
    CGUICursor* cursor = GetCursor();
    const int32_t cursorWidth = cursor ? cursor->GetWidth() : 0;
    const int32_t fieldWidth = GetWidth();
    const int32_t fieldHeight = GetHeight();
    const int32_t available = SearchSub(fieldWidth, whole->GetXOffset());

    int32_t height = 0;
    const int32_t wholeWidth =
        std::min(FixAdd(FixAdd(SearchMeasure(*whole, height), gapBefore_), gapAfter_), available);
    whole->SetTextWidth(wholeWidth);
    whole->SetTextHeight(height);
    int32_t partHeight = 0;
    const int32_t leadingWidth = std::min(SearchMeasure(*leading_, partHeight), available);
    leading_->SetTextWidth(leadingWidth);
    const int32_t highlightWidth = std::min(SearchMeasure(*highlight_, partHeight), available);
    highlight_->SetTextWidth(highlightWidth);
    // What is left after the other parts and the cursor; the framework shortens the rest.
    const int32_t trailingRoom = SearchSub(SearchSub(SearchSub(available, leadingWidth), highlightWidth), cursorWidth);
    trailing_->SetTextWidth(std::min(SearchMeasure(*trailing_, partHeight), trailingRoom));
    for (CGUIText* part : {leading_.get(), highlight_.get(), trailing_.get()}) part->SetTextHeight(height);
    for (CGUIText* text : {whole, leading_.get(), highlight_.get(), trailing_.get()}) {
        text->SetAlignment(vertical, horizontal);
    }

    // Centred and right-aligned names move as a whole: the gaps are in the whole width.
    int32_t start = 0;
    if (horizontal == CGUIText::kCentred) {
        start = SearchSub(FixDiv(fieldWidth, kSearchTwo), FixDiv(wholeWidth, kSearchTwo));
    }
    if (horizontal == CGUIText::kRight) start = SearchSub(fieldWidth, wholeWidth);
    leading_->SetXOffset(start);
    highlight_->SetXOffset(FixAdd(start, leadingWidth));
    const int32_t cursorX = FixAdd(FixAdd(highlight_->GetXOffset(), highlightWidth), gapBefore_);
    trailing_->SetXOffset(FixAdd(FixAdd(cursorX, cursorWidth), gapAfter_));

    int32_t y = SearchSub(FixDiv(fieldHeight, kSearchTwo), FixDiv(height, kSearchTwo));
    if (vertical == CGUIText::kTop) y = kSearchTopInset;
    if (vertical == CGUIText::kBottom) y = SearchSub(fieldHeight, height);
    for (CGUIText* text : {whole, leading_.get(), highlight_.get(), trailing_.get()}) text->SetYOffset(y);
    if (cursor) {
        cursor->SetRelativeX(cursorX);
        cursor->SetRelativeY(y);
        cursor->SetHeight(height);
    }
}

void CNavSearchInputField::StartScrolling(const uint32_t& period) {
    StopScrolling();
    CGUIText* whole = GetText();
    if (whole == nullptr || !whole->IsTruncated() || period == 0) return;
    const int32_t widthPixels = GetWidth() >> 16;
    // A field without width has no speed to run at.
    if (widthPixels < 1) return;
    CGUITimer* timer = CGUITimer::GetInstance();
    if (timer == nullptr) return;
    scrollPeriod_ = period;
    if (CGUICursor* cursor = GetCursor()) cursor->SetInvisible(true);
    int32_t height = 0;
    whole->SetTextWidth(SearchMeasure(*whole, height));
    // At least 1 ms: the timer steps backwards for an interval of 0.
    timer->AddAnimationCallback(this, std::max<uint32_t>(1, period / static_cast<uint32_t>(widthPixels)));
}

void CNavSearchInputField::StopScrolling() {
    if (scrollPeriod_ == 0) return;
    if (CGUITimer* timer = CGUITimer::GetInstance()) timer->RemoveAnimationCallback(this);
    if (CGUIText* whole = GetText()) {
        whole->SetXOffset(0);
        whole->SetTextWidth(GetWidth());
    }
    if (CGUICursor* cursor = GetCursor(); cursor && IsEditable()) cursor->SetInvisible(false);
    scrollPeriod_ = 0;
}

void CNavSearchInputField::DoAnimate(int32_t step) {
    CGUIText* whole = GetText();
    if (whole == nullptr) return;
    if (whole->GetXOffset() > -whole->GetTextWidth()) {
        whole->SetXOffset(SearchSub(whole->GetXOffset(), step));
    } else {
        // Out on the left: in again from the right edge.
        whole->SetXOffset(GetWidth());
    }
    InvalidateArea();
}

void CNavSearchInputField::SetWidth(const int32_t& width) {
    CGUIInputField::SetWidth(width);
    UpdateParts();
}

void CNavSearchInputField::SetHeight(const int32_t& height) {
    CGUIInputField::SetHeight(height);
    LayoutWithTextAlignment();
}

bool CNavSearchInputField::DoUserEvent(CGUIEvent* event) {
    // The edit, the parts and the layout measure the same strings over.
    const TextMeasureScope measuring;
    // The edit gives the whole text its new string at its measured width (never shortened).
    if (!CGUIInputField::DoUserEvent(event)) return false;
    UpdateParts();
    return true;
}

bool CNavSearchInputField::DoDraw() {
    if (scrollPeriod_ != 0) {
        if (GetText()) GetText()->Draw();
        return true;
    }
    for (CGUIText* part : {leading_.get(), highlight_.get(), trailing_.get()}) {
        if (part) part->Draw();
    }
    return true;
}
