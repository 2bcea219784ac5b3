#pragma once
// The part every map drawer shares: listeners told after a successful Open and after a
// Close. The drawer calls NotifyOpened and NotifyClosed at those points, outside its own
// locks.
#include <memory>

#include "foundation/components/ListenerList.h"
#include "foundation/threads/RecursiveLock.h"

namespace MapDrawer {
class IMapDrawer;
}

class MapDataComponentBase {
public:
    using Listeners = EventListenerList<MapDrawer::IMapDrawer*>;
    using Listener = Listeners::Delegate;

    MapDataComponentBase() = default;
    virtual ~MapDataComponentBase() = default;
    MapDataComponentBase(const MapDataComponentBase&) = delete;
    MapDataComponentBase& operator=(const MapDataComponentBase&) = delete;

    // The lists own the delegates.
    bool AddOpenedListener(std::unique_ptr<Listener> listener);
    bool AddClosedListener(std::unique_ptr<Listener> listener);
    void RemoveOpenedListener(const Listener& listener);
    void RemoveClosedListener(const Listener& listener);

protected:
    void NotifyOpened(MapDrawer::IMapDrawer* drawer);
    void NotifyClosed(MapDrawer::IMapDrawer* drawer);

private:
    RecursiveLock lock_;
    Listeners opened_;
    Listeners closed_;
};
