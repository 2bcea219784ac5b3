#pragma once

class CGUICommand;

// Queues on the command handler; a null command (its creation failed or its slot is empty)
// queues nothing.
void QueueCommand(CGUICommand* command);
