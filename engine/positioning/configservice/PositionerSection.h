#pragma once
// The positioner's section: every item starts at its default; the log templates are read, nothing is written.
#include "engine/positioning/config/PositionerRecord.h"
#include "engine/positioning/configservice/RecordSection.h"

class PositionerSection : public RecordSection<PositionerRecord> {
public:
    explicit PositionerSection(const std::wstring& sectionName);

    void ReadSection(const std::wstring& file) override;
    [[nodiscard]] bool WriteSection(const std::wstring& file) const override;
};
