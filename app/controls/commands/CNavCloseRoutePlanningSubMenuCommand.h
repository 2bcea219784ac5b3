#pragma once
// Closes a route-planning submenu like any roll menu, but once it is closed keeps the
// menu's parent disabled and enables the visual parent and its close button instead. Its
// own failures are not caught: they reach the command handler.
#include <cstdint>

#include "app/controls/commands/CNavCloseRollMenuCommand.h"

class CNavCloseRoutePlanningSubMenuCommand : public CNavCloseRollMenuCommand {
public:
    CNavCloseRoutePlanningSubMenuCommand() = default;
    CNavCloseRoutePlanningSubMenuCommand(int32_t oldButtonId, int32_t rollMenuId, int32_t newButtonId,
                                         int32_t visualParentId, int32_t closeButtonId, int32_t fadeRectangleId);

    // Version, visual parent, close button, then the roll-menu command's whole stream.
    void ReadFromStream() override;
    void Do() override;

private:
    int32_t visualParentId_ = 0;
    int32_t closeButtonId_ = 0;
};
