#pragma once
// Writes the dialog-stream elements of the device edition's controls (call time, call
// volume, device volume, level indicator, demo control, time field, image, indicator bar,
// outlined text field, timer button) in either GUI stream format: control identifier,
// class version, the class's attributes in read order, then its base. The phone keypad and
// the search dialog containers are a version and a composite, written by
// WriteNavDialogElement with their control IDs.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/writers/GuiControlWriter.h"
#include "tests/support/writers/GuiElementWriter.h"
#include "tests/support/writers/GuiImageWriter.h"
#include "tests/support/writers/GuiTextWriter.h"
#include "tests/support/writers/NavControlWriter.h"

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

void WriteDeviceTextFieldAttributes(GuiStreamWriter& out, const DeviceTextFieldDesc& desc);
void WriteDeviceTextFieldElement(GuiStreamWriter& out, const DeviceTextFieldDesc& desc);
void WriteZorvatCallVolumeAttributes(GuiStreamWriter& out, const ZorvatCallVolumeDesc& desc);
void WriteZorvatCallVolumeElement(GuiStreamWriter& out, const ZorvatCallVolumeDesc& desc);
void WriteZorvatVolumeAttributes(GuiStreamWriter& out, const ZorvatVolumeDesc& desc);
void WriteZorvatVolumeElement(GuiStreamWriter& out, const ZorvatVolumeDesc& desc);
void WriteZorvatLevelIndicatorAttributes(GuiStreamWriter& out, const ZorvatLevelIndicatorDesc& desc);
void WriteZorvatLevelIndicatorElement(GuiStreamWriter& out, const ZorvatLevelIndicatorDesc& desc);
void WriteZorvatDemoControlAttributes(GuiStreamWriter& out, const ZorvatDemoControlDesc& desc);
void WriteZorvatDemoControlElement(GuiStreamWriter& out, const ZorvatDemoControlDesc& desc);

constexpr int32_t kZorvatTextFieldControlId = 51;
constexpr int32_t kZorvatPoiSearchDialogControlId = 52;
constexpr int32_t kZorvatPoiSearchCityDialogControlId = 53;
constexpr int32_t kZorvatTargetInputDialogControlId = 54;
constexpr int32_t kZorvatPhoneKeyboardControlId = 55;
constexpr int32_t kZorvatPoiSearchNearbyByNameDialogControlId = 56;
constexpr int32_t kZorvatImageControlId = 57;
constexpr int32_t kZorvatTimerButtonControlId = 62;
constexpr int32_t kZorvatIndicatorBarControlId = 662;

struct ZorvatImageDesc {
    int32_t version = 1;
    int32_t backImage = 0;
    bool stretch = false;
    GuiImageDesc image;
};

struct ZorvatIndicatorBarDesc {
    int32_t version = 1;
    int16_t segmentCount = 0;
    int32_t segmentImage = 0, secondImage = 0, thirdImage = 0;
    int32_t spacing = 0;  // pixels
    int16_t position = -1;
    int32_t spare = 0;
    int32_t direction = 0;
    bool fill = false;
    GuiObjectDesc composite;  // its control ID is not written
};

struct ZorvatTextFieldDesc {
    int32_t version = 1;
    int32_t spare = 0;
    uint32_t outlineColour = 0;
    float spareValue = 1;
    bool outline = true;
    GuiTextFieldDesc field;
};

struct ZorvatTimerButtonDesc {
    int32_t version = 1;
    float delay = 0;  // milliseconds
    NavGenericButtonDesc generic;
};

void WriteZorvatImageAttributes(GuiStreamWriter& out, const ZorvatImageDesc& desc);
void WriteZorvatImageElement(GuiStreamWriter& out, const ZorvatImageDesc& desc);
void WriteZorvatIndicatorBarAttributes(GuiStreamWriter& out, const ZorvatIndicatorBarDesc& desc);
void WriteZorvatIndicatorBarElement(GuiStreamWriter& out, const ZorvatIndicatorBarDesc& desc);
void WriteZorvatTextFieldAttributes(GuiStreamWriter& out, const ZorvatTextFieldDesc& desc);
void WriteZorvatTextFieldElement(GuiStreamWriter& out, const ZorvatTextFieldDesc& desc);
void WriteZorvatTimerButtonAttributes(GuiStreamWriter& out, const ZorvatTimerButtonDesc& desc);
void WriteZorvatTimerButtonElement(GuiStreamWriter& out, const ZorvatTimerButtonDesc& desc);

}  // namespace testsupport
