/*
 * Draws a text field in layers: background image, optional outline, label. The outline has no
 * drawing code of its own; DrawOutline recolours and shifts the one label object, draws it four
 * times and puts its state back before DoDraw draws it normally.
 */
#include "app/controls/device/CZorvatTextField.h"

#include "app/controls/base/ControlStream.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGfxWrap.h"
#include "gui/framework/FixedPoint.h"

namespace {

constexpr int32_t kZorvatFieldOpaque = 255;
// One pixel in 16.16 fixed point.
constexpr int32_t kZorvatOutlineStep = 1 << 16;

}  // namespace

void CZorvatTextField::ReadFromStream() {
    CGUIStreamReader& reader = *CGUIStreamReader::GetInstance();
    ReadControlVersionBlankEnd("CZorvatTextField::ReadFromStream");
    spare_ = reader.ReadInt();
    outlineColour_ = static_cast<uint32_t>(reader.ReadInt());
    spareFixed_ = ReadControlFixed();
    outline_ = reader.ReadBool();
    CGUITextField::ReadFromStream();
}

bool CZorvatTextField::DoDraw() {
    if (GetBackgroundImage() != 0) {
        CGfxWrap::GetInstance()->BlitImg(GetBackgroundImage(), GetAbsXPos(), GetAbsoluteY(), GetWidth(), GetHeight(),
                                         true, kZorvatFieldOpaque);
    }
    CGUIText* label = GetLabel();
    if (label == nullptr) return true;
    // The outline has to come first, or its copies would cover the label.
    if (outline_) DrawOutline(*label);
    label->Draw();
    return true;
}

void CZorvatTextField::DrawOutline(CGUIText& label) const {
    uint32_t colours[4];
    // The label has four separate colours; all are saved because the outline overwrites them with
    // one.
    label.GetTextColors(colours[0], colours[1], colours[2], colours[3]);
    label.SetTextColors(outlineColour_, outlineColour_, outlineColour_, outlineColour_);
    const int32_t x = label.GetXOffset();
    const int32_t y = label.GetYOffset();
    const int32_t offsets[4][2] = {
        {0, kZorvatOutlineStep}, {0, -kZorvatOutlineStep}, {-kZorvatOutlineStep, 0}, {kZorvatOutlineStep, 0}};
    for (const auto& offset : offsets) {
        // Each copy is offset from the saved position, not from the previous copy: a label at y
        // offset 3 is drawn at 4 and 2, then at 3 for the two sideways copies.
        label.SetXOffset(FixAdd(x, offset[0]));
        label.SetYOffset(FixAdd(y, offset[1]));
        label.Draw();
    }
    // Without restoring offsets and colours, the label drawn next would be shifted and in the
    // outline colour.
    label.SetXOffset(x);
    label.SetYOffset(y);
    label.SetTextColors(colours[0], colours[1], colours[2], colours[3]);
}
