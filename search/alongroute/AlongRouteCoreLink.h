#pragma once
// The core link as the POI search along the route needs it: the record lookups of every
// search result, the map's corridor queries, the onboard server whose recalculations end a
// run, and the GPS manager for the vehicle position. Each answers null while the core or
// the service is missing.
#include <cstdint>
#include <memory>

#include "search/address/AddressRecordLink.h"
#include "search/alongroute/Forward.h"

class IGPSManager;
namespace Onboard {
class IOnboardServer;
}

class AlongRouteCoreLink : public AddressRecordLink {
public:
    // A new handle on the open map; null without one.
    virtual std::unique_ptr<ICorridorMap> GetCorridorMap() = 0;
    virtual Onboard::IOnboardServer* GetOnboardServer() = 0;
    // Not created by asking.
    virtual IGPSManager* GetGPSManager() = 0;
    // Whether the open map has an address database to ask for POIs.
    virtual bool HasAddressDatabase() = 0;
    // The address database's POI of an element; null when it has none.
    virtual PoiRecordPtr GetPoiRecord(int32_t elementId, int32_t secondId) = 0;
};
