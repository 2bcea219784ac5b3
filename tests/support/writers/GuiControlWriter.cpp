/*
 * Turns descriptions of buttons, fields and cursors into nested elements. The attribute writers
 * emit a body without its enclosing tag, so one control can embed another's: an image button's
 * body ends with a whole button body, which ends with the plain object's attributes. The element
 * writers add the tag and control ID around such a body. The order of the calls is the format
 * itself, because the binary form drops the tags and leaves only position and width to tell values
 * apart.
 */
#include "tests/support/writers/GuiControlWriter.h"

namespace testsupport {

// An absent text still writes its flag. In the binary form that is four zero bytes, and the next
// value follows directly.
void WriteGuiTextElement(GuiStreamWriter& out, const std::optional<GuiTextDesc>& text) {
    out.Tag("Text").Int(text ? 1 : 0, "Present");
    if (text) WriteGuiTextAttributes(out, *text);
    out.Tag("/Text");
}

void WriteGuiButtonAttributes(GuiStreamWriter& out, const GuiButtonDesc& desc) {
    out.Int(desc.version, "Version");
    WriteGuiIdElement(out, desc.commandId, "Command");
    WriteGuiTextElement(out, desc.label);
    WriteGuiObjectAttributes(out, desc.object);
}

void WriteGuiButtonElement(GuiStreamWriter& out, const GuiButtonDesc& desc) {
    out.Tag("Control").Int(kGuiButtonControlId, "ControlID");
    WriteGuiButtonAttributes(out, desc);
    out.Tag("/Control");
}

void WriteGuiImageButtonAttributes(GuiStreamWriter& out, const GuiImageButtonDesc& desc) {
    out.Int(desc.version, "Version");
    out.Int(desc.standard, "StandardImage").Int(desc.highlighted, "HighlightedImage");
    out.Int(desc.pressed, "PressedImage").Int(desc.grayedOut, "GrayedOutImage").Int(desc.focused, "FocusedImage");
    // The button part brings its own version, so two versions appear in this body, with the five
    // image IDs between them.
    WriteGuiButtonAttributes(out, desc.button);
}

void WriteGuiImageButtonElement(GuiStreamWriter& out, const GuiImageButtonDesc& desc) {
    out.Tag("Control").Int(kGuiImageButtonControlId, "ControlID");
    WriteGuiImageButtonAttributes(out, desc);
    out.Tag("/Control");
}

void WriteGuiTextFieldAttributes(GuiStreamWriter& out, const GuiTextFieldDesc& desc) {
    out.Int(desc.version, "Version");
    WriteGuiTextElement(out, desc.label);
    out.Int(desc.backgroundImage, "BackgroundImage");
    WriteGuiObjectAttributes(out, desc.object);
}

void WriteGuiTextFieldElement(GuiStreamWriter& out, const GuiTextFieldDesc& desc) {
    out.Tag("Control").Int(kGuiTextFieldControlId, "ControlID");
    WriteGuiTextFieldAttributes(out, desc);
    out.Tag("/Control");
}

void WriteGuiCursorElement(GuiStreamWriter& out, const GuiCursorDesc& desc) {
    out.Tag("Control").Int(kGuiCursorControlId, "ControlID").Int(desc.version, "Version");
    // The colour goes through the signed writer, so tagged text shows 0xFFFFFFFF as -1; the binary
    // bytes are the same as for the unsigned value.
    out.Int(desc.blinkInterval, "BlinkInterval").Int(static_cast<int32_t>(desc.colour), "Color");
    out.Bool(desc.onPhase, "OnPhase");
    WriteGuiObjectAttributes(out, desc.object);
    out.Tag("/Control");
}

void WriteGuiInputFieldAttributes(GuiStreamWriter& out, const GuiInputFieldDesc& desc) {
    out.Int(desc.version, "Version");
    WriteGuiTextElement(out, desc.text);
    out.Bool(desc.editable, "Editable");
    out.Int(static_cast<int32_t>(desc.normal), "NormalColor").Int(static_cast<int32_t>(desc.highlight), "HighlightColor");
    out.Int(static_cast<int32_t>(desc.pressed), "PressedColor").Int(desc.cursorPosition, "CursorPosition");
    // Works on a copy because the description is const and its composite part has to be rebuilt.
    // Any children or child count set in desc.object are dropped here, and -1 makes the count
    // follow the list built below: a cursor and two other children write 3.
    GuiObjectDesc composite = desc.object;
    composite.compositeVersion = desc.compositeVersion;
    composite.childCount = -1;
    composite.children.clear();
    // The cursor must go in before the others to be the first child. The wrapper holds its own
    // copy of the cursor description and writes it through the cursor's element writer, control ID
    // included.
    if (desc.cursor) composite.children.push_back(GuiControlChild(*desc.cursor, &WriteGuiCursorElement));
    composite.children.insert(composite.children.end(), desc.otherChildren.begin(), desc.otherChildren.end());
    WriteGuiCompositeAttributes(out, composite);
}

void WriteGuiInputFieldElement(GuiStreamWriter& out, const GuiInputFieldDesc& desc) {
    out.Tag("Control").Int(kGuiInputFieldControlId, "ControlID");
    WriteGuiInputFieldAttributes(out, desc);
    out.Tag("/Control");
}

}  // namespace testsupport
