#pragma once
// Stops the auto-updated fillers of one GUI object, then leaves the command handler.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CStopFillerUpdatesCmd : public CGUICommand {
public:
    explicit CStopFillerUpdatesCmd(int32_t objectId) : CGUICommand(0), objectId_(objectId) {}
    void Do() override;
    int32_t GetObjectID() const { return objectId_; }

private:
    int32_t objectId_;
};
