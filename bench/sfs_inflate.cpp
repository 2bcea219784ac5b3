// Decoding speed of 32 KB raw-deflate archive blocks: our decoder next to zlib's inflate on
// the same streams. Both report bytes per second of decoded output.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <zlib.h>

#include "foundation/sfs/SfsDecoders.h"
#include "tests/support/SfsArchiveWriter.h"

namespace {

constexpr size_t kBlock = kSfsMaxDecodedBytes;
constexpr uint16_t kMethodDeflate = 8;

// Resembles an element-store data page: coordinate deltas, type codes, flags, street names.
std::vector<uint8_t> MapLikeBlock() {
    static const char* const kNames[] = {"Hauptstrasse", "Bahnhofstrasse", "Rue de la Gare", "Via Roma",
                                         "Main Street",  "Kerkstraat",     "Calle Mayor",    "Dorfstrasse"};
    std::mt19937 rng(2024);
    std::vector<uint8_t> v;
    int32_t x = 1300000;
    int32_t y = 5200000;
    while (v.size() < kBlock) {
        const unsigned points = 2 + rng() % 6;
        v.push_back(static_cast<uint8_t>(0x10 + rng() % 8));
        v.push_back(static_cast<uint8_t>(points));
        for (unsigned i = 0; i < points; ++i) {
            x += static_cast<int32_t>(rng() % 400) - 200;
            y += static_cast<int32_t>(rng() % 400) - 200;
            for (int k = 0; k < 4; ++k) v.push_back(static_cast<uint8_t>(x >> (8 * k)));
            for (int k = 0; k < 4; ++k) v.push_back(static_cast<uint8_t>(y >> (8 * k)));
        }
        if (rng() % 2 == 0) {
            const std::string name = kNames[rng() % 8];
            v.insert(v.end(), name.begin(), name.end());
            v.push_back(0);
        }
    }
    v.resize(kBlock);
    return v;
}

const std::vector<uint8_t>& Stream(int level) {
    static const std::vector<uint8_t> data = MapLikeBlock();
    static std::vector<uint8_t> streams[10];
    if (streams[level].empty()) streams[level] = ZlibRawDeflate(data, level);
    return streams[level];
}

void BM_SfsUnzipBlock(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    const auto& stream = Stream(level);
    const std::vector<uint8_t> framed = SfsMethodBlock(kMethodDeflate, stream);
    std::vector<uint8_t> out(kBlock);
    for (auto _ : state) {
        const int32_t n = SfsUnzipBlock(framed.data(), framed.size(), out.data());
        if (n != static_cast<int32_t>(kBlock)) state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBlock));
    state.counters["ratio"] = static_cast<double>(stream.size()) / kBlock;
}

void BM_ZlibInflate(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    const auto& stream = Stream(level);
    std::vector<uint8_t> out(kBlock);
    z_stream zs{};
    if (inflateInit2(&zs, -15) != Z_OK) {
        state.SkipWithError("inflateInit2 failed");
        return;
    }
    for (auto _ : state) {
        inflateReset(&zs);
        zs.next_in = const_cast<Bytef*>(stream.data());
        zs.avail_in = static_cast<uInt>(stream.size());
        zs.next_out = out.data();
        zs.avail_out = static_cast<uInt>(out.size());
        if (inflate(&zs, Z_FINISH) != Z_STREAM_END || zs.total_out != kBlock) state.SkipWithError("inflate failed");
        benchmark::DoNotOptimize(out.data());
    }
    inflateEnd(&zs);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBlock));
    state.counters["ratio"] = static_cast<double>(stream.size()) / kBlock;
}

// Pairs per compression level, so the two decoders print side by side.
void Levels(benchmark::internal::Benchmark* b) {
    for (int level : {1, 6, 9}) b->Arg(level);
}

}  // namespace

BENCHMARK(BM_SfsUnzipBlock)->Apply(Levels);
BENCHMARK(BM_ZlibInflate)->Apply(Levels);
