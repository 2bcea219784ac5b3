#pragma once
// A listener's interest in one section name and record type; an empty name stands for
// every section of the type.
#include <cstdint>
#include <string>

class ConfigListener;

struct ConfigRegistration {
    std::wstring name;
    int32_t type = 0;
    ConfigListener* listener = nullptr;  // not owned

    bool Matches(const std::wstring& sectionName, int32_t recordType) const {
        return type == recordType && (name.empty() || name == sectionName);
    }
};
