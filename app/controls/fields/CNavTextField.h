#pragma once
// A text field over a filled background with a rectangular frame in its text colour.
// Fillers set the colours; the dialog file gives the frame's inset and width.
#include <cstdint>

#include "gui/framework/CGUITextField.h"

class CNavTextField : public CGUITextField {
public:
    CNavTextField();
    CNavTextField(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                  const int32_t& textId, CGUICompositeObject* parent, const int32_t& objectId,
                  const int32_t& backgroundImage);
    CNavTextField(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                  const CGUIString& label, CGUICompositeObject* parent, const int32_t& objectId,
                  const int32_t& backgroundImage);

    // Colours are 0x00RRGGBB. Each setter invalidates the field.
    void SetBackgroundColor(const uint32_t& colour);
    // Also the label's colour in all four states.
    void SetTextColor(const uint32_t& colour);
    void SetFrameInset(const int32_t& inset);
    void SetFrameWidth(const int32_t& width);
    uint32_t GetBackgroundColor() const { return backgroundColour_; }
    uint32_t GetTextColor() const { return textColour_; }
    int32_t GetFrameInset() const { return frameInset_; }
    int32_t GetFrameWidth() const { return frameWidth_; }

    // Version, frame inset, frame width, then the text field. The colours are not streamed.
    void ReadFromStream() override;
    // The fill, the frame, then the text field's image and label.
    bool DoDraw() override;

private:
    uint32_t backgroundColour_ = 0;
    uint32_t textColour_ = 0;
    int32_t frameInset_ = 0;
    int32_t frameWidth_ = 0;
};
