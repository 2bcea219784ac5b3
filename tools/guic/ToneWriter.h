#pragma once
// A sine tone as a wave file in the only form the sound wrapper reads: the canonical 44-byte
// RIFF header (format tag 1), 22050 Hz, mono, 16-bit PCM. Deterministic: no randomness and
// no floating state carried between calls.
#include <cstdint>
#include <vector>

namespace guic {

constexpr uint32_t kToneSampleRate = 22050;

// The tone fades in and out over a few milliseconds, so a key click does not crack.
std::vector<uint8_t> WriteTone(int32_t frequency, int32_t millis);

}  // namespace guic
