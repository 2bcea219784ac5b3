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
    for (int32_t image : desc.rowImages) out.Int(image, "RowImage");
    out.Int(desc.firstVisible, "FirstVisibleIndex").Bool(desc.scrollPastEnd, "ScrollPastEnd");
    out.Float(desc.visibleHeight, "VisibleHeight").Int(desc.repeatInterval, "RepeatInterval");
    out.Bool(desc.open, "Open").Float(desc.gap, "Gap").Int(desc.layout, "ScrollBarLayout");
    out.Bool(desc.pageWise, "PageWise");
    if (desc.pageWise) out.Int(desc.entriesPerPage, "EntriesPerPage");
    out.Bool(desc.resumeSearch, "ResumeSearch").Bool(desc.selectionMode, "SelectionMode");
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

NavScrollBarDesc NavScrollBarWithButtons(float width, float height, int32_t upImage, int32_t downImage) {
    NavScrollBarDesc bar;
    bar.composite = GuiComposite(0, 0, width, height, 0);
    for (int32_t image : {upImage, downImage}) {
        NavGenericButtonDesc button;
        button.imageButton.standard = image;
        button.imageButton.button.object = GuiPlain(0, 0, 10, 10, 0);
        bar.composite.children.push_back(GuiControlChild(button, &WriteNavGenericButtonElement));
    }
    return bar;
}

}  // namespace testsupport
