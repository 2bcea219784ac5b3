#pragma once
// The program speaks device paths ("\Card\Maps\Europe.map"): backslash separators,
// rooted at "\", no drive letter, case-insensitive names. Only this layer maps them
// onto the Linux file system, below the device root.
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The device root: a Linux folder. Set from the command line or QELMO_DEVICE_ROOT;
// tests point it at a temporary folder. An empty string clears it (back to the variable).
void SetDeviceRoot(const std::string& linuxFolder);
std::string GetDeviceRoot();

// Resolves each component case-insensitively. For an existing entry gives its real
// Linux path; when only the last component is missing (forCreate) gives the path to
// create it under its existing parent. Empty optional when a component is missing.
// Sets GetLastError: 3 when a folder on the way is missing, 2 when the last component
// is, 123 for a name this layer cannot map (NUL, "..").
std::optional<std::string> ResolveDevicePath(const std::wstring& devicePath, bool forCreate = false);

// The path's components, separators ('\' or '/') and empty components dropped.
std::vector<std::wstring> SplitDevicePath(const std::wstring& devicePath);

// A "*"/"?" pattern against one name, case-insensitively; "*.*" matches every name.
bool MatchesDevicePattern(const std::wstring& pattern, const std::wstring& name);

}  // namespace platform
