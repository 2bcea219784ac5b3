#pragma once
// The device's COM ports on Linux: a table from port number to a Linux device path (a
// serial adapter, a pseudo-terminal). It is set by the program's start-up (command line)
// or by tests, or read from the environment variable QELMO_SERIAL_PORTS as
// "3=/dev/ttyUSB0,5=/dev/pts/4:GPS Mouse" (an optional friendly name after the path).
// Every configured port also appears among the active drivers of the registry, as the
// device lists its serial drivers: "Drivers\Active\<nn>" with "Name" = "COM<n>:" and "Key"
// naming a driver key whose "FriendlyName" is the port's friendly name.
#include <map>
#include <optional>
#include <string>

namespace platform {

inline constexpr wchar_t kActiveDriversKey[] = L"Drivers\\Active";
inline constexpr wchar_t kDefaultSerialFriendlyName[] = L"Serial Port";

struct SerialPortEntry {
    std::string devicePath;
    std::wstring friendlyName = kDefaultSerialFriendlyName;
};

// Replaces the table and the registry entries of the previous table. False when a
// registry entry could not be written (the table is set anyway).
bool SetSerialPortTable(const std::map<int, SerialPortEntry>& ports);
// Reads the text form above into `out`; false for a malformed text.
[[nodiscard]] bool ParseSerialPortTable(const std::string& text, std::map<int, SerialPortEntry>& out);
// Parses the text form above; false (table unchanged) for a malformed text.
bool SetSerialPortTableFromText(const std::string& text);
// The table set last; without one, the environment's (read once, on first use).
std::map<int, SerialPortEntry> GetSerialPortTable();
// The Linux path of a device name "COM<n>:" (prefix compared without case); none when the
// name has another form or the port is not in the table.
std::optional<std::string> ResolveSerialDeviceName(const std::wstring& name);

}  // namespace platform
