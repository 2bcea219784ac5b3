#pragma once
// Deletes recent calls through the Bluetooth manager: mode 0 all, 1 the entry at the
// 0-based index, 2 only saves. Attached to the recent-calls dialog's buttons, it stays on
// the command handler; its creator queues it for each use.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CEditRecentCallsCmd final : public CGUICommand {
public:
    CEditRecentCallsCmd(int32_t mode, int32_t index) : CGUICommand(0), mode_(mode), index_(index) {}
    void Do() override;

private:
    int32_t mode_;
    int32_t index_;
};
