/*
 * Checks how a textual output choice is parsed into a kind and a target, and how selecting one
 * swaps the sink that the wave output plays into. The selection tests run on the wave fixture,
 * whose SetUp has already installed a recording sink for a successful choice to replace.
 * SetAudioSink(nullptr) hands back the sink in place, so a dynamic_cast on it shows what was
 * selected.
 */
#include "platform/audio/AudioOutputOption.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/audio/NullSink.h"
#include "platform/audio/WavFileSink.h"
#include "platform/debug/DebugOutput.h"
#include "tests/platform/audio/WaveOutFixture.h"
#include "tests/support/TempDeviceRoot.h"

namespace platform {
namespace {

TEST(AudioOutputOption, ParsesTheFourForms) {
    using Kind = AudioOutputOption::Kind;
    struct Case {
        const char* value;
        bool ok;
        Kind kind;
        const char* target;
    };
    // Only the first colon splits kind from target, so "alsa:hw:1,0" yields "hw:1,0". Names are
    // case-sensitive, and "wav:" needs a path after it.
    const Case cases[] = {
        {"auto", true, Kind::Auto, "default"},
        {"null", true, Kind::Null, ""},
        {"alsa", true, Kind::Alsa, "default"},
        {"alsa:hw:1,0", true, Kind::Alsa, "hw:1,0"},
        {"wav:build/release/sound.wav", true, Kind::Wav, "build/release/sound.wav"},
        {"wav:", false, Kind::Auto, ""},
        {"", false, Kind::Auto, ""},
        {"pulse", false, Kind::Auto, ""},
        {"NULL", false, Kind::Auto, ""},
    };
    for (const Case& c : cases) {
        AudioOutputOption option;
        EXPECT_EQ(ParseAudioOutputOption(c.value, option), c.ok) << c.value;
        // Kind and target in the refused rows are placeholders, never compared.
        if (!c.ok) continue;
        EXPECT_EQ(option.kind, c.kind) << c.value;
        EXPECT_EQ(option.target, c.target) << c.value;
    }
}

using AudioOutputSelection = WaveOutFixture;

TEST_F(AudioOutputSelection, UnknownAlsaDeviceLogsOneLineAndPlaysToTheNullSink) {
    // Earlier lines must go, or the count of one below would include them.
    ClearDebugOutput();
    ASSERT_TRUE(SelectAudioOutput("alsa:nosuchdevice"));
    const auto lines = DebugOutputLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(L"nosuchdevice"), std::wstring::npos);

    // The sound still plays, to the null sink, and completes on time.
    const WaveFormat format = MakePcmFormat(1, 22050, 16);
    HWaveOut h = Open(format);
    std::vector<uint8_t> data = ConstantPcm(format, 100, 300);
    WaveHeader header;
    Play(h, header, data);
    Advance(100);
    EXPECT_TRUE(Flags(header) & kWaveHeaderDone);
    std::unique_ptr<AudioSink> installed = SetAudioSink(nullptr);
    auto* null = dynamic_cast<NullSink*>(installed.get());
    ASSERT_NE(null, nullptr);
    // 100 ms is 2205 frames at 22050 Hz, which become 4410 at the output's 44100 Hz.
    EXPECT_EQ(null->Frames(), 4410u);
}

TEST_F(AudioOutputSelection, WavAndNullAreInstalledAndBadValuesChangeNothing) {
    TempDeviceRoot root;
    ASSERT_TRUE(SelectAudioOutput("wav:" + root.LinuxPath("out.wav")));
    // A refused value must leave the WAV sink installed, which the cast below confirms.
    EXPECT_FALSE(SelectAudioOutput("speaker"));
    std::unique_ptr<AudioSink> installed = SetAudioSink(nullptr);
    EXPECT_NE(dynamic_cast<WavFileSink*>(installed.get()), nullptr);
    // Destroying the sink closes the file; with nothing played it holds just the 44-byte header.
    installed.reset();
    EXPECT_EQ(root.ReadFile(L"\\out.wav").size(), 44u);

    ASSERT_TRUE(SelectAudioOutput("null"));
    installed = SetAudioSink(nullptr);
    EXPECT_NE(dynamic_cast<NullSink*>(installed.get()), nullptr);
}

}  // namespace
}  // namespace platform
