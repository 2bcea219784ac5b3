/*
 * Writes a selection row as version, own values, second text and finally the image button's
 * attributes, and wraps that sequence in an element with the row's control ID.
 */
#include "tests/support/writers/NavSelectionControlWriter.h"

#include "tests/support/writers/NavControlWriter.h"

namespace testsupport {

void WriteNavSelectionControlAttributes(GuiStreamWriter& out, const NavSelectionControlDesc& desc) {
    out.Int(desc.version, "Version").Bool(desc.multiSelect, "MultiSelect");
    // The marks for both modes are written regardless of multiSelect, so the flag never changes
    // the number of values. A test can set all four and switch the flag alone.
    out.Int(desc.multiOff, "MultiSelectOff").Int(desc.multiOn, "MultiSelectOn");
    out.Int(desc.singleOff, "SingleSelectOff").Int(desc.singleOn, "SingleSelectOn");
    out.Int(desc.normalColour, "NormalColor").Int(desc.selectedColour, "SelectedColor");
    out.Float(desc.markX, "MarkOffsetX").Float(desc.markY, "MarkOffsetY");
    out.Float(desc.tickX, "TickOffsetX").Float(desc.tickY, "TickOffsetY");
    out.Int(desc.icon, "Icon").Float(desc.iconX, "IconOffsetX").Float(desc.iconY, "IconOffsetY");
    out.Float(desc.sizeX, "SizeX").Float(desc.sizeY, "SizeY");
    WriteGuiTextElement(out, desc.secondText);
    WriteGuiImageButtonAttributes(out, desc.imageButton);
}

void WriteNavSelectionControlElement(GuiStreamWriter& out, const NavSelectionControlDesc& desc) {
    WriteNavControlElement(out, kNavSelectionControlId, desc, &WriteNavSelectionControlAttributes);
}

}  // namespace testsupport
