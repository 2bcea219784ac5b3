/*
 * Checks the bytes WavFileSink leaves on disk after an explicit close, after destruction with
 * nothing written, and after the writing process is killed. Each test writes under its own
 * temporary root through a Linux path and reads the file back through the device-style path for
 * the same place. The output is 44100 Hz, 16-bit stereo behind a 44-byte header.
 */
#include "platform/audio/WavFileSink.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/audio/WaveImage.h"

#include "tests/support/writers/ByteWriter.h"
#include "tests/support/TempDeviceRoot.h"

namespace platform {
namespace {

TEST(WavFileSink, HeaderBytesAreExactAfterClose) {
    TempDeviceRoot root;
    const std::string path = root.LinuxPath("sound.wav");
    WavFileSink sink;
    ASSERT_TRUE(sink.Open(path));
    const int16_t frames[] = {1, -1, 0x1234, -0x1234, 32767, -32767};
    sink.Write(frames, 2);
    // Write counts frames, not samples, so the third frame starts at index 4. The two calls must
    // join up without a gap.
    sink.Write(frames + 4, 1);
    ASSERT_TRUE(sink.Close());

    testsupport::ByteWriter expected;
    // Three frames of 4 bytes are 12 bytes of data; the RIFF size adds the 36 header bytes that
    // follow its own field.
    expected.Str("RIFF").U32(36 + 12).Str("WAVE");
    expected.Str("fmt ").U32(16).U16(1).U16(2).U32(44100).U32(44100 * 4).U16(4).U16(16);
    expected.Str("data").U32(12);
    for (int16_t s : frames) expected.U16(static_cast<uint16_t>(s));
    EXPECT_EQ(root.ReadFile(L"\\sound.wav"), expected.Data());
}

TEST(WavFileSink, EmptyOutputStillGivesAValidFileAndAnUnwritablePathFails) {
    TempDeviceRoot root;
    {
        WavFileSink sink;
        ASSERT_TRUE(sink.Open(root.LinuxPath("empty.wav")));
    }  // closed by the destructor
    const std::vector<uint8_t> bytes = root.ReadFile(L"\\empty.wav");
    ASSERT_EQ(bytes.size(), 44u);
    // Offsets 4 and 40 are the low bytes of the RIFF size and the data size: 36 and 0 when there
    // are no samples.
    EXPECT_EQ(bytes[4], 36);
    EXPECT_EQ(bytes[40], 0);

    WavFileSink bad;
    EXPECT_FALSE(bad.Open(root.LinuxPath("no/such/folder/x.wav")));
}

// A writer killed mid-run never closes its sink: the sizes on disk must already match what
// was written, or players refuse the file (an empty one was all a killed run used to leave).
TEST(WavFileSink, KilledWriterLeavesAReadableFile) {
    TempDeviceRoot root;
    const std::string path = root.LinuxPath("killed.wav");
    constexpr size_t kChunks = 7;
    constexpr size_t kFramesPerChunk = 441;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        WavFileSink sink;
        // _exit skips the exit handlers and stream flushing inherited from the test process. Codes
        // 1 and 2 both fail the WIFSIGNALED check in the parent.
        if (!sink.Open(path)) _exit(1);
        std::vector<int16_t> frames(kFramesPerChunk * 2, 0x0102);
        for (size_t i = 0; i < kChunks; ++i) sink.Write(frames.data(), kFramesPerChunk);
        // SIGKILL cannot be caught, so no destructor runs and nothing still buffered in the
        // process gets written.
        raise(SIGKILL);
        _exit(2);
    }
    int status = 0;
    // The child must be gone before the file is read, or its writes could still be under way.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    const std::vector<uint8_t> bytes = root.ReadFile(L"\\killed.wav");
    // 7 chunks of 441 frames at 4 bytes are 12348 bytes, so the whole file is 12392.
    const uint32_t dataBytes = kChunks * kFramesPerChunk * 4;
    ASSERT_EQ(bytes.size(), 44u + dataBytes);
    WaveImage image;
    ASSERT_TRUE(ReadWaveImage(bytes.data(), bytes.size(), image));
    EXPECT_EQ(image.sampleBytes, dataBytes);
    EXPECT_EQ(image.format.channels, 2);
}

}  // namespace
}  // namespace platform
