#pragma once
// The lists that describe the settings of the demo tree: keys.txt (every key shipped:
// document | path | value | meaning) and profiles.txt (profile, then per line the document,
// path and value it puts over the sources). A path with blanks is written in double quotes.
#include <string>
#include <vector>

namespace demodata {

struct SettingsKey {
    std::string document;  // file name, "UserSettings.default"
    std::string path;      // "/Settings/Language"; in an INI file "/Section/Key"
    std::string value;
};

std::vector<SettingsKey> ReadKeyList(const std::string& file);

// An INI file of the tree ("spgps.ini"), not a settings document.
bool IsIniDocument(const std::string& document);

// The values the profile puts over the sources; an unknown profile is an error.
std::vector<SettingsKey> ReadProfile(const std::string& file, const std::string& profile);

// The keys with the profile's values in place of the shipped ones.
std::vector<SettingsKey> KeysOfProfile(std::vector<SettingsKey> keys, const std::vector<SettingsKey>& overrides);

}  // namespace demodata
