/*
 * Plays a queue of headers as one continuous stream of source frames and resamples it to the
 * output rate. Queue gives each header a range of frame numbers, MixFrame moves a 32.32 position
 * through them and interpolates between the cached frames a_ and b_, and headers left behind are
 * handed back. When the queue empties, the numbering starts again at zero. A header's data is read
 * while it plays, so it must stay valid until it is handed back.
 */
#include "platform/audio/MixerVoice.h"

#include <algorithm>

namespace platform {

MixerVoice::MixerVoice(const WaveFormat& format)
    : format_(format), frameBytes_(format.blockAlign ? format.blockAlign : 1) {
    // Rounded up, so a sound never ends later than its duration.
    step_ = ((static_cast<uint64_t>(format.samplesPerSec) << 32) + kMixRate - 1) / kMixRate;
}

void MixerVoice::Queue(WaveHeader* header) {
    // A trailing part of a frame is dropped: 10 bytes of 4-byte frames count as 2.
    const uint64_t frames = header->bufferLength / frameBytes_;
    queue_.push_back(Entry{header, totalFrames_, totalFrames_ + frames});
    totalFrames_ += frames;
    loaded_ = false;  // the frame after the cursor may have been held at the old end
}

bool MixerVoice::IsQueued(const WaveHeader* header) const {
    return std::any_of(queue_.begin(), queue_.end(), [&](const Entry& e) { return e.header == header; });
}

void MixerVoice::ReadFrame(uint64_t index, int32_t& left, int32_t& right) const {
    for (const Entry& e : queue_) {
        if (index < e.firstFrame || index >= e.endFrame) continue;
        const uint8_t* p = e.header->data + (index - e.firstFrame) * frameBytes_;
        int32_t s[2] = {0, 0};
        for (uint32_t c = 0; c < format_.channels; ++c) {
            if (format_.bitsPerSample == 8) {
                // Unsigned 8-bit samples are centred on 128, so 0 becomes -32768 and 255 becomes
                // 32512.
                s[c] = (static_cast<int32_t>(p[c]) - 128) * 256;
            } else {
                s[c] = static_cast<int16_t>(static_cast<uint16_t>(p[2 * c] | (p[2 * c + 1] << 8)));
            }
        }
        left = s[0];
        right = format_.channels == 2 ? s[1] : s[0];
        return;
    }
    left = right = 0;
}

void MixerVoice::LoadFrames() {
    ReadFrame(cursorFrame_, a_[0], a_[1]);
    if (cursorFrame_ + 1 < totalFrames_) {
        ReadFrame(cursorFrame_ + 1, b_[0], b_[1]);
    } else {
        // The last frame is held, so the interpolation does not run past the queued data.
        b_[0] = a_[0];
        b_[1] = a_[1];
    }
    loaded_ = true;
}

void MixerVoice::MixFrame(int32_t* sum, uint32_t masterGain, std::vector<WaveHeader*>& finished) {
    if (!Active()) return;
    if (!loaded_) LoadFrames();
    const int64_t frac = static_cast<int64_t>(position_ & 0xFFFFFFFFu);
    // Both gains use 65536 for 1: 32768 with 65536 gives 32768, halving the sample.
    const int64_t gain = (static_cast<int64_t>(gain_) * masterGain) >> 16;
    for (int c = 0; c < 2; ++c) {
        // At 22050 Hz step_ is half a frame, so source frames 100 and 200 come out as 100, 150,
        // 200.
        const int64_t v = a_[c] + (((b_[c] - a_[c]) * frac) >> 32);
        sum[c] += static_cast<int32_t>((v * gain) >> 16);
    }
    position_ += step_;
    const uint64_t next = position_ >> 32;
    if (next == cursorFrame_) return;
    const bool oneStep = next == cursorFrame_ + 1;
    cursorFrame_ = next;
    // A step of two frames can pass two one-frame headers, hence the loop.
    while (!queue_.empty() && queue_.front().endFrame <= cursorFrame_) {
        finished.push_back(queue_.front().header);
        queue_.pop_front();
    }
    if (queue_.empty()) {
        Restart();
    } else if (oneStep && cursorFrame_ + 1 < totalFrames_) {
        // The common case at rates up to the output's: one new frame to read, not two.
        a_[0] = b_[0];
        a_[1] = b_[1];
        ReadFrame(cursorFrame_ + 1, b_[0], b_[1]);
    } else {
        loaded_ = false;
    }
}

void MixerVoice::Restart() {
    totalFrames_ = 0;
    position_ = 0;
    cursorFrame_ = 0;
    loaded_ = false;
}

void MixerVoice::TakeAll(std::vector<WaveHeader*>& out) {
    for (const Entry& e : queue_) out.push_back(e.header);
    queue_.clear();
    Restart();
}

WaveHeader* MixerVoice::TakeFront() {
    if (queue_.empty()) return nullptr;
    WaveHeader* header = queue_.front().header;
    queue_.pop_front();
    if (queue_.empty()) {
        Restart();
    } else {
        // The rest plays from its own start.
        const uint64_t shift = queue_.front().firstFrame;
        // With headers of 100 and 50 frames, the second moves from 100..150 to 0..50.
        for (Entry& e : queue_) {
            e.firstFrame -= shift;
            e.endFrame -= shift;
        }
        totalFrames_ -= shift;
        position_ = 0;
        cursorFrame_ = 0;
        loaded_ = false;
    }
    return header;
}

}  // namespace platform
