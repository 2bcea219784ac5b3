#pragma once
// Writes what a GUI text reads from a dialog stream, and the font template files that can
// stand in for its colours and font, in either GUI stream format.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/writers/GuiStreamWriter.h"

namespace testsupport {

// The template path that means "colours and font follow in the dialog stream".
inline constexpr char kGuiNoTemplate[] = "NO_TEMPLATE";

struct GuiTextStyleDesc {
    std::array<uint32_t, 4> colours{};  // standard, highlighted, grayed out, pressed
    int32_t fontId = 0;
    float fontSize = 12;
    float attribute = 0;
};

struct GuiTextDesc {
    int32_t version = 1;
    std::string templatePath = kGuiNoTemplate;
    GuiTextStyleDesc style;  // written only without a template
    bool singleLine = false;
    int32_t verticalAlignment = 0;
    int32_t horizontalAlignment = 0;
    float x = 0, y = 0, width = 0, height = 0;  // pixels
    int32_t textId = 0;
    std::string literal;  // written when textId is -1
};

// Version, template path, [style], single-line flag, alignments, offsets and area, text ID
// [, literal text].
void WriteGuiTextAttributes(GuiStreamWriter& out, const GuiTextDesc& desc);
// A font template file: its element tag, the style's colours and font, the closing tag.
std::vector<uint8_t> BuildGuiTextTemplate(GuiStreamFormat format, const GuiTextStyleDesc& style);

}  // namespace testsupport
