#include "platform/input/HotKeys.h"

#include <algorithm>
#include <mutex>

#include "platform/files/File.h"

namespace platform {

namespace {

struct HotKeyTable {
    std::mutex mutex;
    std::vector<HotKeyEntry> entries;
};

HotKeyTable& HotKeysTable() {
    static HotKeyTable table;
    return table;
}

}  // namespace

bool RegisterHotKey(WindowHandle window, int id, uint32_t modifiers, uint32_t rawCode) {
    if (!IsWindow(window)) {
        SetLastError(kErrorInvalidWindowHandle);
        return false;
    }
    HotKeyTable& table = HotKeysTable();
    std::lock_guard lock(table.mutex);
    for (const HotKeyEntry& entry : table.entries) {
        if ((entry.window == window && entry.id == id) || entry.rawCode == rawCode) {
            SetLastError(kErrorHotKeyAlreadyRegistered);
            return false;
        }
    }
    table.entries.push_back({window, id, modifiers, rawCode});
    return true;
}

bool UnregisterHotKey(WindowHandle window, int id) {
    HotKeyTable& table = HotKeysTable();
    std::lock_guard lock(table.mutex);
    const auto removed =
        std::erase_if(table.entries, [&](const HotKeyEntry& e) { return e.window == window && e.id == id; });
    return removed != 0;
}

bool FindHotKey(uint32_t rawCode, HotKeyEntry* out) {
    HotKeyTable& table = HotKeysTable();
    std::lock_guard lock(table.mutex);
    for (const HotKeyEntry& entry : table.entries) {
        if (entry.rawCode == rawCode) {
            if (out) *out = entry;
            return true;
        }
    }
    return false;
}

std::vector<HotKeyEntry> RegisteredHotKeys() {
    HotKeyTable& table = HotKeysTable();
    std::lock_guard lock(table.mutex);
    return table.entries;
}

void ClearHotKeys() {
    HotKeyTable& table = HotKeysTable();
    std::lock_guard lock(table.mutex);
    table.entries.clear();
}

}  // namespace platform
