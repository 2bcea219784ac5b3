/*
 * Declares plain description structs and, for each of them, a pair of writing functions. A test
 * fills in the fields it cares about and leaves the rest at their defaults, then passes the struct
 * to the element function, which supplies the control ID from the constants below. The attribute
 * function writes the same content without naming an ID, which lets one control's attributes be
 * nested in another's. Base class data is held by value in a member of each struct.
 */
#pragma once
// Writes the dialog-stream elements of the program's stacking containers, roll menus and
// text fields in either GUI stream format, in the order the classes read them.
#include <cstdint>
#include <optional>
#include <vector>

#include "tests/support/writers/GuiControlWriter.h"
#include "tests/support/writers/NavControlWriter.h"

namespace testsupport {

// These IDs are distinct, and 0 is a real control here, so it can't serve as a marker for "no
// control".
constexpr int32_t kNavRollMenuControlId = 0;
constexpr int32_t kNavTextInfoControlId = 5;
constexpr int32_t kNavTextFieldAndImageButtonControlId = 9;
constexpr int32_t kNavTextField3ControlId = 10;
constexpr int32_t kNavRepositionCompositeControlId = 27;
constexpr int32_t kNavTextFieldControlId = 38;
constexpr int32_t kNavTextFieldAutoFontSizeControlId = 46;
constexpr int32_t kNavKeyboardControlId = 11;
constexpr int32_t kNavSearchInputFieldControlId = 15;
constexpr int32_t kNavKeyInputFieldControlId = 37;

// Serves both as a control of its own and as the nested part of NavKeyboardDesc.
struct NavRepositionCompositeDesc {
    int32_t version = 1;
    int32_t direction = 0;
    float spacing = 0;       // pixels
    GuiObjectDesc composite;  // its control ID is not written
};

struct NavRollMenuDesc {
    int32_t version = 1;
    int32_t direction = 0;
    int32_t duration = 0;  // milliseconds
    int32_t background = 0;
    GuiObjectDesc composite;
};

struct NavTextFieldDesc {
    int32_t version = 1;
    float frameInset = 0, frameWidth = 0;  // pixels
    GuiTextFieldDesc field;
};

struct NavTextFieldAutoFontSizeDesc {
    int32_t version = 1;
    // Written one by one in vector order, after the count.
    std::vector<int32_t> fonts;
    // The count written; none writes fonts.size().
    std::optional<int32_t> fontCount;
    GuiTextFieldDesc field;
};

struct NavTextInfoDesc {
    int32_t version = 1;
    int32_t image = 0;
    // Two independent optionals: either can be set without the other, and first is passed to the
    // text writer before second.
    std::optional<GuiTextDesc> first, second;
    GuiObjectDesc object;
};

struct NavTextField3Desc {
    int32_t version = 1;
    int32_t background = 0;
    GuiObjectDesc composite;
};

struct NavTextFieldAndImageButtonDesc {
    int32_t version = 1;
    // Starts at 1, unlike most integer fields here, so a test that wants 0 must set it.
    int32_t buttonSide = 1;
    GuiObjectDesc composite;
};

struct NavKeyboardDesc {
    int32_t version = 1;
    // 0 ends the element here: nothing of the stacking composite is written.
    int32_t initialState = 4;
    // Ignored when initialState is 0. Otherwise its own version is written as well, so the
    // keyboard and this part can be given different versions.
    NavRepositionCompositeDesc reposition;
};

struct NavKeyInputFieldDesc {
    int32_t version = 1;
    int32_t background = 0;
    float cellHeight = 0, maxWidth = 0;  // pixels
    // Written independently of cellHeight, maxWidth and spacing; nothing derives one from another,
    // so a test that needs a consistent geometry must choose matching numbers.
    int32_t cellCount = 4;
    float spacing = 0;
    int32_t displayMode = 0;
    // Written as an ID element named "Command", not as a plain integer.
    int32_t fullCommandId = 0;
    GuiInputFieldDesc field;
};

struct NavSearchInputFieldDesc {
    int32_t version = 1;
    // Declared in stream order, with the gap after the cursor first. Mind this with positional
    // initialisation, where both values have the same type.
    float gapAfter = 0, gapBefore = 0;  // pixels
    int32_t highlightStart = 0, highlightEnd = 0;
    // Each part can be absent on its own. Their order in the stream is leading, highlight,
    // trailing, whatever is set.
    std::optional<GuiTextDesc> leading, highlight, trailing;
    GuiInputFieldDesc field;
};

// The attribute functions are declared here along with the element functions because their
// addresses are handed to WriteNavControlElement, and because a composite's attributes can be
// embedded in another control.
void WriteNavRepositionCompositeAttributes(GuiStreamWriter& out, const NavRepositionCompositeDesc& desc);
void WriteNavRepositionCompositeElement(GuiStreamWriter& out, const NavRepositionCompositeDesc& desc);
void WriteNavRollMenuAttributes(GuiStreamWriter& out, const NavRollMenuDesc& desc);
void WriteNavRollMenuElement(GuiStreamWriter& out, const NavRollMenuDesc& desc);
void WriteNavTextFieldAttributes(GuiStreamWriter& out, const NavTextFieldDesc& desc);
void WriteNavTextFieldElement(GuiStreamWriter& out, const NavTextFieldDesc& desc);
void WriteNavTextFieldAutoFontSizeAttributes(GuiStreamWriter& out, const NavTextFieldAutoFontSizeDesc& desc);
void WriteNavTextFieldAutoFontSizeElement(GuiStreamWriter& out, const NavTextFieldAutoFontSizeDesc& desc);
void WriteNavTextInfoAttributes(GuiStreamWriter& out, const NavTextInfoDesc& desc);
void WriteNavTextInfoElement(GuiStreamWriter& out, const NavTextInfoDesc& desc);
void WriteNavTextField3Attributes(GuiStreamWriter& out, const NavTextField3Desc& desc);
void WriteNavTextField3Element(GuiStreamWriter& out, const NavTextField3Desc& desc);
void WriteNavTextFieldAndImageButtonAttributes(GuiStreamWriter& out, const NavTextFieldAndImageButtonDesc& desc);
void WriteNavTextFieldAndImageButtonElement(GuiStreamWriter& out, const NavTextFieldAndImageButtonDesc& desc);

void WriteNavKeyboardAttributes(GuiStreamWriter& out, const NavKeyboardDesc& desc);
void WriteNavKeyboardElement(GuiStreamWriter& out, const NavKeyboardDesc& desc);
void WriteNavKeyInputFieldAttributes(GuiStreamWriter& out, const NavKeyInputFieldDesc& desc);
void WriteNavKeyInputFieldElement(GuiStreamWriter& out, const NavKeyInputFieldDesc& desc);
void WriteNavSearchInputFieldAttributes(GuiStreamWriter& out, const NavSearchInputFieldDesc& desc);
void WriteNavSearchInputFieldElement(GuiStreamWriter& out, const NavSearchInputFieldDesc& desc);

}  // namespace testsupport
