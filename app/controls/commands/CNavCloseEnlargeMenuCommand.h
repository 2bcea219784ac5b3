#pragma once
// Shrinks an enlarge menu back into its button: once it is closed the menu hides, its
// parent is enabled again, the new button (the one shown after closing) takes the focus,
// the old one hides, and the follow-up command is queued.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CGUIObject;
class CNavEnlargeMenu;
class CNavFadeRectangle;

class CNavCloseEnlargeMenuCommand : public CGUICommand {
public:
    // For the factory: every ID 0, no follow-up; the stream sets them.
    CNavCloseEnlargeMenuCommand() = default;
    // Takes the follow-up (may be null).
    CNavCloseEnlargeMenuCommand(int32_t oldButtonId, int32_t menuId, int32_t newButtonId, int32_t fadeRectangleId,
                                CGUICommand* followUp);
    // The objects themselves, without a follow-up.
    CNavCloseEnlargeMenuCommand(CNavEnlargeMenu* menu, CGUIObject* newButton, CGUIObject* oldButton,
                                int32_t fadeRectangleId);
    // Removes the follow-up from the command handler.
    ~CNavCloseEnlargeMenuCommand() override;

    // Version, new button, enlarge menu, old button, fade rectangle, follow-up command.
    void ReadFromStream() override;
    void Do() override;

private:
    void Step();
    void FindNewButton();

    int32_t newButtonId_ = 0;
    int32_t menuId_ = 0;
    int32_t oldButtonId_ = 0;
    int32_t fadeRectangleId_ = 0;
    CGUICommand* followUp_ = nullptr;
    bool started_ = false;
    // Kept from the first lookup on.
    CNavEnlargeMenu* menu_ = nullptr;
    CGUIObject* newButton_ = nullptr;
    CGUIObject* oldButton_ = nullptr;
    CNavFadeRectangle* fade_ = nullptr;
};
