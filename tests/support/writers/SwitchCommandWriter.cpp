/*
 * Writes the values of each switch command in a fixed order, with the overload chosen by the
 * description's type. CommandElement pairs a command ID with a function that does this writing
 * later, when it is given a stream.
 */
#include "tests/support/writers/SwitchCommandWriter.h"

namespace testsupport {

void WriteCommandStream(GuiStreamWriter& out, const NavBaseSwitchDialogCommandDesc& desc) {
    out.Int(desc.version, "Version").Int(desc.oldDialogId, "OldDialog").Int(desc.newDialogId, "NewDialog");
    out.Int(desc.parentObjectId, "Parent");
}

void WriteCommandStream(GuiStreamWriter& out, const NavSwitchDialogCommandDesc& desc) {
    out.Int(desc.version, "Version").Int(desc.fromDialogId, "FromDialog").Int(desc.targetDialogId, "TargetDialog");
    out.Int(desc.triggerObjectId, "Trigger");
}

void WriteCommandStream(GuiStreamWriter& out, const ZorvatSwitchDialogCommandDesc& desc) {
    out.Int(desc.version, "Version");
    // The nested switch brings its own version, so two version values stand in a row.
    WriteCommandStream(out, desc.base);
}

GuiCommandElementDesc CommandElement(const NavSwitchDialogCommandDesc& desc) {
    // Captures a copy, so the element stays valid after the caller's description is gone.
    return {kNavSwitchDialogCommandId, [desc](GuiStreamWriter& out) { WriteCommandStream(out, desc); }};
}

GuiCommandElementDesc CommandElement(const ZorvatSwitchDialogCommandDesc& desc) {
    return {kZorvatSwitchDialogCommandId, [desc](GuiStreamWriter& out) { WriteCommandStream(out, desc); }};
}

}  // namespace testsupport
