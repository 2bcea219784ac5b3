#pragma once
// A positioning module's side of the configuration service. Calls arrive on the caller's
// thread with the service's lock held; the service ignores the results.
#include <string>

class ConfigRecord;

class ConfigListener {
public:
    virtual ~ConfigListener() = default;
    // Write the module's current values into the record.
    virtual bool QueryConfig(ConfigRecord& record) = 0;
    // Take the record's (active) values.
    virtual bool ApplyConfig(const ConfigRecord& record) = 0;
    // The file was loaded with this main section.
    virtual bool ConfigLoaded(const std::wstring& file, const std::wstring& mainSection) = 0;
};
