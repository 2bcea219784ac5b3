#pragma once
// Writes a "RariDid.ini" with one section of key=value lines, as the device's files are:
// CR LF line ends, one byte per character.
#include <string>
#include <utility>
#include <vector>

#include "tests/support/TempDeviceRoot.h"

namespace testsupport {

using IniLines = std::vector<std::pair<std::string, std::string>>;

inline std::string RariDidIniText(const std::string& section, const IniLines& lines) {
    std::string text = "; written by the tests\r\n[" + section + "]\r\n";
    for (const auto& [key, value] : lines) text += key + "=" + value + "\r\n";
    return text;
}

inline void WriteRariDidIni(const TempDeviceRoot& root, const std::wstring& devicePath, const std::string& section,
                            const IniLines& lines) {
    root.WriteFile(devicePath, RariDidIniText(section, lines));
}

}  // namespace testsupport
