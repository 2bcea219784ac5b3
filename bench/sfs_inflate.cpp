// Decoding speed of 32 KB raw-deflate archive blocks: our decoder next to zlib's inflate
// and libdeflate on the same streams. The blocks are cut from real files of the machine
// (text, program code, fonts, data tables), read when the benchmark starts, and compressed
// by zlib in every stream class an archive tool may produce: levels 1, 6 and 9,
// Huffman-only, run-length and fixed codes. Every benchmark decodes all blocks of one class
// per iteration and reports bytes per second of decoded output.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <libdeflate.h>
#include <zlib.h>

#include "bench/RatioReporter.h"
#include "foundation/sfs/SfsDecoders.h"

namespace {

// The largest size the archive decoder produces. Each block is exactly this long, so every decoder
// can be checked against one fixed output size and needs a buffer no larger.
constexpr size_t kBlock = kSfsMaxDecodedBytes;
constexpr size_t kBlocksPerFile = 4;

// Files found on any Debian machine with the build's packages; missing ones are skipped.
const char* const kSourceFiles[] = {
    "/usr/share/common-licenses/GPL-3",
    "/usr/share/perl/5.36/unicore/Name.pl",
    "/usr/share/X11/locale/en_US.UTF-8/Compose",
    "/usr/share/cmake-3.25/Modules/FindBoost.cmake",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/lib/x86_64-linux-gnu/libstdc++.so.6",
    "/usr/lib/x86_64-linux-gnu/libz.so.1",
    "/usr/bin/cmake",
};

// One way of compressing: level and strategy go to deflateInit2 unchanged, the name appears in the
// ratio labels.
struct StreamClass {
    const char* name;
    int level;
    int strategy;
};

// The position in this table is the benchmark argument, so "huffman" runs as class:3. Reordering
// the entries changes which class a benchmark name stands for.
constexpr StreamClass kClasses[] = {
    {"level1", 1, Z_DEFAULT_STRATEGY},  {"level6", 6, Z_DEFAULT_STRATEGY}, {"level9", 9, Z_DEFAULT_STRATEGY},
    {"huffman", 6, Z_HUFFMAN_ONLY},     {"rle", 6, Z_RLE},                 {"fixed", 6, Z_FIXED},
};
constexpr size_t kClassCount = std::size(kClasses);

std::vector<std::vector<uint8_t>> CutBlocks() {
    std::vector<std::vector<uint8_t>> blocks;
    for (const char* path : kSourceFiles) {
        std::ifstream file(path, std::ios::binary);
        if (!file) continue;
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // Besides leaving out files that cannot fill a block, this keeps the unsigned subtraction
        // below from wrapping around.
        if (bytes.size() < kBlock) continue;
        // Evenly spread over the file, so headers and bodies both take part.
        const size_t stride = (bytes.size() - kBlock) / kBlocksPerFile;
        for (size_t i = 0; i < kBlocksPerFile; ++i) {
            // The last block starts at three strides, so it stays inside the file. With 160 KB the
            // stride is (160 - 32) / 4 = 32 KB and the blocks start at 0, 32, 64 and 96 KB; a file
            // of exactly one block gives the same block four times.
            const auto* at = bytes.data() + i * stride;
            blocks.emplace_back(at, at + kBlock);
        }
    }
    if (blocks.empty()) std::fprintf(stderr, "sfs_inflate: none of the source files is readable\n");
    return blocks;
}

// Returns an empty vector when zlib fails. The window bits of -15 ask for a raw stream with a 32
// KB window, without zlib's header and checksum, which is the form all three decoders are given.
std::vector<uint8_t> RawDeflate(const std::vector<uint8_t>& data, const StreamClass& c) {
    z_stream zs{};
    std::vector<uint8_t> out;
    if (deflateInit2(&zs, c.level, Z_DEFLATED, -15, 9, c.strategy) != Z_OK) return out;
    // deflateBound is an upper limit for these settings, so a single deflate call with Z_FINISH
    // can complete the stream. It is asked after deflateInit2 because it depends on the stream's
    // parameters.
    out.resize(deflateBound(&zs, data.size()));
    // zlib declares the input pointer without const but does not write through it.
    zs.next_in = const_cast<Bytef*>(data.data());
    zs.avail_in = static_cast<uInt>(data.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    const int rc = deflate(&zs, Z_FINISH);
    // Cuts the buffer down to the bytes written. This reads total_out before deflateEnd releases
    // the stream's state.
    out.resize(rc == Z_STREAM_END ? zs.total_out : 0);
    deflateEnd(&zs);
    return out;
}

struct Corpus {
    std::vector<std::vector<uint8_t>> blocks;
    // streams[k][i] is blocks[i] compressed with kClasses[k]; framed uses the same indices.
    std::vector<std::vector<uint8_t>> streams[kClassCount];
    std::vector<std::vector<uint8_t>> framed[kClassCount];  // with the archive's method word
};

// Built on the first call and then shared by all benchmarks. They call it before their timed
// loops, so reading and compressing the files is not measured.
const Corpus& GetCorpus() {
    static const Corpus corpus = [] {
        Corpus c;
        c.blocks = CutBlocks();
        for (size_t k = 0; k < kClassCount; ++k) {
            for (const auto& block : c.blocks) {
                std::vector<uint8_t> stream = RawDeflate(block, kClasses[k]);
                std::vector<uint8_t> framed = {8, 0};
                // The copy into framed must come before the move below, which gives the stream's
                // contents away.
                framed.insert(framed.end(), stream.begin(), stream.end());
                c.streams[k].push_back(std::move(stream));
                c.framed[k].push_back(std::move(framed));
            }
        }
        return c;
    }();
    return corpus;
}

// Adds the throughput and the compression ratio after the loop. Speed counts decoded bytes, so
// classes that compress differently stay comparable: 32 blocks make 1 MB per iteration.
void Finish(benchmark::State& state, size_t k) {
    const Corpus& c = GetCorpus();
    size_t compressed = 0;
    for (const auto& s : c.streams[k]) compressed += s.size();
    const size_t decoded = c.blocks.size() * kBlock;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * decoded));
    // Compressed size divided by decoded size, so smaller means better compressed. Without blocks
    // it is 0 instead of a division by zero.
    state.counters["ratio"] = decoded ? static_cast<double>(compressed) / static_cast<double>(decoded) : 0;
}

void BM_SfsUnzipBlock(benchmark::State& state) {
    const size_t k = static_cast<size_t>(state.range(0));
    const Corpus& c = GetCorpus();
    std::vector<uint8_t> out(kBlock);
    for (auto _ : state) {
        for (const auto& framed : c.framed[k]) {
            const int32_t n = SfsUnzipBlock(framed.data(), framed.size(), out.data());
            // The return value must equal the full block size; any other value marks the run as
            // failed.
            if (n != static_cast<int32_t>(kBlock)) state.SkipWithError("decode failed");
            benchmark::DoNotOptimize(out.data());
        }
    }
    Finish(state, k);
}

void BM_ZlibInflate(benchmark::State& state) {
    const size_t k = static_cast<size_t>(state.range(0));
    const Corpus& c = GetCorpus();
    std::vector<uint8_t> out(kBlock);
    z_stream zs{};
    // The window bits must match those in RawDeflate, as inflate would otherwise expect a zlib
    // header.
    if (inflateInit2(&zs, -15) != Z_OK) {
        state.SkipWithError("inflateInit2 failed");
        return;
    }
    for (auto _ : state) {
        for (const auto& stream : c.streams[k]) {
            // Resetting keeps the allocated state, so setting up the decoder is not part of the
            // timing. It also sets total_out back to 0, which the size check below needs.
            inflateReset(&zs);
            zs.next_in = const_cast<Bytef*>(stream.data());
            zs.avail_in = static_cast<uInt>(stream.size());
            zs.next_out = out.data();
            zs.avail_out = static_cast<uInt>(out.size());
            // The output buffer holds the whole block, so one call with Z_FINISH must reach the
            // end of the stream.
            if (inflate(&zs, Z_FINISH) != Z_STREAM_END || zs.total_out != kBlock) state.SkipWithError("inflate failed");
            benchmark::DoNotOptimize(out.data());
        }
    }
    inflateEnd(&zs);
    Finish(state, k);
}

void BM_Libdeflate(benchmark::State& state) {
    const size_t k = static_cast<size_t>(state.range(0));
    const Corpus& c = GetCorpus();
    std::vector<uint8_t> out(kBlock);
    // One decompressor serves all streams, so its allocation stays outside the timed loop, as with
    // zlib above.
    libdeflate_decompressor* d = libdeflate_alloc_decompressor();
    for (auto _ : state) {
        for (const auto& stream : c.streams[k]) {
            size_t n = 0;
            // Because the size is asked for through n, libdeflate also reports success for an
            // output shorter than the buffer; hence the separate comparison with kBlock.
            if (libdeflate_deflate_decompress(d, stream.data(), stream.size(), out.data(), out.size(), &n) !=
                    LIBDEFLATE_SUCCESS ||
                n != kBlock) {
                state.SkipWithError("libdeflate failed");
            }
            benchmark::DoNotOptimize(out.data());
        }
    }
    libdeflate_free_decompressor(d);
    Finish(state, k);
}

// Registers one run per stream class, named like BM_ZlibInflate/class:0.
void Classes(benchmark::internal::Benchmark* b) {
    b->ArgName("class");
    for (size_t k = 0; k < kClassCount; ++k) b->Arg(static_cast<int64_t>(k));
}

}  // namespace

BENCHMARK(BM_SfsUnzipBlock)->Apply(Classes);
BENCHMARK(BM_ZlibInflate)->Apply(Classes);
BENCHMARK(BM_Libdeflate)->Apply(Classes);

int main(int argc, char** argv) {
    std::vector<bench::Comparison> comparisons;
    // Two comparisons for each class, 12 in all, with our decoder named first both times. The
    // suffix must be spelled as Classes registers it, or the names will not match.
    for (size_t k = 0; k < kClassCount; ++k) {
        const std::string arg = "/class:" + std::to_string(k);
        comparisons.push_back({std::string("deflate ") + kClasses[k].name + " vs zlib", "BM_SfsUnzipBlock" + arg,
                               "BM_ZlibInflate" + arg});
        comparisons.push_back({std::string("deflate ") + kClasses[k].name + " vs libdeflate",
                               "BM_SfsUnzipBlock" + arg, "BM_Libdeflate" + arg});
    }
    return bench::RunWithRatios(argc, argv, comparisons);
}
