/*
 * Writes the dialog-stream elements of the navigation controls, one pair of functions per control
 * class. The element function hands its attribute function to WriteNavControlElement, which writes
 * the opening tag and control identifier, calls it back and writes the closing tag. Attribute
 * functions write the class version first, then the class's own values, then the base part, so a
 * derived control's stream nests from the outermost class inwards. The order of calls is the
 * stream layout and has to match the order in which the control reads.
 */
#include "tests/support/writers/NavControlWriter.h"

namespace testsupport {

void WriteNavGenericButtonAttributes(GuiStreamWriter& out, const NavGenericButtonDesc& desc) {
    out.Int(desc.version, "Version");
    // The five icons go out without a count, zeros included, so a reader has to know the number;
    // resizing the array changes the layout.
    for (int32_t icon : desc.icons) out.Int(icon, "IconImage");
    out.Float(desc.iconX, "IconXOffset").Float(desc.iconY, "IconYOffset");
    out.Float(desc.labelPressedOffset, "LabelPressedOffset");
    out.Float(desc.secondLabelPressedOffset, "SecondLabelPressedOffset");
    out.Bool(desc.labelShadow, "LabelShadow");
    // The optional is passed on even when empty, which leaves the form of an absent label to
    // WriteGuiTextElement.
    WriteGuiTextElement(out, desc.secondLabel);
    WriteGuiImageButtonAttributes(out, desc.imageButton);
}

void WriteNavGenericButtonElement(GuiStreamWriter& out, const NavGenericButtonDesc& desc) {
    WriteNavControlElement(out, kNavGenericButtonControlId, desc, &WriteNavGenericButtonAttributes);
}

void WriteNavGenericButtonExtAttributes(GuiStreamWriter& out, const NavGenericButtonExtDesc& desc) {
    out.Int(desc.version, "Version");
    for (int32_t icon : desc.secondIcons) out.Int(icon, "SecondIconImage");
    out.Float(desc.secondIconX, "SecondIconXOffset").Float(desc.secondIconY, "SecondIconYOffset");
    WriteGuiTextElement(out, desc.thirdLabel);
    // Calls the attribute function, not the element function: the base part belongs to the same
    // control and must not open a second Control tag. It brings its own version, so the stream
    // holds one for each class.
    WriteNavGenericButtonAttributes(out, desc.generic);
}

void WriteNavGenericButtonExtElement(GuiStreamWriter& out, const NavGenericButtonExtDesc& desc) {
    WriteNavControlElement(out, kNavGenericButtonExtControlId, desc, &WriteNavGenericButtonExtAttributes);
}

void WriteNavGenericButtonToggleAttributes(GuiStreamWriter& out, const NavGenericButtonToggleDesc& desc) {
    out.Int(desc.version, "Version");
    for (int32_t image : desc.backgrounds) out.Int(image, "ToggleImage");
    for (int32_t icon : desc.icons) out.Int(icon, "ToggleIcon");
    out.Float(desc.iconX, "ToggleIconXOffset").Float(desc.iconY, "ToggleIconYOffset");
    // Goes straight to the object attributes, with no generic or image button part in between.
    WriteGuiObjectAttributes(out, desc.object);
}

void WriteNavGenericButtonToggleElement(GuiStreamWriter& out, const NavGenericButtonToggleDesc& desc) {
    WriteNavControlElement(out, kNavGenericButtonToggleControlId, desc, &WriteNavGenericButtonToggleAttributes);
}

void WriteNavImageAttributes(GuiStreamWriter& out, const NavImageDesc& desc) {
    out.Int(desc.version, "Version");
    WriteGuiTextElement(out, desc.text);
    WriteGuiImageAttributes(out, desc.image);
}

void WriteNavImageElement(GuiStreamWriter& out, const NavImageDesc& desc) {
    WriteNavControlElement(out, kNavImageControlId, desc, &WriteNavImageAttributes);
}

void WriteNavIconInfoAttributes(GuiStreamWriter& out, const NavIconInfoDesc& desc) {
    out.Int(desc.version, "Version");
    out.Int(desc.background, "BackgroundImage").Int(desc.icon, "IconImage");
    out.Float(desc.iconX, "IconXOffset").Float(desc.iconY, "IconYOffset");
    WriteGuiTextElement(out, desc.text);
    WriteGuiObjectAttributes(out, desc.object);
}

void WriteNavIconInfoElement(GuiStreamWriter& out, const NavIconInfoDesc& desc) {
    WriteNavControlElement(out, kNavIconInfoControlId, desc, &WriteNavIconInfoAttributes);
}

void WriteNavMapAttributes(GuiStreamWriter& out, const NavMapDesc& desc) {
    out.Int(desc.version, "Version");
    // The command identifier is the map's only own value and has to precede the composite part.
    WriteGuiIdElement(out, desc.clickCommandId, "Command");
    WriteGuiCompositeAttributes(out, desc.composite);
}

void WriteNavMapElement(GuiStreamWriter& out, const NavMapDesc& desc) {
    WriteNavControlElement(out, kNavMapControlId, desc, &WriteNavMapAttributes);
}

void WriteNavVolumeAttributes(GuiStreamWriter& out, const NavVolumeDesc& desc) {
    out.Int(desc.version, "Version");
    // Step count and level are written as Short, the other numbers as Int. Before the composite
    // part come 15 Ints (version, 13 images, bar spacing) and 2 Shorts. The step count does not
    // affect how many images are written.
    out.Short(desc.stepCount, "StepCount");
    for (int32_t image : desc.images) out.Int(image, "Image");
    out.Int(desc.barSpacing, "BarSpacing");
    out.Short(desc.level, "Level");
    WriteGuiCompositeAttributes(out, desc.composite);
}

void WriteNavVolumeElement(GuiStreamWriter& out, const NavVolumeDesc& desc) {
    WriteNavControlElement(out, kNavVolumeControlId, desc, &WriteNavVolumeAttributes);
}

void WriteNavToolToggleAttributes(GuiStreamWriter& out, const NavToolToggleDesc& desc) {
    out.Int(desc.version, "Version");
    // All ten images come first, in array order, then the move offsets before the zoom offsets: 11
    // Ints with the version, then 4 Floats.
    for (int32_t image : desc.images) out.Int(image, "Image");
    out.Float(desc.moveIconX, "MoveIconXOffset").Float(desc.moveIconY, "MoveIconYOffset");
    out.Float(desc.zoomIconX, "ZoomIconXOffset").Float(desc.zoomIconY, "ZoomIconYOffset");
    WriteGuiObjectAttributes(out, desc.object);
}

void WriteNavToolToggleElement(GuiStreamWriter& out, const NavToolToggleDesc& desc) {
    WriteNavControlElement(out, kNavToolToggleControlId, desc, &WriteNavToolToggleAttributes);
}

void WriteNavDialogAttributes(GuiStreamWriter& out, const NavDialogDesc& desc) {
    out.Int(desc.version, "Version");
    WriteGuiCompositeAttributes(out, desc.composite);
}

void WriteNavDialogElement(GuiStreamWriter& out, const NavDialogDesc& desc) {
    // The identifier comes from the description, since several dialogs share this layout. Its
    // default is the load-route dialog, so a caller writing another dialog has to set controlId.
    WriteNavControlElement(out, desc.controlId, desc, &WriteNavDialogAttributes);
}

}  // namespace testsupport
