#pragma once
// Brings the map dialog, opened from another dialog, into a map mode by clicking its own
// buttons that enter (154) and leave (155) the scrolling mode; removes itself after.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CNavMapModeSwitchFromDiaCmd final : public CGUICommand {
public:
    explicit CNavMapModeSwitchFromDiaCmd(int32_t mapMode) : CGUICommand(0), mapMode_(mapMode) {}
    void Do() override;
    void RealizeModeChange_P();

    int32_t GetMapMode() const { return mapMode_; }

private:
    int32_t mapMode_;
};
