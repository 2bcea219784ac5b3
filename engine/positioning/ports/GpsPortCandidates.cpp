/*
 * Works out which COM ports to try for a GPS receiver. A port configured in the system's GPS
 * Intermediate Driver settles the matter; otherwise the active drivers' key and friendly names are
 * matched against the lists in GpsPortNames, with COM1 as fallback. AddOptionalNames must run
 * before BuildCandidatePorts for its extra names to count.
 */
#include "engine/positioning/ports/GpsPortCandidates.h"

#include <algorithm>
#include <cwctype>
#include <optional>

#include "engine/positioning/ports/ComPortMap.h"
#include "foundation/profile/Profile.h"
#include "platform/registry/Registry.h"

namespace {

constexpr wchar_t kGpsDriverKey[] = L"\\System\\CurrentControlSet\\GPS Intermediate Driver";

// Looks for the last path part among the parent's subkeys, ignoring case as the registry does.
bool KeyExists(const std::wstring& key) {
    const size_t slash = key.rfind(L'\\');
    const std::wstring parent = slash == std::wstring::npos ? L"" : key.substr(0, slash);
    const std::wstring leaf = slash == std::wstring::npos ? key : key.substr(slash + 1);
    for (const auto& sub : platform::RegistrySubKeys(parent)) {
        if (sub.size() == leaf.size() &&
            std::equal(sub.begin(), sub.end(), leaf.begin(), [](wchar_t a, wchar_t b) {
                return std::towlower(a) == std::towlower(b);
            })) {
            return true;
        }
    }
    return false;
}

// "COM%d:" as the C library reads it: "COM", optional sign and digits; the colon is not
// checked once the number was read.
bool ScanComNumber(const std::wstring& text, int& port) {
    if (text.compare(0, 3, L"COM") != 0) return false;
    size_t i = 3;
    while (i < text.size() && std::iswspace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == L'-' || text[i] == L'+')) negative = text[i++] == L'-';
    if (i >= text.size() || text[i] < L'0' || text[i] > L'9') return false;
    long long n = 0;
    // Capping at each digit prevents overflow however long the number is: "COM99999999999" gives
    // 2147483647.
    for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i) n = std::min(n * 10 + (text[i] - L'0'), 0x7FFFFFFFLL);
    port = static_cast<int>(negative ? -n : n);
    return true;
}

// Entries match anywhere in either name, with case respected. An empty entry would match every
// port.
bool AnyOccurs(const std::vector<std::wstring>& list, const std::wstring& key, const std::wstring& friendly) {
    for (const auto& entry : list) {
        if (key.find(entry) != std::wstring::npos || friendly.find(entry) != std::wstring::npos) return true;
    }
    return false;
}

}  // namespace

void GpsPortNames::AddOptionalNames(const std::wstring& iniPath) {
    std::wstring value;
    ProfileGetString(value, L"GPS", L"OptCFNames", iniPath, L"");
    size_t start = 0;
    while (start <= value.size()) {
        size_t end = value.find(L'|', start);
        if (end == std::wstring::npos) end = value.size();
        // Empty pieces are dropped, so "A||B" adds only A and B.
        if (end > start) gps.push_back(value.substr(start, end - start));
        start = end + 1;
    }
}

bool FindGpsDriverPort(std::vector<int>& ports) {
    const std::wstring root = kGpsDriverKey;
    if (!KeyExists(root)) return false;
    const auto enabledValue = platform::RegistryGetValue(root, L"IsEnabled");
    // A missing value, or one that isn't a DWORD, counts as enabled.
    const uint64_t enabled =
        enabledValue && enabledValue->type == platform::RegistryType::Dword ? enabledValue->number : 1;
    std::optional<std::wstring> text;
    // When enabled, programs share the receiver through the multiplexer's port; otherwise the
    // current driver's own port is used.
    if (enabled == 1) {
        text = platform::RegistryGetString(root + L"\\Multiplexer", L"DriverInterface");
    } else {
        const auto current = platform::RegistryGetString(root + L"\\Drivers", L"CurrentDriver");
        if (!current) return false;
        text = platform::RegistryGetString(root + L"\\Drivers\\" + *current, L"CommPort");
    }
    int port = 0;
    if (!text || text->size() > 128 || !ScanComNumber(*text, port)) return false;
    ports.push_back(port);
    return true;
}

bool BuildCandidatePorts(std::vector<int>& ports, bool bluetooth, const GpsPortNames& names) {
    std::vector<int> driverPort;
    if (FindGpsDriverPort(driverPort)) {
        ports.push_back(driverPort.front());
        return true;
    }
    // The caller's list may already hold ports; the fallback rules below look only at those added
    // from here on.
    const size_t first = ports.size();
    ComPortMap map;
    EnumerateComPorts(map);
    for (const auto& [port, info] : map.Entries()) {
        const std::wstring& k = info.keyName;
        const std::wstring& f = info.friendlyName;
        bool candidate = AnyOccurs(names.gps, k, f);
        // A match in the gps list is enough by itself; the excluded and bluetooth lists are
        // consulted only for ports known merely as serial.
        if (!candidate && AnyOccurs(names.serial, k, f)) {
            const bool excluded = AnyOccurs(names.excluded, k, f);
            const bool bt = AnyOccurs(names.bluetooth, k, f);
            candidate = bluetooth ? (bt && !excluded) : (!excluded && !bt);
        }
        if (candidate) ports.push_back(port);
    }
    const bool hasOne = std::find(ports.begin() + static_cast<std::ptrdiff_t>(first), ports.end(), 1) != ports.end();
    // A search without Bluetooth that found 3 and 5 yields 3, 5, 1, so COM1 is tried last.
    if (!bluetooth && ports.size() > first && !hasOne) ports.push_back(1);
    // Reached with nothing added in either mode, so the caller gets at least one port to try.
    if (ports.size() == first) ports.push_back(1);
    return true;
}
