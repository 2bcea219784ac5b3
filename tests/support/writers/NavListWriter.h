#pragma once
// Writes the dialog-stream elements of the scroll bar, the scrollable list and the page
// view, in the order their classes read them, in either GUI stream format.
#include <array>
#include <cstdint>
#include <optional>

#include "tests/support/writers/GuiControlWriter.h"
#include "tests/support/writers/GuiElementWriter.h"
#include "tests/support/writers/GuiTextWriter.h"
#include "tests/support/writers/NavControlWriter.h"

namespace testsupport {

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

void WriteNavScrollBarAttributes(GuiStreamWriter& out, const NavScrollBarDesc& desc);
void WriteNavScrollBarElement(GuiStreamWriter& out, const NavScrollBarDesc& desc);
void WriteNavScrollableListAttributes(GuiStreamWriter& out, const NavScrollableListDesc& desc);
void WriteNavScrollableListElement(GuiStreamWriter& out, const NavScrollableListDesc& desc);
void WriteNavPageViewAttributes(GuiStreamWriter& out, const NavPageViewDesc& desc);
void WriteNavPageViewElement(GuiStreamWriter& out, const NavPageViewDesc& desc);

// A bar of that size with two generic buttons whose standard images are given.
NavScrollBarDesc NavScrollBarWithButtons(float width, float height, int32_t upImage = 0, int32_t downImage = 0);

}  // namespace testsupport
