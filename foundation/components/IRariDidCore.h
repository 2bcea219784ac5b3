#pragma once
// The navigation core facade as the program sees it: it opens and closes the engine and
// hands out the navigation components. Held components (logbook to view drawers) exist
// once and only while the core is open; storages, plans and targets are made anew on every
// request, open or not. Every handle keeps its component alive.
#include <string>

#include "foundation/pointers/IntfPtr.h"

class IAddressSearch;
class IAppFunctionality;
class IAudioPlayer;
class IErrorInfo;
class IExtendedTargetStorage;
class IGPSManager;
class IJunctionViewDrawer;
class ILogFacility;
class IMapControl;
class IPOIWarner;
class IRouteManager;
class IRouteStorage;
class IRouting;
class ISchematicViewDrawer;
class ITarget;
class ITargetStorage;
class ITMCManager;
class MapFunctionality;

class IRariDidCore {
public:
    virtual ~IRariDidCore() = default;
    // False when already open.
    virtual bool Open() = 0;
    virtual bool Close() = 0;
    virtual bool IsOpen() const = 0;
    // With create, a missing component is made. Null while the core is closed.
    virtual quor::IntfPtr<ILogFacility> GetLogFacility(bool create) = 0;
    virtual quor::IntfPtr<ITMCManager> GetTMCManager(bool create) = 0;
    virtual quor::IntfPtr<IAddressSearch> GetAddressSearch(bool create) = 0;
    virtual quor::IntfPtr<IMapControl> GetMapControl(bool create) = 0;
    virtual quor::IntfPtr<IGPSManager> GetGPSManager(bool create) = 0;
    virtual quor::IntfPtr<IRouting> GetRouting(bool create) = 0;
    virtual quor::IntfPtr<IPOIWarner> GetPOIWarner(bool create) = 0;
    // Made on the first call; null while the core is closed.
    virtual quor::IntfPtr<ISchematicViewDrawer> GetSchematicViewDrawer() = 0;
    virtual quor::IntfPtr<IJunctionViewDrawer> GetJunctionViewDrawer() = 0;
    // Both exist for the facade's whole life.
    virtual quor::IntfPtr<IAppFunctionality> GetAppFunctionality() = 0;
    virtual MapFunctionality* GetMapFunctionality() = 0;
    virtual quor::IntfPtr<ITargetStorage> CreateTargetStorage(const wchar_t* filePath, const wchar_t* archivePath) = 0;
    virtual quor::IntfPtr<IExtendedTargetStorage> CreateExtendedTargetStorage(const wchar_t* filePath,
                                                                            const wchar_t* archivePath) = 0;
    // Null for a null path.
    virtual quor::IntfPtr<IRouteStorage> CreateRouteStorage(const wchar_t* path) = 0;
    virtual quor::IntfPtr<IRouteManager> CreateRouteManager() = 0;
    virtual quor::IntfPtr<ITarget> CreateTarget() = 0;
    virtual std::wstring GetVersion() = 0;
    virtual std::wstring GetBuild() = 0;
    virtual std::wstring GetBuildDate() = 0;
    // Null after the first Close.
    virtual quor::IntfPtr<IAudioPlayer> GetAudioPlayer() = 0;

    // Called by the map functionality around a change of the map set.
    virtual void OnMapClosing() = 0;
    virtual void OnMapOpened() = 0;
    // True exactly for an error of severity 2.
    virtual bool ReportError(const IErrorInfo* error) = 0;
};
