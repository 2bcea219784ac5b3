#pragma once
// The wave output's buffer header. Callers busy-wait on its flags while the mixer thread
// updates them, so flags are only touched through the atomic accessors below.
#include <atomic>
#include <cstdint>

namespace platform {

constexpr uint32_t kWaveHeaderDone = 0x01;
constexpr uint32_t kWaveHeaderPrepared = 0x02;
constexpr uint32_t kWaveHeaderInQueue = 0x10;

struct WaveHeader {
    uint8_t* data = nullptr;
    uint32_t bufferLength = 0;
    uint32_t bytesRecorded = 0;
    uintptr_t user = 0;
    uint32_t flags = 0;
    uint32_t loops = 0;
    WaveHeader* next = nullptr;
    uintptr_t reserved = 0;
};

inline uint32_t LoadWaveHeaderFlags(WaveHeader& header) {
    return std::atomic_ref<uint32_t>(header.flags).load(std::memory_order_acquire);
}

// Sets `set` and clears `clear` in one step, so a reader never sees a header that is
// neither queued nor done.
inline void UpdateWaveHeaderFlags(WaveHeader& header, uint32_t set, uint32_t clear) {
    std::atomic_ref<uint32_t> flags(header.flags);
    uint32_t old = flags.load(std::memory_order_relaxed);
    while (!flags.compare_exchange_weak(old, (old & ~clear) | set, std::memory_order_release,
                                        std::memory_order_relaxed)) {
    }
}

}  // namespace platform
