#pragma once
// A parser's section: delimiters and templates are read; only the two auto-detection items are written back.
#include "engine/positioning/config/ParserRecord.h"
#include "engine/positioning/configservice/RecordSection.h"

class ParserSection : public RecordSection<ParserRecord> {
public:
    explicit ParserSection(const std::wstring& sectionName);

    void ReadSection(const std::wstring& file) override;
    [[nodiscard]] bool WriteSection(const std::wstring& file) const override;
};
