#pragma once
// Writes the dialog-stream elements of the program's stacking containers, roll menus and
// text fields in either GUI stream format, in the order the classes read them.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "tests/support/writers/GuiControlWriter.h"
#include "tests/support/writers/NavControlWriter.h"

namespace testsupport {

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
constexpr int32_t kNavInfoControlId = 7;
constexpr int32_t kNavDbTextFieldControlId = 14;
constexpr int32_t kNavExtended2LineTextFieldControlId = 17;
constexpr int32_t kNavExtended3LineTextFieldControlId = 30;
constexpr int32_t kNav2LineTextFieldStoreControlId = 41;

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
    std::vector<int32_t> fonts;
    // The count written; none writes fonts.size().
    std::optional<int32_t> fontCount;
    GuiTextFieldDesc field;
};

struct NavTextInfoDesc {
    int32_t version = 1;
    int32_t image = 0;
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
    int32_t buttonSide = 1;
    GuiObjectDesc composite;
};

struct NavKeyboardDesc {
    int32_t version = 1;
    // 0 ends the element here: nothing of the stacking composite is written.
    int32_t initialState = 4;
    NavRepositionCompositeDesc reposition;
};

struct NavKeyInputFieldDesc {
    int32_t version = 1;
    int32_t background = 0;
    float cellHeight = 0, maxWidth = 0;  // pixels
    int32_t cellCount = 4;
    float spacing = 0;
    int32_t displayMode = 0;
    int32_t fullCommandId = 0;
    GuiInputFieldDesc field;
};

struct NavSearchInputFieldDesc {
    int32_t version = 1;
    float gapAfter = 0, gapBefore = 0;  // pixels
    int32_t highlightStart = 0, highlightEnd = 0;
    std::optional<GuiTextDesc> leading, highlight, trailing;
    GuiInputFieldDesc field;
};

// The composite's children are the lines.
struct NavDbTextFieldDesc {
    int32_t version = 1;
    GuiObjectDesc composite;
};

// Children: the double text field, the icon, the button, then any others.
struct NavExtended2LineTextFieldDesc {
    int32_t version = 1;
    int32_t grayedOut = 0, keyFocus = 0, pointerFocus = 0, pressed = 0, standard = 0;
    int32_t value = 0;
    GuiObjectDesc composite;
};

// Children: the icon, the button, two or three lines.
struct NavExtended3LineTextFieldDesc {
    int32_t version = 1;
    int32_t background = 0;
    int32_t value = 0;
    GuiObjectDesc composite;
};

struct Nav2LineTextFieldStoreDesc {
    int32_t version = 1;
    int32_t buttonId = 0, secondButtonId = 0, thirdButtonId = 0;
    bool switchKeyboard = false;
    int32_t partnerId = 0;
    NavExtended2LineTextFieldDesc field;
};

// Backgrounds: one field without and with header, two without and with, three without and
// with. The stacking composite's first child is the header.
struct NavInfoDesc {
    int32_t version = 1;
    std::array<int32_t, 6> backgrounds{};
    NavRepositionCompositeDesc reposition;
};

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
void WriteNavDbTextFieldAttributes(GuiStreamWriter& out, const NavDbTextFieldDesc& desc);
void WriteNavDbTextFieldElement(GuiStreamWriter& out, const NavDbTextFieldDesc& desc);
void WriteNavExtended2LineTextFieldAttributes(GuiStreamWriter& out, const NavExtended2LineTextFieldDesc& desc);
void WriteNavExtended2LineTextFieldElement(GuiStreamWriter& out, const NavExtended2LineTextFieldDesc& desc);
void WriteNavExtended3LineTextFieldAttributes(GuiStreamWriter& out, const NavExtended3LineTextFieldDesc& desc);
void WriteNavExtended3LineTextFieldElement(GuiStreamWriter& out, const NavExtended3LineTextFieldDesc& desc);
void WriteNav2LineTextFieldStoreAttributes(GuiStreamWriter& out, const Nav2LineTextFieldStoreDesc& desc);
void WriteNav2LineTextFieldStoreElement(GuiStreamWriter& out, const Nav2LineTextFieldStoreDesc& desc);
void WriteNavInfoAttributes(GuiStreamWriter& out, const NavInfoDesc& desc);
void WriteNavInfoElement(GuiStreamWriter& out, const NavInfoDesc& desc);

}  // namespace testsupport
