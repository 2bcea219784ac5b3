#pragma once
// Ends the input block a dialog switch set. Its creator queues it and removes it at once,
// so it runs once and is deleted.
#include "gui/framework/CGUICommand.h"

class CEnableInputCmd : public CGUICommand {
public:
    CEnableInputCmd() = default;
    void Do() override;
};
