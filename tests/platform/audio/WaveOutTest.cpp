/*
 * Exercises the waveOut calls from open to close: format checks, the flags a header goes through,
 * pause, reset, pacing and volume. A header is prepared, written, played by the mixer as the
 * virtual clock advances, and marked done, at which point the callback event is signalled. Most
 * checks advance the clock to just before and then exactly onto the moment a change is due. Flags
 * show what the caller sees, and the fixture's sink shows what was actually played.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/threads/Sync.h"
#include "tests/platform/audio/WaveOutFixture.h"

namespace platform {
namespace {

using WaveOutTest = WaveOutFixture;

TEST_F(WaveOutTest, OpenRefusesUnknownDevicesAndEachBadFieldWithItsOwnCode) {
    EXPECT_EQ(waveOutGetNumDevs(), 1u);
    const WaveFormat good = MakePcmFormat(1, 22050, 16);
    HWaveOut h = nullptr;
    EXPECT_EQ(waveOutOpen(&h, 1, &good, 0, 0, kCallbackNull), kMmBadDeviceId);

    struct Case {
        const char* what;
        WaveFormat format;
        uint32_t code;
    };
    // Changes one field of a good format and leaves the derived fields as they were. With 0
    // channels the block alignment stays 2 and the average 44100, so the channel check has to win
    // over those that would also fail.
    auto with = [&](auto change) {
        WaveFormat f = good;
        change(f);
        return f;
    };
    const Case cases[] = {
        {"tag 2", with([](WaveFormat& f) { f.formatTag = 2; }), kWaveErrBadFormat},
        {"0 channels", with([](WaveFormat& f) { f.channels = 0; }), kWaveErrBadChannels},
        {"3 channels", MakePcmFormat(3, 22050, 16), kWaveErrBadChannels},
        {"rate 0", with([](WaveFormat& f) { f.samplesPerSec = 0; }), kWaveErrBadRate},
        {"rate 96000", MakePcmFormat(1, 96000, 16), kWaveErrBadRate},
        {"12 bits", MakePcmFormat(1, 22050, 12), kWaveErrBadBits},
        {"alignment 4 for mono 16", with([](WaveFormat& f) { f.blockAlign = 4; }), kWaveErrBadBlockAlign},
        {"average off by one", with([](WaveFormat& f) { f.avgBytesPerSec += 1; }), kWaveErrBadAvgBytes},
        {"extra bytes", with([](WaveFormat& f) { f.extraSize = 2; }), kWaveErrBadExtra},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(waveOutOpen(&h, 0, &c.format, 0, 0, kCallbackNull), c.code) << c.what;
    }
    for (const WaveFormat& f : {MakePcmFormat(1, 11025, 8), MakePcmFormat(1, 22050, 16), MakePcmFormat(2, 44100, 16),
                                MakePcmFormat(2, 8000, 8), MakePcmFormat(1, 48000, 16)}) {
        ASSERT_EQ(waveOutOpen(&h, 0, &f, 0, 0, kCallbackNull), kMmNoError) << f.samplesPerSec;
        EXPECT_EQ(waveOutClose(h), kMmNoError);
    }

    // Device id 1, refused at the top with a single device, opens once there are two.
    SetWaveOutDeviceCount(2);
    ASSERT_EQ(waveOutOpen(&h, 1, &good, 0, 0, kCallbackNull), kMmNoError);
    EXPECT_EQ(waveOutClose(h), kMmNoError);
}

// A header of 200 ms in each format: queued at once, done exactly when its duration has
// passed on the clock, the callback event signalled then and not before.
TEST_F(WaveOutTest, HeaderIsDoneAfterItsDurationOnTheClock) {
    for (const WaveFormat& format : {MakePcmFormat(1, 11025, 8), MakePcmFormat(1, 22050, 16), MakePcmFormat(2, 44100, 16)}) {
        SCOPED_TRACE(format.samplesPerSec);
        // Declared before the handle is opened, as the output signals it through a raw pointer.
        Event callback(false, false);
        HWaveOut h = Open(format, &callback);
        std::vector<uint8_t> data = ConstantPcm(format, 200, 1000);
        // Guards the test data itself: 2205 bytes at 11025 bytes per second, for instance, are 200
        // ms.
        ASSERT_EQ(data.size() * 1000 / format.avgBytesPerSec, 200u);
        WaveHeader header;
        header.data = data.data();
        header.bufferLength = static_cast<uint32_t>(data.size());
        ASSERT_EQ(waveOutPrepareHeader(h, &header, sizeof header), kMmNoError);
        EXPECT_EQ(Flags(header), kWaveHeaderPrepared);
        ASSERT_EQ(waveOutWrite(h, &header, sizeof header), kMmNoError);
        EXPECT_EQ(Flags(header), kWaveHeaderPrepared | kWaveHeaderInQueue);

        // While the header is queued the output still uses its buffer, so unpreparing, closing and
        // writing it a second time are all refused, and none of these may disturb the playback
        // checked below.
        EXPECT_EQ(waveOutUnprepareHeader(h, &header, sizeof header), kWaveErrStillPlaying);
        EXPECT_EQ(waveOutClose(h), kWaveErrStillPlaying);
        EXPECT_EQ(waveOutWrite(h, &header, sizeof header), kWaveErrStillPlaying);

        Advance(199);
        EXPECT_EQ(Flags(header), kWaveHeaderPrepared | kWaveHeaderInQueue);
        // A wait of 0 ms just polls; neither the open nor the write may have left the event
        // signalled.
        EXPECT_EQ(WaitForSingleObject(&callback, 0), kWaitTimeout);
        Advance(1);
        EXPECT_EQ(Flags(header), kWaveHeaderPrepared | kWaveHeaderDone);
        EXPECT_EQ(WaitForSingleObject(&callback, 0), kWaitObject0);

        EXPECT_EQ(waveOutUnprepareHeader(h, &header, sizeof header), kMmNoError);
        // Unpreparing takes away the prepared flag alone; done stays set.
        EXPECT_EQ(Flags(header), kWaveHeaderDone);
        EXPECT_EQ(waveOutClose(h), kMmNoError);
        // A handle is dead after its first successful close.
        EXPECT_EQ(waveOutClose(h), kMmInvalidHandle);
    }
}

TEST_F(WaveOutTest, QueuedHeadersPlayInTurnAndResetEndsThemAllAtOnce) {
    const WaveFormat format = MakePcmFormat(1, 22050, 16);
    HWaveOut h = Open(format);
    std::vector<uint8_t> a = ConstantPcm(format, 50, 1), b = ConstantPcm(format, 50, 2), c = ConstantPcm(format, 50, 3);
    WaveHeader ha, hb, hc;
    Play(h, ha, a);
    Play(h, hb, b);
    Play(h, hc, c);
    // Exactly the length of the first header: it is done and the second is now the one playing.
    Advance(50);
    EXPECT_TRUE(Flags(ha) & kWaveHeaderDone);
    EXPECT_EQ(Flags(hb), kWaveHeaderPrepared | kWaveHeaderInQueue);
    // At 60 ms the second header is 10 ms in and the third has not started, so the reset has to
    // end both a playing and a waiting one.
    Advance(10);
    ASSERT_EQ(waveOutReset(h), kMmNoError);
    for (WaveHeader* header : {&hb, &hc}) EXPECT_EQ(Flags(*header), kWaveHeaderPrepared | kWaveHeaderDone);
    // Nothing is left to play: the clock moving on writes nothing more.
    const size_t played = sink_->Samples().size();
    Advance(500);
    EXPECT_EQ(sink_->Samples().size(), played);
    // 50 ms of the first header and 10 ms of the second are 60 ms, or 2646 stereo frames.
    EXPECT_EQ(played, 2u * 44100 * 60 / 1000);
}

TEST_F(WaveOutTest, ResetLeavesNoMixerWaitingOnTheClock) {
    const WaveFormat format = MakePcmFormat(1, 22050, 16);
    HWaveOut h = Open(format);
    WaveHeader header{};
    // A full second of sound keeps the mixer busy, so it is sure to be waiting when the reset
    // comes.
    std::vector<uint8_t> data = ConstantPcm(format, 1000, 100);
    Play(h, header, data);
    ASSERT_TRUE(clock_.WaitForWaiters(1));  // the mixer waits for its next period
    ResetWaveOut();
    // The clock is a member of the fixture and dies with it, so a thread still waiting on it would
    // touch a destroyed object.
    EXPECT_EQ(clock_.Waiters(), 0);
}

TEST_F(WaveOutTest, PauseHoldsProgressWhileTheClockRunsAndRestartResumes) {
    const WaveFormat format = MakePcmFormat(2, 44100, 16);
    HWaveOut h = Open(format);
    std::vector<uint8_t> data = ConstantPcm(format, 100, 500);
    WaveHeader header;
    Play(h, header, data);
    Advance(40);
    ASSERT_EQ(waveOutPause(h), kMmNoError);
    // Far longer than the 60 ms still to play, so the header would be done by now if paused time
    // counted.
    Advance(1000);
    EXPECT_EQ(Flags(header), kWaveHeaderPrepared | kWaveHeaderInQueue);
    ASSERT_EQ(waveOutRestart(h), kMmNoError);
    // 40 ms played before the pause and 59 after it make 99 of the 100 ms.
    Advance(59);
    EXPECT_FALSE(Flags(header) & kWaveHeaderDone);
    Advance(1);
    EXPECT_TRUE(Flags(header) & kWaveHeaderDone);
    // The total is the 100 ms of the buffer, which shows that no silence was written during the
    // pause.
    EXPECT_EQ(sink_->Samples().size(), 2u * 4410);
}

TEST_F(WaveOutTest, HeadersWithoutSamplesAreNeverRead) {
    const WaveFormat format = MakePcmFormat(2, 44100, 16);
    Event callback(false, false);
    HWaveOut h = Open(format, &callback);
    WaveHeader empty;  // null data, length 0: done at once
    ASSERT_EQ(waveOutPrepareHeader(h, &empty, sizeof empty), kMmNoError);
    EXPECT_EQ(waveOutWrite(h, &empty, sizeof empty), kMmNoError);
    EXPECT_EQ(Flags(empty), kWaveHeaderPrepared | kWaveHeaderDone);
    EXPECT_EQ(WaitForSingleObject(&callback, 0), kWaitObject0);

    // A stereo 16-bit frame takes 4 bytes, so these 3 hold none: the header is accepted and done
    // at once, with nothing played.
    uint8_t partial[3] = {1, 2, 3};  // less than one frame
    WaveHeader shortOne;
    shortOne.data = partial;
    shortOne.bufferLength = sizeof partial;
    ASSERT_EQ(waveOutPrepareHeader(h, &shortOne, sizeof shortOne), kMmNoError);
    EXPECT_EQ(waveOutWrite(h, &shortOne, sizeof shortOne), kMmNoError);
    EXPECT_TRUE(Flags(shortOne) & kWaveHeaderDone);

    // A null pointer with a length is refused when written, not when prepared.
    WaveHeader nullData;
    nullData.bufferLength = 4000;
    ASSERT_EQ(waveOutPrepareHeader(h, &nullData, sizeof nullData), kMmNoError);
    EXPECT_EQ(waveOutWrite(h, &nullData, sizeof nullData), kMmInvalidParam);

    WaveHeader unprepared;
    unprepared.data = partial;
    // Not a whole frame either, but the missing prepare call is what gets reported.
    unprepared.bufferLength = 2;
    EXPECT_EQ(waveOutWrite(h, &unprepared, sizeof unprepared), kWaveErrUnprepared);
    EXPECT_EQ(waveOutWrite(h, nullptr, sizeof unprepared), kMmInvalidParam);
    Advance(100);
    EXPECT_TRUE(sink_->Samples().empty());
}

TEST_F(WaveOutTest, CallsOnClosedOrUnknownHandlesFail) {
    // The closed handle keeps its value, which makes it a stale handle for every call below. The
    // other arguments are usable, so the handle is what each call must object to.
    HWaveOut h = Open(MakePcmFormat(1, 22050, 16));
    ASSERT_EQ(waveOutClose(h), kMmNoError);
    WaveHeader header;
    uint32_t volume = 0;
    EXPECT_EQ(waveOutClose(h), kMmInvalidHandle);
    EXPECT_EQ(waveOutPrepareHeader(h, &header, sizeof header), kMmInvalidHandle);
    EXPECT_EQ(waveOutWrite(h, &header, sizeof header), kMmInvalidHandle);
    EXPECT_EQ(waveOutPause(h), kMmInvalidHandle);
    EXPECT_EQ(waveOutRestart(h), kMmInvalidHandle);
    EXPECT_EQ(waveOutReset(h), kMmInvalidHandle);
    EXPECT_EQ(waveOutGetVolume(h, &volume), kMmInvalidHandle);
    EXPECT_EQ(waveOutSetVolume(h, 0), kMmInvalidHandle);
    EXPECT_EQ(waveOutOpen(nullptr, 0, nullptr, 0, 0, 0), kMmInvalidParam);
}

TEST_F(WaveOutTest, PacingModes) {
    const WaveFormat format = MakePcmFormat(1, 22050, 16);
    struct Case {
        WavePacing pacing;
        bool doneAtWrite;
        bool doneAfterDuration;
    };
    // Two headers of 100 ms are queued per mode. The first tells whether a write completes on the
    // spot, the second whether 200 ms of clock time finishes both.
    const Case cases[] = {
        {WavePacing::Realtime, false, true},
        {WavePacing::Instant, true, true},
        {WavePacing::Never, false, false},
        {WavePacing::Manual, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.pacing));
        SetWavePacing(c.pacing);
        Event callback(false, false);
        HWaveOut h = Open(format, &callback);
        std::vector<uint8_t> data = ConstantPcm(format, 100, 7);
        WaveHeader first, second;
        Play(h, first, data);
        Play(h, second, data);
        EXPECT_EQ((Flags(first) & kWaveHeaderDone) != 0, c.doneAtWrite);
        Advance(200);
        EXPECT_EQ((Flags(second) & kWaveHeaderDone) != 0, c.doneAfterDuration);
        if (c.pacing == WavePacing::Manual) {
            // Each call completes the oldest queued header and signals the event; the third finds
            // the queue empty and returns false.
            EXPECT_TRUE(WaveOutCompleteNext(h));
            EXPECT_EQ(Flags(first), kWaveHeaderPrepared | kWaveHeaderDone);
            EXPECT_EQ(Flags(second), kWaveHeaderPrepared | kWaveHeaderInQueue);
            EXPECT_EQ(WaitForSingleObject(&callback, 0), kWaitObject0);
            EXPECT_TRUE(WaveOutCompleteNext(h));
            EXPECT_FALSE(WaveOutCompleteNext(h));
        }
        if (c.pacing == WavePacing::Never) {
            Advance(100000);
            EXPECT_EQ(Flags(first), kWaveHeaderPrepared | kWaveHeaderInQueue);
            EXPECT_EQ(WaitForSingleObject(&callback, 0), kWaitTimeout);
        }
        // Under the Never pacing both headers are still queued, and a close would be refused as
        // still playing. The reset also ends the output's use of the headers and data, which go
        // out of scope with this iteration.
        ASSERT_EQ(waveOutReset(h), kMmNoError);
        EXPECT_EQ(waveOutClose(h), kMmNoError);
    }
}

TEST_F(WaveOutTest, VolumeWordsRoundTripPerHandleAndForDeviceZero) {
    HWaveOut h = Open(MakePcmFormat(1, 22050, 16));
    // A handle value of 0 stands for device 0 itself and not for an opened output; the value 1 is
    // refused at the end.
    HWaveOut device0 = reinterpret_cast<HWaveOut>(uintptr_t{0});
    uint32_t volume = 0;
    ASSERT_EQ(waveOutGetVolume(h, &volume), kMmNoError);
    // A newly opened handle starts with both words at full volume.
    EXPECT_EQ(volume, 0xFFFFFFFFu);
    // The words a caller writes for the levels 16, 15 and 0 read back whole, with the
    // level in bits 12-15.
    for (uint32_t word : {0xFFFFu, 0xF000u, 0u, 0x12345678u}) {
        // The same word goes to the handle and to the device, and both must give back the high
        // word too, though it has no effect on the sound.
        for (HWaveOut target : {h, device0}) {
            ASSERT_EQ(waveOutSetVolume(target, word), kMmNoError);
            ASSERT_EQ(waveOutGetVolume(target, &volume), kMmNoError);
            EXPECT_EQ(volume, word);
        }
    }
    ASSERT_EQ(waveOutSetVolume(device0, 0xFFFFu), kMmNoError);
    ASSERT_EQ(waveOutGetVolume(device0, &volume), kMmNoError);
    EXPECT_EQ((volume >> 12) & 0xF, 15u);
    ASSERT_EQ(waveOutSetVolume(device0, 0), kMmNoError);
    ASSERT_EQ(waveOutGetVolume(device0, &volume), kMmNoError);
    EXPECT_EQ((volume >> 12) & 0xF, 0u);

    // Device 0's level is the process's device volume cell.
    ASSERT_EQ(waveOutSetVolume(device0, 0xABCD1234u), kMmNoError);
    EXPECT_EQ(GetDeviceVolume(), 0x1234);
    SetDeviceVolume(0x4321);
    ASSERT_EQ(waveOutGetVolume(device0, &volume), kMmNoError);
    EXPECT_EQ(volume, 0xABCD4321u);
    EXPECT_EQ(waveOutSetVolume(reinterpret_cast<HWaveOut>(uintptr_t{1}), 0), kMmInvalidHandle);
}

// The speaker is mono: the low word sets both output channels, the high word changes nothing.
TEST_F(WaveOutTest, LowWordIsTheGainOfBothChannels) {
    // With instant pacing the samples are in the sink by the time Play returns, so the clock is
    // never advanced.
    SetWavePacing(WavePacing::Instant);
    const WaveFormat format = MakePcmFormat(2, 44100, 16);
    HWaveOut h = Open(format);
    HWaveOut device0 = reinterpret_cast<HWaveOut>(uintptr_t{0});
    struct Case {
        HWaveOut target;
        uint32_t word;
        int16_t expected;
    };
    // The gain is the low word over 65536: 10000 * 0xF000 / 0x10000 = 9375, and 0x8000 gives 5000.
    // The full word 0xFFFF must give exactly 10000, where truncating the same formula would give
    // 9999.
    const Case cases[] = {
        {h, 0xFFFFFFFFu, 10000}, {h, 0x0000FFFFu, 10000}, {h, 0x0000F000u, 9375},
        {h, 0xFFFF8000u, 5000},  {h, 0x00008000u, 5000},  {h, 0xFFFF0000u, 0},
        {device0, 0x00008000u, 5000}, {device0, 0x0000F000u, 9375}, {device0, 0xFFFF0000u, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        // Handle and device volume both act on the sound, so each goes back to full before one of
        // them is changed; otherwise the previous case's gain would carry over.
        ASSERT_EQ(waveOutSetVolume(h, 0xFFFFFFFFu), kMmNoError);
        ASSERT_EQ(waveOutSetVolume(device0, 0xFFFFFFFFu), kMmNoError);
        ASSERT_EQ(waveOutSetVolume(c.target, c.word), kMmNoError);
        // A new sink per case keeps earlier samples out of the count. It replaces the fixture's
        // sink, so `recording` is read here and not sink_.
        auto sink = std::make_unique<RecordingSink>();
        RecordingSink* recording = sink.get();
        (void)SetAudioSink(std::move(sink));
        std::vector<uint8_t> data = ConstantPcm(format, 10, 10000);
        WaveHeader header;
        Play(h, header, data);
        const std::vector<int16_t> samples = recording->Samples();
        // 10 ms at 44100 Hz is 441 frames, and both channels of each must carry the same scaled
        // value.
        ASSERT_EQ(samples.size(), 2u * 441);
        for (int16_t s : samples) ASSERT_EQ(s, c.expected);
    }
}

}  // namespace
}  // namespace platform
