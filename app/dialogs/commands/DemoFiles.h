#pragma once
// The demo files of the opened map: its key is the map file's name up to the last "Tavo";
// the application settings name a GPS log under "<user settings>/Demo" and a destination
// for that key.
#include <string>

// The folder of the demo logs below the user settings path.
inline constexpr const wchar_t* kDemoLogFolder = L"Demo";

struct DemoFiles {
    std::wstring gpsLog;
    std::wstring destination;
};

// The map key of a map file path; false when the path has no separator or its name no
// "Tavo" (the empty key would name every map's demo), or when the key
// could change which settings node is read (a quote, a separator or a bracket) or does not
// fit the settings key's buffer.
bool DemoMapKey(const std::wstring& mapPath, std::wstring& key);
// The application settings' paths of a map key's GPS log name and destination text; false
// when the path does not fit the settings key's buffer.
[[nodiscard]] bool DemoLogKey(const std::wstring& mapKey, std::wstring& path);
[[nodiscard]] bool DemoDestinationKey(const std::wstring& mapKey, std::wstring& path);
// False when the map has no demo, the log is missing or no destination is set; the log's
// path is kept in `out` even when the destination is missing.
bool FindDemoFiles(const std::wstring& mapPath, DemoFiles& out);
