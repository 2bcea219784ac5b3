#pragma once
// The navigation core's service link as a whole: what every component may reach through
// it. The subsystems' own links (map, routing, positioning, traffic, speech, map control)
// name the part each of them uses; the core's link implements them all over one object,
// so a link clone handed from one component to another answers every subsystem's cast.
// Where a subsystem link already named an operation, the result type here is the same, so
// that one override serves both.
#include <memory>

#include "foundation/components/IRariDidCoreLink.h"
#include "foundation/pointers/IntfPtr.h"
#include "foundation/pointers/RefCntPtr.h"

class GpsTmcReceiver;
class IAddressDatabase;
class IAddressIndex;
class IAddressView;
class IAppFunctionality;
class IAudioPlayer;
class IRariDidCore;
class IServerObject;
class MapFunctionality;
class RdsTmcReceiver;
class RouterService;
namespace MapDrawer {
class IMapDrawer;
}
namespace Onboard {
class IOnboardServer;
}

class IRariDidServiceLink : public virtual IRariDidCoreLink {
public:
    // Drops the cached index and view; the next lookup fetches them from the current
    // address database.
    virtual void ReleaseAddressCaches() = 0;
    // Each of these is null while the core is closed (or gone) or the map is not open.
    virtual std::unique_ptr<IServerObject> GetServerObject() = 0;
    virtual quor::RefCntPtr<IAddressDatabase> GetAddressDatabase() = 0;
    // Kept alive by the core while it is open.
    virtual Onboard::IOnboardServer* GetOnboardServer() = 0;
    virtual quor::RefCntPtr<RouterService> GetRouterService() = 0;
    virtual quor::IntfPtr<MapDrawer::IMapDrawer> GetMapDrawer() = 0;
    // Kept alive by the core until its Close.
    virtual IAudioPlayer* GetAudioPlayer() = 0;
    // Cached: every call until ReleaseAddressCaches gives the same object.
    virtual quor::RefCntPtr<IAddressIndex> GetAddressIndex() = 0;
    virtual quor::RefCntPtr<IAddressView> GetAddressView() = 0;
    // The facade; null once it has let go of the link.
    virtual IRariDidCore* GetCore() = 0;
    virtual IAppFunctionality* GetAppFunctionality() = 0;
    virtual MapFunctionality* GetMapFunctionality() = 0;
    // With create, a missing receiver is made; null when there is none.
    virtual quor::RefCntPtr<GpsTmcReceiver> GetGpsTmcReceiver(bool create) = 0;
    virtual quor::RefCntPtr<RdsTmcReceiver> GetRdsTmcReceiver(bool create) = 0;
    // The search services' record link over the open map's address database, made by the
    // creator they register; null without one. Kept until ReleaseAddressCaches, so a map
    // change renews it.
    virtual IRariDidCoreLink* GetAddressRecords() { return nullptr; }
};
