#pragma once
// The program speaks device paths ("\Card\Maps\Europe.map"): backslash separators,
// rooted at "\", no drive letter, case-insensitive names. Only this layer maps them
// onto the Linux file system, below the device root.
#include <optional>
#include <string>

namespace platform {

// The device root: a Linux folder. Set from the command line or QELMO_DEVICE_ROOT;
// tests point it at a temporary folder.
void SetDeviceRoot(const std::string& linuxFolder);
std::string GetDeviceRoot();

// Resolves each component case-insensitively. For an existing entry gives its real
// Linux path; when only the last component is missing (forCreate) gives the path to
// create it under its existing parent. Empty optional when a component is missing.
std::optional<std::string> ResolveDevicePath(const std::wstring& devicePath, bool forCreate = false);

}  // namespace platform
