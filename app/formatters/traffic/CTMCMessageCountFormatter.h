#pragma once
// How many traffic messages each list mode of the traffic dialog lists.
#include <cstdint>
#include <map>

#include "app/shell/CFormatter.h"

struct TMCMessageCounts : FormatterRecord {
    int32_t listMode = 0;
    // List mode 0 to 4 -> number of messages.
    std::map<int32_t, int32_t> counts;
};

class CTMCMessageCountFormatter : public CFormatter {
public:
    // False for a current list mode outside 0 to 4, without controller or TMC manager, and
    // for a record of another kind.
    bool GetData(FormatterRecord& record) override;
};
