#pragma once
// Switches the map dialog into map mode 0 (navigation), 1 (scrolling) or 2 (calculate
// route): the visible controls, the toolbox and its buttons, the fillers of the old and the
// new mode and the map commands of the new mode. Made in code and queued for one run.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CNavMapModeChangeCommand final : public CGUICommand {
public:
    CNavMapModeChangeCommand(int32_t mapMode, bool adjustView)
        : CGUICommand(0), mapMode_(mapMode), adjustView_(adjustView) {}
    void Do() override;

    void AdjustView();
    void AdjustDeviceView();
    void AdjustCommonControls();
    void HandleCmds();

    int32_t GetMapMode() const { return mapMode_; }
    bool GetAdjustView() const { return adjustView_; }

private:
    void HandleScrollingMode(int32_t trigger);
    void HandleCalculateRouteMode();
    void HandleNavigationMode(int32_t previousMode, int32_t trigger);

    int32_t mapMode_;
    bool adjustView_;
};
