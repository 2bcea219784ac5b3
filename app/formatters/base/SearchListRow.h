#pragma once
// The row record of the search-fed complex lists, filled one request at a time by the
// request-driven list formatters.
#include <cstdint>

#include "app/shell/CFormatter.h"
#include "foundation/strings/CGUIString.h"

struct SearchListRow : FormatterRecord {
    int32_t id = 0;  // 0 end of results, -1 the search-further row
    bool flag = false;
    CGUIString firstLine;
    CGUIString secondLine;
    CGUIString thirdLine;
    int32_t number = 0;
    uint32_t iconId = 0;  // 0: no icon
    FormatterData mask{};  // the matched characters of firstLine

    // Back to a fresh row, as every request-driven fetch starts.
    void Reset();
};
