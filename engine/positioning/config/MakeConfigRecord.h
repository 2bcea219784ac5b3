#pragma once
// Records by type number: a new, reset record of a type (and for connections a kind), and
// the default section name the modules use for each type.
#include <cstdint>
#include <memory>
#include <string>

class ConfigRecord;

// Null for a type outside 2..7 or a connection kind outside 1..4.
std::unique_ptr<ConfigRecord> MakeConfigRecord(int32_t type, int32_t connectionKind, const std::wstring& sectionName);
// Null for a type without a record.
const wchar_t* DefaultSectionName(int32_t type);
