#pragma once
// One stored section of the configuration service: owns the record of that section and
// knows how its items are read from and written to the file.
#include <cstdint>
#include <string>

class ConfigRecord;

class SectionHolder {
public:
    virtual ~SectionHolder() = default;

    virtual bool GetName(std::wstring& name) const = 0;
    virtual int32_t GetType() const = 0;
    // Same section name (case-sensitive) and type.
    virtual bool Matches(const ConfigRecord& record) const = 0;
    // When Matches: the record's active and valid items go into the stored one.
    virtual bool Merge(const ConfigRecord& record) = 0;
    // When Matches: the whole stored record is copied into the given one.
    virtual bool AssignTo(ConfigRecord& record) const = 0;
    virtual void ReadSection(const std::wstring& file) = 0;
    // False when a write was due and failed.
    [[nodiscard]] virtual bool WriteSection(const std::wstring& file) const = 0;
};
