#pragma once
// The navigation core's link as the traffic manager needs it. Every service may be missing
// (core closed, component not created); none is owned, and each is fetched again for every
// operation. The core implements it; tests give a fake.
#include <string>

#include "foundation/components/IRariDidCoreLink.h"
#include "foundation/pointers/RefCntPtr.h"

class GpsTmcReceiver;
class IAppFunctionality;
class IRouteCalculationDrawer;
class RdsTmcReceiver;
namespace Onboard {
class IOnboardServer;
}

class TmcCoreLink : public virtual IRariDidCoreLink {
public:
    static constexpr unsigned kDeviceGpsTmc = 1;

    virtual Onboard::IOnboardServer* GetOnboardServer() = 0;
    // Made on first use; null when memory ran out.
    virtual quor::RefCntPtr<GpsTmcReceiver> GetGpsTmcReceiver() = 0;
    virtual quor::RefCntPtr<RdsTmcReceiver> GetRdsTmcReceiver() = 0;
    // The routing component's answers; false and nothing without one.
    virtual bool IsRouteActive() = 0;
    virtual void RecalculateForTraffic(IRouteCalculationDrawer* drawer) = 0;
    // Null before the guidance exists.
    virtual IAppFunctionality* GetAppFunctionality() = 0;
    // The program's TMC folder, with its trailing backslash.
    virtual std::wstring GetProgramTmcFolder() = 0;
    // 1: the combined GPS and TMC receiver is built in; else an RDS tuner.
    virtual unsigned GetDeviceType() = 0;
};
