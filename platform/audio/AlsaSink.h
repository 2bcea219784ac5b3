#pragma once
// Plays the output on an ALSA device ("default" goes through PipeWire or PulseAudio where
// they run).
#include <string>

#include "platform/audio/AudioSink.h"

namespace platform {

class AlsaSink : public AudioSink {
public:
    AlsaSink() = default;
    ~AlsaSink() override;
    AlsaSink(const AlsaSink&) = delete;
    AlsaSink& operator=(const AlsaSink&) = delete;

    // False when the device cannot be opened for S16 stereo 44.1 kHz.
    [[nodiscard]] bool Open(const std::string& device);
    void Write(const int16_t* frames, size_t frameCount) override;

private:
    void* pcm_ = nullptr;  // snd_pcm_t, kept out of this header
};

}  // namespace platform
