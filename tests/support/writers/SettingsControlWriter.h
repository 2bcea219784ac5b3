#pragma once
// Writes the settings control's element (control 31) in the order it reads it: version,
// the image button, then the control's attributes, the mode deciding which are there.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "tests/support/writers/GuiControlWriter.h"
#include "tests/support/writers/GuiElementWriter.h"

namespace testsupport {

constexpr int32_t kNavSettingsControlId = 31;

struct NavSettingsControlDesc {
    int32_t version = 1;
    GuiImageButtonDesc imageButton;
    int32_t mode = 3;
    int32_t parentDialog = 0;                      // unless mode 3
    std::array<int32_t, 3> backgrounds{};          // standard, pressed, grayed out
    float backgroundX = 0, backgroundY = 0;        // pixels
    std::array<int32_t, 3> indicators{};           // unless mode 0
    std::array<int32_t, 3> listIndicators{};
    float indicatorX = 0, indicatorY = 0;
    float valueWidth = 0;
    int32_t levelOn = 0, levelOff = 0;             // modes 2 and 3
    float levelX = 0, levelY = 0;
    int32_t levelSpacing = 0;                      // whole pixels
    int32_t levels = 0;                            // mode 2, which ends here
    float valueTextX = 0, valueTextY = 0;
    int32_t font = -1;
    uint32_t inactiveColour = 0, activeColour = 0, entryColour = 0;
    int32_t entrySpacing = 0;                      // whole pixels
    std::vector<int32_t> entryTextIds;
    // The count written in place of entryTextIds.size(), when set.
    std::optional<int32_t> entryCount;
};

void WriteNavSettingsControlAttributes(GuiStreamWriter& out, const NavSettingsControlDesc& desc);
void WriteNavSettingsControlElement(GuiStreamWriter& out, const NavSettingsControlDesc& desc);

}  // namespace testsupport
