/*
 * Keeps the listeners for opened and closed maps in two lists under one shared lock. Adding,
 * removing and notifying all take that lock first, so a drawer can be observed from several
 * threads.
 */
#include "engine/mapdb/overlay/MapDataComponentBase.h"

#include <utility>

#include "foundation/threads/CritSecLock.h"

bool MapDataComponentBase::AddOpenedListener(std::unique_ptr<Listener> listener) {
    RecursiveLockGuard guard(lock_);
    return opened_.Add(std::move(listener));
}

bool MapDataComponentBase::AddClosedListener(std::unique_ptr<Listener> listener) {
    RecursiveLockGuard guard(lock_);
    return closed_.Add(std::move(listener));
}

void MapDataComponentBase::RemoveOpenedListener(const Listener& listener) {
    RecursiveLockGuard guard(lock_);
    opened_.Remove(listener);
}

void MapDataComponentBase::RemoveClosedListener(const Listener& listener) {
    RecursiveLockGuard guard(lock_);
    closed_.Remove(listener);
}

void MapDataComponentBase::NotifyOpened(MapDrawer::IMapDrawer* drawer) {
    CritSecLock lock(&lock_);
    // The list receives the held lock as well as the drawer, unlike in the add and remove calls,
    // where the guard stays local.
    opened_.Notify(drawer, lock);
}

void MapDataComponentBase::NotifyClosed(MapDrawer::IMapDrawer* drawer) {
    CritSecLock lock(&lock_);
    closed_.Notify(drawer, lock);
}
