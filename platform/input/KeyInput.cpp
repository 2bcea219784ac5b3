#include "platform/input/KeyInput.h"

#include <atomic>

#include "platform/input/HotKeys.h"
#include "platform/power/SystemIdleTimer.h"

namespace platform {

namespace {

std::atomic<WindowHandle>& Focus() {
    static std::atomic<WindowHandle> focus{nullptr};
    return focus;
}

struct HostKey {
    uint32_t symbol;
    uint32_t rawCode;
};

constexpr HostKey kHostKeys[] = {
    {0xFF0D, kRawReturn}, {0xFF1B, kRawEscape}, {0xFF51, kRawLeft},
    {0xFF52, kRawUp},     {0xFF53, kRawRight},  {0xFF54, kRawDown},
};
constexpr uint32_t kHostF1 = 0xFFBE;
constexpr uint32_t kFunctionKeys = 12;

}  // namespace

WindowHandle SetFocus(WindowHandle window) { return Focus().exchange(window); }

WindowHandle GetFocus() { return Focus().load(); }

bool InjectKey(uint32_t rawCode, bool down) {
    SystemIdleTimerReset();
    HotKeyEntry hotKey;
    if (FindHotKey(rawCode, &hotKey)) {
        const uint32_t modifiers = hotKey.modifiers | (down ? 0 : kModKeyUp);
        return PostMessage(hotKey.window, kWmHotKey, static_cast<uintptr_t>(hotKey.id),
                           MakeHotKeyParam(modifiers, rawCode));
    }
    const WindowHandle focus = GetFocus();
    if (!focus) return false;
    return PostMessage(focus, down ? kWmKeyDown : kWmKeyUp, rawCode, 0);
}

std::optional<uint32_t> HostKeyToRawCode(uint32_t hostKeySymbol) {
    for (const HostKey& key : kHostKeys) {
        if (key.symbol == hostKeySymbol) return key.rawCode;
    }
    if (hostKeySymbol >= kHostF1 && hostKeySymbol < kHostF1 + kFunctionKeys) return kRawF1 + (hostKeySymbol - kHostF1);
    return std::nullopt;
}

void ResetKeyInput() { Focus() = nullptr; }

}  // namespace platform
