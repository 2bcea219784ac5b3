#pragma once
// Writes the element of a GUI image control in either GUI stream format.
#include <cstdint>

#include "tests/support/writers/GuiElementWriter.h"

namespace testsupport {

constexpr int32_t kGuiImageControlId = -18;

struct GuiImageDesc {
    int32_t version = 1;
    int32_t imageId = 0;
    bool scale = true;
    GuiObjectDesc object;  // its control ID is not written
};

// Version, image ID, scale flag, then the object's attributes.
void WriteGuiImageAttributes(GuiStreamWriter& out, const GuiImageDesc& desc);
// Tag, control ID -18, the attributes, tag.
void WriteGuiImageElement(GuiStreamWriter& out, const GuiImageDesc& desc);

}  // namespace testsupport
