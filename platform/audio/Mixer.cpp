/*
 * Steps every voice one output frame at a time and adds them up, so voices of different source
 * rates stay aligned. A voice adds its frame with its own gain and its device's gain, and passes
 * back the headers it has finished.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>

namespace platform {

MixerVoice* Mixer::AddVoice(const WaveFormat& format, uint32_t device) {
    voices_.push_back(Slot{std::make_unique<MixerVoice>(format), device});
    return voices_.back().voice.get();
}

// Destroys the voice, so the pointer is dead afterwards; an unknown pointer is ignored.
void Mixer::RemoveVoice(MixerVoice* voice) {
    std::erase_if(voices_, [&](const Slot& s) { return s.voice.get() == voice; });
}

void Mixer::SetDeviceGain(uint32_t device, uint32_t gain) {
    // Devices without a gain yet count as 65536, which is exactly 1.
    if (deviceGains_.size() <= device) deviceGains_.resize(device + 1, 65536);
    deviceGains_[device] = gain;
}

bool Mixer::Active() const {
    return std::any_of(voices_.begin(), voices_.end(), [](const Slot& s) { return s.voice->Active(); });
}

size_t Mixer::Render(int16_t* out, size_t frames, std::vector<WaveHeader*>& finished) {
    for (size_t i = 0; i < frames; ++i) {
        const size_t finishedBefore = finished.size();
        int32_t sum[2] = {0, 0};
        for (Slot& s : voices_) {
            const uint32_t master = s.device < deviceGains_.size() ? deviceGains_[s.device] : 65536;
            s.voice->MixFrame(sum, master, finished);
        }
        // Sums are clamped, not wrapped: two voices at 30000 give 32767.
        out[2 * i] = static_cast<int16_t>(std::clamp(sum[0], -kMixPeak, kMixPeak));
        out[2 * i + 1] = static_cast<int16_t>(std::clamp(sum[1], -kMixPeak, kMixPeak));
        // Only a finished header can end the output, so only then is it worth asking.
        if (finished.size() != finishedBefore && !Active()) return i + 1;
    }
    return frames;
}

}  // namespace platform
