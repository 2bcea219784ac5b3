#pragma once
// A text field whose label can carry a one-pixel outline in a colour of its own, so that
// it stays legible over pictures.
#include <cstdint>

#include "gui/framework/CGUITextField.h"

class CZorvatTextField : public CGUITextField {
public:
    // No label; outline colour 0, outline on.
    CZorvatTextField() = default;

    // Version, a kept int, outline colour, a kept 16.16 value, outline flag, then the text
    // field.
    void ReadFromStream() override;
    // The background image, with the outline four copies of the label in the outline
    // colour (one pixel down, up, left and right), then the label.
    bool DoDraw() override;

    uint32_t GetOutlineColor() const { return outlineColour_; }
    bool HasOutline() const { return outline_; }
    void SetOutlineColor(uint32_t colour) { outlineColour_ = colour; }
    void SetOutline(bool on) { outline_ = on; }

private:
    void DrawOutline(CGUIText& label) const;

    int32_t spare_ = 0;
    uint32_t outlineColour_ = 0;  // 0x00RRGGBB
    int32_t spareFixed_ = 1 << 16;
    bool outline_ = true;
};
