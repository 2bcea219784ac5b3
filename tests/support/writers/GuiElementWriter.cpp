/*
 * Writes object trees recursively: an element picks the plain or composite attributes by control
 * ID, and a composite calls back into the element writer for each child. A description that
 * carries its own writer function leaves this path, which lets other control classes sit anywhere
 * in the tree, the root included.
 */
#include "tests/support/writers/GuiElementWriter.h"

namespace testsupport {

void WriteGuiIdElement(GuiStreamWriter& out, int32_t id, const char* tag) {
    out.Tag(tag).Int(id, "ID").Tag(std::string("/") + tag);
}

void WriteGuiObjectAttributes(GuiStreamWriter& out, const GuiObjectDesc& desc) {
    out.Int(desc.version, "Version");
    out.Float(desc.x, "X").Float(desc.y, "Y").Float(desc.width, "Width").Float(desc.height, "Height");
    out.Int(desc.id, "ObjectID");
    out.Bool(desc.focussable, "Focussable").Bool(desc.invisible, "Invisible");
    out.Bool(desc.grayedOut, "GrayedOut").Bool(desc.disabled, "Disabled");
    // The flag decides whether four more integers follow, so the two must agree or a binary reader
    // loses its place.
    out.Bool(desc.hasNeighbours, "Neighbours");
    if (desc.hasNeighbours) {
        out.Int(desc.right, "Right").Int(desc.left, "Left").Int(desc.up, "Up").Int(desc.down, "Down");
    }
    WriteGuiIdElement(out, desc.behaviourId, "Behaviour");
    WriteGuiIdElement(out, desc.layouterId, "Layouter");
}

void WriteGuiCompositeAttributes(GuiStreamWriter& out, const GuiObjectDesc& desc) {
    out.Int(desc.compositeVersion, "Version");
    WriteGuiObjectAttributes(out, desc);
    // Any negative childCount means the real size. An explicit count changes only the number
    // written: 5 with two children writes 5 and then two elements, and 0 still writes both.
    const int32_t count = desc.childCount >= 0 ? desc.childCount : static_cast<int32_t>(desc.children.size());
    out.Int(count, "Children");
    for (const GuiObjectDesc& child : desc.children) WriteGuiElement(out, child);
}

void WriteGuiElement(GuiStreamWriter& out, const GuiObjectDesc& desc) {
    // The custom writer supplies the whole element, its tags and control ID too, so nothing may be
    // added around it.
    if (desc.element) {
        desc.element(out);
        return;
    }
    out.Tag("Control").Int(desc.controlId, "ControlID");
    // Children are written for this one ID; under another ID they are left out.
    if (desc.controlId == kGuiCompositeControlId) {
        WriteGuiCompositeAttributes(out, desc);
    } else {
        WriteGuiObjectAttributes(out, desc);
    }
    out.Tag("/Control");
}

void WriteGuiDialogFile(GuiStreamWriter& out, const GuiObjectDesc& root, int32_t fileVersion) {
    out.Tag("Dialog").Int(fileVersion, "FileVersion");
    WriteGuiElement(out, root);
    out.Tag("/Dialog");
}

}  // namespace testsupport
