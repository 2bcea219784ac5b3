#pragma once
// Disposes of another command from a later pass of the handler, then of itself.
#include "gui/framework/CGUICommand.h"

class CRemoveCommandCmd : public CGUICommand {
public:
    // Not owned; null removes only this command.
    explicit CRemoveCommandCmd(CGUICommand* command) : command_(command) {}
    void Do() override;

private:
    CGUICommand* command_;
};
