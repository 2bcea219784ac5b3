// Mixer throughput: 1, 4 and 8 voices of mixed PCM formats into S16 stereo at 44.1 kHz,
// next to a plain loop that only sums voices already at the output format (the floor:
// no conversion, no resampling, no gains).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/audio/Mixer.h"
#include "platform/audio/WaveFormat.h"
#include "platform/audio/WaveHeader.h"

namespace {

using platform::WaveFormat;

// Measures how fast the mixer renders one second of stereo from 1, 4 or 8 voices, next to a bare
// summing loop over the same number of frames. The inputs are synthesised before the timed loops.
// Both sides count 44100 frames per iteration, so their item rates compare directly.
constexpr size_t kOutputFrames = 44100;  // one second per iteration
// Must divide kOutputFrames, here into 100 chunks. Otherwise the last chunk would run beyond one
// second, and the plain loop would read past the end of its voices.
constexpr size_t kChunk = 441;

const WaveFormat kFormats[] = {
    platform::MakePcmFormat(1, 11025, 8),
    platform::MakePcmFormat(1, 22050, 16),
    platform::MakePcmFormat(2, 44100, 16),
    platform::MakePcmFormat(2, 32000, 16),
};

// One second of a tone in `format`.
std::vector<uint8_t> Tone(const WaveFormat& f, int voice) {
    std::vector<uint8_t> out;
    for (uint32_t i = 0; i < f.samplesPerSec; ++i) {
        const auto v = static_cast<int16_t>(6000 * std::sin(0.01 * (voice + 1) * i));
        for (int c = 0; c < f.channels; ++c) {
            if (f.bitsPerSample == 8) {
                // 8-bit PCM is unsigned with silence at 128: a sample of 6000 gives 23 + 128 =
                // 151, and -6000 gives -24 + 128 = 104.
                out.push_back(static_cast<uint8_t>((v >> 8) + 128));
            } else {
                // 16-bit samples are stored low byte first.
                out.push_back(static_cast<uint8_t>(v));
                out.push_back(static_cast<uint8_t>(static_cast<uint16_t>(v) >> 8));
            }
        }
    }
    return out;
}

void BM_Mixer(benchmark::State& state) {
    const int voices = static_cast<int>(state.range(0));
    std::vector<std::vector<uint8_t>> data;
    // Voices cycle through the four formats, so eight voices use each one twice. AddVoice below
    // must pick the same index, or the bytes would be read in the wrong format.
    for (int v = 0; v < voices; ++v) data.push_back(Tone(kFormats[v % 4], v));
    std::vector<platform::WaveHeader> headers(voices);
    std::vector<int16_t> out(2 * kChunk);
    std::vector<platform::WaveHeader*> finished;
    for (auto _ : state) {
        // A new mixer per iteration starts every voice from the beginning of its buffer; creating
        // it and queueing the headers is part of the measured time.
        platform::Mixer mixer;
        for (int v = 0; v < voices; ++v) {
            headers[v].data = data[v].data();
            headers[v].bufferLength = static_cast<uint32_t>(data[v].size());
            mixer.AddVoice(kFormats[v % 4], 0)->Queue(&headers[v]);
        }
        for (size_t done = 0; done < kOutputFrames; done += kChunk) {
            benchmark::DoNotOptimize(mixer.Render(out.data(), kChunk, finished));
            benchmark::ClobberMemory();
        }
        // Emptied so that the list does not grow from one iteration to the next; the vector keeps
        // its capacity.
        finished.clear();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kOutputFrames));
}
BENCHMARK(BM_Mixer)->Arg(1)->Arg(4)->Arg(8);

void BM_PlainSumLoop(benchmark::State& state) {
    const int voices = static_cast<int>(state.range(0));
    std::vector<std::vector<int16_t>> data(voices, std::vector<int16_t>(2 * kOutputFrames));
    for (int v = 0; v < voices; ++v) {
        for (size_t i = 0; i < data[v].size(); ++i) data[v][i] = static_cast<int16_t>(6000 * std::sin(0.01 * (v + 1) * i));
    }
    std::vector<int16_t> out(2 * kChunk);
    for (auto _ : state) {
        for (size_t done = 0; done < kOutputFrames; done += kChunk) {
            for (size_t i = 0; i < 2 * kChunk; ++i) {
                // Eight voices peaking near 6000 can approach 48000, beyond 16 bits, so the sum is
                // kept in 32 bits and clamped afterwards.
                int32_t sum = 0;
                for (int v = 0; v < voices; ++v) sum += data[v][2 * done + i];
                out[i] = static_cast<int16_t>(std::clamp(sum, -32767, 32767));
            }
            benchmark::DoNotOptimize(out.data());
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kOutputFrames));
}
BENCHMARK(BM_PlainSumLoop)->Arg(1)->Arg(4)->Arg(8);

}  // namespace
