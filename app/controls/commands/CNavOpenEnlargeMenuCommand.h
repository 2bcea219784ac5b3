#pragma once
// Grows an enlarge menu out of the button that opened it: the menu's (new) button shows at
// once, the old button stays until the menu is fully open and hides then, and the new one
// takes the focus. The menu's parent stays disabled until the closing command.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CGUIObject;
class CNavEnlargeMenu;
class CNavFadeRectangle;

class CNavOpenEnlargeMenuCommand : public CGUICommand {
public:
    // For the factory: every ID 0; the stream sets them.
    CNavOpenEnlargeMenuCommand() = default;
    CNavOpenEnlargeMenuCommand(int32_t oldButtonId, int32_t newButtonId, int32_t menuId, int32_t fadeRectangleId);
    // The objects themselves; a null one is looked up by ID 0, that is found missing.
    CNavOpenEnlargeMenuCommand(CGUIObject* oldButton, CGUIObject* newButton, CNavEnlargeMenu* menu,
                               int32_t fadeRectangleId);

    // Version, enlarge menu, new button, old button, fade rectangle.
    void ReadFromStream() override;
    void Do() override;

private:
    void Step();
    void FindOldButton();

    int32_t menuId_ = 0;
    int32_t newButtonId_ = 0;
    int32_t oldButtonId_ = 0;
    int32_t fadeRectangleId_ = 0;
    bool started_ = false;
    // Kept from the first lookup on.
    CNavEnlargeMenu* menu_ = nullptr;
    CGUIObject* newButton_ = nullptr;
    CGUIObject* oldButton_ = nullptr;
    CNavFadeRectangle* fade_ = nullptr;
};
