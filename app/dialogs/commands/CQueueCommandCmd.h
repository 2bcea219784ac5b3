#pragma once
// Queues a command that someone else owns: a button can post a command that already has
// an owner (a requester's destructor command) without the button deleting it, and without
// the command deleting the button it runs from.
#include "gui/framework/CGUICommand.h"

class CQueueCommandCmd : public CGUICommand {
public:
    // Not owned; the owner keeps it alive while this command can run.
    explicit CQueueCommandCmd(CGUICommand* command) : command_(command) {}
    void Do() override;
    CGUICommand* GetCommand() const { return command_; }

private:
    CGUICommand* command_;
};
