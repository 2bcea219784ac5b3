/*
 * Gives each wave output test a reset output, full device volume, a recording sink and a clock
 * that moves only when told to. A test opens a handle, plays a header over a byte buffer, advances
 * the clock and then looks at the header's flags or the sink's samples. TearDown resets the output
 * before the clock member is destroyed, so no mixer is left waiting on it.
 */
#pragma once
// A clean wave output on a virtual clock, with a recording sink, for every sound test.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/audio/DeviceVolume.h"
#include "platform/audio/RecordingSink.h"
#include "platform/audio/WaveFormat.h"
#include "platform/audio/WaveHeader.h"
#include "platform/audio/WaveOut.h"
#include "platform/threads/Sync.h"
#include "platform/time/Clock.h"

namespace platform {

class WaveOutFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWaveOut();
        savedVolume_ = GetDeviceVolume();
        // Full volume lets samples reach the sink unscaled, so tests can compare exact values.
        SetDeviceVolume(kMaxDeviceVolume);
        auto sink = std::make_unique<RecordingSink>();
        // Ownership passes to the audio output below; this pointer is good only until a test
        // replaces the sink.
        sink_ = sink.get();
        (void)SetAudioSink(std::move(sink));
    }
    void TearDown() override {
        ResetWaveOut();
        SetDeviceVolume(savedVolume_);
    }
    // Advances the clock and lets the mixer catch up with it.
    void Advance(uint64_t ms) {
        clock_.Advance(ms);
        CatchUpWaveOut();
    }
    HWaveOut Open(const WaveFormat& format, Event* callback = nullptr) {
        HWaveOut h = nullptr;
        EXPECT_EQ(waveOutOpen(&h, 0, &format, reinterpret_cast<uintptr_t>(callback), 0,
                              callback ? kCallbackEvent : kCallbackNull),
                  kMmNoError);
        return h;
    }
    // Prepares and writes a header over `data`.
    void Play(HWaveOut h, WaveHeader& header, std::vector<uint8_t>& data) {
        header.data = data.data();
        header.bufferLength = static_cast<uint32_t>(data.size());
        ASSERT_EQ(waveOutPrepareHeader(h, &header, sizeof header), kMmNoError);
        ASSERT_EQ(waveOutWrite(h, &header, sizeof header), kMmNoError);
    }
    static uint32_t Flags(WaveHeader& header) { return LoadWaveHeaderFlags(header); }

    VirtualClock clock_;
    RecordingSink* sink_ = nullptr;
    uint16_t savedVolume_ = kMaxDeviceVolume;
};

// `ms` milliseconds of a constant sample in `format`.
inline std::vector<uint8_t> ConstantPcm(const WaveFormat& format, uint32_t ms, int16_t value) {
    // The 32-bit product holds up to 97391 ms at 44100 Hz; a fraction of a frame is dropped.
    const uint32_t frames = format.samplesPerSec * ms / 1000;
    std::vector<uint8_t> out;
    for (uint32_t i = 0; i < frames * format.channels; ++i) {
        if (format.bitsPerSample == 8) {
            // 8-bit samples are unsigned around 128 and keep the high byte only: 1000 becomes 3 +
            // 128 = 131.
            out.push_back(static_cast<uint8_t>((value >> 8) + 128));
        } else {
            out.push_back(static_cast<uint8_t>(value));
            out.push_back(static_cast<uint8_t>(static_cast<uint16_t>(value) >> 8));
        }
    }
    return out;
}

}  // namespace platform
