#pragma once
// Writes the dialog-stream elements of the device edition's own controls in either GUI
// stream format: control identifier, class version, the class's attributes in the order
// the class reads them, then its base chain. The keypad and the search dialog containers
// are a version and a composite, written by WriteNavDialogElement with their control IDs.
#include <cstdint>

#include "tests/support/writers/GuiControlWriter.h"
#include "tests/support/writers/GuiImageWriter.h"
#include "tests/support/writers/NavControlWriter.h"

namespace testsupport {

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
