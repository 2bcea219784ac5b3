#pragma once
// The registry's content and its text file form. The file is UTF-8 text:
//   ["Time\\Zone"]            a key: its full path, quoted
//   "Rule"=sz:"CET-1CEST"    a string value
//   "Offset"=qword:3600      a 64-bit value (dword: for 32 bits), decimal
// Quoted texts escape \\ \" \n \r \t. Blank lines and lines starting with ';' are skipped.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/TextConvert.h"

namespace platform {

enum class RegistryType : uint32_t { String = 1, Dword = 4, Qword = 11 };

struct RegistryValue {
    RegistryType type = RegistryType::String;
    std::wstring text;    // String
    uint64_t number = 0;  // Dword, Qword

    bool operator==(const RegistryValue&) const = default;
};

// Orders names as the device does: without regard to case.
struct NoCaseLess {
    bool operator()(const std::wstring& a, const std::wstring& b) const;
};

// Keys by their normalised full path ("Time\Zone"), values by name.
using RegistryKey = std::map<std::wstring, RegistryValue, NoCaseLess>;
using RegistryData = std::map<std::wstring, RegistryKey, NoCaseLess>;

// Path components joined by single backslashes, no leading or trailing one. Empty for a
// path without components.
std::wstring NormaliseRegistryPath(std::wstring_view path);

std::string WriteRegistryText(const RegistryData& data);
// Empty optional when any line does not parse (the caller keeps the file).
std::optional<RegistryData> ParseRegistryText(std::string_view text);

}  // namespace platform
