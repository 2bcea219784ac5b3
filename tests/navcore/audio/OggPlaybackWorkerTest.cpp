/*
 * Plays whole Ogg streams through the worker and checks the PCM that reaches the sink, the format
 * and duration reported after Begin, and the moment WaitForEnd returns. Calls go in the order
 * Begin, Feed, Finish, WaitForEnd, and a test leaves steps out when it needs a stream that stalls
 * or stays open. Expected samples come from decoding the same bytes in one go with
 * DecodeWithTremor. The sink, the wave pacing and the list of open devices belong to the platform
 * layer and not to the worker, so a test that stalls the output resets it before its worker is
 * destroyed.
 */
#include "navcore/audio/OggPlaybackWorker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/time/Clock.h"
#include "tests/navcore/audio/AudioFixture.h"

namespace audiotest {
namespace {

class OggPlaybackWorkerTest : public AudioFixture {
protected:
    // Plays `ogg` handed over as the audio player does: the first chunk to Begin, then
    // every chunk to Feed.
    static void PlayInChunks(OggPlaybackWorker& worker, const std::vector<uint8_t>& ogg, uint32_t first,
                             uint32_t later) {
        const auto size = static_cast<uint32_t>(ogg.size());
        // A first size of 0xFFFFFFFF is cut to the stream's size, which makes the whole stream one
        // chunk.
        first = std::min(first, size);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(worker.Begin(ogg.data(), first, size, 0));
        std::vector<uint8_t> chunk;
        // The first chunk is fed again from offset 0, since Begin only looks at it. With 30000
        // bytes and sizes 20480 and 4096 the chunks are 20480, 4096, 4096 and 1328 bytes. The
        // position moves before the next size is taken, so size - at cannot wrap; an empty stream
        // feeds nothing.
        for (uint32_t at = 0, want = first; at < size; at += want, want = std::min(later, size - at)) {
            // A buffer of exactly the chunk's bytes: ASan sees any read beyond them.
            chunk.assign(ogg.begin() + at, ogg.begin() + at + want);
            EXPECT_EQ(worker.Feed(chunk.data(), want), 0);
        }
        worker.Finish();
        EXPECT_TRUE(worker.WaitForEnd());
    }
};

// A third of the size in milliseconds is what 24000 bit/s would give: size * 8000 / 24000.
TEST_F(OggPlaybackWorkerTest, DurationComesFromTheNominalBitrateOrAThirdOfTheSize) {
    OggPlaybackWorker worker;
    struct Case {
        const char* file;
        uint32_t bitrate;  // 0: none stated
    };
    for (const Case c : {Case{"tone440_nominal.ogg", 48000}, Case{"tone440_no_nominal.ogg", 0}}) {
        SCOPED_TRACE(c.file);
        const std::vector<uint8_t> ogg = OggFixture(c.file);
        const auto size = static_cast<uint32_t>(ogg.size());
        ASSERT_TRUE(worker.Begin(ogg.data(), size, size, 0));
        // The product needs 64 bits, as size * 8000 passes 32 bits from 536871 bytes on. For 12000
        // bytes the result is 2000 ms at 48000 bit/s and 4000 ms with no bitrate stated.
        EXPECT_EQ(worker.DurationMs(), static_cast<int32_t>(c.bitrate ? uint64_t{size} * 8000 / c.bitrate : size / 3));
        EXPECT_EQ(worker.Format().channels, 1);
        EXPECT_EQ(worker.Format().samplesPerSec, 22050u);
        // One channel of 16-bit samples makes 2 bytes a frame, hence 22050 * 2 = 44100 bytes a
        // second.
        EXPECT_EQ(worker.Format().blockAlign, 2);
        EXPECT_EQ(worker.Format().avgBytesPerSec, 44100u);
        worker.Finish();
    }
}

TEST_F(OggPlaybackWorkerTest, WrittenPcmIsWhatAPlainDecoderLoopGives) {
    const std::vector<uint8_t> ogg = OggFixture("tone440_long.ogg");
    const std::vector<int16_t> expected = DecodeWithTremor(ogg);
    // Samples are two bytes each. More sound than two buffers hold means that a buffer has to be
    // filled again.
    ASSERT_GT(expected.size() * 2, 2u * OggPlaybackWorker::kPcmBufferSize);  // spans buffers
    struct Plan {
        uint32_t first;
        uint32_t later;
    };
    // One worker plays all the plans, so anything left over from an earlier stream would show up
    // in the next comparison.
    OggPlaybackWorker worker;
    // The player's chunks; one chunk whose sound fills several buffers; odd chunk sizes.
    for (const Plan plan : {Plan{20480, 4096}, Plan{0xFFFFFFFFu, 0xFFFFFFFFu}, Plan{20480, 777}}) {
        SCOPED_TRACE(plan.later);
        auto sink = std::make_unique<platform::RecordingSink>();
        // Taken before the move, after which the platform layer owns the sink.
        platform::RecordingSink* recording = sink.get();
        (void)platform::SetAudioSink(std::move(sink));
        PlayInChunks(worker, ogg, plan.first, plan.later);
        // Stereo 44100 Hz at full volume passes the mixer unchanged.
        EXPECT_TRUE(recording->Samples() == expected);
    }
    // The loop installed sinks of its own, so the fixture's pointer no longer names the one in
    // use.
    sink_ = nullptr;
}

TEST_F(OggPlaybackWorkerTest, TwoFeedsUseBufferBThenA) {
    const std::vector<uint8_t> ogg = OggFixture("tone440_long.ogg");
    OggPlaybackWorker worker;
    EXPECT_EQ(worker.CurrentBuffer(), 0);
    ASSERT_TRUE(worker.Begin(ogg.data(), 20480, static_cast<uint32_t>(ogg.size()), 0));
    (void)worker.Feed(ogg.data(), 20480);
    // The index starts at 0, is 1 after the first Feed and back at 0 after the second.
    EXPECT_EQ(worker.CurrentBuffer(), 1);
    (void)worker.Feed(ogg.data() + 20480, 4096);
    EXPECT_EQ(worker.CurrentBuffer(), 0);
    worker.Finish();
    EXPECT_TRUE(worker.WaitForEnd());
}

TEST_F(OggPlaybackWorkerTest, StreamsThatDoNotOpenPlayNothingAndTruncatedOnesTheirStart) {
    const std::vector<uint8_t> tone = OggFixture("tone440_nominal.ogg");
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    const Case bad[] = {
        {"garbage", std::vector<uint8_t>(5000, 0x4F)},
        {"empty", {}},
        {"cut in its headers", std::vector<uint8_t>(tone.begin(), tone.begin() + 1000)},
    };
    OggPlaybackWorker worker;
    for (const Case& c : bad) {
        SCOPED_TRACE(c.what);
        // Begin still returns true and Feed still returns 0 for these streams; that they did not
        // open shows only in the zero format and duration.
        PlayInChunks(worker, c.bytes, 20480, 4096);
        EXPECT_EQ(worker.Format().channels, 0);
        EXPECT_EQ(worker.DurationMs(), 0);
    }
    EXPECT_TRUE(sink_->Samples().empty());
    // The list holds the volumes of devices open now, so empty means that none was left open.
    EXPECT_TRUE(platform::WaveOutOpenVolumes().empty());

    const std::vector<uint8_t> long_ = OggFixture("tone440_long.ogg");
    // 60001 bytes arrive as 20480, nine times 4096 and a last 2657, so the stream breaks off
    // inside a chunk.
    const std::vector<uint8_t> cut(long_.begin(), long_.begin() + 60001);
    PlayInChunks(worker, cut, 20480, 4096);
    const std::vector<int16_t> expected = DecodeWithTremor(cut);
    // Without this check two empty results would compare equal and prove nothing.
    ASSERT_FALSE(expected.empty());
    EXPECT_TRUE(sink_->Samples() == expected);
}

TEST_F(OggPlaybackWorkerTest, WaitForEndGivesUpAfterTheDurationAndElevenStepsOf300ms) {
    platform::VirtualClock clock;
    const std::vector<uint8_t> ogg = OggFixture("tone440_no_nominal.ogg");
    const auto size = static_cast<uint32_t>(ogg.size());
    OggPlaybackWorker worker;
    // No header is ever reported done, so only the time limit can end the wait.
    platform::SetWavePacing(platform::WavePacing::Never);
    ASSERT_TRUE(worker.Begin(ogg.data(), size, size, 0));
    (void)worker.Feed(ogg.data(), size);
    const uint32_t duration = size / 3;
    std::atomic<bool> returned{false};
    std::thread waiter([&] {
        EXPECT_TRUE(worker.WaitForEnd());
        returned = true;
    });
    // Time may move only once the other thread is waiting; an earlier advance would be lost to it
    // and the final time would not add up.
    ASSERT_TRUE(clock.WaitForWaiters(1));
    clock.Advance(duration);
    for (int step = 0; step < OggPlaybackWorker::kEndWaitSteps; ++step) {
        ASSERT_TRUE(clock.WaitForWaiters(1));
        // The waiter is known to be blocked here, so the flag cannot change between the check and
        // the next advance.
        EXPECT_FALSE(returned.load());
        clock.Advance(OggPlaybackWorker::kEndWaitStepMs);
    }
    waiter.join();
    // A file of 30000 bytes would give 10000 + 3300 = 13300 ms. Giving up still counts as success:
    // WaitForEnd returned true.
    EXPECT_EQ(clock.Now(), duration + 11u * 300u);
    // Gives the stalled header back before the worker goes.
    platform::ResetWaveOut();
    sink_ = nullptr;
}

TEST_F(OggPlaybackWorkerTest, AVolumeWordGoesToTheOpenedDevice) {
    const std::vector<uint8_t> ogg = OggFixture("tone440_nominal.ogg");
    const auto size = static_cast<uint32_t>(ogg.size());
    OggPlaybackWorker worker;
    platform::SetWavePacing(platform::WavePacing::Manual);
    // The last argument is the volume, one 16-bit half for each stereo side, here about a quarter
    // of full; the other tests pass 0 and play at full volume.
    ASSERT_TRUE(worker.Begin(ogg.data(), size, size, 0x40004000u));
    (void)worker.Feed(ogg.data(), size);
    EXPECT_EQ(platform::WaveOutOpenVolumes(), (std::vector<uint32_t>{0x40004000u}));
    platform::ResetWaveOut();
    sink_ = nullptr;
}

TEST_F(OggPlaybackWorkerTest, AHeaderNeverReportedDoneIsTakenBackAndTheDeviceCloses) {
    platform::VirtualClock clock;
    const std::vector<uint8_t> ogg = OggFixture("tone440_nominal.ogg");
    const auto size = static_cast<uint32_t>(ogg.size());
    OggPlaybackWorker worker;
    platform::SetWavePacing(platform::WavePacing::Never);
    ASSERT_TRUE(worker.Begin(ogg.data(), size, size, 0));
    (void)worker.Feed(ogg.data(), size);
    // With the input finished, the limit on the last header ends the playback, not the longer wait
    // for the duration.
    worker.Finish();
    ASSERT_TRUE(clock.WaitForWaiters(1));  // the output thread waits for the last header
    ASSERT_EQ(platform::WaveOutOpenVolumes().size(), 1u);
    clock.Advance(OggPlaybackWorker::kHeaderDoneWaitMs);
    EXPECT_TRUE(worker.WaitForEnd());
    EXPECT_EQ(clock.Now(), uint64_t{OggPlaybackWorker::kHeaderDoneWaitMs});  // no wait of its own
    EXPECT_TRUE(platform::WaveOutOpenVolumes().empty());
}

}  // namespace
}  // namespace audiotest
