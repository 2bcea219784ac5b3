#pragma once
// Takes a command off the command handler, when there is one: an idle command is deleted at
// once, a queued or running one after its run.
class CGUICommand;

void RemoveFromCommandHandler(CGUICommand* command);
