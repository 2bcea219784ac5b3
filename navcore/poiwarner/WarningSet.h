#pragma once
// What the POI warner publishes: the POIs ahead and the traffic messages at the vehicle.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/routing/nearby/Forward.h"
#include "foundation/geo/GeoPoint.h"
#include "foundation/geo/GeoRect.h"
#include "foundation/pointers/RefCntPtr.h"

struct WarningEntry {
    // Empty for a traffic message (and for a POI met while the core closed).
    GeoResultPtr poiResult;
    float distance = 0.0f;  // metres, to the POI's nearest point
    GeoPoint point;         // the POI's last point
    bool tmcEntry = false;
    GeoRect tmcArea;
    std::wstring text;
    int32_t tmcMessageId = -1;
};

class WarningSet {
public:
    std::vector<WarningEntry> entries;
    // Something in the set was not warned of recently.
    bool newWarning = false;
    // The set holds at least one entry.
    bool active = false;

    std::shared_ptr<WarningSet> Clone() const { return std::make_shared<WarningSet>(*this); }
};
