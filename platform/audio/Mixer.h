#pragma once
// Sums every voice, converted to S16 stereo at 44.1 kHz with its gains applied, into one
// output stream. Not locked: the wave output serialises the calls.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/MixerVoice.h"

namespace platform {

constexpr int32_t kMixPeak = 32767;

class Mixer {
public:
    // A new voice on output device `device`; the mixer owns it until RemoveVoice.
    MixerVoice* AddVoice(const WaveFormat& format, uint32_t device);
    void RemoveVoice(MixerVoice* voice);
    // Gain (0..65536) that every voice of `device` is multiplied by.
    void SetDeviceGain(uint32_t device, uint32_t gain);
    bool Active() const;
    // Writes up to `frames` interleaved stereo frames, stopping after the frame at which the
    // last playing voice ran out (none when nothing plays); returns how many it wrote.
    // Headers played completely go to `finished`.
    size_t Render(int16_t* out, size_t frames, std::vector<WaveHeader*>& finished);

private:
    struct Slot {
        std::unique_ptr<MixerVoice> voice;
        uint32_t device;
    };
    std::vector<Slot> voices_;
    std::vector<uint32_t> deviceGains_;
};

// The 0..65536 multiplier of a volume word: its low half, with 0xFFFF as exactly 1.
inline uint32_t GainOfVolume(uint32_t volume) {
    const uint32_t level = volume & 0xFFFFu;
    return level + (level >> 15);
}

}  // namespace platform
