/*
 * Finds the GPS log and the destination set up for a map's demo mode. FindDemoFiles derives a key
 * from the map's file name, puts it into two settings paths and reads both values; it returns true
 * only if both are there and the log file exists.
 */
#include "app/dialogs/commands/DemoFiles.h"

#include <cwchar>

#include "foundation/settings/SettingsStore.h"
#include "platform/files/File.h"

namespace {

// The settings keys are formatted into buffers of this many wide characters.
constexpr size_t kKeyBuffer = 256;
constexpr const wchar_t* kLogKey = L"/Settings/DemoMode/Map@name='%ls'/GPSLogFile";
constexpr const wchar_t* kDestinationKey = L"/Settings/DemoMode/Map@name='%ls'/Destination";

bool FormatKey(const wchar_t* pattern, const std::wstring& mapKey, std::wstring& out) {
    wchar_t buffer[kKeyBuffer] = {};
    const int written = std::swprintf(buffer, kKeyBuffer, pattern, mapKey.c_str());
    // A path that does not fit the buffer is refused rather than cut, as a shortened one could
    // name another setting.
    if (written < 0 || static_cast<size_t>(written) >= kKeyBuffer) return false;
    out.assign(buffer, static_cast<size_t>(written));
    return true;
}

bool ReadValue(SettingsStore& store, const wchar_t* pattern, const std::wstring& mapKey, std::wstring& value) {
    std::wstring key;
    value.clear();
    // An empty value counts as missing.
    return FormatKey(pattern, mapKey, key) &&
           store.GetString(SettingsStore::kApplicationSettings, key, value) && !value.empty();
}

}  // namespace

bool DemoMapKey(const std::wstring& mapPath, std::wstring& key) {
    key.clear();
    size_t separator = mapPath.rfind(L'/');
    // The backslash is tried only if there is no slash at all.
    if (separator == std::wstring::npos) separator = mapPath.rfind(L'\\');
    if (separator == std::wstring::npos) return false;
    const std::wstring name = mapPath.substr(separator + 1);
    const size_t word = name.rfind(L"Tavo");
    // Without the word the key is empty, and the store takes an empty name for any map's.
    if (word == std::wstring::npos) return false;
    // The 4 is the length of the word: "/maps/CityTavo_2.bin" gives the key "CityTavo".
    key = name.substr(0, word + 4);
    // The key goes between quotes of a settings path.
    if (key.find_first_of(L"'\"/\\[]@") != std::wstring::npos) return false;
    // Both settings paths are formatted once to prove that the key fits the buffer in either.
    std::wstring probe;
    return DemoDestinationKey(key, probe) && DemoLogKey(key, probe);
}

bool DemoLogKey(const std::wstring& mapKey, std::wstring& path) { return FormatKey(kLogKey, mapKey, path); }

bool DemoDestinationKey(const std::wstring& mapKey, std::wstring& path) {
    return FormatKey(kDestinationKey, mapKey, path);
}

bool FindDemoFiles(const std::wstring& mapPath, DemoFiles& out) {
    std::wstring key;
    if (mapPath.empty() || !DemoMapKey(mapPath, key)) return false;
    CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    if (!store) return false;
    std::wstring log;
    if (!ReadValue(*store, kLogKey, key, log)) return false;
    // Written before the checks below, so out may hold a log path even when the result is false.
    out.gpsLog = store->GetUserSettingsPath() + L"/" + kDemoLogFolder + L"/" + log;
    if (!platform::FileExists(out.gpsLog)) return false;
    std::wstring destination;
    if (!ReadValue(*store, kDestinationKey, key, destination)) return false;
    out.destination = destination;
    return true;
}
