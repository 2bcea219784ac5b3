/*
 * Holds the input side of the guidance writers: one struct per control with defaults for its
 * fields, the control IDs, and two functions per struct. A caller fills the struct and calls the
 * element function for a complete control, or the attribute function for the contents alone.
 * Members stand in the order in which they are written, with the base description last, so the
 * structs can be read as a map of the stream.
 */
#pragma once
// Writes the dialog-stream elements of the map screen's guidance controls (schematic view,
// street footer, signpost, route bar, traffic message row) in either GUI stream format:
// control identifier, class version, the class's attributes in read order, its base chain.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "tests/support/writers/GuiControlWriter.h"
#include "tests/support/writers/GuiElementWriter.h"
#include "tests/support/writers/GuiTextWriter.h"
#include "tests/support/writers/NavControlWriter.h"

namespace testsupport {

constexpr int32_t kNavIntersectionControlId = 8;
constexpr int32_t kNavSchematicControlId = 19;
constexpr int32_t kNavSignPostControlId = 26;
constexpr int32_t kNavAbstractRouteControlId = 35;
constexpr int32_t kNavTMCEntryControlId = 39;

struct NavSchematicDesc {
    int32_t version = 1;
    int32_t background = 0, barEmpty = 0, barFull = 0;
    float barX = 0, barY = 0;  // pixels
    // Segments and percent are written unchanged, with no clamping, so a test can also send a
    // percentage outside 0 to 100.
    int32_t segments = 0;
    int32_t percent = 0;
    float areaX = 0, areaY = 0, areaWidth = 0, areaHeight = 0;
    int32_t overlay = 0;
    int32_t source = 0;
    std::optional<GuiTextDesc> secondText;
    GuiButtonDesc button;
};

struct NavIntersectionDesc {
    int32_t version = 1;
    // The braces set both entries to 0. Index 0 is written first, and the two entries have the
    // same name in the stream.
    std::array<int32_t, 2> fieldImages{};
    float lineGap = 0;
    std::array<int32_t, 2> backgrounds{};
    float background1X = 0, background1Y = 0, background2X = 0, background2Y = 0;
    GuiObjectDesc composite;  // its control ID is not written; children are the lines
};

struct NavSignPostDesc {
    int32_t version = 1;
    std::optional<GuiTextDesc> secondText;
    int32_t commandId = 0;
    // Unsigned so that a colour with its top bit set can be given as a plain hex literal; it is
    // converted to a signed integer when written.
    uint32_t signColour = 0;
    float signX1 = 0, signY1 = 0, signX2 = 0, signY2 = 0;
    float border = 0;
    std::array<float, 5> layout{};
    std::array<int32_t, 5> fonts{};
    // The sixth layout value, kept apart from the array because the five fonts are written between
    // them.
    float lastLayout = 0;
    GuiTextFieldDesc field;
};

struct NavAbstractRouteDesc {
    int32_t version = 1;
    float lineStartX = 0;
    // A fixed size of three, since no count is written along with the markers.
    std::array<int32_t, 3> markers{};
    GuiObjectDesc object;
};

struct NavTMCEntryDesc {
    int32_t version = 1;
    float gap = 0, inset = 0, outlineWidth = 0;
    std::optional<GuiTextDesc> fourthText;
    // Carries the base attributes, written after the row's own three lengths and the optional
    // fourth text.
    NavGenericButtonExtDesc button;
};

void WriteNavSchematicAttributes(GuiStreamWriter& out, const NavSchematicDesc& desc);
void WriteNavSchematicElement(GuiStreamWriter& out, const NavSchematicDesc& desc);
void WriteNavIntersectionAttributes(GuiStreamWriter& out, const NavIntersectionDesc& desc);
void WriteNavIntersectionElement(GuiStreamWriter& out, const NavIntersectionDesc& desc);
void WriteNavSignPostAttributes(GuiStreamWriter& out, const NavSignPostDesc& desc);
void WriteNavSignPostElement(GuiStreamWriter& out, const NavSignPostDesc& desc);
void WriteNavAbstractRouteAttributes(GuiStreamWriter& out, const NavAbstractRouteDesc& desc);
void WriteNavAbstractRouteElement(GuiStreamWriter& out, const NavAbstractRouteDesc& desc);
void WriteNavTMCEntryAttributes(GuiStreamWriter& out, const NavTMCEntryDesc& desc);
void WriteNavTMCEntryElement(GuiStreamWriter& out, const NavTMCEntryDesc& desc);

}  // namespace testsupport
