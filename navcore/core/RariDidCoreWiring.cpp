// The connections among the facade's components. Each connection names its target by
// the component's address, so that Close removes it again by that key; a target that
// keeps a connection list (the engine's components) also drops its connections itself
// when it goes.
#include "engine/routing/events/ConnectionList.h"
#include "engine/routing/position/IGPSManager.h"
#include "engine/routing/component/IMapControl.h"
#include "engine/routing/component/IRouting.h"
#include "engine/routing/server/IOnboardServer.h"
#include "engine/tmc/ITMCManager.h"
#include "navcore/core/CoreParts.h"
#include "navcore/core/ILogFacility.h"
#include "navcore/core/IPOIWarner.h"
#include "navcore/core/RariDidCoreImpl.h"

namespace {

template <class Target>
ConnectionList* ConnectionsOf(Target* target) {
    auto* listener = dynamic_cast<EventTarget*>(target);
    return listener != nullptr ? &listener->GetConnectionList() : nullptr;
}

// The delegate keeps its target alive until it is destroyed: a removal asked for while the
// source notifies (Close on the GUI thread, say) lets the running notification still call
// the target after the facade has dropped it. A target with a connection list (the
// engine's components) is not kept: its end removes the delegate.
template <class Target, class... Args, class Function>
void Connect(EventSource<Args...>& source, const quor::RefCntPtr<Target>& target, Function function) {
    Target* raw = target.Get();
    const void* key = static_cast<const void*>(raw);
    // A connection that cannot be made is left out.
    if (ConnectionList* connections = ConnectionsOf(raw)) {
        (void)source.AddCall(key, [raw, function](Args... arguments) { function(*raw, arguments...); }, connections);
    } else {
        (void)source.AddCall(key, [target, function](Args... arguments) { function(*target, arguments...); });
    }
}

template <class Target, class Source>
void Disconnect(Source& source, Target* target) {
    source.RemoveTarget(static_cast<const void*>(target));
}

}  // namespace

void RariDidCoreImpl::WireLogFacility() {
    if (gpsManager_) {
        logFacility_->OnPositionSource(gpsManager_->GetPositionObject());
        WireGpsManager();
    }
    if (routing_) {
        logFacility_->OnRouteState(routing_->Routing().IsRouteActive());
        ConnectRoutingToLogbook();
    }
}

// Rows 2 and 3.
void RariDidCoreImpl::ConnectRoutingToLogbook() {
    Connect(routing_->RouteCalculated(), logFacility_, [](ILogFacility& logbook, bool active) {
        logbook.OnRouteState(active);
    });
    Connect(routing_->DestinationReached(), logFacility_, [](ILogFacility& logbook, bool) {
        logbook.OnDestinationReached();
    });
}

// Rows 5 and 6.
void RariDidCoreImpl::ConnectRoutingToMapControl() {
    Connect(routing_->RouteCalculated(), mapControl_, [](MapControlPart& control, bool active) {
        control.OnRouteAvailable(active);
    });
    Connect(routing_->RouteChanged(), mapControl_, [](MapControlPart& control) { control.OnRouteChanged(); });
}

// Row 1: the GPS manager's position sources to the logbook, each as a clone of its own.
void RariDidCoreImpl::WireGpsManager() {
    if (!logFacility_ || !gpsManager_) return;
    Connect(gpsManager_->GetPositionListeners(), logFacility_,
            [](ILogFacility& logbook, const quor::IntfPtr<IGPSPosition>& source) { logbook.OnPositionSource(source); });
}

// Row 4, then the seed and rows 5 and 6 when routing exists.
void RariDidCoreImpl::WireMapControl() {
    Connect(onboardServer_->PositionListeners(), mapControl_,
            [](MapControlPart& control, const PositionInfo& record) { control.OnPosition(record); });
    if (routing_) {
        mapControl_->OnRouteAvailable(routing_->Routing().IsRouteActive());
        ConnectRoutingToMapControl();
    }
}

// Row 7, then the rows to the components that exist.
void RariDidCoreImpl::WireRouting() {
    if (tmcManager_) {
        Connect(routing_->RouteCalculated(), tmcManager_, [](ITMCManager& traffic, bool active) {
            traffic.OnGuidanceStateChanged(active);
        });
    }
    if (mapControl_) ConnectRoutingToMapControl();
    if (logFacility_) ConnectRoutingToLogbook();
}

// Row 8: the map control's drawing passes to the POI warner.
void RariDidCoreImpl::WirePoiWarner() {
    Connect(mapControl_->Control().GetMapListeners(), poiWarner_,
            [](IPOIWarner& warner, IDrawingContext* context) { warner.OnOverlayDraw(context); });
}

// Everything but routing's guidance events to the TMC manager, which stays subscribed.
void RariDidCoreImpl::Unwire() {
    if (ILogFacility* logbook = logFacility_.Get()) {
        if (gpsManager_) Disconnect(gpsManager_->GetPositionListeners(), logbook);
        if (routing_) {
            Disconnect(routing_->RouteCalculated(), logbook);
            Disconnect(routing_->DestinationReached(), logbook);
        }
    }
    if (MapControlPart* control = mapControl_.Get()) {
        Disconnect(onboardServer_->PositionListeners(), control);
        if (routing_) {
            Disconnect(routing_->RouteCalculated(), control);
            Disconnect(routing_->RouteChanged(), control);
        }
        if (poiWarner_) Disconnect(control->Control().GetMapListeners(), poiWarner_.Get());
    }
    if (poiWarner_ && onboardServer_) {
        const void* key = poiWarner_->GetServerListenerKey();
        onboardServer_->PositionListeners().RemoveTarget(key);
        onboardServer_->RouteResultListeners().RemoveTarget(key);
        onboardServer_->AdviceListeners().RemoveTarget(key);
    }
}
