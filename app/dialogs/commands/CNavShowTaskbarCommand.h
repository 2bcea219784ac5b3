#pragma once
// Shows the system's task bar next to the program's main window.
#include "gui/framework/CGUICommand.h"

class CNavShowTaskbarCommand final : public CGUICommand {
public:
    CNavShowTaskbarCommand() : CGUICommand(0) {}

    // Version (at most 1).
    void ReadFromStream() override;
    void Do() override;
};
