#pragma once
// Registers a search with the onboard server's recalculation-started event for as long as
// the delegate lives.
#include "engine/routing/events/ConnectionList.h"
#include "search/alongroute/Forward.h"

namespace Onboard {
class IOnboardServer;
}

// The server must outlive its delegates.
class PreRecalcRouteDelegate : public EventTarget {
public:
    // Adds itself to the server's list; check IsRegistered.
    PreRecalcRouteDelegate(Onboard::IOnboardServer& server, POIAlongRouteSearchImpl& search);
    // Leaves the list and waits for a notification that may still be calling it.
    ~PreRecalcRouteDelegate();
    PreRecalcRouteDelegate(const PreRecalcRouteDelegate&) = delete;
    PreRecalcRouteDelegate& operator=(const PreRecalcRouteDelegate&) = delete;

    bool IsRegistered() const { return registered_; }
    void OnRecalculationStarted(int reason);

private:
    Onboard::IOnboardServer& server_;
    POIAlongRouteSearchImpl& search_;
    bool registered_ = false;
};
