#pragma once
// Writes the elements of the framework's value and button controls (elements button, check
// box, image check box, num pad, radio button, image radio button, slider, image slider) in
// either GUI stream format, in the order their classes read them. The cursor's element is
// written by GuiControlWriter.
#include <array>
#include <cstdint>
#include <optional>

#include "tests/support/writers/GuiControlWriter.h"
#include "tests/support/writers/GuiElementWriter.h"
#include "tests/support/writers/GuiTextWriter.h"

namespace testsupport {

constexpr int32_t kGuiElementsButtonControlId = -8;
constexpr int32_t kGuiCheckBoxControlId = -10;
constexpr int32_t kGuiNumPadControlId = -12;
constexpr int32_t kGuiImageRadioButtonControlId = -14;
constexpr int32_t kGuiRadioButtonControlId = -15;
constexpr int32_t kGuiImageSliderControlId = -16;
constexpr int32_t kGuiSliderControlId = -17;
constexpr int32_t kGuiImageCheckBoxControlId = -25;

struct GuiElementsButtonDesc {
    int32_t version = 1;
    // Per state (standard, highlighted, pressed, grayed out) the pieces bottom, top, left,
    // right edge, bottom-left, top-left, top-right, bottom-right corner.
    std::array<std::array<int32_t, 8>, 4> frames{};
    std::array<int32_t, 4> centres{};  // per state
    GuiButtonDesc button;
};

struct GuiCheckBoxDesc {
    int32_t version = 1;
    bool checked = false;
    GuiObjectDesc object;
};

struct GuiImageCheckBoxDesc {
    int32_t version = 1;
    // Per set: standard, highlighted, pressed, grayed out, focused.
    std::array<int32_t, 5> checkedImages{};
    std::array<int32_t, 5> uncheckedImages{};
    bool checked = false;
    GuiObjectDesc object;
};

struct GuiNumPadDesc {
    int32_t version = 1;
    int32_t maxLength = 4;
    GuiObjectDesc composite;  // the buttons are its children
};

struct GuiRadioButtonDesc {
    int32_t version = 1;
    std::optional<GuiTextDesc> label;
    bool selected = false;
    GuiObjectDesc object;
};

struct GuiImageRadioButtonDesc {
    int32_t version = 1;
    // Selected pressed, highlighted, standard; unselected pressed, highlighted, standard.
    std::array<int32_t, 6> images{};
    GuiRadioButtonDesc radio;
};

struct GuiSliderDesc {
    int32_t version = 1;
    int32_t value = 0, minimum = 0, maximum = 10;
    GuiObjectDesc object;
};

struct GuiImageSliderDesc {
    int32_t version = 1;
    int32_t track = 0, knob = 0, knobHighlighted = 0, knobPressed = 0;
    GuiSliderDesc slider;
};

// Each element: tag, control ID, version, own fields, the base's attributes, tag.
void WriteGuiElementsButtonElement(GuiStreamWriter& out, const GuiElementsButtonDesc& desc);
void WriteGuiCheckBoxElement(GuiStreamWriter& out, const GuiCheckBoxDesc& desc);
void WriteGuiImageCheckBoxElement(GuiStreamWriter& out, const GuiImageCheckBoxDesc& desc);
void WriteGuiNumPadElement(GuiStreamWriter& out, const GuiNumPadDesc& desc);
void WriteGuiRadioButtonElement(GuiStreamWriter& out, const GuiRadioButtonDesc& desc);
void WriteGuiImageRadioButtonElement(GuiStreamWriter& out, const GuiImageRadioButtonDesc& desc);
void WriteGuiSliderElement(GuiStreamWriter& out, const GuiSliderDesc& desc);
void WriteGuiImageSliderElement(GuiStreamWriter& out, const GuiImageSliderDesc& desc);

// A num pad's twelve children as its constructor makes them: labelled buttons 50 x 50 in
// reading order 1-9, "UNDO", 0, "CLEAR".
std::vector<GuiObjectDesc> GuiNumPadButtons();

}  // namespace testsupport
