/*
 * Writes popup handler fields to a GUI stream, directly or as a nested command whose body is
 * written on demand.
 */
#include "tests/support/writers/PopupHandlerWriter.h"

namespace testsupport {

void WriteCommandStream(GuiStreamWriter& out, const PopupHandlerStreamDesc& desc) {
    out.Int(desc.version, "Version");
    for (const PopupHandlerField& field : desc.fields) {
        if (field.isFlag) {
            out.Bool(field.value != 0, field.tag);
        } else {
            out.Int(field.value, field.tag);
        }
    }
}

GuiCommandElementDesc PopupHandlerElement(int32_t commandId, const PopupHandlerStreamDesc& desc) {
    // The description is captured by copy, so the callback does not depend on the caller's object
    // staying alive.
    return {commandId, [desc](GuiStreamWriter& out) { WriteCommandStream(out, desc); }};
}

}  // namespace testsupport
