#pragma once
// One input of the mixer: the queued headers of one wave-out handle, read in its own PCM
// format and resampled to the output rate by a fixed-point linear interpolator.
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/audio/WaveFormat.h"
#include "platform/audio/WaveHeader.h"

namespace platform {

constexpr uint32_t kMixRate = 44100;

class MixerVoice {
public:
    explicit MixerVoice(const WaveFormat& format);

    const WaveFormat& Format() const { return format_; }
    // Queues a header (its whole length, whole frames only).
    void Queue(WaveHeader* header);
    bool Active() const { return !paused_ && cursorFrame_ < totalFrames_; }
    bool HasQueued() const { return !queue_.empty(); }
    size_t QueuedCount() const { return queue_.size(); }
    bool IsQueued(const WaveHeader* header) const;
    void SetPaused(bool paused) { paused_ = paused; }
    bool Paused() const { return paused_; }
    // Gain as a 0..65536 multiplier, from a volume word's low half.
    void SetGain(uint32_t gain) { gain_ = gain; }
    uint32_t Gain() const { return gain_; }

    // Adds this voice's next output frame, scaled by gain × masterGain >> 16, into `sum`
    // (left, right); headers it has passed completely go to `finished`.
    void MixFrame(int32_t* sum, uint32_t masterGain, std::vector<WaveHeader*>& finished);
    // Takes every queued header out (reset, close), in queue order.
    void TakeAll(std::vector<WaveHeader*>& out);
    // Takes the oldest queued header out (test-driven completion).
    WaveHeader* TakeFront();

private:
    struct Entry {
        WaveHeader* header;
        uint64_t firstFrame;  // in this voice's source frames
        uint64_t endFrame;
    };
    void LoadFrames();
    void ReadFrame(uint64_t index, int32_t& left, int32_t& right) const;
    void Restart();

    WaveFormat format_;
    uint32_t frameBytes_;
    uint64_t step_;  // source frames per output frame, 32.32 fixed point
    std::deque<Entry> queue_;
    uint64_t totalFrames_ = 0;   // frames queued since the voice last emptied
    uint64_t position_ = 0;      // 32.32 source position of the next output frame
    uint64_t cursorFrame_ = 0;   // integer part of position_
    int32_t a_[2] = {0, 0};      // source frame at cursorFrame_
    int32_t b_[2] = {0, 0};      // source frame after it (or a_ again at the end)
    bool loaded_ = false;
    bool paused_ = false;
    uint32_t gain_ = 65536;
};

}  // namespace platform
