#pragma once
// The device's two buttons outside the key matrix. A press is posted to every window that
// asked for button notifications, with the button's number as wParam.
#include <cstdint>

#include "platform/windows/Window.h"

namespace platform {

constexpr uint32_t kDeviceButtonFirst = 22;
constexpr uint32_t kDeviceButtonSecond = 23;

void RequestDeviceButtonNotifications(WindowHandle window, uint32_t message);
bool StopDeviceButtonNotifications(WindowHandle window);

// False for a number that is not one of the two buttons.
bool PressDeviceButton(uint32_t button);

// Forgets every window (test set-up).
void ResetDeviceButtons();

}  // namespace platform
