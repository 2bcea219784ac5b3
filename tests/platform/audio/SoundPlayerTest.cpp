/*
 * Checks the parsing of in-memory RIFF/WAVE images and their blocking playback through
 * SoundPlayer. One set of well-formed and damaged images serves the parser, the fuzz entry and the
 * player alike. Playback tests run on the fixture's virtual clock: where PlayImage blocks, it runs
 * on its own thread while the test waits for the clock's waiters and then moves time forward. The
 * instant pacing used for the beep needs neither thread nor clock.
 */
#include "platform/audio/SoundPlayer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "platform/audio/WaveImage.h"
#include "tests/platform/audio/WaveOutFixture.h"
#include "tests/support/writers/WaveImageWriter.h"

extern "C" int wav_image_fuzz_entry(const uint8_t* data, size_t size);

namespace platform {
namespace {

using testsupport::WaveFormatFields;
using testsupport::WaveImageWriter;

std::vector<uint8_t> Samples16(size_t count, int16_t value) {
    return WaveImageWriter::Pcm16(std::vector<int16_t>(count, value));
}

// 300 ms at 22050 Hz, mono 16-bit, behind an odd-sized LIST chunk.
std::vector<uint8_t> ImageWithList() {
    // The five LIST bytes need a pad byte, so a reader that ignores the padding looks for the fmt
    // chunk one byte too early.
    return WaveImageWriter()
        .Chunk("LIST", {'I', 'N', 'F', 'O', 'x'})
        .Fmt(WaveFormatFields{})
        .Data(Samples16(6615, 1234))
        .Image();
}

struct BadImage {
    const char* what;
    std::vector<uint8_t> image;
};

// Each image departs from a playable one in a way that must lead to refusal; `what` names it in a
// failure message.
std::vector<BadImage> BadImages() {
    const std::vector<uint8_t> samples = Samples16(100, 5);
    std::vector<BadImage> bad{
        {"ADPCM tag", WaveImageWriter::Simple(WaveFormatFields{.tag = 2}, samples)},
        {"0 channels", WaveImageWriter::Simple(WaveFormatFields{.channels = 0, .blockAlign = 2}, samples)},
        {"12 bits", WaveImageWriter::Simple(WaveFormatFields{.bits = 12}, samples)},
        {"zero-length data", WaveImageWriter::Simple(WaveFormatFields{}, {})},
        {"data before fmt", WaveImageWriter().Data(samples).Fmt(WaveFormatFields{}).Image()},
        {"no data", WaveImageWriter().Fmt(WaveFormatFields{}).Image()},
        {"data size past the end", WaveImageWriter().Fmt(WaveFormatFields{}).ChunkDeclaring("data", 100000, samples).Image()},
        {"fmt size past the end", WaveImageWriter().ChunkDeclaring("fmt ", 0xFFFFFFF0u, {1, 0}).Image()},
        {"short fmt", WaveImageWriter().Chunk("fmt ", {1, 0, 1, 0}).Data(samples).Image()},
        {"not RIFF", {'R', 'I', 'F', 'X', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}},
        {"empty", {}},
    };
    std::vector<uint8_t> truncated = WaveImageWriter::Simple(WaveFormatFields{}, samples);
    truncated.resize(truncated.size() - 7);
    bad.push_back({"truncated", truncated});
    std::vector<uint8_t> riffTooBig = WaveImageWriter::Simple(WaveFormatFields{}, samples);
    // Bytes 4 to 7 hold the RIFF size, low byte first, so setting the lower two claims at least
    // 65535 bytes for an image of a few hundred.
    riffTooBig[4] = 0xFF;
    riffTooBig[5] = 0xFF;
    bad.push_back({"RIFF size past the end", riffTooBig});
    return bad;
}

TEST(WaveImage, FindsFormatAndSamplesPastListAndOddChunks) {
    std::vector<uint8_t> image = ImageWithList();
    WaveImage parsed;
    ASSERT_TRUE(ReadWaveImage(image.data(), image.size(), parsed));
    EXPECT_EQ(parsed.format.samplesPerSec, 22050u);
    EXPECT_EQ(parsed.format.channels, 1);
    EXPECT_EQ(parsed.sampleBytes, 6615u * 2);
    // RIFF header 12, LIST 8 + 5 + pad 1, fmt 8 + 16, data header 8.
    EXPECT_EQ(parsed.samples - image.data(), 12 + 14 + 24 + 8);

    // An odd data chunk as the last one may lack its pad byte.
    std::vector<uint8_t> odd = WaveImageWriter::Simple(WaveFormatFields{.bits = 8, .blockAlign = 1}, std::vector<uint8_t>(101, 128));
    // The 101 data bytes carry a pad byte at the end. Dropping it means the RIFF size must shrink
    // by one as well, or the image would be refused for claiming more than it holds.
    odd.pop_back();
    odd[4] -= 1;
    ASSERT_TRUE(ReadWaveImage(odd.data(), odd.size(), parsed));
    EXPECT_EQ(parsed.sampleBytes, 101u);
}

TEST(WaveImage, RefusesBadImagesWithoutReadingPastThem) {
    for (BadImage& b : BadImages()) {
        WaveImage parsed;
        // An exact-size copy, so that any read past the end shows under the sanitizers.
        std::vector<uint8_t> exact(b.image);
        EXPECT_FALSE(ReadWaveImage(exact.data(), exact.size(), parsed)) << b.what;
    }
}

TEST(WaveImage, CorpusReplaysThroughTheFuzzEntry) {
    std::vector<std::vector<uint8_t>> corpus{ImageWithList(), SoundPlayer::BeepImage()};
    for (BadImage& b : BadImages()) corpus.push_back(b.image);
    // The entry returns 0 for accepted and refused images alike, so this checks that every input
    // runs through to the end.
    for (const auto& input : corpus) EXPECT_EQ(wav_image_fuzz_entry(input.data(), input.size()), 0);
}

using SoundPlayerTest = WaveOutFixture;

TEST_F(SoundPlayerTest, PlaysAnImageAndReturnsAfterItsDurationOnTheClock) {
    const std::vector<uint8_t> image = ImageWithList();
    // Atomic because it is read while the player thread may still write it; the plain `result` is
    // read only after join.
    std::atomic<bool> returned{false};
    bool result = false;
    std::thread player([&] {
        result = SoundPlayer::PlayImage(image.data(), image.size());
        returned = true;
    });
    // The mixer thread and the player both wait on the clock once the sound is queued.
    ASSERT_TRUE(clock_.WaitForWaiters(2));
    Advance(299);
    EXPECT_FALSE(returned.load());
    // Both must be back in their waits, or the last millisecond passes unseen.
    ASSERT_TRUE(clock_.WaitForWaiters(2));
    // No catch-up call is needed here, as join below already waits for the player to see the 300th
    // millisecond.
    clock_.Advance(1);
    player.join();
    EXPECT_TRUE(result);
    const std::vector<int16_t> samples = sink_->Samples();
    // 6615 frames at 22050 Hz become 13230 at 44100 Hz. The value 1234 comes through unscaled
    // because the fixture sets full volume.
    ASSERT_EQ(samples.size(), 2u * 13230);
    for (int16_t s : samples) ASSERT_EQ(s, 1234);
}

TEST_F(SoundPlayerTest, BadImagesReturnFalseWithoutPlaying) {
    for (BadImage& b : BadImages()) {
        std::vector<uint8_t> exact(b.image);
        EXPECT_FALSE(SoundPlayer::PlayImage(exact.data(), exact.size())) << b.what;
    }
    // Gives any sound queued by mistake the time to reach the sink.
    Advance(1000);
    EXPECT_TRUE(sink_->Samples().empty());
}

TEST_F(SoundPlayerTest, ASoundTheDeviceNeverEndsIsCutOff) {
    SetWavePacing(WavePacing::Never);
    const std::vector<uint8_t> image = ImageWithList();
    std::atomic<bool> returned{false};
    std::thread player([&] {
        (void)SoundPlayer::PlayImage(image.data(), image.size());
        returned = true;
    });
    // Under this pacing the test counts on one waiter, the player itself.
    ASSERT_TRUE(clock_.WaitForWaiters(1));
    // The player may wait for the sound's 300 ms plus 1000 ms of grace; a longer wait would leave
    // join hanging.
    clock_.Advance(300 + 1000);
    player.join();
    EXPECT_TRUE(returned.load());
}

TEST_F(SoundPlayerTest, BeepIs880HzFor150Ms) {
    SetWavePacing(WavePacing::Instant);
    ASSERT_TRUE(SoundPlayer::Beep());
    const std::vector<int16_t> samples = sink_->Samples();
    // 150 ms at 44100 Hz is 6615 frames.
    ASSERT_EQ(samples.size(), 2u * 6615);
    size_t crossings = 0;
    for (size_t i = 2; i < samples.size(); i += 2) crossings += (samples[i - 2] < 0) != (samples[i] < 0);
    // Two sign changes per period give 2 * 880 * 0.150 = 264; the tolerance covers where the wave
    // starts and stops.
    EXPECT_NEAR(static_cast<double>(crossings), 2 * 880 * 0.150, 2.0);
}

}  // namespace
}  // namespace platform
