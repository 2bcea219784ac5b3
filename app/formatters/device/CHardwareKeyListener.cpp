#include "app/formatters/device/CHardwareKeyListener.h"

#include <atomic>
#include <cerrno>
#include <iterator>
#include <new>
#include <cwchar>
#include <limits>

#include "app/shell/CommandRemoval.h"
#include "app/shell/states/CDialogStateStack.h"
#include "foundation/settings/SettingsStore.h"
#include "gui/framework/CGUICommandHandler.h"
#include "libs/hwabstraction/HardwareKeyMap.h"

namespace {

constexpr const wchar_t* kKeysPath = L"/Settings/HWKeys/Key";
constexpr const wchar_t* kFunctionChild = L"Function";
constexpr const wchar_t* kKeycodeChild = L"Keycode";
constexpr int32_t kSkippedCode = -1;
constexpr int32_t kMapDialogStateType = 3;

// In value order, 0 to 21.
constexpr const wchar_t* kKeyNames[] = {
    L"HK_UP",        L"HK_DOWN",        L"HK_RIGHT",    L"HK_LEFT",   L"HK_RETURN",        L"HK_BACK",
    L"HK_ZOOMIN",    L"HK_ZOOMOUT",     L"HK_SETTINGS", L"HK_DESTINATION", L"HK_LOUDER",   L"HK_QUIETER",
    L"HK_MUTE",      L"HK_INFO",        L"HK_DARKER",   L"HK_BRIGHTER", L"HK_HOME",         L"HK_EXIT",
    L"HK_SUSPEND",   L"HK_ROUTE",       L"HK_SCREENLOCK_ON", L"HK_SCREENLOCK_OFF",
};
static_assert(std::size(kKeyNames) == HK_SCREENLOCK_OFF + 1);

std::atomic<CHardwareKeyListener::CommandMaker> g_zoomInMaker{nullptr};
std::atomic<CHardwareKeyListener::CommandMaker> g_zoomOutMaker{nullptr};

// The device's text-to-integer conversion: leading blanks, a sign and digits; anything else
// ends the number, and no digits at all give 0.
int32_t KeyCodeFromText(const std::wstring& text) {
    errno = 0;
    const long long value = std::wcstoll(text.c_str(), nullptr, 10);
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

std::wstring KeyChild(const XmlStringMap& element, const wchar_t* name) {
    const auto it = element.find(name);
    return it == element.end() ? std::wstring() : it->second;
}

// The stack belongs to the GUI thread, so the back key goes there as a one-shot command.
class CGoBackCmd final : public CGUICommand {
public:
    CGoBackCmd() : CGUICommand(0) {}
    void Do() override {
        if (const CountedPtr<CDialogStateStack> stack = CDialogStateStack::GetInstance()) {
            static_cast<void>(stack->GoBack());
        }
        RemoveFromCommandHandler(this);
    }
};

void QueueKeyCommand(CGUICommand* command) {
    if (command == nullptr) return;
    if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) handler->AddCommand(command);
}

void QueueZoomCommand(const std::atomic<CHardwareKeyListener::CommandMaker>& maker) {
    const CountedPtr<CDialogStateStack> stack = CDialogStateStack::GetInstance();
    if (!stack || stack->GetCurrentType() != kMapDialogStateType) return;
    if (const CHardwareKeyListener::CommandMaker make = maker.load(std::memory_order_acquire)) QueueKeyCommand(make());
}

}  // namespace

std::map<uint32_t, eHardwareKey> BuildHardwareKeyMap(const XmlMapList& keys) {
    std::map<uint32_t, eHardwareKey> map;
    for (const XmlStringMap& element : keys) {
        const eHardwareKey function = CHardwareKeyListener::KeyFunctionFromName(KeyChild(element, kFunctionChild));
        const int32_t code = KeyCodeFromText(KeyChild(element, kKeycodeChild));
        if (code == kSkippedCode || function == KeyFunctionNone) continue;
        // emplace keeps the entry already there: the first element for a code wins.
        map.emplace(static_cast<uint32_t>(code), function);
    }
    return map;
}

void CHardwareKeyListener::SetZoomCommandMakers(CommandMaker zoomIn, CommandMaker zoomOut) {
    g_zoomInMaker.store(zoomIn, std::memory_order_release);
    g_zoomOutMaker.store(zoomOut, std::memory_order_release);
}

CHardwareKeyListener::CHardwareKeyListener() {
    XmlMapList keys;
    const CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    if (!store || !store->GetMapList(SettingsStore::kUserSettings, kKeysPath, keys)) return;
    const std::map<uint32_t, eHardwareKey> map = BuildHardwareKeyMap(keys);
    // With an empty map the library keeps the one it had.
    if (!map.empty()) static_cast<void>(SetHardwareKeyMap(map));
}

eHardwareKey CHardwareKeyListener::KeyFunctionFromName(const std::wstring& name) {
    for (size_t i = 0; i < std::size(kKeyNames); ++i) {
        if (name == kKeyNames[i]) return static_cast<eHardwareKey>(i);
    }
    return KeyFunctionNone;
}

void CHardwareKeyListener::Push(eHardwareKey key) {
    lock_.Enter();
    ++lockDepth_;
    queue_.push_back(key);
    --lockDepth_;
    lock_.Leave();
}

void CHardwareKeyListener::OnHardwareKey(const eHardwareKey& key) {
    switch (key) {
        case HK_UP:
        case HK_DOWN:
        case HK_RIGHT:
        case HK_LEFT:
        case HK_RETURN: Push(key); break;
        case HK_BACK: QueueKeyCommand(new (std::nothrow) CGoBackCmd()); break;
        case HK_ZOOMIN: QueueZoomCommand(g_zoomInMaker); break;
        case HK_ZOOMOUT: QueueZoomCommand(g_zoomOutMaker); break;
        default: break;
    }
}

eHardwareKey CHardwareKeyListener::PopKey() {
    eHardwareKey key = KeyFunctionNone;
    lock_.Enter();
    ++lockDepth_;
    if (!queue_.empty()) {
        key = queue_.front();
        queue_.erase(queue_.begin());
    }
    --lockDepth_;
    lock_.Leave();
    return key;
}
