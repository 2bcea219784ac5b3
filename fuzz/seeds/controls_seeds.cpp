// Seeds of the program's controls entry: one element of each control class from its writer,
// in both stream formats, with labels, at another class version and cut short.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "fuzz/seeds/SeedFolder.h"
#include "tests/support/writers/AnimatedControlWriter.h"
#include "tests/support/writers/AnimationCommandWriter.h"
#include "tests/support/writers/DeviceControlWriter.h"
#include "tests/support/writers/GuiControlWriter.h"
#include "tests/support/writers/GuiImageWriter.h"
#include "tests/support/writers/NavControlWriter.h"
#include "tests/support/writers/NavFieldWriter.h"
#include "tests/support/writers/NavGuidanceWriter.h"
#include "tests/support/writers/NavListWriter.h"
#include "tests/support/writers/NavSelectionControlWriter.h"
#include "tests/support/writers/PictureAnimatorWriter.h"
#include "tests/support/writers/SettingsControlWriter.h"

namespace {

using testsupport::GuiStreamFormat;
using testsupport::GuiStreamWriter;

// Makes a one-line label that carries its text itself: textId is -1 and the characters go into
// literal, whereas the settings entries below name their texts by ID. The position is fixed at (2,
// 3), so two labels of one element differ in their text alone.
testsupport::GuiTextDesc SeedLabel(const std::string& text) {
    testsupport::GuiTextDesc desc;
    desc.textId = -1;
    desc.literal = text;
    desc.singleLine = true;
    desc.x = 2;
    desc.y = 3;
    return desc;
}

// The common place of elements that need no size of their own: 40 by 20 at (30, 10) with the ID
// 77. The end command of the picture animator names the same 77, so an ID changed here alone would
// leave that command naming another control.
testsupport::GuiObjectDesc SeedPlace() { return testsupport::GuiPlain(30, 10, 40, 20, 77); }

// A field 40 wide and 10 high at x 0, with y left to the caller. In the 40 by 30 box of
// SeedComposite, fields at y 0, 10 and 20 therefore stack without a gap and fill it. Without
// labels the label keeps its default, while image and place are set all the same.
testsupport::GuiTextFieldDesc SeedTextField(bool labels, float y) {
    testsupport::GuiTextFieldDesc desc;
    if (labels) desc.label = SeedLabel("line");
    desc.backgroundImage = 61;
    desc.object = testsupport::GuiPlain(0, y, 40, 10, 0);
    return desc;
}

// GuiControlChild joins a descriptor with the writer of its class and gives back a plain object
// descriptor. That is how children of different classes fit into one vector of a composite. The
// writer named here has to be the one that belongs to the descriptor's type.
testsupport::GuiObjectDesc SeedTextFieldChild(bool labels, float y) {
    return testsupport::GuiControlChild(SeedTextField(labels, y), &testsupport::WriteGuiTextFieldElement);
}

// Takes no labels flag, so a composite built from these buttons alone has the same children in its
// plain and its labelled seed. The place is relative in use: (2, 2) with 10 by 10 lies inside the
// 40 by 30 box of SeedComposite.
testsupport::GuiObjectDesc SeedButtonChild() {
    testsupport::GuiImageButtonDesc desc;
    desc.standard = 62;
    desc.button.object = testsupport::GuiPlain(2, 2, 10, 10, 0);
    return testsupport::GuiControlChild(desc, &testsupport::WriteGuiImageButtonElement);
}

// The box is fixed at 40 by 30 with the ID 78, whatever it is given to hold. Children may reach
// past it: the two-line row puts a button at x 110. The vector comes by value and is moved on, so
// a caller's own vector stays intact when it passes a named one.
testsupport::GuiObjectDesc SeedComposite(std::vector<testsupport::GuiObjectDesc> children) {
    return testsupport::GuiComposite(30, 10, 40, 30, 78, std::move(children));
}

// The version goes to the generic button itself; the image button inside keeps its default.
// Elements that wrap this one pass a fixed 1, so that their own version is the one that changes.
// Pictures are numbered 1 to 5 and icons 11 to 15, which keeps each field recognisable by its
// value in the stream.
testsupport::NavGenericButtonDesc SeedGeneric(int32_t version, bool labels) {
    testsupport::NavGenericButtonDesc desc;
    desc.version = version;
    desc.icons = {11, 12, 13, 14, 15};
    desc.iconX = 12.5f;
    desc.iconY = 4;
    desc.labelPressedOffset = 2;
    desc.labelShadow = true;
    // Two labels at two depths: the second label belongs to the generic button, the other to the
    // plain button two levels further in. They are set together, so no seed has just one of them.
    if (labels) {
        desc.secondLabel = SeedLabel("second");
        desc.imageButton.button.label = SeedLabel("label");
    }
    desc.imageButton.standard = 1, desc.imageButton.pressed = 2, desc.imageButton.highlighted = 3;
    desc.imageButton.grayedOut = 4, desc.imageButton.focused = 5;
    desc.imageButton.button.object = SeedPlace();
    return desc;
}

// A search input line of a row, 20 high.
testsupport::GuiObjectDesc SeedSearchLine(bool labels, float y) {
    testsupport::NavSearchInputFieldDesc desc;
    // The comma keeps both assignments under the one condition. Split into two statements without
    // braces, the second would also run for an unlabelled line and put its cursor at 6 with no
    // text. 6 is the length of "Berlin", so the cursor stands behind the last letter.
    if (labels) desc.field.text = SeedLabel("Berlin"), desc.field.cursorPosition = 6;
    desc.field.object = testsupport::GuiPlain(0, y, 100, 20, 0);
    return testsupport::GuiControlChild(desc, &testsupport::WriteNavSearchInputFieldElement);
}

// Two search lines of 20 stacked at y 0 and 20 fill the 40 height of the composite exactly. The
// version is left at its default, because this element appears here as a child; the
// "double-text-field" entry writes the same class as the outermost element with a chosen version.
testsupport::GuiObjectDesc SeedDbTextChild(bool labels) {
    testsupport::NavDbTextFieldDesc desc;
    desc.composite = testsupport::GuiComposite(10, 0, 100, 40, 0, {SeedSearchLine(labels, 0), SeedSearchLine(labels, 20)});
    return testsupport::GuiControlChild(desc, &testsupport::WriteNavDbTextFieldElement);
}

// The button starts at x 110, which is where the double text field ends in the two-line row: x 10
// plus a width of 100. Moving or widening one of the two means adjusting the other.
testsupport::GuiObjectDesc SeedGenericButtonChild(bool labels) {
    testsupport::NavGenericButtonDesc desc;
    if (labels) desc.imageButton.button.label = SeedLabel("go");
    desc.imageButton.standard = 63;
    desc.imageButton.button.object = testsupport::GuiPlain(110, 0, 30, 40, 0);
    return testsupport::GuiControlChild(desc, &testsupport::WriteNavGenericButtonElement);
}

// Serves two entries: the row written on its own, which passes the version under test, and the
// store row, which wraps it and passes 1. The three children keep their default versions in both
// cases, so a changed version touches a single level of the nesting.
testsupport::NavExtended2LineTextFieldDesc SeedTwoLineRow(int32_t version, bool labels) {
    testsupport::NavExtended2LineTextFieldDesc desc;
    desc.version = version;
    desc.grayedOut = 1, desc.keyFocus = 2, desc.pointerFocus = 3, desc.pressed = 4, desc.standard = 5;
    desc.value = 9;
    testsupport::NavImageDesc icon;
    icon.image.imageId = 64;
    // The children are in the order double text field, image, button. The labels flag reaches the
    // first and the last; the image between them has no text in either variant.
    desc.composite = SeedComposite({SeedDbTextChild(labels), testsupport::GuiControlChild(icon, &testsupport::WriteNavImageElement),
                                    SeedGenericButtonChild(labels)});
    return desc;
}

// One writer per class: the element at a class version, with or without its labels.
// A list of four rows 30 high behind its bar; layout 2 is page-wise with its two texts.
void WriteSeedList(GuiStreamWriter& out, int32_t version, bool labels, int32_t layout) {
    // The scrollable list entries differ in the layout argument alone. Whatever is not derived
    // from it, such as the row pictures, the gap and the four rows, is the same in each of them,
    // so a change here alters all of those seeds.
    testsupport::NavScrollableListDesc desc;
    desc.version = version;
    // Fills twelve picture slots with consecutive IDs, 65 for the first up to 76 for the last. The
    // cast turns the signed counter into the container's index type.
    for (int32_t i = 0; i < 12; ++i) desc.rowImages[static_cast<size_t>(i)] = 65 + i;
    desc.firstVisible = 1;
    desc.visibleHeight = 80;
    // The gap of 2 and the row height of 30 give the pitch of 32 used for the rows below. In the
    // visible height of 80 this leaves two whole rows, 64 together with their gaps, and 16 of a
    // third.
    desc.gap = 2;
    desc.open = true;
    desc.layout = layout;
    // Derived from the layout so that the two cannot disagree: layout 2 gives true, the layouts 0
    // and 1 give false.
    desc.pageWise = layout == 2;
    // Set for each layout, not just the page-wise one. Four rows at two per page make two pages,
    // which is what the page text "1 of 2" further down says.
    desc.entriesPerPage = 2;
    if (layout == 2) {
        // The page text follows the labels flag, but the label text after it is set either way, so
        // the unlabelled page-wise seed still holds one text. The empty descriptor is spelled out
        // because both branches of the conditional need a common type.
        desc.pageText = labels ? SeedLabel("1 of 2") : testsupport::GuiTextDesc{};
        desc.labelText = SeedLabel("page");
    }
    desc.composite = testsupport::GuiComposite(30, 10, 200, 80, 60);
    // The bar goes in before the rows, so it is the first child whatever the layout. Its 80
    // repeats the visible height and the height of the composite; the three values belong
    // together.
    desc.composite.children.push_back(
        testsupport::GuiControlChild(testsupport::NavScrollBarWithButtons(20, 80),
                                     &testsupport::WriteNavScrollBarElement));
    // Four rows at y 0, 32, 64 and 96. The last ends at 126, past the composite's height of 80, so
    // the list has more content than it can show at once. The x of 20 equals the first number
    // given to the bar above.
    for (int32_t i = 0; i < 4; ++i) desc.composite.children.push_back(testsupport::GuiPlain(20, 32.0f * i, 100, 30, 0));
    testsupport::WriteNavScrollableListElement(out, desc);
}

using SeedElement = std::function<void(GuiStreamWriter&, int32_t version, bool labels)>;

// The complex list: its 59 attributes, a header of two or three lines and a list behind
// its bar; the open height is taller than most background images.
void WriteSeedComplexList(GuiStreamWriter& out, int32_t version, bool labels, int32_t lines) {
    // The version goes to the complex list alone; the header, the list and their children are
    // written at their defaults. The two entries that call this differ in the line count, 2 or 3,
    // and in the search line that goes with it.
    testsupport::NavComplexListDesc desc;
    desc.version = version;
    desc.minInputLength = 2;
    desc.inputLine = 1;
    desc.headerImages = {65, 66, 67, 68, 69};
    desc.colours = {1, 2, 3, 4, 5};
    desc.openHeight = 300;
    desc.entryHeight = 20;
    desc.listBackground = 70;
    desc.repeatInterval = 100;
    // Has to agree with the number of search lines in the header. The parts below start with two
    // and get a third when lines is 3; another value would be written here as the count while the
    // header still held two.
    desc.lineCount = lines;
    desc.promptTextId = 3;
    desc.lineWidthWithButton = 140, desc.lineWidthWithoutButton = 180, desc.iconWidth = 10;
    desc.entryLineWidth = 150, desc.headerLineX = 20, desc.entryLineX = 5, desc.entryX = 2;
    desc.listButtonId = 77, desc.confirmButtonId = 78, desc.autoOpen = true, desc.emptySearch = true;
    testsupport::NavExtended3LineTextFieldDesc header;
    testsupport::GuiImageDesc icon;
    icon.object = testsupport::GuiPlain(0, 0, 20, 30, 0);
    // The order is icon, button, then the search lines from top to bottom, the same as in the
    // "extended-3line-text-field" entry. The optional third line is appended afterwards, so it
    // comes last and the first four places do not shift between the two variants.
    std::vector<testsupport::GuiObjectDesc> parts = {testsupport::GuiControlChild(icon, &testsupport::WriteGuiImageElement),
                                                     SeedGenericButtonChild(labels), SeedSearchLine(labels, 0),
                                                     SeedSearchLine(labels, 10)};
    if (lines == 3) parts.push_back(SeedSearchLine(labels, 20));
    header.composite = SeedComposite(parts);
    testsupport::NavScrollableListDesc list;
    list.layout = 0;
    list.scrollPastEnd = true;
    list.visibleHeight = 100;
    // The list's own box has a height of 0, and its extent is in visibleHeight, 100, which the bar
    // repeats. Its y of 40 is the height of the outer composite below, so the list begins just
    // under the closed control.
    list.composite = testsupport::GuiComposite(0, 40, 200, 0, 0);
    list.composite.children.push_back(testsupport::GuiControlChild(testsupport::NavScrollBarWithButtons(20, 100),
                                                                   &testsupport::WriteNavScrollBarElement));
    // Header first, list second. The outer box is 40 high, the closed size, while openHeight above
    // holds 300 for the opened one, so the two are stored apart and can be changed separately.
    desc.composite = testsupport::GuiComposite(
        10, 20, 200, 40, 60,
        {testsupport::GuiControlChild(header, &testsupport::WriteNavExtended3LineTextFieldElement),
         testsupport::GuiControlChild(list, &testsupport::WriteNavScrollableListElement)});
    testsupport::WriteNavComplexListElement(out, desc);
}

// A settings control of the mode at (30, 10): five levels in mode 2, otherwise entries by
// text ID with labels and none without.
void WriteSeedSettings(GuiStreamWriter& out, int32_t version, bool labels, int32_t mode) {
    // Fills the fields of all modes whatever mode is asked for: the level pictures are set for the
    // text modes too, and the entry spacing for the level mode. The four settings entries
    // therefore differ in the mode number alone, and a reader that picks the wrong fields for a
    // mode still meets plausible values.
    testsupport::NavSettingsControlDesc desc;
    desc.version = version;
    desc.imageButton.standard = 61;
    desc.imageButton.button.object = SeedPlace();
    if (labels) desc.imageButton.button.label = SeedLabel("setting");
    desc.mode = mode;
    desc.parentDialog = 12;
    desc.backgrounds = {62, 63, 64};
    desc.indicators = {65, 66, 67};
    desc.listIndicators = {68, 69, 70};
    desc.valueWidth = 30;
    desc.levelOn = 71;
    desc.levelOff = 72;
    desc.levelSpacing = 1;
    desc.levels = 5;
    desc.valueTextX = 2;
    desc.entrySpacing = 3;
    // Entries are given by text ID, so each needs no label descriptor. Without labels the list is
    // left untouched, which gives the case of a settings control with no entries in each of the
    // modes.
    if (labels) desc.entryTextIds = {1, 2, 3};
    testsupport::WriteNavSettingsControlElement(out, desc);
}

// A dialog container of the control ID with one text field.
SeedElement DialogSeed(int32_t controlId) {
    // The ID is captured by value because the lambda outlives this call: it is stored in a static
    // table and run later, when the seeds are written. A reference to the parameter would dangle
    // by then. The dialogs made here differ in the control ID and share everything else.
    return [controlId](GuiStreamWriter& out, int32_t v, bool labels) {
        testsupport::NavDialogDesc desc;
        desc.controlId = controlId;
        desc.version = v;
        desc.composite = SeedComposite({SeedTextFieldChild(labels, 0)});
        testsupport::WriteNavDialogElement(out, desc);
    };
}

// Built once, on the first call, and returned by reference afterwards. Each pair gives a name and
// a function that writes one element; AddControlSeeds turns it into five seeds, so a new class
// needs one more pair and nothing else. Both tables go to the same entry, so a name has to be
// unique across the two.
const std::vector<std::pair<std::string, SeedElement>>& SeedElements() {
    static const std::vector<std::pair<std::string, SeedElement>> elements = {
        {"generic-button",
         [](GuiStreamWriter& out, int32_t v, bool labels) {
             testsupport::WriteNavGenericButtonElement(out, SeedGeneric(v, labels));
         }},
        {"generic-button-ext",
         [](GuiStreamWriter& out, int32_t v, bool labels) {
             testsupport::NavGenericButtonExtDesc desc;
             desc.version = v;
             desc.secondIcons = {21, 22, 23, 24, 25};
             desc.secondIconX = 8;
             desc.secondIconY = 6;
             if (labels) desc.thirdLabel = SeedLabel("third");
             // The inner generic button stays at version 1 while the outer one takes v. In the
             // version 2 seed the outer class thus announces a different version and the data
             // nested in it is as before.
             desc.generic = SeedGeneric(1, labels);
             testsupport::WriteNavGenericButtonExtElement(out, desc);
         }},
        {"generic-button-toggle",
         [](GuiStreamWriter& out, int32_t v, bool) {
             // The flag is unnamed here because this element has no text. Its labelled seed is
             // therefore written from the same descriptor as the plain one, and so it is for the
             // other entries that leave the parameter unnamed.
             testsupport::NavGenericButtonToggleDesc desc;
             desc.version = v;
             desc.backgrounds = {31, 32, 33, 34, 35, 36, 37};
             desc.icons = {41, 42, 43, 44, 45};
             desc.iconX = 3;
             desc.iconY = 5.5f;
             desc.object = SeedPlace();
             testsupport::WriteNavGenericButtonToggleElement(out, desc);
         }},
        {"image",
         [](GuiStreamWriter& out, int32_t v, bool labels) {
             testsupport::NavImageDesc desc;
             desc.version = v;
             if (labels) desc.text = SeedLabel("image");
             desc.image.imageId = 9;
             desc.image.object = SeedPlace();
             testsupport::WriteNavImageElement(out, desc);
         }},
        {"icon-info",
         [](GuiStreamWriter& out, int32_t v, bool labels) {
             testsupport::NavIconInfoDesc desc;
             desc.version = v;
             desc.background = 51;
             desc.icon = 52;
             desc.iconX = 4;
             desc.iconY = 2;
             if (labels) desc.text = SeedLabel("info");
             desc.object = SeedPlace();
             testsupport::WriteNavIconInfoElement(out, desc);
         }},
        {"fade-rectangle",
         [](GuiStreamWriter& out, int32_t v, bool) {
             testsupport::NavFadeRectangleDesc desc;
             desc.version = v;
             desc.object = SeedPlace();
             testsupport::WriteNavFadeRectangleElement(out, desc);
         }},
        {"enlarge-menu",
         [](GuiStreamWriter& out, int32_t v, bool) {
             testsupport::NavEnlargeMenuDesc desc;
             desc.version = v;
             desc.background = 61;
             // The composite has a width of 0 although its one child is 40 wide, so the box does
             // not enclose its content. Menu and child also carry the same ID, 77.
             desc.composite = testsupport::GuiComposite(30, 10, 0, 40, 77, {SeedPlace()});
             testsupport::WriteNavEnlargeMenuElement(out, desc);
         }},
        {"animated-popup",
         [](GuiStreamWriter& out, int32_t v, bool) {
             testsupport::NavAnimatedPopupDesc desc;
             desc.version = v;
             desc.openAtStart = true;
             desc.moveChildren = true;
             // The start position is given twice, here and as the position of the composite in the
             // next line, and both say (70, 50). The final x of 20 lies 50 to the left, so the
             // popup has a way to go.
             desc.finalX = 20, desc.startX = 70, desc.startY = 50;
             desc.composite = testsupport::GuiComposite(70, 50, 0, 0, 77, {SeedPlace()});
             testsupport::WriteNavAnimatedPopupElement(out, desc);
         }},
        {"countdown",
         [](GuiStreamWriter& out, int32_t v, bool labels) {
             testsupport::NavCountdownDesc desc;
             desc.version = v;
             if (labels) desc.text = SeedLabel("5");
             desc.object = SeedPlace();
             testsupport::WriteNavCountdownElement(out, desc);
         }},
        {"image-animator",
         [](GuiStreamWriter& out, int32_t v, bool) {
             testsupport::NavImageAnimatorDesc desc;
             desc.version = v;
             desc.image.imageId = 9;
             desc.image.object = SeedPlace();
             desc.frames = {62, 63, 64};
             testsupport::WriteNavImageAnimatorElement(out, desc);
         }},
        {"horizontal-cyclic",
         [](GuiStreamWriter& out, int32_t v, bool) {
             // Two layouts of image, two text fields and, in the second, two buttons.
             auto layout = [](int32_t id, bool arrows) {
                 // IDs are counted from the layout's own: layout 10 has the image 11 and the
                 // fields 12 and 13, layout 20 has 21, 22 and 23. The bases have to be at least 4
                 // apart for the two sets to stay separate.
                 std::vector<testsupport::GuiObjectDesc> parts;
                 testsupport::GuiImageDesc icon;
                 icon.object = testsupport::GuiPlain(2, 2, 20, 20, id + 1);
                 parts.push_back(testsupport::GuiControlChild(icon, &testsupport::WriteGuiImageElement));
                 for (int32_t field = 2; field <= 3; ++field) {
                     testsupport::GuiTextFieldDesc text;
                     text.object = testsupport::GuiPlain(30, 0, 100, 16, id + field);
                     parts.push_back(testsupport::GuiControlChild(text, &testsupport::WriteGuiTextFieldElement));
                 }
                 // The flag is part of the loop condition, so without arrows the body is not
                 // entered at all. With them the buttons stand at x 0 and 140; the second is 20
                 // wide and ends at 160, the right edge of the layout. Their IDs, 383 and 384, do
                 // not depend on the layout's.
                 for (int32_t arrow = 0; arrows && arrow < 2; ++arrow) {
                     testsupport::GuiButtonDesc button;
                     button.object = testsupport::GuiPlain(arrow * 140, 0, 20, 20, 383 + arrow);
                     parts.push_back(testsupport::GuiControlChild(button, &testsupport::WriteGuiButtonElement));
                 }
                 return testsupport::GuiComposite(0, 0, 160, 32, id, std::move(parts));
             };
             testsupport::NavHorizontalCyclicDesc desc;
             desc.version = v;
             // Both layouts have the size of the outer composite and lie on the same spot, so they
             // are alternatives for one area and not neighbours.
             desc.composite = testsupport::GuiComposite(0, 0, 160, 32, 338, {layout(10, false), layout(20, true)});
             testsupport::WriteNavHorizontalCyclicElement(out, desc);
         }},
        {"map",
         [](GuiStreamWriter& out, int32_t v, bool) {
             testsupport::NavMapDesc desc;
             desc.version = v;
             desc.clickCommandId = 0;
             desc.composite = testsupport::GuiComposite(0, 0, 480, 272, 159, {SeedPlace()});
             testsupport::WriteNavMapElement(out, desc);
         }},
        {"reposition-composite",
         [](GuiStreamWriter& out, int32_t v, bool labels) {
             testsupport::NavRepositionCompositeDesc desc;
             desc.version = v;
             desc.direction = 1;
             desc.spacing = 2;
             desc.composite = SeedComposite({SeedTextFieldChild(labels, 0), SeedTextFieldChild(labels, 10)});
             testsupport::WriteNavRepositionCompositeElement(out, desc);
         }},
        {"keyboard",
         [](GuiStreamWriter& out, int32_t v, bool labels) {
             testsupport::NavKeyboardDesc desc;
             desc.version = v;
             // The flag selects a number here as well as the labels, so the plain and the labelled
             // seed also cover two different initial states of the keyboard.
             desc.initialState = labels ? 4 : 1;
             desc.reposition.direction = 2;
             desc.reposition.spacing = 3;
             desc.reposition.composite = SeedComposite(
                 {testsupport::GuiControlChild(SeedGeneric(1, labels), &testsupport::WriteNavGenericButtonElement)});
             testsupport::WriteNavKeyboardElement(out, desc);
         }},
        {"key-input-field",
         [](GuiStreamWriter& out, int32_t v, bool labels) {
             testsupport::NavKeyInputFieldDesc desc;
             desc.version = v;
             desc.background = 66;
             desc.cellHeight = 20;
             desc.maxWidth = 90;
             desc.cellCount = 4;
             desc.spacing = 2;
             // Picks the display mode by the flag: 0 comes with the text "12" and its cursor, 1
             // with an empty field. The mode 0 seed has two characters for four cells, so half of
             // the cells are left over.
             desc.displayMode = labels ? 0 : 1;
             if (labels) desc.field.text = SeedLabel("12"), desc.field.cursorPosition = 2;
             desc.field.object = testsupport::GuiPlain(10, 10, 100, 24, 79);
             testsupport::WriteNavKeyInputFieldElement(out, desc);
         }},
        {"search-input-field",
         [](GuiStreamWriter& out, int32_t v, bool labels) {
             testsupport::NavSearchInputFieldDesc desc;
             desc.version = v;
             desc.gapAfter = 1;
             desc.gapBefore = 2;
             // The highlight range is set outside the condition, so the unlabelled seed has a
             // range from 1 to 3 on a field without text. A reader has to cope with a range that
             // reaches past the characters present.
             desc.highlightStart = 1;
             desc.highlightEnd = 3;
             if (labels) {
                 // The three parts are the field's text cut up: "Be", "rl" and "in" joined give
                 // "Berlin". The cursor at 4 stands behind "Berl", the end of the middle part.
                 // Whoever changes the word has to change all of these together.
                 desc.leading = SeedLabel("Be"), desc.highlight = SeedLabel("rl"), desc.trailing = SeedLabel("in");
                 desc.field.text = SeedLabel("Berlin"), desc.field.cursorPosition = 4;
             }
             desc.field.object = testsupport::GuiPlain(10, 10, 100, 24, 80);
             testsupport::WriteNavSearchInputFieldElement(out, desc);
         }},
        {"roll-menu",
         [](GuiStreamWriter& out, int32_t v, bool labels) {
             testsupport::NavRollMenuDesc desc;
             desc.version = v;
             desc.direction = 3;
             desc.duration = 600;
             desc.background = 63;
             // The first field lies at y -10 and is 10 high, so it ends at 0, where the second
             // begins. It starts wholly above the box, which gives the seed a child with a
             // negative position.
             desc.composite = SeedComposite({SeedTextFieldChild(labels, -10), SeedTextFieldChild(labels, 0)});
             testsupport::WriteNavRollMenuElement(out, desc);
         }},
        {"text-field",
         [](GuiStreamWriter& out, int32_t v, bool labels) {
             testsupport::NavTextFieldDesc desc;
             desc.version = v;
             desc.frameInset = 2;
             desc.frameWidth = 1;
             desc.field = SeedTextField(labels, 10);
             testsupport::WriteNavTextFieldElement(out, desc);
         }},
        {"text-field-auto-font",
         [](GuiStreamWriter& out, int32_t v, bool labels) {
             testsupport::NavTextFieldAutoFontSizeDesc desc;
             desc.version = v;
             desc.fonts = {-1, 0, 35};
             desc.field = SeedTextField(labels, 10);
             testsupport::WriteNavTextFieldAutoFontSizeElement(out, desc);
         }},
        {"text-info",
         [](GuiStreamWriter& out, int32_t v, bool labels) {
             testsupport::NavTextInfoDesc desc;
             desc.version = v;
             desc.image = 64;
             if (labels) desc.first = SeedLabel("12"), desc.second = SeedLabel("km");
             desc.object = SeedPlace();
             testsupport::WriteNavTextInfoElement(out, desc);
         }},
        {"text-field-3",
         [](GuiStreamWriter& out, int32_t v, bool labels) {
             testsupport::NavTextField3Desc desc;
             desc.version = v;
             desc.background = 65;
             // Three fields, each 10 high, at y 0, 10 and 20 fill the box of 30 from top to
             // bottom.
             desc.composite = SeedComposite(
                 {SeedTextFieldChild(labels, 0), SeedTextFieldChild(labels, 10), SeedTextFieldChild(labels, 20)});
             testsupport::WriteNavTextField3Element(out, desc);
         }},
        {"text-field-and-image-button",
         [](GuiStreamWriter& out, int32_t v, bool labels) {
             testsupport::NavTextFieldAndImageButtonDesc desc;
             desc.version = v;
             desc.buttonSide = 0;
             desc.composite =
                 SeedComposite({SeedButtonChild(), SeedTextFieldChild(labels, 0), SeedTextFieldChild(labels, 15)});
             testsupport::WriteNavTextFieldAndImageButtonElement(out, desc);
         }},
        {"double-text-field",
         [](GuiStreamWriter& out, int32_t v, bool labels) {
             testsupport::NavDbTextFieldDesc desc;
             desc.version = v;
             // The same two lines that SeedDbTextChild nests in a row, here directly under an
             // outermost element that takes the version under test.
             desc.composite = SeedComposite({SeedSearchLine(labels, 0), SeedSearchLine(labels, 20)});
             testsupport::WriteNavDbTextFieldElement(out, desc);
         }},
        {"extended-2line-text-field",
         [](GuiStreamWriter& out, int32_t v, bool labels) {
             testsupport::WriteNavExtended2LineTextFieldElement(out, SeedTwoLineRow(v, labels));
         }},
        {"two-line-text-field-store",
         [](GuiStreamWriter& out, int32_t v, bool labels) {
             testsupport::Nav2LineTextFieldStoreDesc desc;
             desc.version = v;
             desc.buttonId = 501, desc.secondButtonId = 502, desc.switchKeyboard = true, desc.partnerId = 77;
             // The wrapped row is fixed at version 1; v applies to the store part around it. The
             // row at another version is covered by the "extended-2line-text-field" entry.
             desc.field = SeedTwoLineRow(1, labels);
             testsupport::WriteNav2LineTextFieldStoreElement(out, desc);
         }},
        {"extended-3line-text-field",
         [](GuiStreamWriter& out, int32_t v, bool labels) {
             testsupport::NavExtended3LineTextFieldDesc desc;
             desc.version = v;
             desc.background = 65;
             desc.value = -1;
             testsupport::GuiImageDesc icon;
             icon.imageId = 66;
             icon.object = testsupport::GuiPlain(0, 0, 20, 30, 0);
             desc.composite = SeedComposite({testsupport::GuiControlChild(icon, &testsupport::WriteGuiImageElement),
                                             SeedGenericButtonChild(labels), SeedSearchLine(labels, 0),
                                             SeedSearchLine(labels, 10), SeedSearchLine(labels, 20)});
             testsupport::WriteNavExtended3LineTextFieldElement(out, desc);
         }},
        {"info-box",
         [](GuiStreamWriter& out, int32_t v, bool labels) {
             testsupport::NavInfoDesc desc;
             desc.version = v;
             desc.backgrounds = {21, 22, 23, 24, 25, 26};
             desc.reposition.composite = SeedComposite({SeedTextFieldChild(labels, 0), SeedTextFieldChild(labels, 10),
                                                        SeedTextFieldChild(labels, 20)});
             testsupport::WriteNavInfoElement(out, desc);
         }},
        {"schematic",
         [](GuiStreamWriter& out, int32_t v, bool labels) {
             testsupport::NavSchematicDesc desc;
             desc.version = v;
             desc.background = 66, desc.barEmpty = 67, desc.barFull = 68, desc.overlay = 0;
             desc.barX = 2, desc.barY = 4;
             desc.segments = 255;
             desc.percent = 50;
             desc.areaX = 5, desc.areaY = 5, desc.areaWidth = 30, desc.areaHeight = 15.5f;
             desc.source = 1;
             if (labels) desc.secondText = SeedLabel("200 m"), desc.button.label = SeedLabel("label");
             desc.button.object = SeedPlace();
             testsupport::WriteNavSchematicElement(out, desc);
         }},
        {"street-footer",
         [](GuiStreamWriter& out, int32_t v, bool labels) {
             testsupport::NavIntersectionDesc desc;
             desc.version = v;
             desc.fieldImages = {61, 62};
             desc.lineGap = 3;
             desc.backgrounds = {63, 64};
             desc.background1X = 1, desc.background1Y = 2, desc.background2X = 3, desc.background2Y = 14;
             desc.composite = SeedComposite({SeedTextFieldChild(labels, 0), SeedTextFieldChild(labels, 12)});
             testsupport::WriteNavIntersectionElement(out, desc);
         }},
        {"signpost",
         [](GuiStreamWriter& out, int32_t v, bool labels) {
             testsupport::NavSignPostDesc desc;
             desc.version = v;
             if (labels) desc.secondText = SeedLabel("(1)");
             desc.signColour = 0x0055AA;
             desc.signX1 = 1, desc.signY1 = 1, desc.signX2 = 39, desc.signY2 = 19;
             desc.border = 1.5f;
             desc.layout = {1, 2, 3, 4, 5};
             desc.fonts = {-1, 0, 1, 2, 35};
             desc.lastLayout = 6;
             desc.field = SeedTextField(labels, 10);
             testsupport::WriteNavSignPostElement(out, desc);
         }},
        {"route-bar",
         [](GuiStreamWriter& out, int32_t v, bool) {
             testsupport::NavAbstractRouteDesc desc;
             desc.version = v;
             desc.lineStartX = 18;
             desc.markers = {65, 66, 67};
             desc.object = SeedPlace();
             testsupport::WriteNavAbstractRouteElement(out, desc);
         }},
        {"traffic-row",
         [](GuiStreamWriter& out, int32_t v, bool labels) {
             testsupport::NavTMCEntryDesc desc;
             desc.version = v;
             desc.gap = 3, desc.inset = 1, desc.outlineWidth = 2;
             if (labels) desc.fourthText = SeedLabel("A9");
             desc.button.secondIcons = {21, 22, 23, 24, 25};
             // Three levels deep: the row holds an extended button, which holds a generic one. The
             // row takes v, the button in the middle keeps its default, and the innermost is given
             // 1.
             desc.button.generic = SeedGeneric(1, labels);
             testsupport::WriteNavTMCEntryElement(out, desc);
         }},
        {"picture-animator",
         [](GuiStreamWriter& out, int32_t v, bool) {
             testsupport::PictureAnimatorDesc desc;
             desc.version = v;
             desc.object = SeedPlace();
             desc.mode = 1;
             desc.drawFirst = true;
             desc.pictures = {{51, "a.png"}, {52, "b.png"}, {53, "c.png"}};
             desc.backgroundImage = 54;
             desc.backgroundFile = "back.png";
             testsupport::WritePictureAnimatorElement(out, desc);
         }},
        // The end command is the handler's: the root's tear-down deleted it twice once.
        {"picture-animator-end-command",
         [](GuiStreamWriter& out, int32_t v, bool) {
             testsupport::PictureAnimatorDesc desc;
             desc.version = v;
             desc.object = SeedPlace();
             desc.pictures = {{51, "a.png"}};
             testsupport::NavOpenRollMenuCommandDesc end;
             // 77 is the ID that SeedPlace gave to the object above, so the command carried by the
             // animator names the animator itself.
             end.rollMenuId = 77;
             desc.endCommand = testsupport::CommandElement(end);
             testsupport::WritePictureAnimatorElement(out, desc);
         }},
        {"selection-row",
         [](GuiStreamWriter& out, int32_t v, bool labels) {
             testsupport::NavSelectionControlDesc desc;
             desc.version = v;
             // The flag decides more than the texts: the labelled seed is a multi-select row with
             // an icon, the plain one a single-select row whose icon is 0. The pictures for both
             // kinds of mark are set in either case, so switching the kind needs no other change.
             desc.multiSelect = labels;
             desc.multiOff = 71, desc.multiOn = 72, desc.singleOff = 73, desc.singleOn = 74;
             desc.normalColour = 0x101010, desc.selectedColour = 0x202020;
             desc.markX = 4, desc.markY = 2, desc.tickX = 1, desc.tickY = 1;
             desc.icon = labels ? 75 : 0;
             desc.iconX = 8, desc.iconY = 2, desc.sizeX = 30, desc.sizeY = 20;
             if (labels) desc.secondText = SeedLabel("0123"), desc.imageButton.button.label = SeedLabel("row");
             desc.imageButton.button.object = SeedPlace();
             testsupport::WriteNavSelectionControlElement(out, desc);
         }},
        {"scroll-bar",
         [](GuiStreamWriter& out, int32_t v, bool) {
             // Starts from the descriptor the helper returns and then changes the version, the gap
             // and the background. What the helper sets up for the buttons is kept, which spares
             // this entry from repeating it.
             testsupport::NavScrollBarDesc desc = testsupport::NavScrollBarWithButtons(20, 100, 62, 63);
             desc.version = v;
             desc.gap = 2;
             desc.background = 64;
             testsupport::WriteNavScrollBarElement(out, desc);
         }},
        {"scrollable-list", [](GuiStreamWriter& out, int32_t v, bool l) { WriteSeedList(out, v, l, 1); }},
        {"scrollable-list-right", [](GuiStreamWriter& out, int32_t v, bool l) { WriteSeedList(out, v, l, 0); }},
        {"scrollable-list-pages", [](GuiStreamWriter& out, int32_t v, bool l) { WriteSeedList(out, v, l, 2); }},
        {"page-view",
         [](GuiStreamWriter& out, int32_t v, bool) {
             testsupport::NavPageViewDesc desc;
             desc.version = v;
             desc.composite = testsupport::GuiComposite(10, 10, 200, 100, 79);
             // The bar is the sole child: no page content follows it, so the view is read with
             // nothing to scroll. Its 100 is the height of the composite.
             desc.composite.children.push_back(testsupport::GuiControlChild(
                 testsupport::NavScrollBarWithButtons(32, 100), &testsupport::WriteNavScrollBarElement));
             testsupport::WriteNavPageViewElement(out, desc);
         }},
        {"volume",
         [](GuiStreamWriter& out, int32_t v, bool) {
             testsupport::NavVolumeDesc desc;
             desc.version = v;
             desc.stepCount = 10;
             desc.images = {71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83};
             desc.barSpacing = 2;
             desc.level = 3;
             testsupport::NavGenericButtonToggleDesc mute;
             mute.backgrounds = {31, 32, 33, 34, 35, 36, 37};
             mute.object = testsupport::GuiPlain(0, 160, 40, 24, 147);
             // The two buttons come first and the mute toggle last. The "device-volume" entry has
             // the toggle first, so child lists cannot be copied from one to the other. The toggle
             // at y 160 is 24 high and ends at 184, the height of the box.
             desc.composite = testsupport::GuiComposite(
                 10, 10, 40, 184, 24,
                 {SeedButtonChild(), SeedButtonChild(),
                  testsupport::GuiControlChild(mute, &testsupport::WriteNavGenericButtonToggleElement)});
             testsupport::WriteNavVolumeElement(out, desc);
         }},
        {"tool-toggle",
         [](GuiStreamWriter& out, int32_t v, bool) {
             testsupport::NavToolToggleDesc desc;
             desc.version = v;
             desc.images = {61, 62, 63, 64, 65, 66, 67, 68, 69, 70};
             desc.moveIconX = 4, desc.moveIconY = 2, desc.zoomIconX = 24.5f, desc.zoomIconY = 2;
             desc.object = SeedPlace();
             testsupport::WriteNavToolToggleElement(out, desc);
         }},
        {"target-input-dialog", DialogSeed(testsupport::kNavTargetInputDialogControlId)},
        {"load-route-dialog", DialogSeed(testsupport::kNavLoadRouteDialogControlId)},
        {"complex-list-2lines",
         [](GuiStreamWriter& out, int32_t v, bool labels) { WriteSeedComplexList(out, v, labels, 2); }},
        {"complex-list-3lines",
         [](GuiStreamWriter& out, int32_t v, bool labels) { WriteSeedComplexList(out, v, labels, 3); }},
        {"addressbook-dialog", DialogSeed(testsupport::kNavAddressbookDialogControlId)},
        {"recent-destinations-dialog", DialogSeed(testsupport::kNavRecentDestinationsDialogControlId)},
        {"settings-list", [](GuiStreamWriter& out, int32_t v, bool labels) { WriteSeedSettings(out, v, labels, 0); }},
        {"settings-inline", [](GuiStreamWriter& out, int32_t v, bool labels) { WriteSeedSettings(out, v, labels, 1); }},
        {"settings-level", [](GuiStreamWriter& out, int32_t v, bool labels) { WriteSeedSettings(out, v, labels, 2); }},
        {"settings-automatic",
         [](GuiStreamWriter& out, int32_t v, bool labels) { WriteSeedSettings(out, v, labels, 3); }},
    };
    return elements;
}

// The device edition's controls, read through its factory (bit 1 of the entry's first byte).
const std::vector<std::pair<std::string, SeedElement>>& DeviceSeedElements() {
    // Same shape as the first table and built the same way on first use. The entries are kept
    // apart because each table is written with one edition value: a control placed in the wrong
    // table would get the other factory's bit in its first byte.
    static const std::vector<std::pair<std::string, SeedElement>> elements = {
        {"call-time",
         [](GuiStreamWriter& out, int32_t v, bool labels) {
             testsupport::DeviceTextFieldDesc desc;
             desc.version = v;
             desc.field = SeedTextField(labels, 10);
             testsupport::WriteDeviceTextFieldElement(out, desc);
         }},
        {"time-field",
         [](GuiStreamWriter& out, int32_t v, bool labels) {
             testsupport::DeviceTextFieldDesc desc;
             // The call-time entry uses the same descriptor type and writer and leaves the control
             // ID at its default. This line is what makes the seed a different class.
             desc.controlId = testsupport::kTimeTextFieldControlId;
             desc.version = v;
             desc.field = SeedTextField(labels, 10);
             testsupport::WriteDeviceTextFieldElement(out, desc);
         }},
        {"call-volume",
         [](GuiStreamWriter& out, int32_t v, bool) {
             testsupport::ZorvatCallVolumeDesc desc;
             desc.version = v;
             desc.maxLevel = 10;
             desc.levelBar = 71, desc.spare = 72, desc.segment = 73, desc.icon = 74;
             desc.composite = SeedComposite({SeedButtonChild(), SeedButtonChild()});
             testsupport::WriteZorvatCallVolumeElement(out, desc);
         }},
        {"device-volume",
         [](GuiStreamWriter& out, int32_t v, bool) {
             testsupport::ZorvatVolumeDesc desc;
             desc.version = v;
             desc.stepCount = 10;
             desc.background = 71, desc.spare = 72, desc.bar = 73;
             desc.barSpacing = 2, desc.level = 4, desc.margin = 3;
             testsupport::NavGenericButtonToggleDesc mute;
             mute.object = testsupport::GuiPlain(0, 0, 10, 10, 808);
             // Toggle first, then the two buttons, which is the reverse of the "volume" entry.
             desc.composite = SeedComposite(
                 {testsupport::GuiControlChild(mute, &testsupport::WriteNavGenericButtonToggleElement),
                  SeedButtonChild(), SeedButtonChild()});
             testsupport::WriteZorvatVolumeElement(out, desc);
         }},
        {"level-indicator",
         [](GuiStreamWriter& out, int32_t v, bool) {
             testsupport::ZorvatLevelIndicatorDesc desc;
             desc.version = v;
             desc.maxLevel = 5, desc.level = 3, desc.spacing = 2;
             desc.images = {71, 72, 73, 74, 75, 76};
             desc.object = SeedPlace();
             testsupport::WriteZorvatLevelIndicatorElement(out, desc);
         }},
        {"demo-control",
         [](GuiStreamWriter& out, int32_t v, bool labels) {
             testsupport::ZorvatDemoControlDesc desc;
             desc.version = v;
             for (int32_t i = 0; i < 3; ++i) {
                 // Page i gets the picture 81 + i and a file name with the number in it, so the
                 // three pages run from 81 with "demo0.png" to 83 with "demo2.png". The two empty
                 // braces are the page's texts; with labels the first of them is filled and the
                 // second stays empty.
                 testsupport::DemoPageDesc page{81 + i, "demo" + std::to_string(i) + ".png", {}, {}};
                 if (labels) page.first = SeedLabel("page");
                 desc.pages.push_back(page);
             }
             desc.interval = 5000, desc.sound = 1, desc.driveDuration = 600;
             desc.button.object = SeedPlace();
             testsupport::WriteZorvatDemoControlElement(out, desc);
         }},
        {"zorvat-image",
         [](GuiStreamWriter& out, int32_t v, bool) {
             testsupport::ZorvatImageDesc desc;
             desc.version = v;
             desc.backImage = 41;
             desc.stretch = true;
             desc.image.imageId = 42;
             desc.image.object = SeedPlace();
             testsupport::WriteZorvatImageElement(out, desc);
         }},
        {"zorvat-indicator-bar",
         [](GuiStreamWriter& out, int32_t v, bool) {
             testsupport::ZorvatIndicatorBarDesc desc;
             desc.version = v;
             desc.segmentCount = 5;
             desc.segmentImage = 43, desc.secondImage = 44, desc.thirdImage = 45;
             desc.spacing = 2;
             desc.position = 3;
             desc.direction = 3;
             desc.fill = true;
             desc.composite = SeedComposite({SeedPlace()});
             testsupport::WriteZorvatIndicatorBarElement(out, desc);
         }},
        {"zorvat-text-field",
         [](GuiStreamWriter& out, int32_t v, bool labels) {
             testsupport::ZorvatTextFieldDesc desc;
             desc.version = v;
             desc.outlineColour = 0x00FF00;
             desc.spareValue = 2.5f;
             desc.field = SeedTextField(labels, 10);
             testsupport::WriteZorvatTextFieldElement(out, desc);
         }},
        {"zorvat-timer-button",
         [](GuiStreamWriter& out, int32_t v, bool labels) {
             testsupport::ZorvatTimerButtonDesc desc;
             desc.version = v;
             desc.delay = 15000;
             desc.generic = SeedGeneric(1, labels);
             testsupport::WriteZorvatTimerButtonElement(out, desc);
         }},
        {"zorvat-phone-keyboard",
         [](GuiStreamWriter& out, int32_t v, bool labels) {
             testsupport::NavDialogDesc desc;
             // Written out instead of using DialogSeed because the children sit one level deeper:
             // the dialog's composite holds another composite, and that one holds the button and
             // the field. Both come from SeedComposite and so have the same box and the same ID,
             // 78.
             desc.controlId = testsupport::kZorvatPhoneKeyboardControlId;
             desc.version = v;
             desc.composite = SeedComposite({SeedComposite({SeedButtonChild(), SeedTextFieldChild(labels, 0)})});
             testsupport::WriteNavDialogElement(out, desc);
         }},
        {"zorvat-poi-search-city-dialog", DialogSeed(testsupport::kZorvatPoiSearchCityDialogControlId)},
        {"zorvat-poi-search-dialog", DialogSeed(testsupport::kZorvatPoiSearchDialogControlId)},
        {"zorvat-poi-search-nearby-dialog", DialogSeed(testsupport::kZorvatPoiSearchNearbyByNameDialogControlId)},
        {"zorvat-target-input-dialog", DialogSeed(testsupport::kZorvatTargetInputDialogControlId)},
    };
    return elements;
}

// Flags of the leading byte of a seed, combined by OR: 0 is a binary stream, 1 a tagged one, 2 a
// binary one for the device edition and 3 a tagged one for it. Each needs a bit of its own, and
// the entry that reads the byte has to use the same values.
constexpr uint8_t kSeedTagged = 1;
constexpr uint8_t kSeedDevice = 2;

// Lays out a seed as one flag byte followed by the stream exactly as the writer produced it. The
// writer is created anew for each call, so nothing is carried from one seed into the next. The
// edition is passed as a ready flag, 0 or kSeedDevice, and not as a number to be shifted.
std::vector<uint8_t> ControlSeed(GuiStreamFormat format, const SeedElement& write, int32_t version, bool labels,
                                 uint8_t edition = 0) {
    GuiStreamWriter out(format);
    write(out, version, labels);
    const uint8_t formatBit = format == GuiStreamFormat::TaggedText ? kSeedTagged : 0;
    // The braces make a vector of one element with this value; parentheses would make that many
    // zero bytes. The cast is needed because OR on two bytes yields an int, which a braced list
    // does not accept as a byte without one.
    std::vector<uint8_t> input{static_cast<uint8_t>(formatBit | edition)};
    const std::vector<uint8_t>& bytes = out.Bytes();
    input.insert(input.end(), bytes.begin(), bytes.end());
    return input;
}

// Writes five seeds per element. The first is binary, version 1 and unlabelled; each of the next
// three changes one of these properties, and the last keeps them all but loses its second half.
// The suffixes keep the five names apart, so a table name should not end in one of them.
void AddControlSeeds(seeds::SeedFolder& out, const std::vector<std::pair<std::string, SeedElement>>& elements,
                     uint8_t edition) {
    const std::string entry = "app_controls";
    for (const auto& [name, write] : elements) {
        out.Add(entry, name, ControlSeed(GuiStreamFormat::Binary, write, 1, false, edition));
        out.Add(entry, name + "-tagged", ControlSeed(GuiStreamFormat::TaggedText, write, 1, false, edition));
        out.Add(entry, name + "-labelled", ControlSeed(GuiStreamFormat::Binary, write, 1, true, edition));
        out.Add(entry, name + "-version-2", ControlSeed(GuiStreamFormat::Binary, write, 2, false, edition));
        std::vector<uint8_t> cut = ControlSeed(GuiStreamFormat::Binary, write, 1, false, edition);
        // Halves the whole input, flag byte included, and keeps the front. Of 101 bytes 50 remain:
        // the flag and 49 bytes of the stream, so the right format and factory are still chosen
        // before the data runs out. An odd size is rounded down.
        cut.resize(cut.size() / 2);
        out.Add(entry, name + "-cut", cut);
    }
}

// The edition has to match the table: 0 leaves the device bit clear for the first, kSeedDevice
// sets it for the second. The order of the two calls does not matter to the content of the seeds,
// since each is built on its own.
void Controls(seeds::SeedFolder& out) {
    AddControlSeeds(out, SeedElements(), 0);
    AddControlSeeds(out, DeviceSeedElements(), kSeedDevice);
}

}  // namespace

int main(int argc, char** argv) {
    seeds::SeedFolder out(argc, argv);
    Controls(out);
    // Comes after all seeds have been added, and its result is the exit code of the program, so a
    // build step that runs this sees what Finish reports.
    return out.Finish();
}
