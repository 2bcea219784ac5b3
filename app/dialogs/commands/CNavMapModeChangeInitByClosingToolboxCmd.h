#pragma once
// Picks the map mode that follows a closed toolbox from the map's current and previous mode
// and queues the mode change for one run.
#include "gui/framework/CGUICommand.h"

class CNavMapModeChangeInitByClosingToolboxCmd final : public CGUICommand {
public:
    CNavMapModeChangeInitByClosingToolboxCmd() : CGUICommand(0) {}
    void Do() override;
};
