#pragma once
// The logbook as the navigation core wires it: the position source, the guidance state
// and the arrivals reach it from the GPS manager and routing.
#include "foundation/pointers/IntfPtr.h"

class IGPSPosition;

class ILogFacility {
public:
    virtual ~ILogFacility() = default;
    // The handle is the logbook's own (null when there is no position source).
    virtual void OnPositionSource(quor::IntfPtr<IGPSPosition> source) = 0;
    virtual void OnRouteState(bool active) = 0;
    virtual void OnDestinationReached() = 0;
};
