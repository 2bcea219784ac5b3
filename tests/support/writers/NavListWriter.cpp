/*
 * Writes scroll bar, list, page view and complex list descriptions to a GuiStreamWriter, and
 * builds a ready scroll bar with two buttons. The attribute functions write version, own values
 * and then the composite base, whose children include the nested controls; the element functions
 * wrap them with a control ID. The scrollable list is the one with a variable layout: two of its
 * values decide whether further ones follow. The others write a fixed sequence of their own
 * attributes.
 */
#include "tests/support/writers/NavListWriter.h"

namespace testsupport {

void WriteNavScrollBarAttributes(GuiStreamWriter& out, const NavScrollBarDesc& desc) {
    out.Int(desc.version, "Version").Float(desc.gap, "ButtonGap").Int(desc.background, "BackgroundImage");
    WriteGuiCompositeAttributes(out, desc.composite);
}

void WriteNavScrollBarElement(GuiStreamWriter& out, const NavScrollBarDesc& desc) {
    WriteNavControlElement(out, kNavScrollBarControlId, desc, &WriteNavScrollBarAttributes);
}

void WriteNavScrollableListAttributes(GuiStreamWriter& out, const NavScrollableListDesc& desc) {
    out.Int(desc.version, "Version");
    // Twelve images under one name, so a reader can tell them apart only by position; the array
    // order is therefore part of the format.
    for (int32_t image : desc.rowImages) out.Int(image, "RowImage");
    out.Int(desc.firstVisible, "FirstVisibleIndex").Bool(desc.scrollPastEnd, "ScrollPastEnd");
    out.Float(desc.visibleHeight, "VisibleHeight").Int(desc.repeatInterval, "RepeatInterval");
    out.Bool(desc.open, "Open").Float(desc.gap, "Gap").Int(desc.layout, "ScrollBarLayout");
    out.Bool(desc.pageWise, "PageWise");
    // The flag just written tells a reader whether this value follows. With pageWise false and
    // entriesPerPage 6, the 6 is dropped and ResumeSearch comes next; writing it anyway would
    // shift the values after it.
    if (desc.pageWise) out.Int(desc.entriesPerPage, "EntriesPerPage");
    out.Bool(desc.resumeSearch, "ResumeSearch").Bool(desc.selectionMode, "SelectionMode");
    // Depends on the layout value written earlier as ScrollBarLayout. In layout 2 both texts are
    // passed to the text writer even if unset; in other layouts, texts that are set are silently
    // left out.
    if (desc.layout == 2) {
        WriteGuiTextElement(out, desc.pageText);
        WriteGuiTextElement(out, desc.labelText);
    }
    WriteGuiCompositeAttributes(out, desc.composite);
}

void WriteNavScrollableListElement(GuiStreamWriter& out, const NavScrollableListDesc& desc) {
    WriteNavControlElement(out, kNavScrollableListControlId, desc, &WriteNavScrollableListAttributes);
}

void WriteNavPageViewAttributes(GuiStreamWriter& out, const NavPageViewDesc& desc) {
    out.Int(desc.version, "Version");
    WriteGuiCompositeAttributes(out, desc.composite);
}

void WriteNavPageViewElement(GuiStreamWriter& out, const NavPageViewDesc& desc) {
    WriteNavControlElement(out, kNavPageViewControlId, desc, &WriteNavPageViewAttributes);
}

// Builds a description and writes nothing; the result still has to go through a scroll bar writer
// or be placed as a child. Version, gap and background keep their defaults.
NavScrollBarDesc NavScrollBarWithButtons(float width, float height, int32_t upImage, int32_t downImage) {
    NavScrollBarDesc bar;
    bar.composite = GuiComposite(0, 0, width, height, 0);
    // The up button must be added first, because the scroll bar's children are expected with up
    // before down.
    for (int32_t image : {upImage, downImage}) {
        NavGenericButtonDesc button;
        button.imageButton.standard = image;
        button.imageButton.button.object = GuiPlain(0, 0, 10, 10, 0);
        // The description is paired with its element writer, so the composite can write the child
        // without knowing its type. Further children can be appended to the returned bar after
        // these two.
        bar.composite.children.push_back(GuiControlChild(button, &WriteNavGenericButtonElement));
    }
    return bar;
}

// Has no conditions: the values for two and for three lines are written whatever lineCount says,
// and the button IDs and open heights whatever the flags say. Floats and integers alternate
// irregularly, so a new or moved value must match both the place and the type in the sequence.
void WriteNavComplexListAttributes(GuiStreamWriter& out, const NavComplexListDesc& d) {
    out.Int(d.version, "Version").Int(d.minInputLength, "MinInputLength").Int(d.inputLine, "InputLine");
    out.Int(d.font0OnLine1Two, "Font0OnLine1Two").Float(d.height1OnLine0Two, "Height1OnLine0Two");
    out.Int(d.font0OnLine1Three, "Font0OnLine1Three").Float(d.height12OnLine0Three, "Height12OnLine0Three");
    out.Float(d.y2OnLine0, "Y2OnLine0");
    for (int32_t image : d.headerImages) out.Int(image, "HeaderImage");
    out.Int(d.font0OnLine0, "Font0OnLine0").Float(d.height0OnLine0, "Height0OnLine0");
    out.Int(d.align0OnLine0, "Align0OnLine0").Float(d.height0OnLine1, "Height0OnLine1");
    out.Int(d.align0OnLine1, "Align0OnLine1").Int(d.font1OnLine1, "Font1OnLine1");
    out.Float(d.height1OnLine1, "Height1OnLine1").Int(d.align1OnLine1, "Align1OnLine1");
    out.Float(d.y1OnLine1, "Y1OnLine1").Int(d.font12OnLine0, "Font12OnLine0");
    out.Int(d.align12OnLine0, "Align12OnLine0").Float(d.y1OnLine0, "Y1OnLine0");
    // Five colours under one name, told apart by position.
    for (int32_t colour : d.colours) out.Int(colour, "Colour");
    out.Float(d.openHeight, "OpenHeight").Float(d.entryHeight, "EntryHeight");
    out.Int(d.listBackground, "ListBackgroundImage").Int(d.entryFont0, "EntryFont0");
    out.Float(d.entryHeight0, "EntryHeight0").Int(d.entryAlign0, "EntryAlign0").Int(d.entryFont1, "EntryFont1");
    out.Float(d.entryHeight1, "EntryHeight1").Int(d.entryAlign1, "EntryAlign1").Float(d.entryY1, "EntryY1");
    out.Int(d.entryColour, "EntryColour").Int(d.secondEntryColour, "SecondEntryColour");
    // The line count comes long after the values that depend on the number of lines, so it can't
    // be used to leave any of those out.
    out.Int(d.repeatInterval, "RepeatInterval").Int(d.lineCount, "HeaderLineCount").Bool(d.open, "ListOpen");
    out.Int(d.openingTime, "OpeningTime").Int(d.tickerTime, "TickerTime").Int(d.promptTextId, "PromptTextID");
    out.Float(d.lineWidthWithButton, "LineWidthWithButton").Float(d.lineWidthWithoutButton, "LineWidthWithoutButton");
    out.Float(d.iconWidth, "IconWidth").Float(d.entryLineWidth, "EntryLineWidth");
    out.Float(d.headerLineX, "HeaderLineX").Float(d.entryLineX, "EntryLineX").Float(d.entryX, "EntryX");
    out.Int(d.listButtonId, "ListButtonID").Bool(d.emptySearch, "EmptySearch");
    out.Int(d.confirmButtonId, "ConfirmButtonID").Bool(d.autoOpen, "AutoOpen");
    // The follow-up command is the last value of the class itself and has to precede the
    // composite, which holds the header and the list as children.
    WriteGuiCommandElement(out, d.followUp);
    WriteGuiCompositeAttributes(out, d.composite);
}

void WriteNavComplexListElement(GuiStreamWriter& out, const NavComplexListDesc& desc) {
    WriteNavControlElement(out, kNavComplexListControlId, desc, &WriteNavComplexListAttributes);
}

}  // namespace testsupport
