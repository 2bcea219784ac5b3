#include "app/controls/guidance/CNavSignPostControl.h"

#include <string>

#include "app/controls/base/ControlStream.h"
#include "app/controls/base/ControlTexts.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUIFactory.h"
#include "gui/framework/CGUIResourceManager.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGfxWrap.h"
#include "gui/framework/ControlLabel.h"
#include "gui/framework/FixedPoint.h"

namespace {

constexpr const char* kSignPostPrefixSeparator = "   ";

void CheckSignPostFontId(int32_t fontId) {
    if (fontId >= CGUIResourceManager::kFirstFontID && fontId <= CGUIResourceManager::kLastFontID) return;
    const std::string message =
        "CNavSignPostControl::ReadFromStream: The font ID " + std::to_string(fontId) + " is out of range.\n";
    ThrowControlError(CGUIString(message.c_str()));
}

}  // namespace

CNavSignPostControl::CNavSignPostControl() = default;

CNavSignPostControl::~CNavSignPostControl() {
    secondText_.reset();
    SetCommand(nullptr);
}

void CNavSignPostControl::SetFonts(const Fonts& fonts) {
    fonts_ = fonts;
    hasFonts_ = true;
}

void CNavSignPostControl::SetCommand(CGUICommand* command) {
    if (command == command_) return;
    if (command_ != nullptr) {
        if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) handler->RemoveCommand(command_);
    }
    command_ = command;
}

void CNavSignPostControl::SetSignRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    signX1_ = x1;
    signY1_ = y1;
    signX2_ = x2;
    signY2_ = y2;
}

CGUIString CNavSignPostControl::ComposeText() const {
    if (prefix_.IsEmpty()) return main_;
    return prefix_ + kSignPostPrefixSeparator + main_;
}

void CNavSignPostControl::ReadFromStream() {
    ReadControlVersion("CNavSignPostControl::ReadFromStream");
    secondText_ = LoadOwnedLabel(this);
    SetCommand(CGUIFactory::LoadCommandFromStream());
    signColour_ = static_cast<uint32_t>(ReadControlInt());
    signX1_ = ReadControlFixedX();
    signY1_ = ReadControlFixedY();
    signX2_ = ReadControlFixedX();
    signY2_ = ReadControlFixedY();
    border_ = ReadControlFixedX();
    for (size_t i = 0; i < 5; ++i) layout_[i] = i % 2 == 0 ? ReadControlFixedX() : ReadControlFixedY();
    Fonts fonts{};
    for (int32_t& font : fonts) {
        font = ReadControlInt();
        CheckSignPostFontId(font);
    }
    SetFonts(fonts);
    layout_[5] = ReadControlFixedX();
    CGUITextField::ReadFromStream();
}

bool CNavSignPostControl::DoClick(const int32_t&, const int32_t&) {
    if (command_ == nullptr) return false;
    static_cast<void>(CGUICommandHandler::GetInstance()->AddCommand(command_));
    return true;
}

void CNavSignPostControl::FitFont() {
    CGUIText* label = GetLabel();
    if (label == nullptr) return;
    if (!hasFonts_) {
        label->SetSingleLine(true);
        if (label->IsTruncated()) label->SetSingleLine(false);
        return;
    }
    // A single line is measured without re-analysing the label; only the multi-line try
    // needs the lines split in that font.
    for (int32_t font : fonts_) {
        // The lines the label holds already answer for its own font and mode.
        if (label->GetFont() == font && label->IsSingleLine()) {
            if (!label->IsTruncated()) return;
        } else if (!label->WouldTruncateInFont(font)) {
            label->SetFont(font);
            label->SetSingleLine(true);
            return;
        }
        label->SetSingleLine(false);
        label->SetFont(font);
        if (!label->IsTruncated()) return;
    }
}

bool CNavSignPostControl::DoDraw() {
    CGUIText* label = GetLabel();
    if (label != nullptr) {
        label->SetText(ComposeText());
        FitFont();
    }
    CGfxWrap& gfx = *CGfxWrap::GetInstance();
    const int32_t x1 = FixAdd(GetAbsXPos(), signX1_);
    const int32_t y1 = FixAdd(GetAbsoluteY(), signY1_);
    const int32_t x2 = FixAdd(GetAbsXPos(), signX2_);
    const int32_t y2 = FixAdd(GetAbsoluteY(), signY2_);
    if (label != nullptr) {
        uint32_t standard = 0, highlighted = 0, grayedOut = 0, pressed = 0;
        label->GetTextColors(standard, highlighted, grayedOut, pressed);
        gfx.SetForegroundColor(standard);
        gfx.FilledRect(x1, y1, x2, y2);
    }
    gfx.SetForegroundColor(signColour_);
    gfx.FilledRect(FixAdd(x1, border_), FixAdd(y1, border_), x2 - border_, y2 - border_);
    return CGUITextField::DoDraw();
}
