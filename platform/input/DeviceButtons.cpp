#include "platform/input/DeviceButtons.h"

#include "platform/power/SystemIdleTimer.h"
#include "platform/windows/NotificationTargets.h"

namespace platform {

namespace {

NotificationTargets& Targets() {
    static NotificationTargets targets;
    return targets;
}

}  // namespace

void RequestDeviceButtonNotifications(WindowHandle window, uint32_t message) { Targets().Add(window, message); }

bool StopDeviceButtonNotifications(WindowHandle window) { return Targets().Remove(window); }

bool PressDeviceButton(uint32_t button) {
    if (button != kDeviceButtonFirst && button != kDeviceButtonSecond) return false;
    SystemIdleTimerReset();
    Targets().PostAll(button, 0);
    return true;
}

void ResetDeviceButtons() { Targets().Clear(); }

}  // namespace platform
