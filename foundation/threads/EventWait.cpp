/*
 * Unwraps event records and passes their platform events to the single or multiple wait.
 */
#include "foundation/threads/EventWait.h"

#include <array>

#include "platform/threads/Sync.h"

uint32_t WaitForEvent(EventHandle* event, uint32_t timeoutMs) {
    return platform::WaitForSingleObject(event ? event->event : nullptr, timeoutMs);
}

uint32_t WaitForAnyEvent(uint32_t count, EventHandle* const* events, uint32_t timeoutMs) {
    // The upper limit also keeps the loop below within the fixed array.
    if (events == nullptr || count == 0 || count > platform::kMaximumWaitObjects) return platform::kWaitFailed;
    std::array<platform::Waitable*, platform::kMaximumWaitObjects> handles{};
    for (uint32_t i = 0; i < count; ++i) handles[i] = events[i] ? events[i]->event : nullptr;
    // False asks for any one event, not all together.
    return platform::WaitForMultipleObjects(count, handles.data(), false, timeoutMs);
}
