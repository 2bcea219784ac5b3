#pragma once
// The POI warner as the navigation core drives it. The warner subscribes to the onboard
// server's position, route and advice events itself; the core removes those subscriptions
// by the key the warner registered with.
#include "foundation/pointers/IntfPtr.h"

class IDrawingContext;
class IMapControl;

class IPOIWarner {
public:
    virtual ~IPOIWarner() = default;
    virtual void EnableWarnings(bool enable) = 0;
    virtual bool IsWarningEnabled() = 0;
    virtual void SetMapControl(quor::IntfPtr<IMapControl> mapControl) = 0;
    // Told at the end of every drawing pass of the map control.
    virtual void OnOverlayDraw(IDrawingContext* drawingContext) = 0;
    // The target under which it subscribed to the onboard server's events.
    virtual const void* GetServerListenerKey() const = 0;
};
