#pragma once
// Reads an in-memory RIFF WAVE image: its PCM format and where its samples are.
#include <cstddef>
#include <cstdint>

#include "platform/audio/WaveFormat.h"

namespace platform {

struct WaveImage {
    WaveFormat format;
    const uint8_t* samples = nullptr;  // inside the image
    uint32_t sampleBytes = 0;
};

// False for anything but a complete, playable PCM image: no RIFF/WAVE tag, a chunk that
// runs past the end, no "fmt " before "data", a format the mixer refuses, no samples.
[[nodiscard]] bool ReadWaveImage(const uint8_t* data, size_t size, WaveImage& image);

}  // namespace platform
