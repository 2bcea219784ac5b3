/*
 * Serialises four controls, each through a pair of functions. The attribute function writes the
 * version, the control's own fields and then its base part; the element function passes it, with
 * the control's ID, to the shared element writer. The sequence of calls is the stream layout, so a
 * reordered or dropped call shifts everything behind it.
 */
#include "tests/support/writers/ZorvatControlWriter.h"

namespace testsupport {

void WriteZorvatImageAttributes(GuiStreamWriter& out, const ZorvatImageDesc& desc) {
    out.Int(desc.version, "Version");
    out.Int(desc.backImage, "BackImage").Bool(desc.stretch, "Stretch");
    // The base image comes last, after the fields this control adds.
    WriteGuiImageAttributes(out, desc.image);
}

void WriteZorvatImageElement(GuiStreamWriter& out, const ZorvatImageDesc& desc) {
    WriteNavControlElement(out, kZorvatImageControlId, desc, &WriteZorvatImageAttributes);
}

void WriteZorvatIndicatorBarAttributes(GuiStreamWriter& out, const ZorvatIndicatorBarDesc& desc) {
    out.Int(desc.version, "Version");
    // The segment count and the position are 16-bit fields, while the other numbers here are
    // 32-bit; changing a width would move the fields after it.
    out.Short(desc.segmentCount, "SegmentCount");
    out.Int(desc.segmentImage, "SegmentImage").Int(desc.secondImage, "SecondImage").Int(desc.thirdImage, "ThirdImage");
    out.Int(desc.spacing, "Spacing");
    out.Short(desc.position, "Position");
    // Written even though the description calls it spare, because the fields after it depend on
    // its place.
    out.Int(desc.spare, "Int");
    out.Int(desc.direction, "Direction");
    out.Bool(desc.fill, "Fill");
    WriteGuiCompositeAttributes(out, desc.composite);
}

void WriteZorvatIndicatorBarElement(GuiStreamWriter& out, const ZorvatIndicatorBarDesc& desc) {
    WriteNavControlElement(out, kZorvatIndicatorBarControlId, desc, &WriteZorvatIndicatorBarAttributes);
}

void WriteZorvatTextFieldAttributes(GuiStreamWriter& out, const ZorvatTextFieldDesc& desc) {
    out.Int(desc.version, "Version");
    out.Int(desc.spare, "Int");
    // The stream takes signed integers; the cast keeps the bit pattern, so 0xFFFFFFFF goes out as
    // -1.
    out.Int(static_cast<int32_t>(desc.outlineColour), "OutlineColor");
    out.Float(desc.spareValue, "Float");
    out.Bool(desc.outline, "Outline");
    WriteGuiTextFieldAttributes(out, desc.field);
}

void WriteZorvatTextFieldElement(GuiStreamWriter& out, const ZorvatTextFieldDesc& desc) {
    WriteNavControlElement(out, kZorvatTextFieldControlId, desc, &WriteZorvatTextFieldAttributes);
}

void WriteZorvatTimerButtonAttributes(GuiStreamWriter& out, const ZorvatTimerButtonDesc& desc) {
    out.Int(desc.version, "Version");
    out.Float(desc.delay, "Delay");
    // The whole generic button follows the delay, including whatever that writer puts out for its
    // own bases.
    WriteNavGenericButtonAttributes(out, desc.generic);
}

void WriteZorvatTimerButtonElement(GuiStreamWriter& out, const ZorvatTimerButtonDesc& desc) {
    WriteNavControlElement(out, kZorvatTimerButtonControlId, desc, &WriteZorvatTimerButtonAttributes);
}

}  // namespace testsupport
