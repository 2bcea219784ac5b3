#pragma once
// What the POI warner uses of the navigation core, in one place: the core's link gives it
// in production (CoreLinkWarnerServices), tests give fakes. Every answer is empty, false or
// null while the core is closed or the part is missing.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/mapdb/overlay/Forward.h"
#include "engine/routing/nearby/Forward.h"
#include "foundation/pointers/IntfPtr.h"

class IRariDidCoreLink;
class IServerObject;
class ITMCManager;
namespace Onboard {
class IOnboardServer;
}

class IPoiWarnerServices {
public:
    virtual ~IPoiWarnerServices() = default;
    virtual bool IsCoreOpen() = 0;
    // The path of the core's "RariDid.ini".
    virtual std::wstring GetIniPath() = 0;
    virtual Onboard::IOnboardServer* GetOnboardServer() = 0;
    // A new handle on the open map.
    virtual std::unique_ptr<IServerObject> GetServerObject() = 0;
    // False also without a routing component.
    virtual bool IsRouteActive() = 0;
    // Not created by asking.
    virtual ITMCManager* GetTMCManager() = 0;
    // The event sound of the application functionality (5: "[Attention][Radar]").
    virtual void PlayEventSound(int type) = 0;
    // The warned POI's result (distance in whole metres); null when it cannot be made.
    virtual GeoResultPtr CreatePoiResult(IMapElement& poi, int32_t distance) = 0;
};

// Over the core's link: the link's own answers and the registered search results.
std::unique_ptr<IPoiWarnerServices> CreateCoreLinkWarnerServices(const quor::IntfPtr<IRariDidCoreLink>& link);
