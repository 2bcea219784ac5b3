// Seeds of the animation commands entry: one command element of each of the thirteen streamed
// classes from the command writer, naming the objects the entry's dialog holds, with nested
// follow-ups and end commands, of the settings and traffic popup handlers, of the generic
// switch commands (a push and a back step), the list search commands (which read nothing) and
// the route-planning commands, in both stream formats, at another class version and cut short.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/seeds/SeedFolder.h"
#include "tests/support/writers/AnimationCommandWriter.h"
#include "tests/support/writers/PopupHandlerWriter.h"
#include "tests/support/writers/SwitchCommandWriter.h"

namespace {

using testsupport::CommandElement;
using testsupport::GuiCommandElementDesc;
using testsupport::GuiStreamFormat;
using testsupport::GuiStreamWriter;

// Reusing one set of IDs lets a close command name the same object as the open command that
// carries it. Popup 200 and menu 23 are the usual targets, and 201 and 24 serve the commands that
// close one object and open another.
constexpr int32_t kSeedPopup = 200, kSeedOtherPopup = 201, kSeedRoll = 23, kSeedOtherRoll = 24, kSeedEnlarge = 25;
constexpr int32_t kSeedFade = 30;

// Returns a plain description, so callers can wrap it with CommandElement as a follow-up or assign
// it as the base of a larger command. Nested uses pass version 1, which leaves the outer command's
// version as the one that varies.
testsupport::NavCloseAnimatePopupCommandDesc SeedPopupClose(int32_t version) {
    testsupport::NavCloseAnimatePopupCommandDesc desc;
    desc.version = version;
    desc.popupId = kSeedPopup, desc.fadeRectangleId = kSeedFade, desc.focusObjectId = 12;
    return desc;
}

// The button IDs mirror those of open-roll-menu: opening goes from 10 to 11, closing from 11 back
// to 10. No follow-up is set here, so a caller that wants one adds it to the returned copy.
testsupport::NavCloseRollMenuCommandDesc SeedRollClose(int32_t version) {
    testsupport::NavCloseRollMenuCommandDesc desc;
    desc.version = version;
    desc.newButtonId = 10, desc.rollMenuId = kSeedRoll, desc.oldButtonId = 11, desc.fadeRectangleId = kSeedFade;
    return desc;
}

// Builds a popup handler from bare integers. They are appended in the order given, so the caller's
// list order is the order of the fields in the description.
GuiCommandElementDesc SeedHandler(int32_t commandId, int32_t version, const std::vector<int32_t>& fields) {
    testsupport::PopupHandlerStreamDesc desc{version, {}};
    for (int32_t field : fields) desc.fields.push_back(testsupport::PopupHandlerField::Int(field));
    return testsupport::PopupHandlerElement(commandId, desc);
}

// Each class's element at the version given.
std::vector<std::pair<std::string, std::function<GuiCommandElementDesc(int32_t)>>> SeedCommands() {
    // Holds factories instead of finished elements, because main builds each command afresh for
    // every seed and picks the version at that point. The string is the stem of four seed names,
    // so keep the stems distinct, also once "-tagged", "-version-2" or "-cut" is appended.
    return {
        {"open-roll-menu",
         [](int32_t v) {
             testsupport::NavOpenRollMenuCommandDesc desc;
             desc.version = v;
             desc.rollMenuId = kSeedRoll, desc.newButtonId = 11, desc.oldButtonId = 10;
             desc.fadeRectangleId = kSeedFade, desc.parentDisable = true;
             return CommandElement(desc);
         }},
        {"close-roll-menu",
         [](int32_t v) {
             // Adds a popup close to the shared description. At v = 2 the outer command is version
             // 2 while its follow-up stays at version 1.
             testsupport::NavCloseRollMenuCommandDesc desc = SeedRollClose(v);
             desc.followUp = CommandElement(SeedPopupClose(1));
             return CommandElement(desc);
         }},
        {"close-open-roll-menu",
         [](int32_t v) {
             testsupport::NavCloseOpenRollMenuCommandDesc desc;
             desc.version = v;
             desc.closingMenuId = kSeedRoll, desc.objectAId = 10, desc.openingMenuId = kSeedOtherRoll;
             desc.objectBId = 11;
             return CommandElement(desc);
         }},
        {"open-enlarge-menu",
         [](int32_t v) {
             // Buttons 13 and 14 swap roles in close-enlarge-menu below, so the two commands
             // describe opening and closing the same menu 25.
             testsupport::NavOpenEnlargeMenuCommandDesc desc;
             desc.version = v;
             desc.menuId = kSeedEnlarge, desc.newButtonId = 13, desc.oldButtonId = 14, desc.fadeRectangleId = kSeedFade;
             return CommandElement(desc);
         }},
        {"close-enlarge-menu",
         [](int32_t v) {
             testsupport::NavCloseEnlargeMenuCommandDesc desc;
             desc.version = v;
             desc.newButtonId = 14, desc.menuId = kSeedEnlarge, desc.oldButtonId = 13;
             desc.followUp = CommandElement(SeedRollClose(1));
             return CommandElement(desc);
         }},
        {"close-route-planning-submenu",
         [](int32_t v) {
             // The base takes the roll menu description itself, not an element made by
             // CommandElement as a follow-up does. It keeps its own version 1 whatever v is.
             testsupport::NavCloseRoutePlanningSubMenuCommandDesc desc;
             desc.version = v;
             desc.visualParentId = 15, desc.closeButtonId = 12;
             desc.base = SeedRollClose(1);
             return CommandElement(desc);
         }},
        {"open-popup",
         [](int32_t v) {
             // The follow-up closes popup 200, the one this command opens, and removeFollowUp is
             // set so that the flag occurs together with a follow-up that is present.
             testsupport::NavOpenAnimatePopupCommandDesc desc;
             desc.version = v;
             desc.popupId = kSeedPopup, desc.fadeRectangleId = kSeedFade, desc.modal = true, desc.removeFollowUp = true;
             desc.followUp = CommandElement(SeedPopupClose(1));
             return CommandElement(desc);
         }},
        {"close-popup", [](int32_t v) { return CommandElement(SeedPopupClose(v)); }},
        {"device-open-popup-menu",
         [](int32_t v) {
             // The deepest nesting in this list: the open command holds an end command, which in
             // turn has a popup close as its base. Only the outer version follows v; the end
             // command's own version is left at its default.
             testsupport::ZorvatOpenAnimatePopupMenuCommandDesc desc;
             desc.version = v;
             desc.objectBId = 11, desc.objectAId = 10;
             desc.base.popupId = kSeedPopup;
             testsupport::ZorvatCloseAnimatePopupMenuCommandDesc end;
             // The two object IDs are swapped against the opening command, so the end command
             // undoes the same pair.
             end.objectBId = 10, end.objectAId = 11;
             end.base = SeedPopupClose(1);
             desc.endCommand = CommandElement(end);
             return CommandElement(desc);
         }},
        {"device-close-popup-menu",
         [](int32_t v) {
             testsupport::ZorvatCloseAnimatePopupMenuCommandDesc desc;
             desc.version = v;
             desc.objectBId = 10, desc.objectAId = 11;
             desc.base = SeedPopupClose(1);
             return CommandElement(desc);
         }},
        {"device-close-open-popup-menu",
         [](int32_t v) {
             testsupport::ZorvatCloseOpenPopupMenuCommandDesc desc;
             desc.version = v;
             desc.closingPopupId = kSeedPopup, desc.objectAId = 10, desc.openingPopupId = kSeedOtherPopup;
             desc.objectBId = 11, desc.parentDisable = true;
             return CommandElement(desc);
         }},
        {"switch-dialog",
         [](int32_t v) { return CommandElement(testsupport::NavSwitchDialogCommandDesc{v, 2, 7, 26}); }},
        {"switch-dialog-back",
         [](int32_t v) { return CommandElement(testsupport::NavSwitchDialogCommandDesc{v, 7, 8, 48}); }},
        {"device-switch-dialog",
         [](int32_t v) {
             // The inner braces fill a nested description, so v reaches only the outer member and
             // the nested values are the same in the version 2 seed.
             return CommandElement(testsupport::ZorvatSwitchDialogCommandDesc{v, {1, 8, 101, 447}});
         }},
        {"map-popup-additional",
         [](int32_t v) { return CommandElement(testsupport::NavOpenMapPopupAdditionalCommandDesc{v, 0}); }},
        {"map-popup-selector-gray",
         [](int32_t v) { return CommandElement(testsupport::NavOpenMapPopupAdditionalCommandDesc{v, 3}); }},
        {"device-setting-popup",
         [](int32_t v) {
             testsupport::ZorvatOpenAnimateSettingPopupCommandDesc desc;
             desc.version = v;
             desc.entryId = 10, desc.hiddenId = 11, desc.actionId = 856;
             desc.lowerText = "Lower", desc.upperText = "0", desc.upperTextId = 3;
             desc.endCommand = CommandElement(SeedPopupClose(1));
             desc.base.popupId = kSeedPopup, desc.base.modal = true;
             return CommandElement(desc);
         }},
        {"list-search-city", [](int32_t) { return GuiCommandElementDesc{11, nullptr}; }},
        {"list-search-poi-name", [](int32_t) { return GuiCommandElementDesc{23, nullptr}; }},
        {"route-manager-delete-plan",
         [](int32_t v) {
             // v is captured by value because the callback runs when CommandSeed writes the
             // element, after this factory has returned; a reference to v would dangle by then.
             // The order of the Int calls is the order in the stream.
             return GuiCommandElementDesc{38, [v](GuiStreamWriter& out) { out.Int(v, "Version").Int(3, "Action"); }};
         }},
        {"route-planning-popup",
         [](int32_t v) {
             return GuiCommandElementDesc{31, [v](GuiStreamWriter& out) { out.Int(v, "Version").Int(2, "Button"); }};
         }},
        {"check-running-simulation",
         [](int32_t v) { return GuiCommandElementDesc{123, [v](GuiStreamWriter& out) { out.Int(v, "Version"); }}; }},
        // The settings and traffic popup handlers: their popups' objects are not in the entry's
        // dialog, so they run into their catch paths.
        {"settings-popup",
         [](int32_t v) { return SeedHandler(testsupport::kNavHandleSettingsPopupCmdId, v, {474, 0, kSeedFade}); }},
        {"settings-selection-popup",
         [](int32_t v) { return SeedHandler(testsupport::kNavHandleSettings2PopupCmdId, v, {0}); }},
        {"traffic-status-popup",
         [](int32_t v) { return SeedHandler(testsupport::kNavHandleTMCStatusPopupCmdId, v, {0, 2, kSeedFade}); }},
        {"traffic-selection-popup",
         [](int32_t v) {
             return SeedHandler(testsupport::kNavHandleTMCInformationSelectionPopupCmdId, v, {1, kSeedFade});
         }},
    };
}

// Turns one element into a complete fuzz input: a byte that tells the format, then the stream. The
// byte is derived from the same argument that sets up the writer, so the two cannot disagree.
std::vector<uint8_t> CommandSeed(GuiStreamFormat format, const GuiCommandElementDesc& element) {
    GuiStreamWriter out(format);
    testsupport::WriteGuiCommandElement(out, element);
    // 1 stands for tagged text and 0 for binary. The cast is needed because braces do not allow an
    // int computed at run time to narrow to uint8_t.
    std::vector<uint8_t> input{static_cast<uint8_t>(format == GuiStreamFormat::TaggedText ? 1 : 0)};
    input.insert(input.end(), out.Bytes().begin(), out.Bytes().end());
    return input;
}

}  // namespace

int main(int argc, char** argv) {
    seeds::SeedFolder out(argc, argv);
    const std::string entry = "animation_commands";
    // Writes four seeds for each command, so the 26 commands above give 104. The two list search
    // commands ignore the version, so their "-version-2" seeds repeat the plain ones.
    for (const auto& [name, element] : SeedCommands()) {
        out.Add(entry, name, CommandSeed(GuiStreamFormat::Binary, element(1)));
        out.Add(entry, name + "-tagged", CommandSeed(GuiStreamFormat::TaggedText, element(1)));
        out.Add(entry, name + "-version-2", CommandSeed(GuiStreamFormat::Binary, element(2)));
        std::vector<uint8_t> cut = CommandSeed(GuiStreamFormat::Binary, element(1));
        // Halving counts the format byte too and rounds down: 41 bytes become 20. The format byte
        // is at the front and therefore survives, so the cut falls in the command's stream.
        cut.resize(cut.size() / 2);
        out.Add(entry, name + "-cut", cut);
    }
    return out.Finish();
}
