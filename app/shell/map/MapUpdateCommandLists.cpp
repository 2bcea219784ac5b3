/*
 * Wraps the event lists so that each access holds the manager's recursive lock.
 */
#include "app/shell/map/MapUpdateCommandLists.h"

bool MapUpdateCommandLists::Register(int event, CGUICommand* command) {
    RecursiveLockGuard guard(lock_);
    return lists_.Add(event, command);
}

bool MapUpdateCommandLists::Unregister(CGUICommand* command) {
    RecursiveLockGuard guard(lock_);
    return lists_.RemoveFirst(command);
}

void MapUpdateCommandLists::Raise(int event) {
    // An event outside 0..12 is dropped before the lock is taken.
    if (!IsEvent(event)) return;
    RecursiveLockGuard guard(lock_);
    lists_.Queue(event);
}

bool MapUpdateCommandLists::HasCommands(int event) { return CountOf(event) > 0; }

// The count holds only for the moment of the call, unless the caller keeps Lock() itself.
int32_t MapUpdateCommandLists::CountOf(int event) {
    if (!IsEvent(event)) return 0;
    RecursiveLockGuard guard(lock_);
    return static_cast<int32_t>(lists_.List(event).size());
}
