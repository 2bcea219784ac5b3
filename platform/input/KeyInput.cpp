#include "platform/input/KeyInput.h"

#include <atomic>
#include <map>
#include <mutex>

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
    {0xFFFF, kRawDelete}, {0xFF08, kRawBack},   {0xFFAB, kRawAdd},
    {0xFFAD, kRawSubtract}, {0x0020, kRawSpace},
};
constexpr uint32_t kHostF1 = 0xFFBE;
constexpr uint32_t kFunctionKeys = 12;

}  // namespace

WindowHandle SetFocus(WindowHandle window) { return Focus().exchange(window); }

WindowHandle GetFocus() { return Focus().load(); }

namespace {

std::mutex& CharacterMutex() {
    static std::mutex m;
    return m;
}
std::map<uint32_t, char16_t>& Characters() {
    static std::map<uint32_t, char16_t> c;
    return c;
}

}  // namespace

bool InjectKey(uint32_t rawCode, bool down, char16_t character) {
    if (down && character) {
        std::lock_guard<std::mutex> lock(CharacterMutex());
        Characters()[rawCode] = character;
    }
    return InjectKey(rawCode, down);
}

std::optional<char16_t> KeyCharacter(uint32_t rawCode) {
    {
        std::lock_guard<std::mutex> lock(CharacterMutex());
        if (auto it = Characters().find(rawCode); it != Characters().end()) return it->second;
    }
    if (rawCode >= 'A' && rawCode <= 'Z') return static_cast<char16_t>(rawCode - 'A' + 'a');
    if (rawCode >= '0' && rawCode <= '9') return static_cast<char16_t>(rawCode);
    switch (rawCode) {
        case kRawReturn: return u'\r';
        case kRawEscape: return char16_t{0x1B};
        case kRawBack: return char16_t{0x08};
        case kRawSpace: return u' ';
        case kRawAdd: return u'+';
        case kRawSubtract: return u'-';
        default: return std::nullopt;
    }
}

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
    // Letters of either case share their capital's code; digits are their own.
    if (hostKeySymbol >= 'a' && hostKeySymbol <= 'z') return hostKeySymbol - 'a' + 'A';
    if ((hostKeySymbol >= 'A' && hostKeySymbol <= 'Z') || (hostKeySymbol >= '0' && hostKeySymbol <= '9'))
        return hostKeySymbol;
    return std::nullopt;
}

void ResetKeyInput() {
    {
        std::lock_guard<std::mutex> lock(CharacterMutex());
        Characters().clear();
    }
    Focus() = nullptr;
}

}  // namespace platform
