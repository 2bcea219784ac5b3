#pragma once
// A sensor's section: data type, connection and parser names, read by marker and written.
#include "engine/positioning/config/SensorRecord.h"
#include "engine/positioning/configservice/RecordSection.h"

class SensorSection : public RecordSection<SensorRecord> {
public:
    explicit SensorSection(const std::wstring& sectionName);

    void ReadSection(const std::wstring& file) override;
    [[nodiscard]] bool WriteSection(const std::wstring& file) const override;
};
