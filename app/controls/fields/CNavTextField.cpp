/*
 * Draws a text field in three layers: a filled rectangle, a rectangular frame, and whatever the
 * base text field draws on top. The text colour serves both the frame and the label, so one setter
 * keeps the two in step. Each setter stores its value and invalidates the area, and DoDraw reads
 * the stored values afresh. Reading from a stream supplies only the frame's geometry, so the
 * colours stay as they were until a setter runs.
 */
#include "app/controls/fields/CNavTextField.h"

#include "app/controls/base/ControlStream.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGfxWrap.h"

namespace {

// Subtracts through unsigned arithmetic, so an overflowing difference wraps instead of being
// undefined behaviour.
int32_t FieldSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

}  // namespace

CNavTextField::CNavTextField() = default;

CNavTextField::CNavTextField(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                             const int32_t& textId, CGUICompositeObject* parent, const int32_t& objectId,
                             const int32_t& backgroundImage)
    : CGUITextField(x, y, width, height, textId, parent, objectId, backgroundImage) {}

CNavTextField::CNavTextField(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                             const CGUIString& label, CGUICompositeObject* parent, const int32_t& objectId,
                             const int32_t& backgroundImage)
    : CGUITextField(x, y, width, height, label, parent, objectId, backgroundImage) {}

void CNavTextField::SetBackgroundColor(const uint32_t& colour) {
    backgroundColour_ = colour;
    InvalidateArea();
}

void CNavTextField::SetTextColor(const uint32_t& colour) {
    textColour_ = colour;
    // A field may have no label; the colour is still kept for the frame.
    if (CGUIText* label = GetLabel()) label->SetTextColors(colour, colour, colour, colour);
    InvalidateArea();
}

void CNavTextField::SetFrameInset(const int32_t& inset) {
    frameInset_ = inset;
    InvalidateArea();
}

void CNavTextField::SetFrameWidth(const int32_t& width) {
    frameWidth_ = width;
    InvalidateArea();
}

void CNavTextField::ReadFromStream() {
    ReadControlVersion("CNavTextField::ReadFromStream");
    frameInset_ = ReadControlFixedY();
    frameWidth_ = ReadControlFixedY();
    CGUITextField::ReadFromStream();
}

bool CNavTextField::DoDraw() {
    CGfxWrap& gfx = *CGfxWrap::GetInstance();
    const int32_t x = GetAbsXPos();
    const int32_t y = GetAbsoluteY();
    const int32_t right = GetAbsXPosREdge();
    const int32_t bottom = GetAbsoluteBottom();
    gfx.SetForegroundColor(backgroundColour_);
    // The fill has to come first, as it would otherwise cover the frame and the text.
    gfx.FilledRect(x, y, right, bottom);
    gfx.SetForegroundColor(textColour_);
    static_cast<void>(gfx.SetLineWidth(frameWidth_));
    // The inset moves all four edges inwards: with an inset of 2, a field from 10 to 110 gets a
    // frame from 12 to 108.
    gfx.Rect(FixAdd(x, frameInset_), FixAdd(y, frameInset_), FieldSub(right, frameInset_),
             FieldSub(bottom, frameInset_));
    CGUITextField::DoDraw();
    return true;
}
