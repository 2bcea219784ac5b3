#pragma once
// What the map functionality needs of the navigation core. It comes with the core; tests
// give a fake.
#include <memory>
#include <string>

#include "engine/mapdb/Forward.h"
#include "foundation/components/IRariDidCoreLink.h"

class IOnboardServer;
class MapAddressDatabase;
class PoiCategoryTable;

class MapCoreLink : public virtual IRariDidCoreLink {
public:
    virtual IOnboardServer* GetOnboardServer() = 0;
    // The core pauses its components before a map change and resumes them after it.
    virtual void MapAboutToChange() = 0;
    virtual void MapChanged() = 0;
    // The application's data folder (AppFunctionality::GetDataPath).
    virtual std::wstring GetDataPath() = 0;
    // The address database of the open map, reading through the functionality's file cache.
    virtual std::shared_ptr<MapAddressDatabase> CreateAddressDatabase(const FileCachePtr& cache) = 0;
    virtual std::shared_ptr<PoiCategoryTable> CreatePoiCategoryTable() = 0;
};
