#pragma once
// The base of objects that hear the map control's event. A derived object connects at the
// end of its construction and disconnects in its destructor; the route calculation drawer
// also disconnects and reconnects one around the snapshot it takes.
#include "engine/routing/events/ConnectionList.h"

class IDrawingContext;
class RoutingCoreLink;

class MapControlListener : public EventTarget {
public:
    MapControlListener(const MapControlListener&) = delete;
    MapControlListener& operator=(const MapControlListener&) = delete;
    virtual ~MapControlListener() = default;

    // Registers one more delegate on the map control's listener list; then connected.
    void Connect();
    // Removes every delegate of this listener from the map control's list; the connected
    // flag is left as it is.
    void Disconnect();
    bool IsConnected() const { return connected_; }

    virtual void OnMapControlEvent(IDrawingContext* context) = 0;

protected:
    // The link is not owned and must outlive the listener.
    explicit MapControlListener(RoutingCoreLink& link) : link_(link) {}

private:
    RoutingCoreLink& link_;
    bool connected_ = false;
};
