/*
 * Builds descriptions of dialog controls for tests to write out, and turns a list's search command
 * back into text they can compare. ListChild nests a header, a scrollable list and its scroll bar
 * into one child object, pairing each control with the function that writes it; StartButton does
 * the same for a single button. SearchKind works on live objects instead: it reads the runtime
 * type and values of a command. The functions share no state, so they can be called in any order.
 */
#pragma once
// What the switch tests of the input dialogs share: an input list (header, list and scroll
// bar) and a plain labelled button written by the kit, and the kind of a list's search
// command with its values.
#include <cstdint>
#include <string>
#include <typeinfo>
#include <utility>

#include "app/dialogs/navigation/NavListSearchCommands.h"
#include "tests/app/controls/FieldParts.h"
#include "tests/support/writers/NavListWriter.h"

namespace inputlistfixture {

struct ListLayout {
    int32_t id;
    float y;
    // Ends up as the list's minInputLength, not as a distance between parts.
    int32_t minGap;
};

inline testsupport::GuiObjectDesc ListChild(const ListLayout& layout) {
    using namespace fieldparts;
    testsupport::NavComplexListDesc desc;
    desc.minInputLength = layout.minGap;
    desc.lineCount = 3;
    // The height follows the list's position: y 50 gives 60 + 5 = 65. The scrollable part below
    // takes the same value as its visible height, so the two agree.
    desc.openHeight = 60 + layout.y / 10;  // each list its own
    desc.entryHeight = 20;
    desc.lineWidthWithButton = 140, desc.lineWidthWithoutButton = 180, desc.iconWidth = 10;
    desc.entryLineWidth = 150, desc.headerLineX = 20, desc.entryLineX = 5, desc.entryX = 2;
    testsupport::NavExtended3LineTextFieldDesc header;
    // The parts tile the 200 x 40 header: image to x 20, lines from 20 to 160, button from there
    // to 200. Three lines of 13 end at 39.
    header.composite = testsupport::GuiComposite(
        0, 0, 200, 40, 0,
        {ImageChild(0, 0, 20, 40), ButtonChild(160, 0, 40, 40, true), SearchLine(20, 0, 140, 13),
         SearchLine(20, 13, 140, 13), SearchLine(20, 26, 140, 13)});
    testsupport::NavScrollableListDesc list;
    list.layout = 0;
    list.scrollPastEnd = true;
    list.visibleHeight = desc.openHeight;
    list.composite = testsupport::GuiComposite(0, 40, 200, 0, 0);
    testsupport::NavScrollBarDesc bar;
    bar.composite = testsupport::GuiComposite(180, 0, 20, 100, 0);
    // The second button moves with the list as well: y 100 puts it at 65, ending at 85. Above y
    // 160 it would reach past the bar's height of 100.
    for (float y : {0.0f, 40.0f + layout.y / 4}) {
        testsupport::NavGenericButtonDesc button;
        button.imageButton.button.object = testsupport::GuiPlain(0, y, 20, 20, 0);
        button.imageButton.button.object.focussable = false;
        bar.composite.children.push_back(
            testsupport::GuiControlChild(button, &testsupport::WriteNavGenericButtonElement));
    }
    list.composite.children.push_back(testsupport::GuiControlChild(bar, &testsupport::WriteNavScrollBarElement));
    desc.composite = testsupport::GuiComposite(
        10, layout.y, 200, 40, layout.id,
        {testsupport::GuiControlChild(header, &testsupport::WriteNavExtended3LineTextFieldElement),
         testsupport::GuiControlChild(list, &testsupport::WriteNavScrollableListElement)});
    return testsupport::GuiControlChild(desc, &testsupport::WriteNavComplexListElement);
}

inline testsupport::GuiObjectDesc StartButton(int32_t id, bool labelled, int32_t commandId = 0) {
    testsupport::GuiButtonDesc button;
    button.commandId = commandId;
    if (labelled) {
        testsupport::GuiTextDesc label;
        label.textId = 100;
        label.singleLine = true;
        label.width = 80, label.height = 20;
        button.label = label;
    }
    button.object = testsupport::GuiPlain(380, 230, 80, 30, id);
    return testsupport::GuiControlChild(button, &testsupport::WriteGuiButtonElement);
}

inline std::string SearchKind(CSearchInputCommand* command) {
    using std::to_string;
    if (auto* c = dynamic_cast<CNavListSearchCommand7*>(command)) {
        return "7(" + to_string(c->GetMode()) + "," + to_string(c->GetRequestValue()) + "," + to_string(c->GetFlag()) +
               ")";
    }
    if (auto* c = dynamic_cast<CNavListSearchCommand9*>(command)) {
        return "9(" + to_string(c->GetRequestValue()) + "," + to_string(c->GetFlag()) + ")";
    }
    if (auto* c = dynamic_cast<CNavListSearchCommand6*>(command)) {
        return "6(" + to_string(c->GetMode()) + "," + to_string(c->GetRequestValue()) + ")";
    }
    if (auto* c = dynamic_cast<CNavListSearchCommand8*>(command)) {
        return "8(" + to_string(c->GetMode()) + "," + to_string(c->GetRequestValue()) + ")";
    }
    // These four are compared by exact type, so a class derived from one of them comes out as
    // "other" rather than under its base's number.
    const std::pair<const char*, const std::type_info*> plain[] = {{"2", &typeid(CNavListSearchCommand2)},
                                                                   {"3", &typeid(CNavListSearchCommand3)},
                                                                   {"4", &typeid(CNavListSearchCommand4)},
                                                                   {"5", &typeid(CNavListSearchCommand5)}};
    for (const auto& [name, type] : plain) {
        // A null command fails every cast above and gets here; the check comes first because
        // typeid on a dereferenced null pointer throws std::bad_typeid.
        if (command && typeid(*command) == *type) {
            return std::string(name) + "(" +
                   to_string(static_cast<CNavValueListSearchCommand*>(command)->GetRequestValue()) + ")";
        }
    }
    return command ? "other" : "<none>";
}

}  // namespace inputlistfixture
