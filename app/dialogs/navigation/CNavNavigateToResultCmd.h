#pragma once
// The command of a listed destination's button (a POI along the route among them): the
// result becomes the target at the current stop of the route and the map comes back. It
// blocks input first; the switch's entered state (or the route fillers' next run) ends the
// block. The command stays with its button.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CNavNavigateToResultCmd final : public CGUICommand {
public:
    static constexpr int32_t kMapDialogType = 3;
    static constexpr int32_t kTriggerObject = 415;

    explicit CNavNavigateToResultCmd(int32_t resultId) : CGUICommand(0), resultId_(resultId) {}
    void Do() override;

    int32_t GetResultId() const { return resultId_; }

private:
    int32_t resultId_;
};
