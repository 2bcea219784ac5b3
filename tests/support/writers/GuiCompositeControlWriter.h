#pragma once
// Writes the elements of the framework's composite controls (radio button group,
// multi-toggle button, title bar, window, scroll bar, scrollable list, message box and
// pulldown menu) in either GUI stream format: the class version and own fields, then the
// composite's attributes and children from the GuiObjectDesc (whose control ID is not
// written).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/writers/GuiControlWriter.h"
#include "tests/support/writers/GuiElementWriter.h"
#include "tests/support/writers/GuiTextWriter.h"

namespace testsupport {

constexpr int32_t kGuiScrollBarControlId = -2;
constexpr int32_t kGuiScrollableListControlId = -3;
constexpr int32_t kGuiTitleBarControlId = -4;
constexpr int32_t kGuiWindowControlId = -5;
constexpr int32_t kGuiMessageBoxControlId = -6;
constexpr int32_t kGuiPulldownMenuControlId = -11;
constexpr int32_t kGuiMultiToggleButtonControlId = -23;
constexpr int32_t kGuiRadioButtonGroupControlId = -24;

// The classes that add nothing but their version: radio button group, multi-toggle button
// and scroll bar.
struct GuiVersionedCompositeDesc {
    int32_t controlId = kGuiRadioButtonGroupControlId;
    int32_t version = 1;
    GuiObjectDesc composite;
};

struct GuiTitleBarDesc {
    int32_t version = 1;
    std::optional<GuiTextDesc> caption;
    GuiObjectDesc composite;
};

struct GuiWindowDesc {
    int32_t version = 1;
    bool minimised = false;
    float restoredHeight = 0;  // pixels
    GuiObjectDesc composite;
};

struct GuiScrollableListDesc {
    int32_t version = 1;
    int32_t backgroundImage = 0;
    bool wholeRows = false;
    bool scrollToLast = false;
    float itemHeight = 0;     // pixels
    float visibleHeight = 0;  // pixels
    bool open = false;
    float gap = 0;  // pixels
    int32_t barSide = 1;
    int32_t repeatInterval = 0;  // milliseconds
    GuiObjectDesc composite;
};

struct GuiMessageBoxDesc {
    int32_t version = 1;
    std::string text;
    GuiObjectDesc composite;
};

struct GuiPulldownMenuDesc {
    int32_t version = 1;
    bool open = false;
    GuiObjectDesc composite;
};

// Each element: tag, control ID, version, own fields, the composite's attributes, tag.
void WriteGuiVersionedCompositeElement(GuiStreamWriter& out, const GuiVersionedCompositeDesc& desc);
// Version, caption text element, the composite.
void WriteGuiTitleBarElement(GuiStreamWriter& out, const GuiTitleBarDesc& desc);
// Version, minimised flag, restored height, the composite.
void WriteGuiWindowElement(GuiStreamWriter& out, const GuiWindowDesc& desc);
// Version, background image, whole rows, scroll to last, entry height, visible height, open,
// gap, bar side, repeat interval, the composite.
void WriteGuiScrollableListElement(GuiStreamWriter& out, const GuiScrollableListDesc& desc);
// Version, text, the composite.
void WriteGuiMessageBoxElement(GuiStreamWriter& out, const GuiMessageBoxDesc& desc);
// Version, open flag, the composite.
void WriteGuiPulldownMenuElement(GuiStreamWriter& out, const GuiPulldownMenuDesc& desc);

// A scroll bar child with its parts as a list expects them: the bar image (-3) as large as
// the bar, the up button (-2) and the down button (-1), 16 x 16 at 2 pixels from the ends.
GuiObjectDesc GuiStandardScrollBarChild(float x, float y, float width, float height, int32_t id);
// A window's children as its constructor makes them: title bar, OK, Cancel, "_" and "X";
// without labels the caption and the button labels are left out.
std::vector<GuiObjectDesc> GuiStandardWindowChildren(float width, float height, bool labelled = true);

}  // namespace testsupport
