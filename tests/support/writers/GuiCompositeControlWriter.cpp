#include "tests/support/writers/GuiCompositeControlWriter.h"

#include "tests/support/writers/GuiImageWriter.h"

namespace testsupport {

namespace {

// Tag, control ID and version; the caller writes its fields, then CloseCompositeControl.
void OpenCompositeControl(GuiStreamWriter& out, int32_t controlId, int32_t version) {
    out.Tag("Control").Int(controlId, "ControlID").Int(version, "Version");
}

void CloseCompositeControl(GuiStreamWriter& out, const GuiObjectDesc& composite) {
    WriteGuiCompositeAttributes(out, composite);
    out.Tag("/Control");
}

}  // namespace

void WriteGuiVersionedCompositeElement(GuiStreamWriter& out, const GuiVersionedCompositeDesc& desc) {
    OpenCompositeControl(out, desc.controlId, desc.version);
    CloseCompositeControl(out, desc.composite);
}

void WriteGuiTitleBarElement(GuiStreamWriter& out, const GuiTitleBarDesc& desc) {
    OpenCompositeControl(out, kGuiTitleBarControlId, desc.version);
    WriteGuiTextElement(out, desc.caption);
    CloseCompositeControl(out, desc.composite);
}

void WriteGuiWindowElement(GuiStreamWriter& out, const GuiWindowDesc& desc) {
    OpenCompositeControl(out, kGuiWindowControlId, desc.version);
    out.Bool(desc.minimised, "Minimized").Float(desc.restoredHeight, "RestoredHeight");
    CloseCompositeControl(out, desc.composite);
}

void WriteGuiScrollableListElement(GuiStreamWriter& out, const GuiScrollableListDesc& desc) {
    OpenCompositeControl(out, kGuiScrollableListControlId, desc.version);
    out.Int(desc.backgroundImage, "BackgroundImage").Bool(desc.wholeRows, "WholeRows");
    out.Bool(desc.scrollToLast, "ScrollToLast").Float(desc.itemHeight, "ItemHeight");
    out.Float(desc.visibleHeight, "VisibleHeight").Bool(desc.open, "Open").Float(desc.gap, "Gap");
    out.Int(desc.barSide, "BarSide").Int(desc.repeatInterval, "RepeatInterval");
    CloseCompositeControl(out, desc.composite);
}

void WriteGuiMessageBoxElement(GuiStreamWriter& out, const GuiMessageBoxDesc& desc) {
    OpenCompositeControl(out, kGuiMessageBoxControlId, desc.version);
    out.String(desc.text, GuiStringEnd::Zero, "Text");
    CloseCompositeControl(out, desc.composite);
}

void WriteGuiPulldownMenuElement(GuiStreamWriter& out, const GuiPulldownMenuDesc& desc) {
    OpenCompositeControl(out, kGuiPulldownMenuControlId, desc.version);
    out.Bool(desc.open, "Open");
    CloseCompositeControl(out, desc.composite);
}

GuiObjectDesc GuiStandardScrollBarChild(float x, float y, float width, float height, int32_t id) {
    GuiImageDesc image;
    image.object = GuiPlain(0, 0, width, height, -3);
    const auto button = [&](float top, int32_t buttonId) {
        GuiImageButtonDesc desc;
        desc.button.object = GuiPlain((width - 16) / 2, top, 16, 16, buttonId);
        return GuiControlChild(desc, &WriteGuiImageButtonElement);
    };
    GuiVersionedCompositeDesc bar;
    bar.controlId = kGuiScrollBarControlId;
    bar.composite =
        GuiComposite(x, y, width, height, id,
                     {GuiControlChild(image, &WriteGuiImageElement), button(2, -2), button(height - 18, -1)});
    return GuiControlChild(bar, &WriteGuiVersionedCompositeElement);
}

std::vector<GuiObjectDesc> GuiStandardWindowChildren(float width, float height, bool labelled) {
    GuiTitleBarDesc title;
    GuiTextDesc caption;
    caption.singleLine = true;
    caption.textId = -1;
    caption.literal = "Titlebar";
    caption.x = 15, caption.y = 5;
    if (labelled) title.caption = caption;
    title.composite = GuiComposite(0, 0, width, 25, 0);
    const auto button = [labelled](float x, float y, float w, float h, const char* label) {
        GuiButtonDesc desc;
        GuiTextDesc text;
        text.singleLine = true;
        text.textId = -1;
        text.literal = label;
        text.verticalAlignment = 1, text.horizontalAlignment = 1;
        if (labelled) desc.label = text;
        desc.object = GuiPlain(x, y, w, h, 0);
        return GuiControlChild(desc, &WriteGuiButtonElement);
    };
    return {GuiControlChild(title, &WriteGuiTitleBarElement), button(width - 53, height - 28, 50, 25, "OK"),
            button(width - 53, height - 53, 50, 25, "Cancel"), button(width - 50, 3, 20, 20, "_"),
            button(width - 25, 3, 20, 20, "X")};
}

}  // namespace testsupport
