#pragma once
// The stand-in's one export of its own: tests script what it does and read what it was
// asked. The binding never calls it.
#include <cstdint>

namespace rapistandin {

struct Script {
    bool refuseStart = false;        // CeRapiInitEx fails
    bool neverSignal = false;        // the start event never comes
    bool failConnection = false;     // the start record's result is negative
    bool failUninit = false;         // CeRapiUninit gives E_FAIL
    // The n-th call (from 1, counted from this script on) of each fails; 0: none.
    uint32_t failCreateAt = 0;
    uint32_t failWriteAt = 0;
    uint32_t failDeleteAt = 0;
    // The free bytes the helper answers; negative: those of the host file system.
    int64_t freeBytes = -1;
};

struct Counters {
    uint32_t initCalls = 0;
    uint32_t uninitCalls = 0;
    uint32_t invokeCalls = 0;
    uint32_t openHandles = 0;  // files and searches not closed
    uint32_t buffersOut = 0;   // output blocks not given back
};

}  // namespace rapistandin

extern "C" {
// A script (null: keep the current one) replaces the current one and zeroes the counters;
// counters (null: not wanted) get their values. 0.
using QelmoRapiStandInControlFn = int32_t(const rapistandin::Script* script, rapistandin::Counters* counters);
}

inline constexpr const char* kStandInControlName = "QelmoRapiStandInControl";
