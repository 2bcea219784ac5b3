#pragma once
// Switches the menu animation of the GUI (global integer property 2) on or off; it leaves
// the command handler after its run.
#include "gui/framework/CGUICommand.h"

class CSetMenuAnimationPropertyCmd : public CGUICommand {
public:
    static constexpr int32_t kMenuAnimationProperty = 2;

    explicit CSetMenuAnimationPropertyCmd(bool menuAnimation) : CGUICommand(0), menuAnimation_(menuAnimation) {}
    void Do() override;

    bool IsMenuAnimation() const { return menuAnimation_; }

private:
    bool menuAnimation_;
};
