/*
 * Writes guidance control descriptions to a GuiStreamWriter as a fixed sequence of named values.
 * Each attribute function starts with the version, goes through the class's own values and
 * optional texts, and finishes with the base writer: button, composite, text field, object or
 * extended generic button. The element functions add the control ID through
 * WriteNavControlElement. No value is skipped or checked on the way, so zeros and odd ranges reach
 * the stream as they are.
 */
#include "tests/support/writers/NavGuidanceWriter.h"

namespace testsupport {

void WriteNavSchematicAttributes(GuiStreamWriter& out, const NavSchematicDesc& desc) {
    out.Int(desc.version, "Version");
    out.Int(desc.background, "BackgroundImage").Int(desc.barEmpty, "BarEmptyImage").Int(desc.barFull, "BarFullImage");
    out.Float(desc.barX, "BarX").Float(desc.barY, "BarY");
    out.Int(desc.segments, "BarSegments").Int(desc.percent, "BarPercent");
    out.Float(desc.areaX, "AreaX").Float(desc.areaY, "AreaY");
    out.Float(desc.areaWidth, "AreaWidth").Float(desc.areaHeight, "AreaHeight");
    out.Int(desc.overlay, "OverlayImage");
    out.Int(desc.source, "Source");
    // The second text belongs to this class and so comes before the button's attributes, which are
    // written last as the base part.
    WriteGuiTextElement(out, desc.secondText);
    WriteGuiButtonAttributes(out, desc.button);
}

void WriteNavSchematicElement(GuiStreamWriter& out, const NavSchematicDesc& desc) {
    WriteNavControlElement(out, kNavSchematicControlId, desc, &WriteNavSchematicAttributes);
}

void WriteNavIntersectionAttributes(GuiStreamWriter& out, const NavIntersectionDesc& desc) {
    out.Int(desc.version, "Version");
    // Both images share one name, so only their position distinguishes them: index 0 must go
    // first. The same holds for the two backgrounds below, while the background coordinates carry
    // their number in the name.
    out.Int(desc.fieldImages[0], "TextFieldImage").Int(desc.fieldImages[1], "TextFieldImage");
    out.Float(desc.lineGap, "LineGap");
    out.Int(desc.backgrounds[0], "Background").Int(desc.backgrounds[1], "Background");
    out.Float(desc.background1X, "Background1X").Float(desc.background1Y, "Background1Y");
    out.Float(desc.background2X, "Background2X").Float(desc.background2Y, "Background2Y");
    WriteGuiCompositeAttributes(out, desc.composite);
}

void WriteNavIntersectionElement(GuiStreamWriter& out, const NavIntersectionDesc& desc) {
    WriteNavControlElement(out, kNavIntersectionControlId, desc, &WriteNavIntersectionAttributes);
}

void WriteNavSignPostAttributes(GuiStreamWriter& out, const NavSignPostDesc& desc) {
    out.Int(desc.version, "Version");
    WriteGuiTextElement(out, desc.secondText);
    WriteGuiIdElement(out, desc.commandId, "Command");
    // The colour is held unsigned but Int gets a signed value. The cast keeps the 32 bits, so
    // 0xFF000000 goes out as -16777216.
    out.Int(static_cast<int32_t>(desc.signColour), "SignColor");
    out.Float(desc.signX1, "SignX1").Float(desc.signY1, "SignY1");
    out.Float(desc.signX2, "SignX2").Float(desc.signY2, "SignY2");
    out.Float(desc.border, "BorderWidth");
    // Five layout values, then five fonts, then a sixth layout value under the same name. The last
    // one has its own member because the fonts stand between; moving it into the array would write
    // it too early.
    for (float value : desc.layout) out.Float(value, "Layout");
    for (int32_t font : desc.fonts) out.Int(font, "Font");
    out.Float(desc.lastLayout, "Layout");
    WriteGuiTextFieldAttributes(out, desc.field);
}

void WriteNavSignPostElement(GuiStreamWriter& out, const NavSignPostDesc& desc) {
    WriteNavControlElement(out, kNavSignPostControlId, desc, &WriteNavSignPostAttributes);
}

void WriteNavAbstractRouteAttributes(GuiStreamWriter& out, const NavAbstractRouteDesc& desc) {
    out.Int(desc.version, "Version");
    out.Float(desc.lineStartX, "LineStartX");
    // Writes three markers in every case, including those left at 0, so the number of values stays
    // fixed and needs no count.
    for (int32_t marker : desc.markers) out.Int(marker, "MarkerImage");
    WriteGuiObjectAttributes(out, desc.object);
}

void WriteNavAbstractRouteElement(GuiStreamWriter& out, const NavAbstractRouteDesc& desc) {
    WriteNavControlElement(out, kNavAbstractRouteControlId, desc, &WriteNavAbstractRouteAttributes);
}

void WriteNavTMCEntryAttributes(GuiStreamWriter& out, const NavTMCEntryDesc& desc) {
    out.Int(desc.version, "Version");
    out.Float(desc.gap, "ImageGap").Float(desc.inset, "OutlineInset").Float(desc.outlineWidth, "OutlineWidth");
    WriteGuiTextElement(out, desc.fourthText);
    // The base here is the extended generic button, so its whole attribute sequence follows the
    // fourth text.
    WriteNavGenericButtonExtAttributes(out, desc.button);
}

void WriteNavTMCEntryElement(GuiStreamWriter& out, const NavTMCEntryDesc& desc) {
    WriteNavControlElement(out, kNavTMCEntryControlId, desc, &WriteNavTMCEntryAttributes);
}

}  // namespace testsupport
