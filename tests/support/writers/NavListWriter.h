#pragma once
// Writes the dialog-stream elements of the scroll bar, the scrollable list and the page
// view, in the order their classes read them, in either GUI stream format.
#include <array>
#include <cstdint>
#include <optional>

#include "tests/support/writers/AnimationCommandWriter.h"
#include "tests/support/writers/GuiControlWriter.h"
#include "tests/support/writers/GuiElementWriter.h"
#include "tests/support/writers/GuiTextWriter.h"
#include "tests/support/writers/NavControlWriter.h"

namespace testsupport {

constexpr int32_t kNavComplexListControlId = 4;
constexpr int32_t kNavPageViewControlId = 12;
constexpr int32_t kNavScrollBarControlId = 16;
constexpr int32_t kNavScrollableListControlId = 21;

struct NavScrollBarDesc {
    int32_t version = 1;
    float gap = 0;  // pixels, unscaled
    int32_t background = 0;
    GuiObjectDesc composite;  // the up and the down button first
};

struct NavScrollableListDesc {
    int32_t version = 1;
    // Normal single, first, middle, last; pressed ...; grayed out ...
    std::array<int32_t, 12> rowImages{};
    int32_t firstVisible = 0;
    bool scrollPastEnd = false;
    float visibleHeight = 0;  // pixels
    int32_t repeatInterval = 0;
    bool open = false;
    float gap = 0;  // pixels
    int32_t layout = 1;
    bool pageWise = false;
    int32_t entriesPerPage = 0;  // written only when page-wise
    bool resumeSearch = false;
    bool selectionMode = false;
    // Written only in layout 2: the page text, then the label text.
    std::optional<GuiTextDesc> pageText, labelText;
    GuiObjectDesc composite;  // the scroll bar first, then the entries
};

struct NavPageViewDesc {
    int32_t version = 1;
    GuiObjectDesc composite;  // the scroll bar first
};

// The complex list's 59 attributes in stream order; lengths in pixels, unscaled.
struct NavComplexListDesc {
    int32_t version = 1;
    int32_t minInputLength = 1;
    int32_t inputLine = 0;
    int32_t font0OnLine1Two = 3;
    float height1OnLine0Two = 0;
    int32_t font0OnLine1Three = 3;
    float height12OnLine0Three = 0, y2OnLine0 = 0;
    // Inactive empty, inactive typed, focused on line 1, focused on line 0, pressed.
    std::array<int32_t, 5> headerImages{};
    int32_t font0OnLine0 = 3;
    float height0OnLine0 = 0;
    int32_t align0OnLine0 = 2;
    float height0OnLine1 = 0;
    int32_t align0OnLine1 = 2;
    int32_t font1OnLine1 = 3;
    float height1OnLine1 = 0;
    int32_t align1OnLine1 = 2;
    float y1OnLine1 = 0;
    int32_t font12OnLine0 = 3, align12OnLine0 = 2;
    float y1OnLine0 = 0;
    std::array<int32_t, 5> colours{};  // A to E
    float openHeight = 0, entryHeight = 0;
    int32_t listBackground = 0;
    int32_t entryFont0 = 3;
    float entryHeight0 = 0;
    int32_t entryAlign0 = 2, entryFont1 = 3;
    float entryHeight1 = 0;
    int32_t entryAlign1 = 2;
    float entryY1 = 0;
    int32_t entryColour = 0, secondEntryColour = 0, repeatInterval = 0;
    int32_t lineCount = 2;
    bool open = false;
    int32_t openingTime = 0, tickerTime = 0, promptTextId = 0;
    float lineWidthWithButton = 0, lineWidthWithoutButton = 0, iconWidth = 0, entryLineWidth = 0;
    float headerLineX = 0, entryLineX = 0, entryX = 0;
    int32_t listButtonId = 0;
    bool emptySearch = false;
    int32_t confirmButtonId = 0;
    bool autoOpen = false;
    GuiCommandElementDesc followUp;
    GuiObjectDesc composite;  // the header first, then the list
};

void WriteNavComplexListAttributes(GuiStreamWriter& out, const NavComplexListDesc& desc);
void WriteNavComplexListElement(GuiStreamWriter& out, const NavComplexListDesc& desc);
void WriteNavScrollBarAttributes(GuiStreamWriter& out, const NavScrollBarDesc& desc);
void WriteNavScrollBarElement(GuiStreamWriter& out, const NavScrollBarDesc& desc);
void WriteNavScrollableListAttributes(GuiStreamWriter& out, const NavScrollableListDesc& desc);
void WriteNavScrollableListElement(GuiStreamWriter& out, const NavScrollableListDesc& desc);
void WriteNavPageViewAttributes(GuiStreamWriter& out, const NavPageViewDesc& desc);
void WriteNavPageViewElement(GuiStreamWriter& out, const NavPageViewDesc& desc);

// A bar of that size with two generic buttons whose standard images are given.
NavScrollBarDesc NavScrollBarWithButtons(float width, float height, int32_t upImage = 0, int32_t downImage = 0);

}  // namespace testsupport
