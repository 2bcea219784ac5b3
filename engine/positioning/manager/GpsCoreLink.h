#pragma once
// What the GPS manager needs of the navigation core above it: the core's "RariDid.ini",
// its TMC manager and combined receiver, and the onboard server's positioning service and
// position listeners. The core implements it; tests give a fake.
#include <string>

#include "engine/positioning/ports/GpsLogNames.h"
#include "engine/routing/position/IPositioningService.h"
#include "foundation/components/IRariDidCoreLink.h"
#include "foundation/pointers/RefCntPtr.h"

class GpsTmcReceiver;
class ITMCManager;

class GpsCoreLink : public virtual IRariDidCoreLink, public GpsLogHost {
public:
    // Full path of the core's "RariDid.ini".
    virtual std::wstring GetIniPath() = 0;
    // With create, the manager is made when missing. Null when there is none.
    virtual ITMCManager* GetTMCManager(bool create) = 0;
    // The combined GPS and TMC receiver, made on first use; null when memory ran out.
    virtual quor::RefCntPtr<GpsTmcReceiver> GetGpsTmcReceiver() = 0;
    // The onboard server's service; null without an onboard server or a service.
    virtual IPositioningServicePtr GetPositioningService() = 0;
    // The list the onboard server forwards every position to; null without a server.
    virtual IPositioningService::PositionListeners* GetServerPositionListeners() = 0;
};
