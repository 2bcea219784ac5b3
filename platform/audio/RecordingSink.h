#pragma once
// Keeps every frame it is given, for tests that check what was played.
#include <mutex>
#include <vector>

#include "platform/audio/AudioSink.h"

namespace platform {

class RecordingSink : public AudioSink {
public:
    void Write(const int16_t* frames, size_t frameCount) override {
        std::lock_guard lock(mutex_);
        samples_.insert(samples_.end(), frames, frames + 2 * frameCount);
    }
    // Interleaved left, right samples so far.
    std::vector<int16_t> Samples() const {
        std::lock_guard lock(mutex_);
        return samples_;
    }
private:
    mutable std::mutex mutex_;
    std::vector<int16_t> samples_;
};

}  // namespace platform
