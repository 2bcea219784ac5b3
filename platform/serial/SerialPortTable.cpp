/*
 * Keeps one process-wide table of ports behind a mutex and resolves device names through it.
 * SetSerialPortTable replaces the table and writes its ports to the registry; if nothing was set
 * before the first lookup, the table comes from the environment instead. The loaded flag marks
 * that either has happened, so the variable is read at most once. Lookups work on a copy, so no
 * lock is held while a caller uses the result.
 */
#include "platform/serial/SerialPortTable.h"

#include <cstdlib>
#include <cwctype>
#include <mutex>
#include <utility>

#include "platform/registry/Registry.h"

namespace platform {

namespace {

constexpr const char* kPortsVariable = "QELMO_SERIAL_PORTS";

struct PortTableState {
    std::mutex mutex;
    bool loaded = false;
    std::map<int, SerialPortEntry> ports;
};

// Never destroyed, so code that runs during static destruction can still reach the table.
PortTableState& PortState() {
    static PortTableState* const state = new PortTableState();
    return *state;
}

// Going through unsigned char keeps bytes from 0x80 up from becoming negative values.
std::wstring SerialPortTableWiden(const std::string& text) {
    std::wstring wide;
    for (unsigned char c : text) wide.push_back(static_cast<wchar_t>(c));
    return wide;
}

// Pads to two digits: port 3 gives "Drivers\Active\Serial03", while its driver key ends in
// "Serial3".
std::wstring ActiveKeyOf(int port) {
    std::wstring number = std::to_wstring(port);
    if (number.size() < 2) number.insert(0, 1, L'0');
    return std::wstring(kActiveDriversKey) + L"\\Serial" + number;
}

std::wstring DriverKeyOf(int port) { return L"Drivers\\BuiltIn\\Serial" + std::to_wstring(port); }

// Empty items are skipped, so an empty text is a valid empty table, and a repeated port keeps its
// last entry. On false, `out` may already hold the items before the bad one, so callers pass a
// local map.
bool ReadTable(const std::string& text, std::map<int, SerialPortEntry>& out) {
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t end = text.find(',', pos);
        if (end == std::string::npos) end = text.size();
        const std::string item = text.substr(pos, end - pos);
        pos = end + 1;
        if (item.empty()) {
            if (end == text.size()) break;
            continue;
        }
        const size_t eq = item.find('=');
        // One to three digits before the '=', so ports run from 0 to 999 and the sum below cannot
        // overflow.
        if (eq == std::string::npos || eq == 0 || eq > 3) return false;
        int port = 0;
        for (size_t i = 0; i < eq; ++i) {
            if (item[i] < '0' || item[i] > '9') return false;
            port = port * 10 + (item[i] - '0');
        }
        std::string rest = item.substr(eq + 1);
        SerialPortEntry entry;
        // The first colon ends the path: "5=/dev/pts/4:A:B" gives the path "/dev/pts/4" and the
        // name "A:B".
        const size_t colon = rest.find(':');
        if (colon != std::string::npos) {
            entry.friendlyName = SerialPortTableWiden(rest.substr(colon + 1));
            rest.resize(colon);
        }
        if (rest.empty()) return false;
        entry.devicePath = rest;
        out[port] = entry;
        if (end == text.size()) break;
    }
    return true;
}

// The caller holds the mutex. The flag is set before parsing, so a malformed variable is not tried
// again and leaves the table as it was.
void LoadFromEnvironmentLocked(PortTableState& state) {
    if (state.loaded) return;
    state.loaded = true;
    const char* env = std::getenv(kPortsVariable);
    std::map<int, SerialPortEntry> ports;
    if (env && ReadTable(env, ports)) state.ports = ports;
}

}  // namespace

bool SetSerialPortTable(const std::map<int, SerialPortEntry>& ports) {
    PortTableState& state = PortState();
    // The old table is copied so that the registry calls below can run without the mutex.
    std::map<int, SerialPortEntry> previous;
    {
        std::lock_guard lock(state.mutex);
        previous = state.ports;
        state.ports = ports;
        state.loaded = true;
    }
    bool ok = true;
    for (const auto& [port, entry] : previous) {
        (void)entry;
        // Only ports that are gone lose their keys; the others are overwritten below.
        if (ports.count(port) == 0) {
            (void)RegistryDeleteKey(ActiveKeyOf(port));
            (void)RegistryDeleteKey(DriverKeyOf(port));
        }
    }
    for (const auto& [port, entry] : ports) {
        const std::wstring active = ActiveKeyOf(port);
        // The write stands left of the &&, so the remaining entries are still written after one
        // has failed.
        ok = RegistrySetString(active, L"Name", L"COM" + std::to_wstring(port) + L":") && ok;
        ok = RegistrySetString(active, L"Key", DriverKeyOf(port)) && ok;
        ok = RegistrySetString(DriverKeyOf(port), L"FriendlyName", entry.friendlyName) && ok;
    }
    return ok;
}

bool ParseSerialPortTable(const std::string& text, std::map<int, SerialPortEntry>& out) {
    std::map<int, SerialPortEntry> ports;
    if (!ReadTable(text, ports)) return false;
    out = std::move(ports);
    return true;
}

// The result speaks for the text alone; a failed registry write still gives true.
bool SetSerialPortTableFromText(const std::string& text) {
    std::map<int, SerialPortEntry> ports;
    if (!ReadTable(text, ports)) return false;
    (void)SetSerialPortTable(ports);
    return true;
}

std::map<int, SerialPortEntry> GetSerialPortTable() {
    PortTableState& state = PortState();
    std::lock_guard lock(state.mutex);
    LoadFromEnvironmentLocked(state);
    return state.ports;
}

std::optional<std::string> ResolveSerialDeviceName(const std::wstring& name) {
    // The shortest valid name, "COM1:", has five characters.
    if (name.size() < 5 || name.back() != L':') return std::nullopt;
    if (std::towupper(name[0]) != L'C' || std::towupper(name[1]) != L'O' || std::towupper(name[2]) != L'M') {
        return std::nullopt;
    }
    int port = 0;
    for (size_t i = 3; i + 1 < name.size(); ++i) {
        // Testing port before it grows keeps it at 99999 or less, whatever the length of the name.
        // Leading zeros are accepted: "COM03:" is port 3.
        if (name[i] < L'0' || name[i] > L'9' || port > 9999) return std::nullopt;
        port = port * 10 + (name[i] - L'0');
    }
    const auto ports = GetSerialPortTable();
    const auto it = ports.find(port);
    if (it == ports.end()) return std::nullopt;
    return it->second.devicePath;
}

}  // namespace platform
