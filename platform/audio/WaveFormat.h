#pragma once
// The 18-byte PCM format record of the wave output and its validation.
#include <cstdint>

namespace platform {

constexpr uint16_t kWaveFormatPcm = 1;

struct WaveFormat {
    uint16_t formatTag = 0;
    uint16_t channels = 0;
    uint32_t samplesPerSec = 0;
    uint32_t avgBytesPerSec = 0;
    uint16_t blockAlign = 0;
    uint16_t bitsPerSample = 0;
    uint16_t extraSize = 0;
};

// A consistent PCM format from its three free values.
WaveFormat MakePcmFormat(uint16_t channels, uint32_t samplesPerSec, uint16_t bitsPerSample);

// kMmNoError (platform/audio/WaveOut.h) for a format the mixer plays, else the code of the
// first field that is wrong, so callers can tell what to fix.
[[nodiscard]] uint32_t CheckWaveFormat(const WaveFormat& format);

}  // namespace platform
