#pragma once
// Where the mixer's output goes: S16 stereo frames at 44.1 kHz, interleaved. Called from
// the mixer thread only, one call at a time.
#include <cstddef>
#include <cstdint>

namespace platform {

class AudioSink {
public:
    virtual ~AudioSink() = default;
    virtual void Write(const int16_t* frames, size_t frameCount) = 0;
};

}  // namespace platform
