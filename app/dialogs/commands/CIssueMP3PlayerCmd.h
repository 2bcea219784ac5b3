#pragma once
// Starts the device's media player (through the one-shot launch command).
#include "gui/framework/CGUICommand.h"

class CIssueMP3PlayerCmd final : public CGUICommand {
public:
    CIssueMP3PlayerCmd() : CGUICommand(0) {}

    // Version (0 or 1).
    void ReadFromStream() override;
    void Do() override;
};
