/*
 * Maps host window events to device input in two steps: Translate decides what an event means, and
 * Deliver sends the result on as an injected key or a posted message. The only state carried
 * between events is whether the left button is down, so events must be passed in the order they
 * happened. An event without a meaning for the device ends as kind None, for which Deliver returns
 * false.
 */
#include "platform/display/InputTranslator.h"

#include "platform/input/KeyInput.h"
#include "platform/power/SystemIdleTimer.h"

namespace platform::display {

TranslatedInput InputTranslator::Translate(const HostEvent& event) {
    TranslatedInput out;
    // Undoes the window's magnification by whole-number division: at scale 2, host point 101,51
    // becomes 50,25, packed as 0x00190032. The constructor raises scales below 1 to 1, so this
    // never divides by zero.
    const intptr_t point = PointParam(event.x / scale_, event.y / scale_);
    auto message = [&](uint32_t m, uintptr_t w) {
        out.kind = TranslatedInput::Kind::Message;
        out.message = m;
        out.wParam = w;
        out.lParam = point;
    };
    switch (event.kind) {
        case HostEvent::Kind::KeyDown:
        case HostEvent::Kind::KeyUp: {
            const auto raw = HostKeyToRawCode(event.keySymbol);
            if (!raw) return out;
            out.kind = TranslatedInput::Kind::Key;
            out.rawCode = *raw;
            out.down = event.kind == HostEvent::Kind::KeyDown;
            // Only a press carries its character; a release would otherwise type it a second time.
            out.character = out.down ? event.character : 0;
            return out;
        }
        case HostEvent::Kind::ButtonDown:
            if (event.button == kHostButtonLeft) {
                leftDown_ = true;
                message(kWmLButtonDown, kMkLButton);
            } else if (event.button == kHostButtonRight) {
                message(kWmRButtonDown, kMkRButton);
            }
            return out;
        case HostEvent::Kind::ButtonUp:
            // A release counts only after a press seen here, so a button pressed elsewhere and let
            // go over the window sends nothing.
            if (event.button == kHostButtonLeft && leftDown_) {
                leftDown_ = false;
                message(kWmLButtonUp, 0);
            } else if (event.button == kHostButtonRight) {
                message(kWmRButtonUp, 0);
            }
            return out;
        case HostEvent::Kind::Motion:
            // A touch panel feels nothing between touches.
            if (leftDown_) message(kWmMouseMove, kMkLButton);
            return out;
        case HostEvent::Kind::Close:
            // Filled in by hand because the helper would put the pointer position into lParam;
            // here both parameters stay 0.
            out.kind = TranslatedInput::Kind::Message;
            out.message = kWmClose;
            return out;
    }
    return out;
}

bool InputTranslator::Deliver(const HostEvent& event, WindowHandle window) {
    const TranslatedInput t = Translate(event);
    switch (t.kind) {
        case TranslatedInput::Kind::None: return false;
        case TranslatedInput::Kind::Key: return InjectKey(t.rawCode, t.down, t.character);
        case TranslatedInput::Kind::Message:
            // Pointer messages count as user activity and restart the idle timer; a request to
            // close does not.
            if (t.message != kWmClose) SystemIdleTimerReset();
            return PostMessage(window, t.message, t.wParam, t.lParam);
    }
    return false;
}

}  // namespace platform::display
