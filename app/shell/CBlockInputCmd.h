#pragma once
// Blocks all GUI input and queues its follow-up command (not owned; it is not deleted
// here). It leaves the command handler after its run.
#include "gui/framework/CGUICommand.h"

class CBlockInputCmd : public CGUICommand {
public:
    explicit CBlockInputCmd(CGUICommand* followUp = nullptr) : followUp_(followUp) {}
    void Do() override;
    CGUICommand* GetFollowUp() const { return followUp_; }

private:
    CGUICommand* followUp_;
};
