/*
 * Computes a sine sample by sample, scales it by a fade at both ends and wraps it as 16-bit PCM.
 */
#include "tools/guic/ToneWriter.h"

#include <algorithm>
#include <cmath>

#include "tests/support/writers/WaveImageWriter.h"

namespace guic {
namespace {

constexpr double kAmplitude = 12000.0;
// 22050 / 200 gives 110 samples, about 5 ms at each end.
constexpr uint32_t kFadeSamples = kToneSampleRate / 200;

}  // namespace

std::vector<uint8_t> WriteTone(int32_t frequency, int32_t millis) {
    // A zero or negative length counts as 1 ms, which gives 22 samples.
    const uint32_t count = kToneSampleRate * static_cast<uint32_t>(std::max(millis, 1)) / 1000;
    const double step = 2.0 * M_PI * frequency / kToneSampleRate;
    std::vector<int16_t> samples(count);
    for (uint32_t i = 0; i < count; ++i) {
        // Distance to the nearer end, so the first and last samples are both 0.
        const uint32_t edge = std::min(i, count - 1 - i);
        const double fade = edge < kFadeSamples ? static_cast<double>(edge) / kFadeSamples : 1.0;
        samples[i] = static_cast<int16_t>(std::lround(kAmplitude * fade * std::sin(step * i)));
    }
    testsupport::WaveFormatFields format;
    format.rate = kToneSampleRate;
    return testsupport::WaveImageWriter::Simple(format, testsupport::WaveImageWriter::Pcm16(samples));
}

}  // namespace guic
