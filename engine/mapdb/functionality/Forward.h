#pragma once
// Forward declarations of the map functionality and the interfaces it calls.
#include <memory>

class MapDataPaths;
class MapFunctionality;
class PoiOvermapEntry;
class PoiCategoryTable;
class MapAddressDatabase;
class IOnboardServer;
class MapCoreLink;
class PoiResultInfo;
template <class Arg>
class LockedListenerList;
using PoiOvermapEntryPtr = std::shared_ptr<PoiOvermapEntry>;
using PoiResultInfoPtr = std::shared_ptr<PoiResultInfo>;
