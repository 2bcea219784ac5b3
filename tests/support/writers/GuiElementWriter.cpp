#include "tests/support/writers/GuiElementWriter.h"

namespace testsupport {

void WriteGuiIdElement(GuiStreamWriter& out, int32_t id, const char* tag) {
    out.Tag(tag).Int(id, "ID").Tag(std::string("/") + tag);
}

void WriteGuiObjectAttributes(GuiStreamWriter& out, const GuiObjectSpec& spec) {
    out.Int(spec.version, "Version");
    out.Float(spec.x, "X").Float(spec.y, "Y").Float(spec.width, "Width").Float(spec.height, "Height");
    out.Int(spec.id, "ObjectID");
    out.Bool(spec.focussable, "Focussable").Bool(spec.invisible, "Invisible");
    out.Bool(spec.grayedOut, "GrayedOut").Bool(spec.disabled, "Disabled");
    out.Bool(spec.hasNeighbours, "Neighbours");
    if (spec.hasNeighbours) {
        out.Int(spec.right, "Right").Int(spec.left, "Left").Int(spec.up, "Up").Int(spec.down, "Down");
    }
    WriteGuiIdElement(out, spec.behaviourId, "Behaviour");
    WriteGuiIdElement(out, spec.layouterId, "Layouter");
}

void WriteGuiElement(GuiStreamWriter& out, const GuiObjectSpec& spec) {
    out.Tag("Control").Int(spec.controlId, "ControlID");
    const bool composite = spec.controlId == kGuiCompositeControlId;
    if (composite) out.Int(spec.compositeVersion, "Version");
    WriteGuiObjectAttributes(out, spec);
    if (composite) {
        const int32_t count = spec.childCount >= 0 ? spec.childCount : static_cast<int32_t>(spec.children.size());
        out.Int(count, "Children");
        for (const GuiObjectSpec& child : spec.children) WriteGuiElement(out, child);
    }
    out.Tag("/Control");
}

void WriteGuiDialogFile(GuiStreamWriter& out, const GuiObjectSpec& root, int32_t fileVersion) {
    out.Tag("Dialog").Int(fileVersion, "FileVersion");
    WriteGuiElement(out, root);
    out.Tag("/Dialog");
}

}  // namespace testsupport
