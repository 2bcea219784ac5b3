#pragma once
// Host window events to the device's input: keys by their host symbols (through the key
// input, so hot keys come first), the pointer as the touch panel (only while the left
// button is down, divided by the window's scale), the right button, and closing.
#include <cstdint>

#include "platform/windows/Window.h"

namespace platform::display {

constexpr uint32_t kWmMouseMove = 0x0200;
constexpr uint32_t kWmLButtonDown = 0x0201;
constexpr uint32_t kWmLButtonUp = 0x0202;
constexpr uint32_t kWmRButtonDown = 0x0204;
constexpr uint32_t kWmRButtonUp = 0x0205;
constexpr uintptr_t kMkLButton = 0x0001;
constexpr uintptr_t kMkRButton = 0x0002;

constexpr uint32_t kHostButtonLeft = 1;
constexpr uint32_t kHostButtonRight = 3;

struct HostEvent {
    enum class Kind { KeyDown, KeyUp, ButtonDown, ButtonUp, Motion, Close };
    Kind kind = Kind::Motion;
    uint32_t keySymbol = 0;   // keys: X11 keysym numbers
    char16_t character = 0;   // keys: what the press typed, 0 for none
    uint32_t button = 0;      // buttons
    int32_t x = 0, y = 0;     // host window pixels
};

struct TranslatedInput {
    enum class Kind { None, Key, Message };
    Kind kind = Kind::None;
    uint32_t rawCode = 0;  // Key
    bool down = false;
    char16_t character = 0;
    uint32_t message = 0;  // Message
    uintptr_t wParam = 0;
    intptr_t lParam = 0;
};

constexpr intptr_t PointParam(int32_t x, int32_t y) {
    return static_cast<intptr_t>((static_cast<uint32_t>(y) & 0xFFFFu) << 16 | (static_cast<uint32_t>(x) & 0xFFFFu));
}

class InputTranslator {
public:
    explicit InputTranslator(int32_t scale = 1) : scale_(scale < 1 ? 1 : scale) {}
    // Tracks the left button; otherwise a pure table.
    TranslatedInput Translate(const HostEvent& event);
    // Translates and delivers: keys through the key input, messages posted to window.
    bool Deliver(const HostEvent& event, WindowHandle window);

private:
    int32_t scale_;
    bool leftDown_ = false;
};

}  // namespace platform::display
