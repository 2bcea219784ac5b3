#pragma once
// What the schematic and the junction view drawers share: the listeners told when a new
// picture is ready, and the connections through which the drawer listens to the onboard
// server (they leave their sources when the drawer goes).
#include "engine/routing/events/ConnectionList.h"
#include "engine/routing/events/EventSource.h"

namespace Onboard {
class IOnboardServer;
}

class PictureDrawerBase : public EventTarget {
public:
    using PictureListeners = EventSource<int>;

protected:
    PictureDrawerBase() = default;
    ~PictureDrawerBase() = default;

    PictureListeners& Listeners() { return listeners_; }
    // Leaves every event it listens to, and waits until no notification of the server's is
    // still calling in: the drawer may go then.
    void LeaveServer(Onboard::IOnboardServer* server);

private:
    PictureListeners listeners_;
};
