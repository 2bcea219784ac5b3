// The Ogg playback worker's Feed (decode into the PCM buffers and hand them to the output
// thread) beside a plain Tremor ov_read loop over the same file, in decoded seconds per
// second. The wave output completes each buffer at once into the null sink, so the worker
// side also pays for its hand-over and the mixer's pass over the PCM.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "navcore/audio/OggPlaybackWorker.h"
#include "platform/audio/WaveOut.h"
#include "tests/support/PlainOggDecode.h"

namespace {

constexpr uint32_t kFirstChunk = 20480;
constexpr uint32_t kLaterChunk = 4096;  // the audio player's later chunks of a long sound

const std::vector<uint8_t>& LongOgg() {
    static const std::vector<uint8_t> bytes = [] {
        std::ifstream in(std::string(QELMO_OGG_FIXTURES) + "/tone440_long.ogg", std::ios::binary);
        return std::vector<uint8_t>{std::istreambuf_iterator<char>(in), {}};
    }();
    return bytes;
}

// Seconds of sound in `pcmBytes` of the long file (stereo, 16 bits, 44100 Hz).
double SecondsOf(uint64_t pcmBytes) { return static_cast<double>(pcmBytes) / (44100.0 * 4); }

void Report(benchmark::State& state, uint64_t pcmBytes) {
    state.SetBytesProcessed(static_cast<int64_t>(pcmBytes));
    state.counters["decoded_s_per_s"] = benchmark::Counter(SecondsOf(pcmBytes), benchmark::Counter::kIsRate);
}

// The plain loop: PCM bytes of the whole file, 0 when it does not open.
uint64_t DecodePlain(const std::vector<uint8_t>& ogg) {
    uint64_t total = 0;
    (void)testsupport::DecodeOggPlain(ogg, [&](const char*, size_t count) { total += count; });
    return total;
}

void BM_PlainOvRead(benchmark::State& state) {
    const std::vector<uint8_t>& ogg = LongOgg();
    if (ogg.empty()) return state.SkipWithError("no tone440_long.ogg");
    uint64_t total = 0;
    for (auto _ : state) total += DecodePlain(ogg);
    Report(state, total);
}
BENCHMARK(BM_PlainOvRead)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WorkerFeed(benchmark::State& state) {
    const std::vector<uint8_t>& ogg = LongOgg();
    if (ogg.empty()) return state.SkipWithError("no tone440_long.ogg");
    platform::SetWavePacing(platform::WavePacing::Instant);
    const uint64_t perSound = DecodePlain(ogg);
    OggPlaybackWorker worker;
    const auto size = static_cast<uint32_t>(ogg.size());
    uint64_t sounds = 0;
    for (auto _ : state) {
        (void)worker.Begin(ogg.data(), std::min(kFirstChunk, size), size, 0);
        for (uint32_t at = 0, want = std::min(kFirstChunk, size); at < size;
             at += want, want = std::min(kLaterChunk, size - at)) {
            (void)worker.Feed(ogg.data() + at, want);
        }
        worker.Finish();
        (void)worker.WaitForEnd();
        ++sounds;
    }
    // Every sound decodes to what the plain loop gives (the suites check it sample for sample).
    Report(state, sounds * perSound);
    platform::ResetWaveOut();
}
// Real time: the output thread's share counts too.
BENCHMARK(BM_WorkerFeed)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, {{"Feed vs plain ov_read", "BM_WorkerFeed", "BM_PlainOvRead"}});
}
