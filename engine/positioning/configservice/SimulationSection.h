#pragma once
// The simulation section: only the replay speed meets the file.
#include "engine/positioning/config/SimulationRecord.h"
#include "engine/positioning/configservice/RecordSection.h"

class SimulationSection : public RecordSection<SimulationRecord> {
public:
    explicit SimulationSection(const std::wstring& sectionName);

    void ReadSection(const std::wstring& file) override;
    [[nodiscard]] bool WriteSection(const std::wstring& file) const override;
};
