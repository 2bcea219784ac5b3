#pragma once
// The command of a POI button along the route: the POI becomes a stop at the current target
// and the map comes back. It blocks input first; the switch's entered state (or the route
// fillers' next run) ends the block. The command stays with its button.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CAddPOIToRouteCmd final : public CGUICommand {
public:
    static constexpr int32_t kMapDialogType = 3;
    static constexpr int32_t kTriggerObject = 415;

    explicit CAddPOIToRouteCmd(int32_t resultId) : CGUICommand(0), resultId_(resultId) {}
    void Do() override;

    int32_t GetResultId() const { return resultId_; }

private:
    int32_t resultId_;
};
