/*
 * Feeds PCM voices of differing formats to a Mixer and checks the 44100 Hz stereo samples it
 * renders. Frames turns sample values into the bytes of a format, and MixAll queues one header per
 * input, renders once and trims the result to the frames produced. The tests cover exact sums and
 * clamping, the end of the last voice, resampling, and a hash that pins the whole output for a
 * fixed input.
 */
#include "platform/audio/Mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/platform/audio/WaveOutFixture.h"

namespace platform {
namespace {

// Interleaved PCM bytes of one frame per entry (each entry: one value per channel).
std::vector<uint8_t> Frames(const WaveFormat& f, const std::vector<std::vector<int16_t>>& frames) {
    std::vector<uint8_t> out;
    for (const auto& frame : frames) {
        for (int16_t v : frame) {
            if (f.bitsPerSample == 8) {
                // 8-bit PCM is unsigned around 128, so just the high byte is kept: 0x0300 becomes
                // 3 + 128 = 131, which the mixer widens back to 768.
                out.push_back(static_cast<uint8_t>((v >> 8) + 128));
            } else {
                out.push_back(static_cast<uint8_t>(v));
                // The cast to unsigned makes the shift bring in zeros for negative values; the low
                // byte goes first, as PCM is little-endian.
                out.push_back(static_cast<uint8_t>(static_cast<uint16_t>(v) >> 8));
            }
        }
    }
    return out;
}

struct Input {
    WaveFormat format;
    std::vector<uint8_t> bytes;
    WaveHeader header;
};

// The mixer receives the address of each header, and each header points into its input's bytes, so
// `inputs` must neither grow nor go away before Render returns. The pointers are set here and not
// by the caller because building the vector from a braced list copies the inputs, byte buffers
// included.
std::vector<int16_t> MixAll(std::vector<Input>& inputs, size_t frames) {
    Mixer mixer;
    for (Input& in : inputs) {
        in.header.data = in.bytes.data();
        in.header.bufferLength = static_cast<uint32_t>(in.bytes.size());
        mixer.AddVoice(in.format, 0)->Queue(&in.header);
    }
    std::vector<int16_t> out(2 * frames);
    std::vector<WaveHeader*> finished;
    // Render runs before the resize, so it still sees the full buffer. It returns frames, and each
    // frame is two samples.
    out.resize(2 * mixer.Render(out.data(), frames, finished));
    return out;
}

TEST(Mixer, DifferentFormatsSumToExactValuesAndSaturate) {
    struct Case {
        int16_t mono8;  // an 8-bit mono voice at 11025 Hz (its high byte is what survives)
        int16_t left, right;  // a 16-bit stereo voice at 44100 Hz
        int16_t expectLeft, expectRight;
    };
    // In the second row the left side would be 32512 + 30000 = 62512 and is clamped to 32767. In
    // the third it would be -62768 and stops at -32767, not -32768, though an unclamped sum may go
    // below that, as long as it fits.
    const Case cases[] = {
        {0x0300, 2000, -3000, 768 + 2000, 768 - 3000},
        {0x7F00, 30000, 0, 32767, 32512},
        {static_cast<int16_t>(-0x8000), -30000, 100, -32767, -32768 + 100},
    };
    for (const Case& c : cases) {
        const WaveFormat a = MakePcmFormat(1, 11025, 8);
        const WaveFormat b = MakePcmFormat(2, 44100, 16);
        std::vector<Input> inputs{
            {a, Frames(a, std::vector<std::vector<int16_t>>(1000, {c.mono8})), {}},
            {b, Frames(b, std::vector<std::vector<int16_t>>(4000, {c.left, c.right})), {}},
        };
        // 1000 frames at 11025 Hz and 4000 at 44100 Hz both last 4000 output frames, so neither
        // voice runs out within 3900.
        const std::vector<int16_t> out = MixAll(inputs, 3900);
        ASSERT_EQ(out.size(), 2u * 3900);
        for (size_t i = 0; i < out.size(); i += 2) {
            ASSERT_EQ(out[i], c.expectLeft) << i;
            ASSERT_EQ(out[i + 1], c.expectRight) << i;
        }
    }
}

TEST(Mixer, StopsWhenTheLastVoiceRunsOut) {
    const WaveFormat f = MakePcmFormat(1, 22050, 16);
    std::vector<Input> inputs{{f, Frames(f, std::vector<std::vector<int16_t>>(2205, {100})), {}}};
    const std::vector<int16_t> out = MixAll(inputs, 10000);
    // 2205 frames at 22050 Hz make 4410 at 44100 Hz; the rest of the 10000 asked for is not padded
    // with silence.
    EXPECT_EQ(out.size(), 2u * 4410);
    EXPECT_EQ(LoadWaveHeaderFlags(inputs[0].header) & kWaveHeaderDone, 0u);  // the mixer only lists it
}

// Counts sign changes in one channel; the stride is the channel count, and a sample of 0 counts as
// non-negative.
size_t ZeroCrossings(const std::vector<int16_t>& samples, size_t stride) {
    size_t count = 0;
    for (size_t i = stride; i < samples.size(); i += stride) {
        if ((samples[i - stride] < 0) != (samples[i] < 0)) ++count;
    }
    return count;
}

TEST(Mixer, ResampledSineKeepsItsZeroCrossings) {
    const WaveFormat f = MakePcmFormat(1, 22050, 16);
    std::vector<std::vector<int16_t>> frames;
    std::vector<int16_t> mono;
    for (int i = 0; i < 22050 / 5; ++i) {  // 200 ms of 1 kHz, offset so no sample is 0
        const double phase = 2.0 * M_PI * 1000.0 * (i + 0.25) / 22050.0;
        mono.push_back(static_cast<int16_t>(std::lround(10000.0 * std::sin(phase))));
        frames.push_back({mono.back()});
    }
    std::vector<Input> inputs{{f, Frames(f, frames), {}}};
    const std::vector<int16_t> out = MixAll(inputs, 44100);
    EXPECT_EQ(out.size(), 2u * 8820);
    const size_t expected = ZeroCrossings(mono, 1);
    // 200 ms of 1 kHz is 200 periods or 400 half-waves, with 399 sign changes between them.
    EXPECT_EQ(expected, 399u);
    EXPECT_EQ(ZeroCrossings(out, 2), expected);
    // Left and right carry the same mono signal.
    for (size_t i = 0; i < out.size(); i += 2) ASSERT_EQ(out[i], out[i + 1]);
}

TEST(Mixer, FixedInputGivesAFixedOutput) {
    uint32_t seed = 12345;
    auto next = [&] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int16_t>(seed >> 16);
    };
    const WaveFormat a = MakePcmFormat(1, 11025, 8), b = MakePcmFormat(1, 22050, 16), c = MakePcmFormat(2, 8000, 16);
    std::vector<std::vector<int16_t>> fa, fb, fc;
    // The order of these three loops is part of the fixed input, since they share one seed. Within
    // a braced list the two next() calls run left to right, so the stereo pairs are fixed too.
    for (int i = 0; i < 2000; ++i) fa.push_back({next()});
    for (int i = 0; i < 4000; ++i) fb.push_back({static_cast<int16_t>(next() / 2)});
    for (int i = 0; i < 1500; ++i) fc.push_back({next(), next()});
    std::vector<Input> inputs{{a, Frames(a, fa), {}}, {b, Frames(b, fb), {}}, {c, Frames(c, fc), {}}};
    const std::vector<int16_t> out = MixAll(inputs, 10000);
    uint64_t hash = 1469598103934665603ull;  // FNV-1a over the little-endian samples
    for (int16_t s : out) {
        for (int k = 0; k < 2; ++k) {
            hash ^= static_cast<uint8_t>(static_cast<uint16_t>(s) >> (8 * k));
            hash *= 1099511628211ull;
        }
    }
    // 1500 frames at 8000 Hz give 1500 * 44100 / 8000 = 8268.75, rounded up to 8269; the other two
    // voices end at 8000.
    EXPECT_EQ(out.size(), 2u * 8269);  // the 8000 Hz voice lasts longest
    EXPECT_EQ(hash, 8580817895594186548ull);
}

}  // namespace
}  // namespace platform
