#include "gui/framework/CGUIInputField.h"

#include <algorithm>

#include "foundation/errors/CGUIStreamingException.h"
#include "gui/framework/CGUIEvent.h"
#include "gui/framework/CGUIFactory.h"
#include "gui/framework/CGUIProperties.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGUITimer.h"
#include "gui/framework/CGfxWrap.h"
#include "gui/framework/ClassVersion.h"
#include "gui/framework/ControlLabel.h"
#include "gui/framework/TextMeasureMemo.h"
#include "gui/framework/Utf8Chars.h"
#include "gui/framework/controls/CGUICursor.h"
#include "gui/framework/controls/StateColour.h"

namespace {

constexpr int32_t kInputTwo = 0x20000;
constexpr int32_t kInputPixel = 0x10000;
constexpr int32_t kFirstPrintable = 32;
constexpr int32_t kLastCodePoint = 0x10FFFF;
constexpr char kInputVersionText[] =
    "CGUIInputField::ReadFromStream:             Incompatible class version!             Current version is ";

// Wraps as FixAdd does.
int32_t InputSub(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }

uint32_t InputColourProperty(int32_t id) {
    return static_cast<uint32_t>(CGUIProperties::GetInstance()->GetGlobalIntegerProperty(id));
}

// Empty for a value that is no character.
std::string InputUtf8Of(int32_t c) {
    if (c < 0 || c > kLastCodePoint || (c >= 0xD800 && c <= 0xDFFF)) return {};
    const auto u = static_cast<uint32_t>(c);
    std::string out;
    if (u < 0x80) {
        out += static_cast<char>(u);
    } else if (u < 0x800) {
        out += static_cast<char>(0xC0 | (u >> 6));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        out += static_cast<char>(0xE0 | (u >> 12));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (u >> 18));
        out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
    return out;
}

}  // namespace

CGUIInputField::CGUIInputField() : CGUICompositeObject(0, 0, 0, 0, nullptr, 0) {
    SetFocussable(true, true);
    SetDisabled(false, false);
}

CGUIInputField::CGUIInputField(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                               const CGUIString& text, CGUICompositeObject* parent, const int32_t& objectId)
    : CGUICompositeObject(x, y, width, height, parent, objectId) {
    text_ = std::make_unique<CGUIText>(this, text, 0, 0, true);
    text_->SetAlignment(CGUIText::kCentred, CGUIText::kLeft);
    editable_ = true;
    SetFocussable(true, true);
    SetDisabled(false, false);
    SetColors(InputColourProperty(kStandardColourProperty), InputColourProperty(kFrameColourProperty),
              InputColourProperty(kPressedColourProperty));
    cursorPosition_ = text_->GetTextString().GetLength();
    MakeCursor();
}

CGUIInputField::CGUIInputField(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                               const int32_t& textId, CGUICompositeObject* parent, const int32_t& objectId)
    : CGUICompositeObject(x, y, width, height, parent, objectId) {
    text_ = std::make_unique<CGUIText>(this, textId, 0, 0, true);
    text_->SetAlignment(CGUIText::kCentred, CGUIText::kLeft);
    // Keeps the disabled flag of the composite.
    SetFocussable(true, true);
    SetColors(InputColourProperty(kStandardColourProperty), InputColourProperty(kFrameColourProperty),
              InputColourProperty(kPressedColourProperty));
    cursorPosition_ = text_->GetTextString().GetLength();
    MakeCursor();
    cursor_->SetColor(0);
}

void CGUIInputField::MakeCursor() {
    const int32_t halfFont = CGfxWrap::GetInstance()->GetFontSize(text_->GetFont()) / 2;
    // A child: the composite owns it from here on.
    cursor_ = std::make_unique<CGUICursor>(text_->GetTextWidth(), FixDiv(GetHeight(), kInputTwo) - halfFont * kInputPixel,
                                           kInputPixel, text_->GetTextHeight(), kCursorBlinkMs, true, this, 0)
                  .release();
}

CGUIInputField::~CGUIInputField() {
    text_.reset();
    if (CGUITimer* timer = CGUITimer::GetInstance(); timer && cursor_) timer->RemoveAnimationCallback(cursor_);
}

CGUIText& CGUIInputField::Text() {
    if (!text_) {
        text_ = std::make_unique<CGUIText>(this, CGUIString(""), 0, 0, true);
        text_->SetAlignment(CGUIText::kCentred, CGUIText::kLeft);
    }
    return *text_;
}

void CGUIInputField::SetText(const CGUIString& text) {
    const TextMeasureScope measuring;
    Text().SetTextWidth(GetWidth());
    Text().SetText(text);
    cursorPosition_ = Text().GetTextString().GetLength();
    tentative_ = false;
    PlaceCursor();
}

void CGUIInputField::SetTextID(const int32_t& textId) {
    Text().SetTextWidth(GetWidth());
    Text().SetTextID(textId);
    cursorPosition_ = Text().GetTextString().GetLength();
    tentative_ = false;
    PlaceCursor();
}

void CGUIInputField::SetCursorIndex(uint32_t position) {
    cursorPosition_ = std::min(position, Text().GetTextString().GetLength());
    tentative_ = false;
}

int32_t CGUIInputField::GetCursorYPosition() {
    const CGUIText& text = Text();
    if (text.GetVerticalAlignment() == CGUIText::kTop) return text.GetYOffset();
    if (text.GetVerticalAlignment() == CGUIText::kBottom) {
        return FixAdd(text.GetYOffset(), InputSub(GetHeight(), text.GetTextHeight()));
    }
    return InputSub(FixAdd(FixDiv(GetHeight(), kInputTwo), text.GetYOffset()), FixDiv(text.GetTextHeight(), kInputTwo));
}

void CGUIInputField::SetEditable(bool editable) {
    editable_ = (text_ && text_->HasTextID()) ? false : editable;
    if (IsFocussed()) ShowCursor(editable_);
}

void CGUIInputField::SetCursorActive(bool active) {
    if (text_ && text_->HasTextID()) return;
    ShowCursor(active);
}

void CGUIInputField::GetColors(uint32_t& normal, uint32_t& highlight, uint32_t& pressed) const {
    normal = normalColour_;
    highlight = highlightColour_;
    pressed = pressedColour_;
}

void CGUIInputField::SetColors(const uint32_t& normal, const uint32_t& highlight, const uint32_t& pressed) {
    normalColour_ = normal;
    highlightColour_ = highlight;
    pressedColour_ = pressed;
}

void CGUIInputField::SetTextAlignment(const int32_t& vertical, const int32_t& horizontal) {
    Text().SetAlignment(vertical, horizontal);
    PlaceCursor();
}

void CGUIInputField::SetFont(const int32_t& fontId) {
    Text().SetFont(fontId);
    PlaceCursor();
}

void CGUIInputField::SetFontSize(const float& size) {
    Text().SetFontSize(size);
    PlaceCursor();
}

void CGUIInputField::SetFontAttribute(const float& value) {
    Text().SetFontAttribute(value);
    PlaceCursor();
}

void CGUIInputField::SetCursorHeight(const int32_t& height) {
    if (cursor_) cursor_->SetHeight(height);
}

void CGUIInputField::SetWidth(const int32_t& width) {
    CGUICompositeObject::SetWidth(width);
    Text().SetTextWidth(width);
    PlaceCursor();
}

void CGUIInputField::SetHeight(const int32_t& height) {
    CGUICompositeObject::SetHeight(height);
    PlaceCursor();
}

void CGUIInputField::SetInvisible(bool own, bool children) {
    CGUIObject::SetInvisible(own);
    ShowCursor(!own && !children && editable_ && IsFocussed());
}

void CGUIInputField::FocusGained() {
    if (!editable_) return;
    ShowCursor(true);
    CGUICompositeObject::FocusGained();
}

bool CGUIInputField::ReleaseFocus() {
    ShowCursor(false);
    return CGUICompositeObject::ReleaseFocus();
}

void CGUIInputField::ShowCursor(bool show) {
    if (cursor_) cursor_->SetInvisible(!show);
}

void CGUIInputField::PlaceCursor() {
    CGUIText& text = Text();
    int32_t wholeWidth = 0;
    int32_t wholeHeight = 0;
    MeasureInFontOf(text, text.GetTextString(), wholeWidth, wholeHeight);
    text.SetTextWidth(wholeWidth);
    const std::string whole = text.GetTextString().GetUtf8();
    int32_t leftWidth = 0;
    int32_t leftHeight = 0;
    MeasureInFontOf(text, Utf8String(whole.substr(0, Utf8CharOffset(whole, cursorPosition_))), leftWidth,
                    leftHeight);
    int32_t extentWidth = 0;
    int32_t extentHeight = 0;
    text.GetTextExtent(extentWidth, extentHeight);
    int32_t startX = text.GetXOffset();
    if (text.GetHorizontalAlignment() == CGUIText::kCentred) {
        startX = FixDiv(GetWidth(), kInputTwo) + text.GetXOffset() - FixDiv(extentWidth, kInputTwo);
    } else if (text.GetHorizontalAlignment() == CGUIText::kRight) {
        startX = text.GetXOffset() + GetWidth() - extentWidth;
    }
    int32_t startY = FixDiv(GetHeight(), kInputTwo) + text.GetYOffset() - FixDiv(extentHeight, kInputTwo);
    if (text.GetVerticalAlignment() == CGUIText::kTop) {
        startY = text.GetYOffset();
    } else if (text.GetVerticalAlignment() == CGUIText::kBottom) {
        startY = text.GetYOffset() + GetHeight() - extentHeight;
    }
    if (!cursor_) return;
    cursor_->SetRelativeX(cursorPosition_ == 0 ? startX : startX + leftWidth);
    cursor_->SetRelativeY(startY);
    SetCursorHeight(leftHeight);
}

bool CGUIInputField::DoUserEvent(CGUIEvent* event) {
    if (!editable_ || event->GetType() != CGUIEvent::kKeyPressed) return false;
    // The edit and the cursor measure the same strings over.
    const TextMeasureScope measuring;
    const int32_t key = event->GetSecond();
    if (key == CGUIEvent::kDown || key == CGUIEvent::kUp || key == CGUIEvent::kEscape) return false;
    if (!Edit(key, event->GetFirst())) return false;
    PlaceCursor();
    InvalidateArea();
    return true;
}

bool CGUIInputField::Edit(int32_t keyCode, int32_t character) {
    CGUIText& text = Text();
    const std::string whole = text.GetTextString().GetUtf8();
    const size_t split = Utf8CharOffset(whole, cursorPosition_);
    std::string left = whole.substr(0, split);
    const std::string right = whole.substr(split);
    if (keyCode == CGUIEvent::kLeft || keyCode == CGUIEvent::kRight) {
        if (keyCode == CGUIEvent::kLeft && cursorPosition_ > 0) --cursorPosition_;
        if (keyCode == CGUIEvent::kRight && cursorPosition_ < text.GetTextString().GetLength()) ++cursorPosition_;
        // Moving away keeps a tentative character as it is.
        tentative_ = false;
        return true;
    }
    if (character < kFirstPrintable && character != kBackspace) return false;
    if (character == kBackspace) {
        if (!left.empty()) {
            --cursorPosition_;
            DropLastUtf8Char(left);
        }
        // What stands before the cursor now was typed for good.
        tentative_ = false;
    } else {
        const std::string typed = InputUtf8Of(character);
        if (typed.empty()) return false;
        if (tentative_) {
            DropLastUtf8Char(left);
            if (keyCode != kTentativeKey) tentative_ = false;
        } else {
            ++cursorPosition_;
            if (keyCode == kTentativeKey) tentative_ = true;
        }
        left += typed;
    }
    // At the width it takes, as the cursor's placing then sets it: analysed once, never shortened.
    const CGUIString edited = Utf8String(left + right);
    int32_t width = 0;
    int32_t height = 0;
    MeasureInFontOf(text, edited, width, height);
    text.SetTextAndWidth(edited, width);
    return true;
}

void CGUIInputField::ReadFromStream() {
    CGUIStreamReader& reader = *CGUIStreamReader::GetInstance();
    CheckClassVersionWithText(kInputVersionText, reader.ReadInt());
    text_ = LoadOwnedLabel(this);
    editable_ = reader.ReadBool();
    normalColour_ = static_cast<uint32_t>(reader.ReadInt());
    highlightColour_ = static_cast<uint32_t>(reader.ReadInt());
    pressedColour_ = static_cast<uint32_t>(reader.ReadInt());
    cursorPosition_ = static_cast<uint32_t>(reader.ReadInt());
    CGUICompositeObject::ReadFromStream();
    cursor_ = dynamic_cast<CGUICursor*>(GetChild(0));
    if (!cursor_) {
        // The field edits through its cursor: any other first child is a broken file.
        CGUIStreamingException error;
        error.SetControlID(CGUIFactory::kInputFieldId);
        error.SetLineNumber(reader.GetLineNumber());
        error.SetExpectedTag(CGUIString("CGUICursor"));
        throw error;
    }
    CGUIText& own = Text();
    // The stored position must lie within the text it indexes.
    cursorPosition_ = std::min(cursorPosition_, own.GetTextString().GetLength());
    int32_t width = 0;
    int32_t height = 0;
    MeasureInFontOf(own, own.GetTextString(), width, height);
    own.SetTextWidth(width);
    own.SetTextHeight(height);
}

bool CGUIInputField::DoDraw() {
    uint32_t colour = normalColour_;
    if (IsHighlighted() || IsFocussed()) {
        colour = highlightColour_;
    } else if (IsPressed()) {
        colour = pressedColour_;
    }
    CGfxWrap& gfx = *CGfxWrap::GetInstance();
    gfx.SetForegroundColor(colour);
    gfx.FilledRect(GetAbsXPos(), GetAbsoluteY(), GetAbsXPosREdge(), GetAbsoluteBottom());
    if (text_) text_->Draw();
    return true;
}
