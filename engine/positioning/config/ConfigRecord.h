#pragma once
// The base of every positioning configuration record: the section it belongs to and its
// type. Records are values, duplicated item by item.
#include <cstdint>
#include <string>

class ConfigRecord {
public:
    virtual ~ConfigRecord() = default;

    int32_t GetRecordType() const { return recordType_; }
    const std::wstring& GetSectionName() const { return sectionName_; }

protected:
    ConfigRecord(const std::wstring& sectionName, int32_t recordType)
        : sectionName_(sectionName), recordType_(recordType) {}
    ConfigRecord(const ConfigRecord&) = default;
    ConfigRecord& operator=(const ConfigRecord&) = default;

private:
    std::wstring sectionName_;
    int32_t recordType_;
};
