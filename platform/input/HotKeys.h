#pragma once
// The system's hot-key table: a raw key code registered by a window is taken out of the
// ordinary key input and sent to that window as kWmHotKey (see KeyInput.h).
#include <cstdint>
#include <vector>

#include "platform/windows/Window.h"

namespace platform {

constexpr uint32_t kWmHotKey = 0x0312;
// In the modifier bits of a hot-key message: the key went up.
constexpr uint32_t kModKeyUp = 0x1000;

// The hot-key message's lParam: modifiers in the low half, the raw key code in the high.
constexpr intptr_t MakeHotKeyParam(uint32_t modifiers, uint32_t rawCode) {
    return static_cast<intptr_t>((rawCode & 0xFFFFu) << 16 | (modifiers & 0xFFFFu));
}
constexpr uint32_t HotKeyCode(intptr_t lParam) { return (static_cast<uint32_t>(lParam) >> 16) & 0xFFFFu; }
constexpr uint32_t HotKeyModifiers(intptr_t lParam) { return static_cast<uint32_t>(lParam) & 0xFFFFu; }

struct HotKeyEntry {
    WindowHandle window = nullptr;
    int id = 0;
    uint32_t modifiers = 0;
    uint32_t rawCode = 0;
};

// False for a window that does not exist, an id the window already uses, or a raw code
// another registration holds (kErrorHotKeyAlreadyRegistered).
[[nodiscard]] bool RegisterHotKey(WindowHandle window, int id, uint32_t modifiers, uint32_t rawCode);
// False when the window has no hot key of that id.
bool UnregisterHotKey(WindowHandle window, int id);
// The registration of a raw code, if any.
bool FindHotKey(uint32_t rawCode, HotKeyEntry* out);
// In registration order.
std::vector<HotKeyEntry> RegisteredHotKeys();
// Empties the table (test set-up).
void ClearHotKeys();

constexpr uint32_t kErrorHotKeyAlreadyRegistered = 1409;

}  // namespace platform
