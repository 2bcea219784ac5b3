#pragma once
// Writes the dialog-stream elements of the device edition's controls (call time, call
// volume, device volume, level indicator, demo control, time field) in either GUI stream
// format: control identifier, class version, the class's attributes in read order, then
// its base.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/writers/GuiControlWriter.h"
#include "tests/support/writers/GuiElementWriter.h"
#include "tests/support/writers/GuiTextWriter.h"

namespace testsupport {

constexpr int32_t kZorvatCallVolumeControlId = 49;
constexpr int32_t kZorvatVolumeControlId = 50;
constexpr int32_t kZorvatLevelIndicatorControlId = 58;
constexpr int32_t kZorvatCallTimeControlId = 60;
constexpr int32_t kTimeTextFieldControlId = 61;
constexpr int32_t kZorvatDemoControlId = 63;

// The call time and the time field: the class version, then a framework text field.
struct DeviceTextFieldDesc {
    int32_t controlId = kZorvatCallTimeControlId;
    int32_t version = 1;
    GuiTextFieldDesc field;
};

struct ZorvatCallVolumeDesc {
    int32_t version = 1;
    int16_t maxLevel = 10;
    std::array<int32_t, 12> buttonImages{};  // six per button
    int32_t levelBar = 0, spare = 0, segment = 0, icon = 0;
    int32_t keptBefore = 0;
    int32_t level = 0;
    int32_t keptAfter = 0;
    GuiObjectDesc composite;  // its control ID is not written
};

struct ZorvatVolumeDesc {
    int32_t version = 1;
    int16_t stepCount = 10;
    std::array<int32_t, 10> buttonImages{};  // louder five, softer five
    int32_t background = 0, spare = 0, bar = 0;
    int32_t barSpacing = 0;  // pixels
    int16_t level = 0;
    int32_t margin = 0;  // pixels
    GuiObjectDesc composite;  // its control ID is not written
};

struct ZorvatLevelIndicatorDesc {
    int32_t version = 1;
    int16_t maxLevel = 5, level = 0, spacing = 0;
    std::array<int32_t, 6> images{};  // background, bars 1 to 5
    GuiObjectDesc object;
};

struct DemoPageDesc {
    int32_t image = 0;
    std::string path;
    std::optional<GuiTextDesc> first, second;
};

struct ZorvatDemoControlDesc {
    int32_t version = 1;
    // The count written; none writes pages.size().
    std::optional<int32_t> pageCount;
    std::vector<DemoPageDesc> pages;
    int32_t interval = 0;  // milliseconds
    int32_t sound = 0;
    int32_t driveDuration = 0;
    GuiButtonDesc button;
};

void WriteDeviceTextFieldElement(GuiStreamWriter& out, const DeviceTextFieldDesc& desc);
void WriteZorvatCallVolumeElement(GuiStreamWriter& out, const ZorvatCallVolumeDesc& desc);
void WriteZorvatVolumeElement(GuiStreamWriter& out, const ZorvatVolumeDesc& desc);
void WriteZorvatLevelIndicatorElement(GuiStreamWriter& out, const ZorvatLevelIndicatorDesc& desc);
void WriteZorvatDemoControlElement(GuiStreamWriter& out, const ZorvatDemoControlDesc& desc);

}  // namespace testsupport
