#pragma once
// What the search manager needs from the program around it: the address search facade's
// database information and the three sources of the target-list dialogs. The start-up code
// sets one; without it the manager reads mode 0 and leaves the source as it is.
#include "engine/routing/nearby/Forward.h"
#include "engine/routing/plan/Forward.h"

class ISearchManagerLink {
public:
    virtual ~ISearchManagerLink() = default;
    // Null while the address search facade is not available.
    virtual SearchDatabaseInfoPtr GetDatabaseInfo() = 0;
    // The application controller's stored-target list.
    virtual IRouteStoragePtr GetStoredTargetListSource() = 0;
    // The extended POI manager's list of the active overmap that brings routes.
    virtual IRouteStoragePtr GetOvermapTargetListSource() = 0;
    // A route storage over the folder or archive at path.
    virtual IRouteStoragePtr CreateRouteStorage(const wchar_t* path) = 0;
};
