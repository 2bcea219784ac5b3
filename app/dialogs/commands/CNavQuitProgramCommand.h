#pragma once
// Ends the program: no more input, and the main loop stops after its current pass so that
// the shell's exit sequence runs.
#include "gui/framework/CGUICommand.h"

class CNavQuitProgramCommand final : public CGUICommand {
public:
    CNavQuitProgramCommand() : CGUICommand(0) {}

    // Version (at most 1).
    void ReadFromStream() override;
    void Do() override;
};
