#pragma once
// The buttons that start or end a navigation (Home, Navigate, the map's home symbol) and
// the start-up command that applies the demo idle time.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

// The dialogs' Home button: asks whether to stop the navigation, even without a route; yes
// stops it, deletes the route plan and switches to the start menu.
class CZorvatPressHomeButtonCommand final : public CGUICommand {
public:
    static constexpr int32_t kQuestionText = 347;
    static constexpr int32_t kYesText = 126;
    static constexpr int32_t kNoText = 127;

    CZorvatPressHomeButtonCommand() : CGUICommand(0) {}
    void ReadFromStream() override;
    void Do() override;
};

// The Navigate button: a note while a route is calculated, else the navigate popup.
class CZorvatNavigateBtnCommand final : public CGUICommand {
public:
    static constexpr int32_t kBusyText = 969;
    static constexpr int32_t kBusyButtonText = 113;
    static constexpr int32_t kNavigatePopup = 673;

    CZorvatNavigateBtnCommand() : CGUICommand(0) {}
    void ReadFromStream() override;
    void Do() override;
};

// The map's home symbol: towards the home address, or an offer to enter one. With a route
// it asks first and runs again after the stop.
class CZorvatNavigateHomeCmd final : public CGUICommand {
public:
    static constexpr int32_t kNoHomeText = 570;
    static constexpr int32_t kEnterHomeText = 309;
    static constexpr int32_t kEnterButtonText = 113;
    static constexpr int32_t kCancelText = 29;
    static constexpr int32_t kAddressInputType = 7;
    static constexpr int32_t kStyledAddressInputType = 67;
    static constexpr const wchar_t* kAddressInputStyleKey = L"/Settings/Display/AddressInputStyle";

    CZorvatNavigateHomeCmd() : CGUICommand(0) {}
    void Do() override;
};

// Hands "/Settings/DemoMode/IdleTime" (seconds, 900 when absent) to the demo idle timer.
class CSetDemoIdleTimeCmd final : public CGUICommand {
public:
    static constexpr int32_t kDefaultIdleSeconds = 900;
    static constexpr const wchar_t* kIdleTimeKey = L"/Settings/DemoMode/IdleTime";

    CSetDemoIdleTimeCmd() : CGUICommand(0) {}
    void Do() override;
};
