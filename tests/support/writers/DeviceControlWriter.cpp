/*
 * Writes control descriptions to a GUI stream through pairs of functions. The attributes function
 * of a pair puts out the version, then the control's own fields, then the attributes of its base.
 * The element function hands the description, a control ID and that attributes function to
 * WriteNavControlElement. The order and width of the calls are the format, so a field can't be
 * moved or widened without changing the bytes that a reader expects.
 */
#include "tests/support/writers/DeviceControlWriter.h"

namespace testsupport {

void WriteDeviceTextFieldAttributes(GuiStreamWriter& out, const DeviceTextFieldDesc& desc) {
    out.Int(desc.version, "Version");
    WriteGuiTextFieldAttributes(out, desc.field);
}

void WriteDeviceTextFieldElement(GuiStreamWriter& out, const DeviceTextFieldDesc& desc) {
    // The ID comes from the description, unlike in the other element functions, because two
    // controls share this layout. The default is the call time; set kTimeTextFieldControlId for
    // the time field.
    WriteNavControlElement(out, desc.controlId, desc, &WriteDeviceTextFieldAttributes);
}

void WriteZorvatCallVolumeAttributes(GuiStreamWriter& out, const ZorvatCallVolumeDesc& desc) {
    out.Int(desc.version, "Version");
    out.Short(desc.maxLevel, "MaxLevel");
    // The images go out with no count before them, so the array size of 12 is part of the layout.
    for (int32_t image : desc.buttonImages) out.Int(image, "ButtonImage");
    out.Int(desc.levelBar, "LevelBarImage").Int(desc.spare, "SpareImage");
    out.Int(desc.segment, "SegmentImage").Int(desc.icon, "IconImage");
    // The level is a 32-bit value here although maxLevel is 16-bit. The two fields labelled "Int"
    // are told apart only by their place before and after it.
    out.Int(desc.keptBefore, "Int").Int(desc.level, "Level").Int(desc.keptAfter, "Int");
    WriteGuiCompositeAttributes(out, desc.composite);
}

void WriteZorvatCallVolumeElement(GuiStreamWriter& out, const ZorvatCallVolumeDesc& desc) {
    WriteNavControlElement(out, kZorvatCallVolumeControlId, desc, &WriteZorvatCallVolumeAttributes);
}

void WriteZorvatVolumeAttributes(GuiStreamWriter& out, const ZorvatVolumeDesc& desc) {
    out.Int(desc.version, "Version");
    out.Short(desc.stepCount, "StepCount");
    for (int32_t image : desc.buttonImages) out.Int(image, "ButtonImage");
    out.Int(desc.background, "BackgroundImage").Int(desc.spare, "SpareImage").Int(desc.bar, "BarImage");
    // Here the level is 16-bit, between two 32-bit values, so this line can't be shared with the
    // call volume.
    out.Int(desc.barSpacing, "BarSpacing").Short(desc.level, "Level").Int(desc.margin, "Margin");
    WriteGuiCompositeAttributes(out, desc.composite);
}

void WriteZorvatVolumeElement(GuiStreamWriter& out, const ZorvatVolumeDesc& desc) {
    WriteNavControlElement(out, kZorvatVolumeControlId, desc, &WriteZorvatVolumeAttributes);
}

void WriteZorvatLevelIndicatorAttributes(GuiStreamWriter& out, const ZorvatLevelIndicatorDesc& desc) {
    out.Int(desc.version, "Version");
    // The level comes before the images here, while both volume controls write it after theirs.
    out.Short(desc.maxLevel, "MaxLevel").Short(desc.level, "Level").Short(desc.spacing, "BarSpacing");
    for (int32_t image : desc.images) out.Int(image, "Image");
    // The base is a plain GUI object, not a composite as in the volume controls.
    WriteGuiObjectAttributes(out, desc.object);
}

void WriteZorvatLevelIndicatorElement(GuiStreamWriter& out, const ZorvatLevelIndicatorDesc& desc) {
    WriteNavControlElement(out, kZorvatLevelIndicatorControlId, desc, &WriteZorvatLevelIndicatorAttributes);
}

void WriteZorvatDemoControlAttributes(GuiStreamWriter& out, const ZorvatDemoControlDesc& desc) {
    out.Int(desc.version, "Version");
    // A set pageCount replaces only the number written. With two pages and a pageCount of 5, the
    // stream says 5 and still holds two pages, which gives a test a count that disagrees with the
    // data.
    out.Int(desc.pageCount.value_or(static_cast<int32_t>(desc.pages.size())), "PageCount");
    for (const DemoPageDesc& page : desc.pages) {
        out.Tag("Page").Int(page.image, "Image").String(page.path, GuiStringEnd::Zero, "Path").Tag("/Page");
    }
    // The texts need a second pass because they follow the image and path of all pages. Two pages
    // give page 0, page 1, then first and second text of page 0, then those of page 1. Merging the
    // loops would interleave them.
    for (const DemoPageDesc& page : desc.pages) {
        // Both texts are passed on even when unset, so the absent case is left to
        // WriteGuiTextElement.
        WriteGuiTextElement(out, page.first);
        WriteGuiTextElement(out, page.second);
    }
    out.Int(desc.interval, "Interval").Int(desc.sound, "Sound").Int(desc.driveDuration, "DriveDuration");
    WriteGuiButtonAttributes(out, desc.button);
}

void WriteZorvatDemoControlElement(GuiStreamWriter& out, const ZorvatDemoControlDesc& desc) {
    WriteNavControlElement(out, kZorvatDemoControlId, desc, &WriteZorvatDemoControlAttributes);
}

void WriteZorvatImageAttributes(GuiStreamWriter& out, const ZorvatImageDesc& desc) {
    out.Int(desc.version, "Version");
    out.Int(desc.backImage, "BackImage").Bool(desc.stretch, "Stretch");
    WriteGuiImageAttributes(out, desc.image);
}

void WriteZorvatImageElement(GuiStreamWriter& out, const ZorvatImageDesc& desc) {
    WriteNavControlElement(out, kZorvatImageControlId, desc, &WriteZorvatImageAttributes);
}

void WriteZorvatIndicatorBarAttributes(GuiStreamWriter& out, const ZorvatIndicatorBarDesc& desc) {
    out.Int(desc.version, "Version");
    out.Short(desc.segmentCount, "SegmentCount");
    out.Int(desc.segmentImage, "SegmentImage").Int(desc.secondImage, "SecondImage").Int(desc.thirdImage, "ThirdImage");
    out.Int(desc.spacing, "Spacing");
    // Position is a signed 16-bit field between 32-bit ones; its default of -1 is written like any
    // other value.
    out.Short(desc.position, "Position");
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
    // The colour is held unsigned and cast for the signed writer call; the cast keeps all 32 bits,
    // so a high top byte merely makes the number negative.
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
    // The delay is a float, whereas the demo control's interval, also in milliseconds, is an
    // integer.
    out.Float(desc.delay, "Delay");
    // The base is the navigation generic button, not the GUI button that ends the demo control.
    WriteNavGenericButtonAttributes(out, desc.generic);
}

void WriteZorvatTimerButtonElement(GuiStreamWriter& out, const ZorvatTimerButtonDesc& desc) {
    WriteNavControlElement(out, kZorvatTimerButtonControlId, desc, &WriteZorvatTimerButtonAttributes);
}

}  // namespace testsupport
