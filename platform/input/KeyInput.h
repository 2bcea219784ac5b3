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
constexpr uint32_t kRawBack = 0x08;
constexpr uint32_t kRawSpace = 0x20;
constexpr uint32_t kRawDelete = 0x2E;
constexpr uint32_t kRawAdd = 0x6B;       // keypad +
constexpr uint32_t kRawSubtract = 0x6D;  // keypad -
// Letters are 'A' to 'Z' and digits '0' to '9' whatever the case typed.
constexpr uint32_t kWmChar = 0x0102;

// The window that gets ordinary key input; returns the one before. Null: none.
WindowHandle SetFocus(WindowHandle window);
WindowHandle GetFocus();

// Routes one key event. False when it reached no window (no registration and no focus,
// or the window is gone).
bool InjectKey(uint32_t rawCode, bool down);
// The same, remembering the character the press typed for TranslateMessage.
bool InjectKey(uint32_t rawCode, bool down, char16_t character);
// The character a key press types: the one last injected with it, else the key's own
// (small letters, digits, Return, Escape, Backspace, space, + and -); nothing for others.
std::optional<char16_t> KeyCharacter(uint32_t rawCode);

// The device's raw code for a host key symbol (X11 keysym numbers: arrows, Return,
// Escape, Backspace, Delete, space, keypad + and -, F1 to F12, letters and digits);
// nothing for any other key.
std::optional<uint32_t> HostKeyToRawCode(uint32_t hostKeySymbol);

// Focus back to none (test set-up); the hot-key table is cleared separately.
void ResetKeyInput();

}  // namespace platform
