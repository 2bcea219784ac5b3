/*
 * Holds one process-wide card slot: an atomic flag that starts with a card in, and the windows
 * that are told when it is removed.
 */
#include "platform/storage/StorageCard.h"

#include <atomic>

#include "platform/windows/NotificationTargets.h"

namespace platform {

namespace {

struct CardSlot {
    std::atomic<bool> present{true};
    NotificationTargets targets;
};

CardSlot& Slot() {
    static CardSlot slot;
    return slot;
}

}  // namespace

bool IsCardPresent() { return Slot().present.load(); }

bool RemoveCard() {
    CardSlot& slot = Slot();
    // exchange gives the old state, so of two removals at once only one posts the message.
    if (!slot.present.exchange(false)) return false;
    slot.targets.PostAll(0, 0);
    return true;
}

bool InsertCard() { return !Slot().present.exchange(true); }

void RequestCardNotifications(WindowHandle window, uint32_t message) { Slot().targets.Add(window, message); }

bool StopCardNotifications(WindowHandle window) { return Slot().targets.Remove(window); }

void ResetStorageCard() {
    CardSlot& slot = Slot();
    slot.targets.Clear();
    slot.present = true;
}

}  // namespace platform
