#pragma once
// What the extended POI manager asks of the navigation core beside the interface language
// (AddressRecordLink): the map functionality with its active overmaps, and new route
// storages. The core's link implements it next to its other faces.
#include "engine/routing/plan/Forward.h"

class MapFunctionality;

class ExtPoiCoreLink {
public:
    virtual ~ExtPoiCoreLink() = default;
    // Null while the core is closed or has no map functionality.
    virtual MapFunctionality* GetOvermapFunctionality() = 0;
    // A new route storage over the folder or archive; empty when none can be made.
    virtual IRouteStoragePtr CreateRouteStorage(const wchar_t* path) = 0;
};
