#pragma once
// Whether a map is open and whether the card holds any map.
#include "app/shell/CFormatter.h"

struct MapAvailability : FormatterRecord {
    bool mapOpen = false;
    bool mapsInstalled = false;
};

class CMapAvailabilityFormatter : public CFormatter {
public:
    // True (false for another record); both false without the map functionality.
    bool GetData(FormatterRecord& record) override;
};
