#pragma once
// What the logbook asks of the navigation core: whether routing exists and has an active
// route, the unit setting, and the core's configuration file. Tests give a fake.
#include <memory>
#include <string>

#include "foundation/pointers/IntfPtr.h"

class IRariDidCoreLink;

class ILogbookCore {
public:
    virtual ~ILogbookCore() = default;
    // The routing component exists (asked without creating it).
    virtual bool HasRouting() = 0;
    virtual bool IsRouteActive() = 0;
    // Miles and mph rather than kilometres.
    virtual bool UsesImperialUnits() = 0;
    // "RariDid.ini" as the facade holds it; empty when there is none.
    virtual std::wstring GetIniPath() = 0;
};

// Over the core's service link; every answer is negative once the core has gone.
std::unique_ptr<ILogbookCore> MakeLinkLogbookCore(const quor::IntfPtr<IRariDidCoreLink>& link);
