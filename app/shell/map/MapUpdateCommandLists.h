#pragma once
// The map control manager's thirteen lists of update commands, one per event, and the
// manager's lock that guards them. Raising an event queues each command of its list on the
// GUI command handler, inside the lock: this lock is always taken before the handler's.
#include <cstdint>

#include "app/shell/UpdateCommandLists.h"
#include "foundation/threads/RecursiveLock.h"

class CGUICommand;

class MapUpdateCommandLists {
public:
    static constexpr int kEventCount = 13;

    // False for a null command or an event outside 0..12.
    [[nodiscard]] bool Register(int event, CGUICommand* command);
    // Searches the lists of events 1 to 12 in order and removes the first occurrence only.
    bool Unregister(CGUICommand* command);
    void Raise(int event);
    bool HasCommands(int event);
    int32_t CountOf(int event);

    RecursiveLock& Lock() { return lock_; }

private:
    static bool IsEvent(int event) { return event >= 0 && event < kEventCount; }

    RecursiveLock lock_;
    UpdateCommandLists lists_{kEventCount};
};
