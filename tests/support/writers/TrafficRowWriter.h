#pragma once
// The traffic list's row dialog: a message entry with three labels and a fourth text, and
// optionally the avoid toggle beside it, as a binary dialog file.
#include <cstdint>
#include <vector>

#include "tests/support/writers/GuiElementWriter.h"
#include "tests/support/writers/NavGuidanceWriter.h"

namespace testsupport {

inline GuiTextDesc TrafficRowLiteral(const char* literal) {
    GuiTextDesc text;
    text.textId = -1;
    text.literal = literal;
    text.singleLine = true;
    text.width = 80;
    text.height = 14;
    return text;
}

inline std::vector<uint8_t> TrafficRowDialogBytes(bool withToggle) {
    NavTMCEntryDesc entry;
    entry.fourthText = TrafficRowLiteral("road");
    entry.button.thirdLabel = TrafficRowLiteral("third");
    entry.button.generic.secondLabel = TrafficRowLiteral("second");
    entry.button.generic.imageButton.button.label = TrafficRowLiteral("first");
    entry.button.generic.imageButton.button.object = GuiPlain(0, 0, 250, 40, 0);
    std::vector<GuiObjectDesc> children(1);
    children[0].element = [entry](GuiStreamWriter& out) { WriteNavTMCEntryElement(out, entry); };
    if (withToggle) {
        NavGenericButtonExtDesc toggle;
        toggle.generic.imageButton.button.object = GuiPlain(250, 0, 40, 40, 0);
        GuiObjectDesc element;
        element.element = [toggle](GuiStreamWriter& out) { WriteNavGenericButtonExtElement(out, toggle); };
        children.push_back(element);
    }
    GuiStreamWriter out(GuiStreamFormat::Binary);
    WriteGuiDialogFile(out, GuiComposite(0, 0, 300, 40, 0, std::move(children)));
    return out.Bytes();
}

}  // namespace testsupport
