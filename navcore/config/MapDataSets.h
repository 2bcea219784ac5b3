#pragma once
// The map data sets as the navigation core hands them to the onboard server. Besides what
// the engine asks of them they carry the map data paths, from which the server's
// configuration learns the configuration file, the default database folder and whether a
// chosen location is to be remembered, and to which it passes the location it settles on.
#include "engine/mapdb/functionality/Forward.h"
#include "engine/routing/server/IDatasets.h"

class MapDataSets : public IDatasets {
public:
    // Null when these data sets have no paths; they stay valid while the data sets live.
    virtual MapDataPaths* GetMapDataPaths() = 0;
};
