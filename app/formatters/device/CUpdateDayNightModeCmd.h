#pragma once
// Switches the map between its day and night styles and sets the backlight to the matching
// level: by the map style setting, or (automatic) by the backlight driver's answer for the
// current fix. Leaves the command handler at the end of its run.
#include "gui/framework/CGUICommand.h"

class CUpdateDayNightModeCmd final : public CGUICommand {
public:
    CUpdateDayNightModeCmd() : CGUICommand(0) {}
    void Do() override;
};
