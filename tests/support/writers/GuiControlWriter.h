#pragma once
// Writes the elements of the framework's buttons, image buttons, text fields, input fields
// and cursors, and the optional text element of a label, in either GUI stream format.
#include <cstdint>
#include <optional>
#include <vector>

#include "tests/support/writers/GuiElementWriter.h"
#include "tests/support/writers/GuiTextWriter.h"

namespace testsupport {

constexpr int32_t kGuiInputFieldControlId = -7;
constexpr int32_t kGuiCursorControlId = -9;
constexpr int32_t kGuiTextFieldControlId = -13;
constexpr int32_t kGuiImageButtonControlId = -19;
constexpr int32_t kGuiButtonControlId = -20;

struct GuiButtonDesc {
    int32_t version = 1;
    int32_t commandId = 0;
    std::optional<GuiTextDesc> label;
    GuiObjectDesc object;  // its control ID is not written
};

struct GuiImageButtonDesc {
    int32_t version = 1;
    int32_t standard = 0, highlighted = 0, pressed = 0, grayedOut = 0, focused = 0;
    GuiButtonDesc button;
};

struct GuiTextFieldDesc {
    int32_t version = 1;
    std::optional<GuiTextDesc> label;
    int32_t backgroundImage = 0;
    GuiObjectDesc object;
};

struct GuiCursorDesc {
    int32_t version = 1;
    int32_t blinkInterval = 500;
    uint32_t colour = 0;
    bool onPhase = false;
    GuiObjectDesc object;
};

struct GuiInputFieldDesc {
    int32_t version = 1;
    std::optional<GuiTextDesc> text;
    bool editable = true;
    uint32_t normal = 0, highlight = 0, pressed = 0;
    int32_t cursorPosition = 0;
    int32_t compositeVersion = 1;
    GuiObjectDesc object;  // the composite's own attributes; its children are not written
    // The first child; none leaves only the others.
    std::optional<GuiCursorDesc> cursor = GuiCursorDesc{};
    std::vector<GuiObjectDesc> otherChildren;
};

// Tag, presence flag, the text's attributes when there is one, tag.
void WriteGuiTextElement(GuiStreamWriter& out, const std::optional<GuiTextDesc>& text);
// Version, command element, text element, the object's attributes.
void WriteGuiButtonAttributes(GuiStreamWriter& out, const GuiButtonDesc& desc);
// Each element: tag, its control ID, its attributes, tag.
void WriteGuiButtonElement(GuiStreamWriter& out, const GuiButtonDesc& desc);
// Version, standard, highlighted, pressed, grayed-out and focused image, the button.
void WriteGuiImageButtonAttributes(GuiStreamWriter& out, const GuiImageButtonDesc& desc);
// Tag, control ID -19, the attributes, tag.
void WriteGuiImageButtonElement(GuiStreamWriter& out, const GuiImageButtonDesc& desc);
// Version, text element, background image, the object's attributes.
void WriteGuiTextFieldAttributes(GuiStreamWriter& out, const GuiTextFieldDesc& desc);
// Tag, control ID -13, the attributes, tag.
void WriteGuiTextFieldElement(GuiStreamWriter& out, const GuiTextFieldDesc& desc);
// Version, blink interval, colour, painted phase, the object's attributes.
void WriteGuiCursorElement(GuiStreamWriter& out, const GuiCursorDesc& desc);
// Version, text element, editable flag, three colours, cursor position, then the composite:
// its version, the object's attributes, the child count and the children.
void WriteGuiInputFieldAttributes(GuiStreamWriter& out, const GuiInputFieldDesc& desc);
// Tag, control ID -7, the attributes, tag.
void WriteGuiInputFieldElement(GuiStreamWriter& out, const GuiInputFieldDesc& desc);

// A child for composite descriptions that writes the control's element.
template <typename Desc>
GuiObjectDesc GuiControlChild(Desc desc, void (*write)(GuiStreamWriter&, const Desc&)) {
    GuiObjectDesc child;
    child.element = [desc = std::move(desc), write](GuiStreamWriter& out) { write(out, desc); };
    return child;
}

}  // namespace testsupport
