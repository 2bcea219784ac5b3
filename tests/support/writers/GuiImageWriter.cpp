/*
 * Writes the image's own version, image ID and scale flag ahead of the shared object attributes,
 * which bring a second, separate version.
 */
#include "tests/support/writers/GuiImageWriter.h"

namespace testsupport {

void WriteGuiImageAttributes(GuiStreamWriter& out, const GuiImageDesc& desc) {
    out.Int(desc.version, "Version").Int(desc.imageId, "ImageID").Bool(desc.scale, "Scale");
    WriteGuiObjectAttributes(out, desc.object);
}

void WriteGuiImageElement(GuiStreamWriter& out, const GuiImageDesc& desc) {
    out.Tag("Control").Int(kGuiImageControlId, "ControlID");
    WriteGuiImageAttributes(out, desc);
    out.Tag("/Control");
}

}  // namespace testsupport
