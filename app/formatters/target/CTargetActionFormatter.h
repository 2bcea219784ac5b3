#pragma once
// The target action popup of the map: the three lines that describe the point the map
// picked, and which action the popup offers: insert into the running route (kind 1, text
// 768) or navigate to it (kind 0, text 765).
#include <cstdint>

#include "app/shell/CFormatter.h"
#include "foundation/strings/CGUIString.h"

struct CTargetActionData : FormatterRecord {
    int32_t kind = 0;
    CGUIString line1;
    CGUIString line2;
    CGUIString line3;
    int32_t actionTextId = 0;
};

class CTargetActionFormatter final : public CFormatter {
public:
    static constexpr int32_t kNavigateText = 765;
    static constexpr int32_t kInsertText = 768;

    // True for its record; lines stay empty when the map has no target under its centre.
    bool GetData(FormatterRecord& record) override;
};
