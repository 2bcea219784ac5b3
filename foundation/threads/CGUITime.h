#pragma once
// The GUI base layer's time helpers over the performance counter.
#include <cstdint>

class CGUITime {
public:
    // A reading of the 64-bit performance counter as two words.
    struct Counter {
        uint32_t high = 0;
        uint32_t low = 0;
    };

    static Counter GetCounter();
    // Milliseconds of a reading, as the device computed them (single-precision frequency
    // / 65536); wraps at 32 bits like the tick count.
    static int32_t CounterToMs(const Counter& counter);
    // Sleeps for ms, or with busyWait spins on the counter until its millisecond value has
    // advanced by ms. Returns true.
    static bool Wait(int ms, bool busyWait);
};
