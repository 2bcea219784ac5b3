#pragma once
// The buttons of the map dialog's options menu: the settings, GPS, store-route and
// save-target popups, the simulation check and passing over the next stop. Other buttons
// do nothing.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CNavHandleMapOptionsCmd final : public CGUICommand {
public:
    static constexpr int32_t kSettingsButton = 2;
    static constexpr int32_t kGpsButton = 3;
    static constexpr int32_t kSimulationButton = 5;
    static constexpr int32_t kStoreRouteButton = 6;
    static constexpr int32_t kSaveTargetButton = 7;
    static constexpr int32_t kSkipStopButton = 8;

    explicit CNavHandleMapOptionsCmd(int32_t button = 0) : CGUICommand(0), button_(button) {}

    // Version (0 or 1), button.
    void ReadFromStream() override;
    void Do() override;

    int32_t GetButton() const { return button_; }

private:
    void Run();
    static void OpenPopup(int32_t dialogId, bool withKeyboard, CGUICommand* handler);
    // A target of the route plan is of kind 1.
    static bool PlanHasKindOneTarget();

    int32_t button_;
};
