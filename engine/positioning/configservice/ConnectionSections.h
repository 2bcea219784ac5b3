#pragma once
// The holders of the four connection kinds. Each writes "ConnectionType" with its kind
// first, then its items when active and valid. A serial holder starts with every base
// item at its default, a CAN holder with only Type and Channel, Most and Gala with none.
#include "engine/positioning/config/CanConnectionRecord.h"
#include "engine/positioning/config/ConnectionRecord.h"
#include "engine/positioning/configservice/RecordSection.h"

class SerialSection : public RecordSection<SerialConnectionRecord, ConnectionRecord> {
public:
    explicit SerialSection(const std::wstring& sectionName);
    void ReadSection(const std::wstring& file) override;
    [[nodiscard]] bool WriteSection(const std::wstring& file) const override;
};

class CanSection : public RecordSection<CanConnectionRecord, ConnectionRecord> {
public:
    explicit CanSection(const std::wstring& sectionName);
    void ReadSection(const std::wstring& file) override;
    [[nodiscard]] bool WriteSection(const std::wstring& file) const override;

protected:
    // The CAN items travel only between CAN records.
    void MergeRecord(const ConnectionRecord& other) override;
    void AssignRecord(ConnectionRecord& target) const override;
};

class MostSection : public RecordSection<MostConnectionRecord, ConnectionRecord> {
public:
    explicit MostSection(const std::wstring& sectionName);
    void ReadSection(const std::wstring& file) override;
    [[nodiscard]] bool WriteSection(const std::wstring& file) const override;
};

class GalaSection : public RecordSection<GalaConnectionRecord, ConnectionRecord> {
public:
    explicit GalaSection(const std::wstring& sectionName);
    void ReadSection(const std::wstring& file) override;
    [[nodiscard]] bool WriteSection(const std::wstring& file) const override;
};
