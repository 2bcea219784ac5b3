#pragma once
// The map's direction field: the GPS course as one of eight directions in steps of 45
// degrees, 8 without a fix. The edition's compass formatter derives from it.
#include <cstdint>

#include "app/shell/CFormatter.h"

struct DirectionFieldData : FormatterRecord {
    int32_t direction = 0;
};

class CDirectionFieldFormatter : public CFormatter {
public:
    static constexpr int32_t kNoFix = 8;

    ~CDirectionFieldFormatter() override = default;
    // Always true; a course of -68 degrees or less, or 382 or more, leaves the record.
    bool GetData(FormatterRecord& record) override;
};

// (heading + 23) / 45 truncated toward zero, 0 to 7 with 8 folded onto 0; -1 for a heading
// outside -67 to 381 degrees.
int32_t DirectionIndexOfHeading(int32_t heading);
