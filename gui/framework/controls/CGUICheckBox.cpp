/*
 * Paints a box with an optional tick and flips the flag on a click. DoClick goes through
 * SetChecked, which invalidates the area on a change, and DoDraw then reads the flag again.
 * Coordinates are 16.16 fixed point, so dividing by n * kCheckPixel with FixDiv takes an nth of a
 * length.
 */
#include "gui/framework/controls/CGUICheckBox.h"

#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/CGfxWrap.h"
#include "gui/framework/ClassVersion.h"
#include "gui/framework/controls/StateColour.h"

namespace {
constexpr int32_t kCheckPixel = 0x10000;
constexpr int32_t kCheckInset = 2 * kCheckPixel;
constexpr int32_t kTickWidth = 3 * kCheckPixel;
constexpr int32_t kTickShadow = 2 * kCheckPixel;

// The tick's three points, dropped by shift for its shadow.
void DrawTick(CGfxWrap& gfx, int32_t x, int32_t y, int32_t w, int32_t h, int32_t shift) {
    // In a box of 24 by 24 pixels at the origin without shift, the points are (2, 12), (8, 20) and
    // (24, 0).
    const int32_t thirdW = FixDiv(w, 3 * kCheckPixel);
    const int32_t lowY = y + h - FixDiv(h, 6 * kCheckPixel) + shift;
    gfx.Line(x + kCheckInset, y + FixDiv(h, 2 * kCheckPixel) + shift, x + thirdW, lowY);
    gfx.Line(x + thirdW, lowY, x + w, y + shift);
}
}  // namespace

CGUICheckBox::CGUICheckBox() = default;

CGUICheckBox::CGUICheckBox(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                           CGUICompositeObject* parent, const int32_t& objectId)
    : CGUIObject(x, y, width, height, parent, objectId) {}

void CGUICheckBox::SetChecked(bool checked) {
    if (checked == checked_) return;
    checked_ = checked;
    InvalidateArea();
}

void CGUICheckBox::Create(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                          bool checked, CGUICompositeObject* parent) {
    CGUIObject::Create(x, y, width, height, parent);
    SetChecked(checked);
}

void CGUICheckBox::ReadFromStream() {
    CGUIStreamReader& reader = *CGUIStreamReader::GetInstance();
    CheckClassVersion("CGUICheckBox::ReadFromStream", reader.ReadInt());
    // Set directly, without the invalidation of SetChecked; the flag sits before the object's
    // attributes in the stream, so this order has to stay.
    checked_ = reader.ReadBool();
    CGUIObject::ReadFromStream();
}

bool CGUICheckBox::DoDraw() {
    CGfxWrap& gfx = *CGfxWrap::GetInstance();
    const int32_t x = GetAbsXPos();
    const int32_t y = GetAbsoluteY();
    const int32_t w = GetWidth();
    const int32_t h = GetHeight();
    // A 24 by 24 object gets an outer box from (0, 6) to (18, 24), and the inset leaves the dark
    // inside from (2, 8) to (16, 22).
    const int32_t top = y + FixDiv(h, 4 * kCheckPixel);
    const int32_t right = x + w - FixDiv(w, 4 * kCheckPixel);
    UsePropertyColour(gfx, IsPressed() || IsHighlighted() || IsFocussed() ? kStandardColourProperty
                                                                           : kFrameColourProperty);
    gfx.FilledRect(x, top, right, y + h);
    gfx.SetForegroundColor(55, 55, 55);
    gfx.FilledRect(x + kCheckInset, top + kCheckInset, right - kCheckInset, y + h - kCheckInset);
    if (checked_) {
        gfx.SetForegroundColor(100, 100, 100);
        // The line width belongs to the shared wrapper, so the earlier value is kept and put back
        // after both passes.
        const int32_t previous = gfx.SetLineWidth(kTickWidth);
        // The shadow goes first so that the tick proper covers it where they overlap.
        DrawTick(gfx, x, y, w, h, kTickShadow);
        UsePropertyColour(gfx, kFrameColourProperty);
        DrawTick(gfx, x, y, w, h, 0);
        static_cast<void>(gfx.SetLineWidth(previous));
    }
    return true;
}

bool CGUICheckBox::DoClick(const int32_t&, const int32_t&) {
    SetChecked(!IsChecked());
    return false;
}
