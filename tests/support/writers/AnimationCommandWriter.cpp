/*
 * Turns command descriptions into tagged, nested fields of a GUI dialog stream. CommandElement
 * pairs a description with its command ID and a closure; WriteGuiCommandElement writes the tags
 * and the ID and lets that closure add the fields through the matching WriteCommandStream
 * overload. Overloads for commands that hold another command call WriteGuiCommandElement again, so
 * the nesting of the descriptions becomes the nesting of the stream. The order of the calls on the
 * writer is the order of the fields in the output, so it must not be tidied up, even where two
 * similar commands differ.
 */
#include "tests/support/writers/AnimationCommandWriter.h"

namespace testsupport {

namespace {

// The closure captures the description by value, nested elements included, so the element stays
// usable after the caller's description is changed or gone. The overload of WriteCommandStream is
// picked by the type Desc at compile time.
template <class Desc>
GuiCommandElementDesc ElementOf(int32_t id, const Desc& desc) {
    return {id, [desc](GuiStreamWriter& out) { WriteCommandStream(out, desc); }};
}

}  // namespace

// A default element (ID 0, no body) still writes both tags and its ID, so a command without a
// follow-up keeps the place of that element in the stream.
void WriteGuiCommandElement(GuiStreamWriter& out, const GuiCommandElementDesc& desc) {
    out.Tag("Command").Int(desc.id, "ID");
    // Both tests matter: ID 0 suppresses a body even if one is set, and calling an empty
    // std::function would throw. A non-zero ID without a body writes just the ID between the tags.
    if (desc.id != 0 && desc.body) desc.body(out);
    out.Tag("/Command");
}

void WriteCommandStream(GuiStreamWriter& out, const NavOpenRollMenuCommandDesc& desc) {
    out.Int(desc.version, "Version").Int(desc.rollMenuId, "RollMenu").Int(desc.newButtonId, "NewButton");
    out.Int(desc.oldButtonId, "OldButton").Int(desc.fadeRectangleId, "FadeRectangle");
    out.Bool(desc.parentDisable, "ParentDisable");
}

// NewButton comes before RollMenu here, the reverse of the opening command.
void WriteCommandStream(GuiStreamWriter& out, const NavCloseRollMenuCommandDesc& desc) {
    out.Int(desc.version, "Version").Int(desc.newButtonId, "NewButton").Int(desc.rollMenuId, "RollMenu");
    out.Int(desc.oldButtonId, "OldButton").Int(desc.fadeRectangleId, "FadeRectangle");
    WriteGuiCommandElement(out, desc.followUp);
}

// Each menu is followed by its own object: closing menu, A, opening menu, B.
void WriteCommandStream(GuiStreamWriter& out, const NavCloseOpenRollMenuCommandDesc& desc) {
    out.Int(desc.version, "Version").Int(desc.closingMenuId, "ClosingMenu").Int(desc.objectAId, "ObjectA");
    out.Int(desc.openingMenuId, "OpeningMenu").Int(desc.objectBId, "ObjectB");
    out.Bool(desc.parentDisable, "ParentDisable");
}

void WriteCommandStream(GuiStreamWriter& out, const NavOpenEnlargeMenuCommandDesc& desc) {
    out.Int(desc.version, "Version").Int(desc.menuId, "EnlargeMenu").Int(desc.newButtonId, "NewButton");
    out.Int(desc.oldButtonId, "OldButton").Int(desc.fadeRectangleId, "FadeRectangle");
}

// As with the roll menus, closing puts NewButton before the menu while opening puts the menu
// first.
void WriteCommandStream(GuiStreamWriter& out, const NavCloseEnlargeMenuCommandDesc& desc) {
    out.Int(desc.version, "Version").Int(desc.newButtonId, "NewButton").Int(desc.menuId, "EnlargeMenu");
    out.Int(desc.oldButtonId, "OldButton").Int(desc.fadeRectangleId, "FadeRectangle");
    WriteGuiCommandElement(out, desc.followUp);
}

void WriteCommandStream(GuiStreamWriter& out, const NavCloseRoutePlanningSubMenuCommandDesc& desc) {
    out.Int(desc.version, "Version").Int(desc.visualParentId, "VisualParent");
    out.Int(desc.closeButtonId, "CloseButton");
    // The base stream follows directly, with no tag around it, and brings its own Version and
    // follow-up element. The output therefore holds two Version fields, which may differ.
    WriteCommandStream(out, desc.base);
}

void WriteCommandStream(GuiStreamWriter& out, const NavOpenAnimatePopupCommandDesc& desc) {
    out.Int(desc.version, "Version").Int(desc.popupId, "Popup").Int(desc.fadeRectangleId, "FadeRectangle");
    // Both flags stand between the plain IDs and the nested element; the closing command has
    // FocusObject in that place and no flags.
    out.Bool(desc.modal, "Modal").Bool(desc.removeFollowUp, "RemoveFollowUp");
    WriteGuiCommandElement(out, desc.followUp);
}

void WriteCommandStream(GuiStreamWriter& out, const NavCloseAnimatePopupCommandDesc& desc) {
    out.Int(desc.version, "Version").Int(desc.popupId, "Popup").Int(desc.fadeRectangleId, "FadeRectangle");
    out.Int(desc.focusObjectId, "FocusObject");
    WriteGuiCommandElement(out, desc.followUp);
}

// ObjectB is written before ObjectA. The end command comes before the base stream, and the base
// ends with its own follow-up, so two command elements are written even when both have ID 0.
void WriteCommandStream(GuiStreamWriter& out, const ZorvatOpenAnimatePopupMenuCommandDesc& desc) {
    out.Int(desc.version, "Version").Int(desc.objectBId, "ObjectB").Int(desc.objectAId, "ObjectA");
    WriteGuiCommandElement(out, desc.endCommand);
    WriteCommandStream(out, desc.base);
}

void WriteCommandStream(GuiStreamWriter& out, const ZorvatCloseAnimatePopupMenuCommandDesc& desc) {
    out.Int(desc.version, "Version").Int(desc.objectBId, "ObjectB").Int(desc.objectAId, "ObjectA");
    WriteGuiCommandElement(out, desc.endCommand);
    WriteCommandStream(out, desc.base);
}

// Same field order as the roll menu version, with popups in place of menus.
void WriteCommandStream(GuiStreamWriter& out, const ZorvatCloseOpenPopupMenuCommandDesc& desc) {
    out.Int(desc.version, "Version").Int(desc.closingPopupId, "ClosingPopup").Int(desc.objectAId, "ObjectA");
    out.Int(desc.openingPopupId, "OpeningPopup").Int(desc.objectBId, "ObjectB");
    out.Bool(desc.parentDisable, "ParentDisable");
}

void WriteCommandStream(GuiStreamWriter& out, const NavOpenMapPopupAdditionalCommandDesc& desc) {
    out.Int(desc.version, "Version").Int(desc.mode, "Mode");
}

void WriteCommandStream(GuiStreamWriter& out, const ZorvatOpenAnimateSettingPopupCommandDesc& desc) {
    out.Int(desc.version, "Version").Int(desc.entryId, "EntryObject").Int(desc.hiddenId, "HiddenObject");
    // Each text goes out without a field name, directly before the ID that belongs to it: lower
    // text, LowerTextID, upper text, UpperTextID.
    out.Int(desc.actionId, "Action").String(desc.lowerText).Int(desc.lowerTextId, "LowerTextID");
    out.String(desc.upperText).Int(desc.upperTextId, "UpperTextID");
    WriteGuiCommandElement(out, desc.endCommand);
    WriteCommandStream(out, desc.base);
}

// Each overload ties one description type to one ID constant; a mismatch would put one command's
// fields under another's ID. For example, rollMenuId 5 with the other defaults gives the Command
// tag, ID 1, Version 1, RollMenu 5, three zero IDs, ParentDisable false and the closing tag.
GuiCommandElementDesc CommandElement(const NavOpenRollMenuCommandDesc& desc) {
    return ElementOf(kNavOpenRollMenuCommandId, desc);
}
GuiCommandElementDesc CommandElement(const NavCloseRollMenuCommandDesc& desc) {
    return ElementOf(kNavCloseRollMenuCommandId, desc);
}
GuiCommandElementDesc CommandElement(const NavCloseOpenRollMenuCommandDesc& desc) {
    return ElementOf(kNavCloseOpenRollMenuCommandId, desc);
}
GuiCommandElementDesc CommandElement(const NavOpenEnlargeMenuCommandDesc& desc) {
    return ElementOf(kNavOpenEnlargeMenuCommandId, desc);
}
GuiCommandElementDesc CommandElement(const NavCloseEnlargeMenuCommandDesc& desc) {
    return ElementOf(kNavCloseEnlargeMenuCommandId, desc);
}
GuiCommandElementDesc CommandElement(const NavCloseRoutePlanningSubMenuCommandDesc& desc) {
    return ElementOf(kNavCloseRoutePlanningSubMenuCommandId, desc);
}
GuiCommandElementDesc CommandElement(const NavOpenAnimatePopupCommandDesc& desc) {
    return ElementOf(kNavOpenAnimatePopupCommandId, desc);
}
GuiCommandElementDesc CommandElement(const NavCloseAnimatePopupCommandDesc& desc) {
    return ElementOf(kNavCloseAnimatePopupCommandId, desc);
}
GuiCommandElementDesc CommandElement(const ZorvatOpenAnimatePopupMenuCommandDesc& desc) {
    return ElementOf(kZorvatOpenAnimatePopupMenuCommandId, desc);
}
GuiCommandElementDesc CommandElement(const ZorvatCloseAnimatePopupMenuCommandDesc& desc) {
    return ElementOf(kZorvatCloseAnimatePopupMenuCommandId, desc);
}
GuiCommandElementDesc CommandElement(const ZorvatCloseOpenPopupMenuCommandDesc& desc) {
    return ElementOf(kZorvatCloseOpenPopupMenuCommandId, desc);
}

GuiCommandElementDesc CommandElement(const NavOpenMapPopupAdditionalCommandDesc& desc) {
    return ElementOf(kNavOpenMapPopupAdditionalCommandId, desc);
}
GuiCommandElementDesc CommandElement(const ZorvatOpenAnimateSettingPopupCommandDesc& desc) {
    return ElementOf(kZorvatOpenAnimateSettingPopupCommandId, desc);
}

}  // namespace testsupport
