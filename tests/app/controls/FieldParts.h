#pragma once
// Stream children of the row and box controls: search input lines, the double text field,
// icons, buttons and text fields, each written by its own writer.
#include <string>

#include "tests/support/writers/GuiControlWriter.h"
#include "tests/support/writers/GuiImageWriter.h"
#include "tests/support/writers/NavControlWriter.h"
#include "tests/support/writers/NavFieldWriter.h"

namespace fieldparts {

inline testsupport::GuiTextDesc Literal(const std::string& text) {
    testsupport::GuiTextDesc desc;
    desc.textId = -1;
    desc.literal = text;
    desc.singleLine = true;
    return desc;
}

inline testsupport::GuiObjectDesc SearchLine(float x, float y, float width, float height,
                                             const std::string& text = "") {
    testsupport::NavSearchInputFieldDesc desc;
    desc.field.text = Literal(text);
    desc.field.cursorPosition = static_cast<int32_t>(text.size());
    desc.field.object = testsupport::GuiPlain(x, y, width, height, 0);
    return testsupport::GuiControlChild(desc, &testsupport::WriteNavSearchInputFieldElement);
}

inline testsupport::NavDbTextFieldDesc DbText(float x, float width, float height, const std::string& line2 = "") {
    testsupport::NavDbTextFieldDesc desc;
    desc.composite = testsupport::GuiComposite(
        x, 0, width, height, 0, {SearchLine(0, 0, width, height / 2), SearchLine(0, height / 2, width, height / 2, line2)});
    return desc;
}

inline testsupport::GuiObjectDesc DbTextChild(float x, float width, float height, const std::string& line2 = "") {
    return testsupport::GuiControlChild(DbText(x, width, height, line2), &testsupport::WriteNavDbTextFieldElement);
}

inline testsupport::GuiObjectDesc NavImageChild(float x, float y, float width, float height) {
    testsupport::NavImageDesc desc;
    desc.image.object = testsupport::GuiPlain(x, y, width, height, 0);
    return testsupport::GuiControlChild(desc, &testsupport::WriteNavImageElement);
}

inline testsupport::GuiObjectDesc ImageChild(float x, float y, float width, float height) {
    testsupport::GuiImageDesc desc;
    desc.object = testsupport::GuiPlain(x, y, width, height, 0);
    return testsupport::GuiControlChild(desc, &testsupport::WriteGuiImageElement);
}

inline testsupport::GuiObjectDesc ButtonChild(float x, float y, float width, float height, bool invisible = false) {
    testsupport::NavGenericButtonDesc desc;
    desc.imageButton.button.object = testsupport::GuiPlain(x, y, width, height, 0);
    desc.imageButton.button.object.invisible = invisible;
    return testsupport::GuiControlChild(desc, &testsupport::WriteNavGenericButtonElement);
}

inline testsupport::GuiObjectDesc TextFieldChild(float x, float y, float width, float height, bool invisible = false) {
    testsupport::GuiTextFieldDesc desc;
    desc.label = Literal("header");
    desc.object = testsupport::GuiPlain(x, y, width, height, 0);
    desc.object.invisible = invisible;
    return testsupport::GuiControlChild(desc, &testsupport::WriteGuiTextFieldElement);
}

// The two-line row's parts as a dialog file lists them: 200 x 40, text from x 10.
inline testsupport::NavExtended2LineTextFieldDesc TwoLineRow(int32_t id, const std::string& line2 = "") {
    testsupport::NavExtended2LineTextFieldDesc desc;
    desc.composite = testsupport::GuiComposite(0, 0, 200, 40, id,
                                               {DbTextChild(10, 150, 40, line2), NavImageChild(0, 0, 0, 0),
                                                ButtonChild(160, 0, 40, 40)});
    return desc;
}

}  // namespace fieldparts
