#pragma once
// A traffic message row's toggle: marks the message, or unmarks a marked one, and refills
// the traffic message list so that it shows the new state.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CNavToggleTMCMessageModeCmd final : public CGUICommand {
public:
    explicit CNavToggleTMCMessageModeCmd(int32_t messageId) : CGUICommand(0), messageId_(messageId) {}
    void Do() override;

    int32_t GetMessageId() const { return messageId_; }

private:
    int32_t messageId_;
};
