// The end-to-end runs' loudness check over what the WAV sink writes.
#include "tests/support/WavRecording.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/WavFileSink.h"
#include "tests/support/TempDeviceRoot.h"
#include "tests/support/writers/ByteWriter.h"

namespace testsupport {
namespace {

// A second of silence, then a second of a square wave of +-8000 on both channels.
TEST(WavRecording, TheSinksFileReadsBackAndTheLoudStretchStandsAboveTheSilentOne) {
    TempDeviceRoot root;
    const std::string path = root.LinuxPath("sound.wav");
    platform::WavFileSink sink;
    ASSERT_TRUE(sink.Open(path));
    std::vector<int16_t> second(2 * 44100, 0);
    sink.Write(second.data(), 44100);
    // The index runs over interleaved samples, so the sign flips every 100 frames. As 200 is even,
    // left and right of a frame always share a sign.
    for (size_t i = 0; i < second.size(); ++i) second[i] = (i / 200) % 2 == 0 ? 8000 : -8000;
    sink.Write(second.data(), 44100);
    ASSERT_TRUE(sink.Close());

    WavRecording wav;
    std::string error;
    ASSERT_TRUE(ReadWavRecording(path, wav, error)) << error;
    EXPECT_EQ(wav.sampleRate, 44100u);
    EXPECT_EQ(wav.channels, 2u);
    EXPECT_EQ(wav.Frames(), 2u * 44100);
    EXPECT_EQ(wav.Rms(0, wav.FramesOf(1.0)), 0.0);
    // Rms takes a first frame and a count. From frame 44100, a count of 88200 reaches past the
    // end, and just the 44100 loud frames there are averaged.
    EXPECT_NEAR(wav.Rms(wav.FramesOf(1.0), wav.FramesOf(2.0)), 8000.0, 1.0);  // cut at the end
    // Starts at 22050 and spans 44100 frames, half silent and half loud: the mean square halves,
    // giving 8000 / sqrt(2), about 5657.
    EXPECT_NEAR(wav.Rms(wav.FramesOf(0.5), wav.FramesOf(1.0)), 8000.0 / std::sqrt(2.0), 1.0);
    // A start at the very end leaves no frames, and the result is 0 and not a division by zero.
    EXPECT_EQ(wav.Rms(wav.Frames(), 10), 0.0);
}

TEST(WavRecording, AnEmptyRunIsAnEmptyRecordingAndDamagedFilesAreRefused) {
    TempDeviceRoot root;
    {
        platform::WavFileSink sink;
        ASSERT_TRUE(sink.Open(root.LinuxPath("empty.wav")));
        ASSERT_TRUE(sink.Close());
    }
    WavRecording wav;
    std::string error;
    ASSERT_TRUE(ReadWavRecording(root.LinuxPath("empty.wav"), wav, error)) << error;
    EXPECT_EQ(wav.Frames(), 0u);
    EXPECT_EQ(wav.Rms(0, 100), 0.0);

    // Builds a header alone; `dataBytes` is what it declares, and samples are up to the caller.
    // With 0 declared, the format or bit depth is the sole ground for refusal, since an empty
    // recording is accepted above.
    auto header = [](uint16_t format, uint16_t bits, uint32_t dataBytes) {
        ByteWriter w;
        w.Str("RIFF").U32(36 + dataBytes).Str("WAVE");
        w.Str("fmt ").U32(16).U16(format).U16(2).U32(44100).U32(44100 * 4).U16(4).U16(bits);
        w.Str("data").U32(dataBytes);
        return w;
    };
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // Declares 400 bytes of samples but carries 4.
    ByteWriter cut = header(1, 16, 400);
    cut.U16(1).U16(2);
    ByteWriter noTag;
    noTag.Str("RIFX").U32(4).Str("WAVE");
    std::vector<uint8_t> cutHeader = header(1, 16, 0).Data();
    // 20 bytes end right after the fmt chunk's own tag and size, before any of its fields.
    cutHeader.resize(20);
    const Case cases[] = {{"cut samples", cut.Data()}, {"float", header(3, 32, 0).Data()}, {"8-bit", header(1, 8, 0).Data()},
                          {"no tag", noTag.Data()}, {"cut header", cutHeader}};
    for (const Case& c : cases) {
        root.WriteFile(L"\\bad.wav", c.bytes);
        WavRecording bad;
        EXPECT_FALSE(ReadWavRecording(root.LinuxPath("bad.wav"), bad, error)) << c.name;
    }
    EXPECT_FALSE(ReadWavRecording(root.LinuxPath("missing.wav"), wav, error));
}

}  // namespace
}  // namespace testsupport
