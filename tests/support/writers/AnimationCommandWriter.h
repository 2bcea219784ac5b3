/*
 * Plain descriptions with defaults, which a test fills in and passes either to WriteCommandStream
 * for the bare fields or to CommandElement for a nestable element. Elements are what the followUp
 * and endCommand members take, so chains of commands are built from the innermost one outwards.
 * Descriptions of derived commands hold the base description as a member named base. A new command
 * needs an ID constant, a description, a WriteCommandStream overload and a CommandElement overload
 * that agree with each other.
 */
#pragma once
// Writes the dialog-stream forms of the popup and menu animation commands in either GUI
// stream format, each in the order its class reads it: a command element is its tag, its
// command ID, the command's own stream (nothing for ID 0) and the closing tag.
#include <cstdint>
#include <functional>
#include <string>

#include "tests/support/writers/GuiStreamWriter.h"

namespace testsupport {

// Program factory.
constexpr int32_t kNavOpenRollMenuCommandId = 1;
// These values go into the stream as the ID field, so changing one changes the output.
constexpr int32_t kNavCloseRollMenuCommandId = 2;
constexpr int32_t kNavCloseOpenRollMenuCommandId = 3;
constexpr int32_t kNavOpenAnimatePopupCommandId = 4;
constexpr int32_t kNavCloseAnimatePopupCommandId = 5;
// The numbering has gaps and the list is not in numeric order, so a new ID can't be taken from its
// position here.
constexpr int32_t kNavOpenEnlargeMenuCommandId = 7;
constexpr int32_t kNavCloseEnlargeMenuCommandId = 8;
constexpr int32_t kNavCloseRoutePlanningSubMenuCommandId = 29;
constexpr int32_t kNavOpenMapPopupAdditionalCommandId = 14;
// Device factory.
constexpr int32_t kZorvatOpenAnimatePopupMenuCommandId = 64;
constexpr int32_t kZorvatCloseAnimatePopupMenuCommandId = 65;
constexpr int32_t kZorvatCloseOpenPopupMenuCommandId = 66;
constexpr int32_t kZorvatOpenAnimateSettingPopupCommandId = 113;

// A nested command: its ID (0 = none) and the writer of its own stream.
struct GuiCommandElementDesc {
    // With 0 the body is ignored, even when it is set.
    int32_t id = 0;
    // May be empty; then just the ID is written between the tags.
    std::function<void(GuiStreamWriter&)> body;
};

// Members are grouped by type, so their order here need not match the stream; WriteCommandStream
// decides that. Every ID defaults to 0 and the version to 1, so a default description can be
// written as it is.
struct NavOpenRollMenuCommandDesc {
    int32_t version = 1;
    int32_t rollMenuId = 0, newButtonId = 0, oldButtonId = 0, fadeRectangleId = 0;
    bool parentDisable = false;
};

struct NavCloseRollMenuCommandDesc {
    int32_t version = 1;
    int32_t newButtonId = 0, rollMenuId = 0, oldButtonId = 0, fadeRectangleId = 0;
    // Written last. Left at its default it still produces an element with ID 0.
    GuiCommandElementDesc followUp;
};

// objectAId is written after the closing menu and objectBId after the opening menu.
struct NavCloseOpenRollMenuCommandDesc {
    int32_t version = 1;
    int32_t closingMenuId = 0, objectAId = 0, openingMenuId = 0, objectBId = 0;
    bool parentDisable = false;
};

struct NavOpenEnlargeMenuCommandDesc {
    int32_t version = 1;
    int32_t menuId = 0, newButtonId = 0, oldButtonId = 0, fadeRectangleId = 0;
};

// Has a follow-up element, which the opening command lacks.
struct NavCloseEnlargeMenuCommandDesc {
    int32_t version = 1;
    int32_t newButtonId = 0, menuId = 0, oldButtonId = 0, fadeRectangleId = 0;
    GuiCommandElementDesc followUp;
};

struct NavCloseRoutePlanningSubMenuCommandDesc {
    int32_t version = 1;
    int32_t visualParentId = 0, closeButtonId = 0;
    // A complete description with its own version and followUp; setting the outer version leaves
    // the base's at 1.
    NavCloseRollMenuCommandDesc base;
};

struct NavOpenAnimatePopupCommandDesc {
    int32_t version = 1;
    int32_t popupId = 0, fadeRectangleId = 0;
    // Independent flags: removeFollowUp is just written as a field and does not stop followUp from
    // being written.
    bool modal = false, removeFollowUp = false;
    GuiCommandElementDesc followUp;
};

struct NavCloseAnimatePopupCommandDesc {
    int32_t version = 1;
    int32_t popupId = 0, fadeRectangleId = 0, focusObjectId = 0;
    GuiCommandElementDesc followUp;
};

struct ZorvatOpenAnimatePopupMenuCommandDesc {
    int32_t version = 1;
    int32_t objectBId = 0, objectAId = 0;
    // Separate from base.followUp: this element is written before the base stream, the other at
    // its end. Setting one does not fill in the other.
    GuiCommandElementDesc endCommand;
    NavOpenAnimatePopupCommandDesc base;
};

struct ZorvatCloseAnimatePopupMenuCommandDesc {
    int32_t version = 1;
    int32_t objectBId = 0, objectAId = 0;
    GuiCommandElementDesc endCommand;
    // The popup, fade rectangle, focus object and follow-up are set through this member, for
    // example desc.base.popupId.
    NavCloseAnimatePopupCommandDesc base;
};

// Has no base and no nested command; all its fields are its own.
struct ZorvatCloseOpenPopupMenuCommandDesc {
    int32_t version = 1;
    int32_t closingPopupId = 0, objectAId = 0, openingPopupId = 0, objectBId = 0;
    bool parentDisable = false;
};

struct NavOpenMapPopupAdditionalCommandDesc {
    int32_t version = 1;
    int32_t mode = 0;
};

struct ZorvatOpenAnimateSettingPopupCommandDesc {
    int32_t version = 1;
    int32_t entryId = 0, hiddenId = 0, actionId = 0;
    // The default is the one-character text "0", not an empty string, so an untouched description
    // still writes a visible value. The same holds for upperText.
    std::string lowerText = "0";
    int32_t lowerTextId = 0;
    std::string upperText = "0";
    int32_t upperTextId = 0;
    // Written after both texts and before the base stream.
    GuiCommandElementDesc endCommand;
    NavOpenAnimatePopupCommandDesc base;
};

// Can be called directly with a hand-made element, for instance one with an ID that has no
// description here.
void WriteGuiCommandElement(GuiStreamWriter& out, const GuiCommandElementDesc& desc);

// Each command's own stream (what follows its ID).
void WriteCommandStream(GuiStreamWriter& out, const NavOpenRollMenuCommandDesc& desc);
// Writes no tags and no ID; use CommandElement with WriteGuiCommandElement when the stream needs
// them.
void WriteCommandStream(GuiStreamWriter& out, const NavCloseRollMenuCommandDesc& desc);
void WriteCommandStream(GuiStreamWriter& out, const NavCloseOpenRollMenuCommandDesc& desc);
void WriteCommandStream(GuiStreamWriter& out, const NavOpenEnlargeMenuCommandDesc& desc);
void WriteCommandStream(GuiStreamWriter& out, const NavCloseEnlargeMenuCommandDesc& desc);
void WriteCommandStream(GuiStreamWriter& out, const NavCloseRoutePlanningSubMenuCommandDesc& desc);
void WriteCommandStream(GuiStreamWriter& out, const NavOpenAnimatePopupCommandDesc& desc);
void WriteCommandStream(GuiStreamWriter& out, const NavCloseAnimatePopupCommandDesc& desc);
void WriteCommandStream(GuiStreamWriter& out, const ZorvatOpenAnimatePopupMenuCommandDesc& desc);
void WriteCommandStream(GuiStreamWriter& out, const ZorvatCloseAnimatePopupMenuCommandDesc& desc);
void WriteCommandStream(GuiStreamWriter& out, const ZorvatCloseOpenPopupMenuCommandDesc& desc);
void WriteCommandStream(GuiStreamWriter& out, const NavOpenMapPopupAdditionalCommandDesc& desc);
void WriteCommandStream(GuiStreamWriter& out, const ZorvatOpenAnimateSettingPopupCommandDesc& desc);

// The command element of each class with its factory ID.
GuiCommandElementDesc CommandElement(const NavOpenRollMenuCommandDesc& desc);
// The result owns a copy of the description, so later changes to desc do not reach it. To chain
// commands, fill in the inner one first and then assign, as in close.followUp =
// CommandElement(open).
GuiCommandElementDesc CommandElement(const NavCloseRollMenuCommandDesc& desc);
GuiCommandElementDesc CommandElement(const NavCloseOpenRollMenuCommandDesc& desc);
GuiCommandElementDesc CommandElement(const NavOpenEnlargeMenuCommandDesc& desc);
GuiCommandElementDesc CommandElement(const NavCloseEnlargeMenuCommandDesc& desc);
GuiCommandElementDesc CommandElement(const NavCloseRoutePlanningSubMenuCommandDesc& desc);
GuiCommandElementDesc CommandElement(const NavOpenAnimatePopupCommandDesc& desc);
GuiCommandElementDesc CommandElement(const NavCloseAnimatePopupCommandDesc& desc);
GuiCommandElementDesc CommandElement(const ZorvatOpenAnimatePopupMenuCommandDesc& desc);
GuiCommandElementDesc CommandElement(const ZorvatCloseAnimatePopupMenuCommandDesc& desc);
GuiCommandElementDesc CommandElement(const ZorvatCloseOpenPopupMenuCommandDesc& desc);
GuiCommandElementDesc CommandElement(const NavOpenMapPopupAdditionalCommandDesc& desc);
GuiCommandElementDesc CommandElement(const ZorvatOpenAnimateSettingPopupCommandDesc& desc);

}  // namespace testsupport
