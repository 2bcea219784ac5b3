#pragma once
// How one item meets the profile file: the read styles and the write rule. Section is the
// record's section name, file the profile file.
#include <string>

#include "engine/positioning/config/ConfigNumberParam.h"

class ConfigStringParam;

// Only an active item is read. The marker (a missing key) gives the default; a value in
// range is taken, active and valid; anything else leaves the item inactive.
void ReadAsInt(ConfigIntParam& item, const std::wstring& section, const std::wstring& file);
// As ReadAsInt, with any non-zero value read as 1.
void ReadAsFlag(ConfigIntParam& item, const std::wstring& section, const std::wstring& file);
// As ReadAsInt; a missing, empty or non-numeric text gives the default.
void ReadAsFloat(ConfigFloatParam& item, const std::wstring& section, const std::wstring& file);
// Reads with the default as fallback and hands the text to Set: a missing key gives the
// default when that passes Set, an empty value an inactive item.
void ReadByDefault(ConfigStringParam& item, const std::wstring& section, const std::wstring& file);
// Only an active item: a missing key gives the default, anything else goes through Set.
void ReadByMarker(ConfigStringParam& item, const std::wstring& section, const std::wstring& file);

// Written only when active and valid (floats with "%f"). False only when a write was due
// and failed.
[[nodiscard]] bool WriteItem(const ConfigIntParam& item, const std::wstring& section, const std::wstring& file);
[[nodiscard]] bool WriteItem(const ConfigFloatParam& item, const std::wstring& section, const std::wstring& file);
[[nodiscard]] bool WriteItem(const ConfigStringParam& item, const std::wstring& section, const std::wstring& file);
