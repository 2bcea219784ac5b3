#pragma once
// The device's power source: battery percentage and a state code, passed on as they are
// (-1 and state 7 included). A change is posted to every window that asked for power
// notifications, with the new percentage as wParam and the state as lParam.
#include <cstdint>

#include "platform/windows/Window.h"

namespace platform {

struct PowerSourceStatus {
    int32_t percentage = 100;
    int32_t state = 0;
    bool operator==(const PowerSourceStatus&) const = default;
};

PowerSourceStatus GetPowerSourceStatus();
// Posts only when the pair changed.
void SetPowerSourceStatus(const PowerSourceStatus& status);

void RequestPowerNotifications(WindowHandle window, uint32_t message);
bool StopPowerNotifications(WindowHandle window);

// Back to {100, 0}, every window forgotten (test set-up).
void ResetPowerSource();

}  // namespace platform
