#pragma once
// The buttons of the dialog that blocks the route ahead: the configured blocking distances
// as texts such as "500 m" or "2.5 km", with the value each button hands to routing.
#include <array>
#include <cstdint>

#include "app/shell/CFormatter.h"
#include "foundation/strings/CGUIString.h"

struct BlockDistanceEntry {
    CGUIString text;
    uint32_t value = 0;  // the distance as stored, truncated
};

struct BlockDistanceRecord : FormatterRecord {
    static constexpr size_t kEntryCount = 6;
    std::array<BlockDistanceEntry, kEntryCount> entries;
};

class CBlockDlgFormatter : public CFormatter {
public:
    static constexpr const wchar_t* kMetrePath = L"/Settings/Blocking/Distance/Meter";
    static constexpr const wchar_t* kYardPath = L"/Settings/Blocking/Distance/Yard";

    // Writes entries 0, 1, ... for the first values of the list of the unit system; the
    // rest keep what the caller put there. True, except for a record of another kind.
    bool GetData(FormatterRecord& record) override;
};
