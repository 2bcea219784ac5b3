#pragma once
// Waits on event records with the platform's results: 0 (+ index) signalled, 258 timed out.
#include <cstdint>

namespace platform {
class Event;
}

// A record whose first member is the platform event.
struct EventHandle {
    platform::Event* event = nullptr;
};

uint32_t WaitForEvent(EventHandle* event, uint32_t timeoutMs);
// Index of the first signalled event, 258 on time-out; failed (0xFFFFFFFF) for more than
// the platform's 64 objects or a missing event.
uint32_t WaitForAnyEvent(uint32_t count, EventHandle* const* events, uint32_t timeoutMs);
