#pragma once
// Writes the dialog-stream elements of the program's own controls in either GUI stream
// format: control identifier, class version, the class's attributes in the order the
// class reads them, then its base chain. One builder per control class.
#include <array>
#include <cstdint>
#include <optional>

#include "tests/support/writers/GuiControlWriter.h"
#include "tests/support/writers/GuiElementWriter.h"
#include "tests/support/writers/GuiImageWriter.h"
#include "tests/support/writers/GuiTextWriter.h"

namespace testsupport {

constexpr int32_t kNavGenericButtonControlId = 1;
constexpr int32_t kNavIconInfoControlId = 6;
constexpr int32_t kNavGenericButtonExtControlId = 20;
constexpr int32_t kNavImageControlId = 25;
constexpr int32_t kNavGenericButtonToggleControlId = 29;
constexpr int32_t kNavMapControlId = 18;
constexpr int32_t kNavVolumeControlId = 24;
constexpr int32_t kNavToolToggleControlId = 28;
constexpr int32_t kNavTargetInputDialogControlId = 40;
constexpr int32_t kNavLoadRouteDialogControlId = 42;
constexpr int32_t kNavRecentDestinationsDialogControlId = 43;
constexpr int32_t kNavAddressbookDialogControlId = 44;

struct NavGenericButtonDesc {
    int32_t version = 1;
    std::array<int32_t, 5> icons{};  // standard, pressed, highlighted, grayed out, focused
    float iconX = 0, iconY = 0;      // pixels
    float labelPressedOffset = 0, secondLabelPressedOffset = 0;
    bool labelShadow = false;
    std::optional<GuiTextDesc> secondLabel;
    GuiImageButtonDesc imageButton;
};

struct NavGenericButtonExtDesc {
    int32_t version = 1;
    std::array<int32_t, 5> secondIcons{};  // standard, pressed, highlighted, grayed out, focused
    float secondIconX = 0, secondIconY = 0;
    std::optional<GuiTextDesc> thirdLabel;
    NavGenericButtonDesc generic;
};

struct NavGenericButtonToggleDesc {
    int32_t version = 1;
    // Unselected, grayed out, selected, selected focused, selected pressed, unselected
    // focused, unselected pressed.
    std::array<int32_t, 7> backgrounds{};
    // Unselected, grayed out, selected, selected pressed, unselected pressed.
    std::array<int32_t, 5> icons{};
    float iconX = 0, iconY = 0;
    GuiObjectDesc object;  // follows directly: the button classes between are not written
};

struct NavImageDesc {
    int32_t version = 1;
    std::optional<GuiTextDesc> text;
    GuiImageDesc image;
};

struct NavIconInfoDesc {
    int32_t version = 1;
    int32_t background = 0, icon = 0;
    float iconX = 0, iconY = 0;
    std::optional<GuiTextDesc> text;
    GuiObjectDesc object;
};

struct NavMapDesc {
    int32_t version = 1;
    int32_t clickCommandId = 0;
    GuiObjectDesc composite;  // its control ID is not written
};

struct NavVolumeDesc {
    int32_t version = 1;
    int16_t stepCount = 10;
    // Background; up button standard, focused, pressed, icon standard, icon pressed; the
    // same five of the down button; bar on; bar off.
    std::array<int32_t, 13> images{};
    int32_t barSpacing = 0;  // pixels
    int16_t level = 0;
    GuiObjectDesc composite;  // its control ID is not written
};

struct NavToolToggleDesc {
    int32_t version = 1;
    // Zoom background, zoom focused, move background, move focused; move icon standard,
    // grayed out, pressed; zoom icon standard, grayed out, pressed.
    std::array<int32_t, 10> images{};
    float moveIconX = 0, moveIconY = 0, zoomIconX = 0, zoomIconY = 0;  // pixels
    GuiObjectDesc object;
};

// The dialog containers: the version, then the composite.
struct NavDialogDesc {
    int32_t controlId = kNavLoadRouteDialogControlId;
    int32_t version = 1;
    GuiObjectDesc composite;  // its control ID is not written
};

// Tag, control identifier, the class's attributes, tag: the element of every control.
template <typename Desc>
void WriteNavControlElement(GuiStreamWriter& out, int32_t controlId, const Desc& desc,
                            void (*attributes)(GuiStreamWriter&, const Desc&)) {
    out.Tag("Control").Int(controlId, "ControlID");
    attributes(out, desc);
    out.Tag("/Control");
}

// The attributes after the control identifier, then the whole element (tag, identifier,
// attributes, tag).
void WriteNavGenericButtonAttributes(GuiStreamWriter& out, const NavGenericButtonDesc& desc);
void WriteNavGenericButtonElement(GuiStreamWriter& out, const NavGenericButtonDesc& desc);
void WriteNavGenericButtonExtAttributes(GuiStreamWriter& out, const NavGenericButtonExtDesc& desc);
void WriteNavGenericButtonExtElement(GuiStreamWriter& out, const NavGenericButtonExtDesc& desc);
void WriteNavGenericButtonToggleAttributes(GuiStreamWriter& out, const NavGenericButtonToggleDesc& desc);
void WriteNavGenericButtonToggleElement(GuiStreamWriter& out, const NavGenericButtonToggleDesc& desc);
void WriteNavImageAttributes(GuiStreamWriter& out, const NavImageDesc& desc);
void WriteNavImageElement(GuiStreamWriter& out, const NavImageDesc& desc);
void WriteNavIconInfoAttributes(GuiStreamWriter& out, const NavIconInfoDesc& desc);
void WriteNavIconInfoElement(GuiStreamWriter& out, const NavIconInfoDesc& desc);
void WriteNavMapAttributes(GuiStreamWriter& out, const NavMapDesc& desc);
void WriteNavMapElement(GuiStreamWriter& out, const NavMapDesc& desc);
void WriteNavVolumeAttributes(GuiStreamWriter& out, const NavVolumeDesc& desc);
void WriteNavVolumeElement(GuiStreamWriter& out, const NavVolumeDesc& desc);
void WriteNavToolToggleAttributes(GuiStreamWriter& out, const NavToolToggleDesc& desc);
void WriteNavToolToggleElement(GuiStreamWriter& out, const NavToolToggleDesc& desc);
void WriteNavDialogAttributes(GuiStreamWriter& out, const NavDialogDesc& desc);
void WriteNavDialogElement(GuiStreamWriter& out, const NavDialogDesc& desc);

}  // namespace testsupport
