#pragma once
// The search manager's link in the program: the navigation core facade for the address
// search facade and new route storages, the extended POI manager for overmap routes, and
// the controller's stored targets through the provider the shell sets.
#include "app/search/ISearchManagerLink.h"

class IRariDidCore;
class IStoredTargetListProvider;

class CoreSearchManagerLink final : public ISearchManagerLink {
public:
    // Neither is owned; either may be null.
    CoreSearchManagerLink(IRariDidCore* core, IStoredTargetListProvider* storedTargets)
        : core_(core), storedTargets_(storedTargets) {}

    SearchDatabaseInfoPtr GetDatabaseInfo() override;
    IRouteStoragePtr GetStoredTargetListSource() override;
    IRouteStoragePtr GetOvermapTargetListSource() override;
    IRouteStoragePtr CreateRouteStorage(const wchar_t* path) override;

private:
    IRariDidCore* core_;
    IStoredTargetListProvider* storedTargets_;
};
