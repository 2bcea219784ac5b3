/*
 * Lists the serial ports of the active drivers by reading the registry, and keeps them sorted by
 * number with a cursor for walking them. EnumerateComPorts clears the map, adds one entry for each
 * driver whose name holds a COM number, and leaves the cursor on the lowest port.
 */
#include "engine/positioning/ports/ComPortMap.h"

#include <cwchar>

#include "platform/registry/Registry.h"

void ComPortMap::Insert(const ComPortInfo& info) {
    ports_.emplace(info.port, info);
    // Each insertion puts the cursor back to the first port, so inserting during a walk restarts
    // it.
    cursor_ = ports_.begin();
}

void ComPortMap::Clear() {
    ports_.clear();
    cursor_ = ports_.end();
}

// The step onto the end still returns true: with a single port the first call succeeds and GetPort
// then gives -1. A walk should therefore test GetPort.
bool ComPortMap::Next() {
    if (cursor_ == ports_.end()) return false;
    ++cursor_;
    return true;
}

int ComPortMap::GetPort() const { return cursor_ == ports_.end() ? -1 : cursor_->first; }

std::wstring ComPortMap::GetKeyName() const { return cursor_ == ports_.end() ? L"" : cursor_->second.keyName; }

std::wstring ComPortMap::GetFriendlyName() const {
    return cursor_ == ports_.end() ? L"" : cursor_->second.friendlyName;
}

namespace {

constexpr wchar_t kActiveKey[] = L"\\Drivers\\Active";

// "COM" then a number: the number, else -1.
int ComNumberOf(const std::wstring& name) {
    // At least one digit must follow: "COM7:" gives 7, "COM:" gives -1. Text after the digits is
    // ignored.
    if (name.compare(0, 3, L"COM") != 0 || name.size() < 4 || name[3] < L'0' || name[3] > L'9') return -1;
    long n = 0;
    for (size_t i = 3; i < name.size() && name[i] >= L'0' && name[i] <= L'9'; ++i) {
        n = n * 10 + (name[i] - L'0');
        if (n > 0x7FFFFFFF) return -1;
    }
    return static_cast<int>(n);
}

void ReadComPortNames(const std::wstring& activeSubKey, ComPortInfo& info) {
    const auto driverKey = platform::RegistryGetString(activeSubKey, L"Key");
    // A driver key with neither subkeys nor a friendly name leaves both names empty; the port
    // itself is still listed.
    if (!driverKey || (platform::RegistrySubKeys(*driverKey).empty() &&
                       !platform::RegistryGetValue(*driverKey, L"FriendlyName"))) {
        return;
    }
    const size_t slash = driverKey->rfind(L'\\');
    // Keeps only the last part of the path: "Drivers\BuiltIn\Serial" becomes "Serial".
    info.keyName = slash == std::wstring::npos ? *driverKey : driverKey->substr(slash + 1);
    info.friendlyName = platform::RegistryGetString(*driverKey, L"FriendlyName").value_or(L"");
}

}  // namespace

void EnumerateComPorts(ComPortMap& map) {
    map.Clear();
    for (const auto& sub : platform::RegistrySubKeys(kActiveKey)) {
        const std::wstring key = std::wstring(kActiveKey) + L"\\" + sub;
        const auto name = platform::RegistryGetString(key, L"Name");
        if (!name) continue;
        const int port = ComNumberOf(*name);
        if (port < 0) continue;
        ComPortInfo info;
        info.port = port;
        ReadComPortNames(key, info);
        map.Insert(info);
    }
    map.Rewind();
}
