#pragma once
// Writes the dialog-stream element of the selection row in either GUI stream format, in the
// order the row reads it.
#include <cstdint>
#include <optional>

#include "tests/support/writers/GuiControlWriter.h"
#include "tests/support/writers/GuiElementWriter.h"
#include "tests/support/writers/GuiTextWriter.h"

namespace testsupport {

constexpr int32_t kNavSelectionControlId = 33;

struct NavSelectionControlDesc {
    int32_t version = 1;
    bool multiSelect = false;
    int32_t multiOff = 0, multiOn = 0;    // check-box marks
    int32_t singleOff = 0, singleOn = 0;  // radio-button marks
    int32_t normalColour = 0, selectedColour = 0;
    float markX = 0, markY = 0, tickX = 0, tickY = 0;  // pixels
    int32_t icon = 0;
    float iconX = 0, iconY = 0, sizeX = 0, sizeY = 0;
    std::optional<GuiTextDesc> secondText;
    GuiImageButtonDesc imageButton;
};

void WriteNavSelectionControlAttributes(GuiStreamWriter& out, const NavSelectionControlDesc& desc);
void WriteNavSelectionControlElement(GuiStreamWriter& out, const NavSelectionControlDesc& desc);

}  // namespace testsupport
