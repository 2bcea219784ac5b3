#include "platform/audio/WavFileSink.h"

#include <gtest/gtest.h>

#include <vector>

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
    sink.Write(frames + 4, 1);
    ASSERT_TRUE(sink.Close());

    testsupport::ByteWriter expected;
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
    EXPECT_EQ(bytes[4], 36);
    EXPECT_EQ(bytes[40], 0);

    WavFileSink bad;
    EXPECT_FALSE(bad.Open(root.LinuxPath("no/such/folder/x.wav")));
}

}  // namespace
}  // namespace platform
