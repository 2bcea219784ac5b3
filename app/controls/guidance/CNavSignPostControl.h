#pragma once
// The signpost in the header of the map screen: a coloured sign with a border in the text
// colour, and on it one text of an optional prefix and the sign's main text, fitted by
// trying up to five fonts, each on one line and then on several. A click posts its command.
#include <array>
#include <cstdint>
#include <memory>

#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUITextField.h"

class CGUICommand;
class CGUIText;

class CNavSignPostControl : public CGUITextField {
public:
    static constexpr int32_t kFontCount = 5;
    using Fonts = std::array<int32_t, kFontCount>;

    CNavSignPostControl();
    ~CNavSignPostControl() override;

    // None of the setters redraws; the caller invalidates.
    void SetSignColor(uint32_t colour) { signColour_ = colour; }
    void SetPrefixText(const CGUIString& text) { prefix_ = text; }
    void SetMainText(const CGUIString& text) { main_ = text; }
    void SetFonts(const Fonts& fonts);
    // A different previous command goes back to the command handler.
    void SetCommand(CGUICommand* command);
    // Sign edges relative to the control, border width (16.16).
    void SetSignRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void SetBorderWidth(int32_t width) { border_ = width; }

    CGUIText* GetSecondText() const { return secondText_.get(); }
    CGUICommand* GetCommand() const { return command_; }
    uint32_t GetSignColor() const { return signColour_; }
    const Fonts& GetFonts() const { return fonts_; }
    bool HasFonts() const { return hasFonts_; }
    // The prefix, three blanks and the main text; the main text alone without a prefix.
    CGUIString ComposeText() const;

    // Version, second text, command, colour, sign, border, layout values, fonts, then the
    // text field's attributes.
    void ReadFromStream() override;
    // Posts the command; not handled without one.
    bool DoClick(const int32_t& x, const int32_t& y) override;
    bool DoDraw() override;

    // The label in the first font of the cascade it fits, one line before several; the
    // last font on several lines, truncated, when none fits. Without a cascade the label's
    // own font is tried alone.
    void FitFont();

private:
    std::unique_ptr<CGUIText> secondText_;
    CGUICommand* command_ = nullptr;
    uint32_t signColour_ = 0;
    int32_t signX1_ = 0, signY1_ = 0, signX2_ = 0, signY2_ = 0;
    int32_t border_ = 0;
    // Read and kept for the dialog files; the drawing does not use them.
    std::array<int32_t, 6> layout_{};
    Fonts fonts_{};
    bool hasFonts_ = false;
    CGUIString prefix_;
    CGUIString main_;
};
