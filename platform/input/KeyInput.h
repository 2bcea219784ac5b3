#pragma once
// Key input of the device: every key press and release enters here (from the display
// window, an input script or a test), resets the system idle timer and is routed: a raw
// code in the hot-key table goes to its window as kWmHotKey, any other to the focused
// window as ordinary key input.
#include <cstdint>
#include <optional>

#include "platform/windows/Window.h"

namespace platform {

constexpr uint32_t kWmKeyDown = 0x0100;
constexpr uint32_t kWmKeyUp = 0x0101;

// Raw codes of the device's keys that host keys stand for.
constexpr uint32_t kRawReturn = 13;
constexpr uint32_t kRawEscape = 27;
constexpr uint32_t kRawLeft = 37;
constexpr uint32_t kRawUp = 38;
constexpr uint32_t kRawRight = 39;
constexpr uint32_t kRawDown = 40;
constexpr uint32_t kRawF1 = 112;  // to kRawF1 + 11 for F12

// The window that gets ordinary key input; returns the one before. Null: none.
WindowHandle SetFocus(WindowHandle window);
WindowHandle GetFocus();

// Routes one key event. False when it reached no window (no registration and no focus,
// or the window is gone).
bool InjectKey(uint32_t rawCode, bool down);

// The device's raw code for a host key symbol (X11 keysym numbers: arrows, Return,
// Escape, F1 to F12); nothing for any other key.
std::optional<uint32_t> HostKeyToRawCode(uint32_t hostKeySymbol);

// Focus back to none (test set-up); the hot-key table is cleared separately.
void ResetKeyInput();

}  // namespace platform
