#pragma once
// When the current call became active, in milliseconds of the platform tick count: the
// Bluetooth manager writes it on its message thread at program start and when a call has
// become active; the call time field reads it on the GUI thread, hence the atomic.
#include <atomic>
#include <cstdint>

extern std::atomic<uint32_t> CallStartTick;
