#pragma once
// Plays nowhere; the mixer still paces it by the clock, so headers complete on time.
#include <atomic>

#include "platform/audio/AudioSink.h"

namespace platform {

class NullSink : public AudioSink {
public:
    void Write(const int16_t*, size_t frameCount) override { frames_ += frameCount; }
    uint64_t Frames() const { return frames_; }
private:
    std::atomic<uint64_t> frames_{0};
};

}  // namespace platform
