#pragma once
// Unrolls a roll menu from the button that opened it: the old button hides, the menu's own
// (new) button shows, and once the menu is fully open the new button takes the focus. The
// menu's parent is enabled or disabled by the ParentDisable flag; nothing here blocks input.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CGUIObject;
class CNavFadeRectangle;
class CNavRollMenu;

class CNavOpenRollMenuCommand : public CGUICommand {
public:
    // For the factory: every ID 0; the stream sets them.
    CNavOpenRollMenuCommand() = default;
    CNavOpenRollMenuCommand(int32_t oldButtonId, int32_t newButtonId, int32_t rollMenuId, int32_t fadeRectangleId,
                            bool parentDisable);

    // Version, roll menu, new button, old button, fade rectangle, "ParentDisable".
    void ReadFromStream() override;
    void Do() override;

    int32_t GetOldButtonId() const { return oldButtonId_; }
    int32_t GetNewButtonId() const { return newButtonId_; }
    int32_t GetRollMenuId() const { return rollMenuId_; }
    int32_t GetFadeRectangleId() const { return fadeRectangleId_; }
    bool GetParentDisable() const { return parentDisable_; }

private:
    void Step();

    int32_t rollMenuId_ = 0;
    int32_t newButtonId_ = 0;
    int32_t oldButtonId_ = 0;
    int32_t fadeRectangleId_ = 0;
    bool parentDisable_ = false;
    bool started_ = false;
    // Kept from the first lookup on; the old button is looked up at every start.
    CNavRollMenu* menu_ = nullptr;
    CGUIObject* newButton_ = nullptr;
    CNavFadeRectangle* fade_ = nullptr;
};
