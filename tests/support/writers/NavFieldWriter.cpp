/*
 * Turns descriptions of composite, menu and text field controls into ordered name-value writes on
 * a GuiStreamWriter. An attribute function writes the class version first, then the values of the
 * class itself, and ends with the writer of the embedded base description; the keyboard can stop
 * before that last step. The matching element function hands the control ID, the description and
 * the attribute function to WriteNavControlElement. The sequence of calls is the stream layout, so
 * reordering two calls changes the output even though the names stay the same.
 */
#include "tests/support/writers/NavFieldWriter.h"

namespace testsupport {

// Also called by WriteNavKeyboardAttributes, so a change here alters the keyboard's output too. It
// writes a version of its own, which in a keyboard element follows the keyboard's version and
// layout state.
void WriteNavRepositionCompositeAttributes(GuiStreamWriter& out, const NavRepositionCompositeDesc& desc) {
    out.Int(desc.version, "Version").Int(desc.direction, "Direction").Float(desc.spacing, "Spacing");
    WriteGuiCompositeAttributes(out, desc.composite);
}

void WriteNavRepositionCompositeElement(GuiStreamWriter& out, const NavRepositionCompositeDesc& desc) {
    WriteNavControlElement(out, kNavRepositionCompositeControlId, desc, &WriteNavRepositionCompositeAttributes);
}

void WriteNavRollMenuAttributes(GuiStreamWriter& out, const NavRollMenuDesc& desc) {
    // Unlike the repositioning composite, which has a float spacing in third place, this class has
    // an integer duration there, followed by the background image.
    out.Int(desc.version, "Version").Int(desc.direction, "Direction").Int(desc.duration, "Duration");
    out.Int(desc.background, "BackgroundImage");
    WriteGuiCompositeAttributes(out, desc.composite);
}

void WriteNavRollMenuElement(GuiStreamWriter& out, const NavRollMenuDesc& desc) {
    WriteNavControlElement(out, kNavRollMenuControlId, desc, &WriteNavRollMenuAttributes);
}

void WriteNavTextFieldAttributes(GuiStreamWriter& out, const NavTextFieldDesc& desc) {
    out.Int(desc.version, "Version").Float(desc.frameInset, "FrameInset").Float(desc.frameWidth, "FrameWidth");
    WriteGuiTextFieldAttributes(out, desc.field);
}

void WriteNavTextFieldElement(GuiStreamWriter& out, const NavTextFieldDesc& desc) {
    WriteNavControlElement(out, kNavTextFieldControlId, desc, &WriteNavTextFieldAttributes);
}

void WriteNavTextFieldAutoFontSizeAttributes(GuiStreamWriter& out, const NavTextFieldAutoFontSizeDesc& desc) {
    out.Int(desc.version, "Version");
    // An explicit fontCount wins over the real list size, so a test can write a count that
    // disagrees with the list. With fonts {3, 4} and no fontCount this writes 2; with fontCount 5
    // it writes 5, still followed by two fonts. A fontCount of 0 is a set value and is written as
    // 0.
    out.Int(desc.fontCount.value_or(static_cast<int32_t>(desc.fonts.size())), "FontCount");
    // The loop follows the vector and not the written count; an empty vector writes no Font at
    // all.
    for (int32_t font : desc.fonts) out.Int(font, "Font");
    WriteGuiTextFieldAttributes(out, desc.field);
}

void WriteNavTextFieldAutoFontSizeElement(GuiStreamWriter& out, const NavTextFieldAutoFontSizeDesc& desc) {
    WriteNavControlElement(out, kNavTextFieldAutoFontSizeControlId, desc, &WriteNavTextFieldAutoFontSizeAttributes);
}

void WriteNavTextInfoAttributes(GuiStreamWriter& out, const NavTextInfoDesc& desc) {
    out.Int(desc.version, "Version").Int(desc.image, "Image");
    // Both texts are passed on even when unset, so the handling of an absent text rests with
    // WriteGuiTextElement. Their order is what tells them apart here, since no name is given.
    WriteGuiTextElement(out, desc.first);
    WriteGuiTextElement(out, desc.second);
    WriteGuiObjectAttributes(out, desc.object);
}

void WriteNavTextInfoElement(GuiStreamWriter& out, const NavTextInfoDesc& desc) {
    WriteNavControlElement(out, kNavTextInfoControlId, desc, &WriteNavTextInfoAttributes);
}

void WriteNavTextField3Attributes(GuiStreamWriter& out, const NavTextField3Desc& desc) {
    out.Int(desc.version, "Version").Int(desc.background, "BackgroundImage");
    WriteGuiCompositeAttributes(out, desc.composite);
}

void WriteNavTextField3Element(GuiStreamWriter& out, const NavTextField3Desc& desc) {
    WriteNavControlElement(out, kNavTextField3ControlId, desc, &WriteNavTextField3Attributes);
}

void WriteNavTextFieldAndImageButtonAttributes(GuiStreamWriter& out, const NavTextFieldAndImageButtonDesc& desc) {
    out.Int(desc.version, "Version").Int(desc.buttonSide, "ButtonSide");
    WriteGuiCompositeAttributes(out, desc.composite);
}

void WriteNavTextFieldAndImageButtonElement(GuiStreamWriter& out, const NavTextFieldAndImageButtonDesc& desc) {
    WriteNavControlElement(out, kNavTextFieldAndImageButtonControlId, desc,
                           &WriteNavTextFieldAndImageButtonAttributes);
}

void WriteNavKeyboardAttributes(GuiStreamWriter& out, const NavKeyboardDesc& desc) {
    out.Int(desc.version, "Version").Int(desc.initialState, "LayoutState");
    // The state has to be written before this exit, because it is the value that announces whether
    // a composite follows. State 0 yields just version and state; the default 4 goes on with the
    // composite's version, direction, spacing and base attributes.
    if (desc.initialState == 0) return;
    WriteNavRepositionCompositeAttributes(out, desc.reposition);
}

void WriteNavKeyboardElement(GuiStreamWriter& out, const NavKeyboardDesc& desc) {
    WriteNavControlElement(out, kNavKeyboardControlId, desc, &WriteNavKeyboardAttributes);
}

void WriteNavKeyInputFieldAttributes(GuiStreamWriter& out, const NavKeyInputFieldDesc& desc) {
    out.Int(desc.version, "Version").Int(desc.background, "BackgroundImage");
    out.Float(desc.cellHeight, "CellHeight").Float(desc.maxWidth, "MaxWidth").Int(desc.cellCount, "CellCount");
    out.Float(desc.spacing, "Spacing").Int(desc.displayMode, "DisplayMode");
    // The command ID goes through the ID element writer instead of Int, and sits between the
    // display mode and the input field's base attributes.
    WriteGuiIdElement(out, desc.fullCommandId, "Command");
    WriteGuiInputFieldAttributes(out, desc.field);
}

void WriteNavKeyInputFieldElement(GuiStreamWriter& out, const NavKeyInputFieldDesc& desc) {
    WriteNavControlElement(out, kNavKeyInputFieldControlId, desc, &WriteNavKeyInputFieldAttributes);
}

void WriteNavSearchInputFieldAttributes(GuiStreamWriter& out, const NavSearchInputFieldDesc& desc) {
    // The gap after the cursor precedes the gap before it. Both are floats, so swapping them would
    // still compile and would give each name the wrong place in the stream.
    out.Int(desc.version, "Version").Float(desc.gapAfter, "GapAfterCursor").Float(desc.gapBefore, "GapBeforeCursor");
    out.Int(desc.highlightStart, "HighlightStart").Int(desc.highlightEnd, "HighlightEnd");
    // The three text parts go out in reading order, after the highlight range. The range is
    // written as given: nothing here compares it with the length of the texts or checks that start
    // is not past end.
    WriteGuiTextElement(out, desc.leading);
    WriteGuiTextElement(out, desc.highlight);
    WriteGuiTextElement(out, desc.trailing);
    WriteGuiInputFieldAttributes(out, desc.field);
}

void WriteNavSearchInputFieldElement(GuiStreamWriter& out, const NavSearchInputFieldDesc& desc) {
    WriteNavControlElement(out, kNavSearchInputFieldControlId, desc, &WriteNavSearchInputFieldAttributes);
}

}  // namespace testsupport
