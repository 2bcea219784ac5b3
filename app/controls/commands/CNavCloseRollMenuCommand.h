#pragma once
// Rolls a roll menu closed: once it is closed its parent is enabled again, the new button
// (the one shown after closing) takes the focus, the old one hides, and the follow-up
// command is queued. Every object is looked up again at every run.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CNavRollMenu;

class CNavCloseRollMenuCommand : public CGUICommand {
public:
    // For the factory: every ID 0, no follow-up; the stream sets them.
    CNavCloseRollMenuCommand() = default;
    // Takes the follow-up (may be null).
    CNavCloseRollMenuCommand(int32_t oldButtonId, int32_t rollMenuId, int32_t newButtonId, int32_t fadeRectangleId,
                             CGUICommand* followUp);
    // Removes the follow-up from the command handler.
    ~CNavCloseRollMenuCommand() override;

    // Version, new button, roll menu, old button, fade rectangle, follow-up command.
    void ReadFromStream() override;
    void Do() override;
    int32_t GetRollMenuId() const { return rollMenuId_; }
    CGUICommand* GetFollowUp() const { return followUp_; }

protected:

private:
    void Step();

    int32_t newButtonId_ = 0;
    int32_t rollMenuId_ = 0;
    int32_t oldButtonId_ = 0;
    int32_t fadeRectangleId_ = 0;
    CGUICommand* followUp_ = nullptr;
    bool started_ = false;
};
