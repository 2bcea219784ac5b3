#pragma once
// The map matcher's section: one-way handling (a flag) and the GPS mode, read and written.
#include "engine/positioning/config/MapMatcherRecord.h"
#include "engine/positioning/configservice/RecordSection.h"

class MapMatcherSection : public RecordSection<MapMatcherRecord> {
public:
    explicit MapMatcherSection(const std::wstring& sectionName);

    void ReadSection(const std::wstring& file) override;
    [[nodiscard]] bool WriteSection(const std::wstring& file) const override;
};
