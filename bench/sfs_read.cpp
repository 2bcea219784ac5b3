// Reading archive entries through SFS_Read and the decoded-block pool: sequential reads
// (one decode per block) and random reads (a decode whenever the block left the pool),
// for raw, LZSS and deflate blocks. Reports bytes per second delivered to the caller.
#include <benchmark/benchmark.h>

#include "bench/BenchFiles.h"

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/sfs/SfsArchive.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "platform/files/DevicePath.h"
#include "platform/files/File.h"
#include "tests/support/writers/SfsArchiveWriter.h"

namespace {

constexpr size_t kEntrySize = 4u << 20;  // 128 blocks
constexpr uint32_t kBlock = 32768;
constexpr uint32_t kDefaultPool = 262144;

const SfsBlockCoding kCodings[] = {SfsBlockCoding::Raw, SfsBlockCoding::Lzss, SfsBlockCoding::DeflateDynamic};
const wchar_t* const kEntries[] = {L"\\Raw\\data.bin", L"\\Lzss\\data.bin", L"\\Deflate\\data.bin"};
const wchar_t* const kMountPoints[] = {L"\\Raw", L"\\Lzss", L"\\Deflate"};

// Three archives of the same text-like content in a temporary device root, mounted for
// the whole run.
class Archives {
public:
    Archives() {
        root_ = benchfiles::MakeDeviceRoot();
        const std::vector<uint8_t> content = SfsSampleText(kEntrySize, 17);
        for (size_t i = 0; i < std::size(kCodings); ++i) {
            const std::vector<uint8_t> archive = SfsArchiveWriter().AddFile("data.bin", content).SetCoding(kCodings[i]).Build();
            const std::string name = "archive" + std::to_string(i) + ".sfs";
            std::ofstream(root_ + "/" + name, std::ios::binary)
                .write(reinterpret_cast<const char*>(archive.data()), static_cast<std::streamsize>(archive.size()));
            const std::wstring path = L"\\archive" + std::to_wstring(i) + L".sfs";
            if (!SFS_Mount(path.c_str(), kMountPoints[i], platform::kGenericRead, platform::kShareRead, kSfsReadBuffered)) {
                throw std::runtime_error("mount failed");
            }
        }
    }
    ~Archives() {
        for (const wchar_t* point : kMountPoints) SFS_Unmount(point);
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

private:
    SfsModuleInit guard_;
    std::string root_;
};

Archives& Shared() {
    static Archives archives;
    return archives;
}

platform::Handle OpenEntry(benchmark::State& state, int coding) {
    Shared();
    platform::Handle h = SFS_OpenFile(kEntries[coding], platform::kGenericRead, platform::kShareRead, nullptr,
                                      static_cast<uint32_t>(platform::Creation::OpenExisting), 0, nullptr);
    if (h == kSfsInvalidHandle) state.SkipWithError("cannot open the entry");
    return h;
}

// Args: coding index, piece size.
void BM_SequentialRead(benchmark::State& state) {
    const int coding = static_cast<int>(state.range(0));
    const uint32_t piece = static_cast<uint32_t>(state.range(1));
    platform::Handle h = OpenEntry(state, coding);
    std::vector<uint8_t> buffer(piece);
    for (auto _ : state) {
        SFS_Seek(h, 0, nullptr, 0);
        uint32_t got = 0;
        do {
            SFS_Read(h, buffer.data(), piece, &got, nullptr);
        } while (got != 0);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kEntrySize));
    SFS_Close(h);
}

// Args: coding index, decoded-pool budget in blocks. 512-byte reads at random places of
// the whole entry: with the default 8-block pool nearly every read decodes a block; with
// 128 blocks the entry stays decoded after the first round.
void BM_RandomRead(benchmark::State& state) {
    const int coding = static_cast<int>(state.range(0));
    SFS_SetCacheSize(kSfsDecodedBlockPool, static_cast<uint32_t>(state.range(1)) * kBlock);
    platform::Handle h = OpenEntry(state, coding);
    constexpr uint32_t kPiece = 512;
    std::mt19937 rng(5);
    std::uniform_int_distribution<uint32_t> where(0, static_cast<uint32_t>(kEntrySize) - kPiece);
    std::vector<uint8_t> buffer(kPiece);
    for (auto _ : state) {
        uint32_t got = 0;
        SFS_Seek(h, static_cast<int32_t>(where(rng)), nullptr, 0);
        SFS_Read(h, buffer.data(), kPiece, &got, nullptr);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kPiece);
    SFS_Close(h);
    SFS_SetCacheSize(kSfsDecodedBlockPool, kDefaultPool);
}

void CodingNames(benchmark::internal::Benchmark* b, const std::vector<int64_t>& second) {
    b->ArgNames({"coding", "arg"});
    for (int64_t coding = 0; coding < static_cast<int64_t>(std::size(kCodings)); ++coding) {
        for (int64_t s : second) b->Args({coding, s});
    }
}

}  // namespace

// coding 0 raw, 1 LZSS, 2 deflate; arg: piece size.
BENCHMARK(BM_SequentialRead)->Apply([](auto* b) { CodingNames(b, {512, 4096, 65536}); });
// coding 0 raw, 1 LZSS, 2 deflate; arg: pool blocks.
BENCHMARK(BM_RandomRead)->Apply([](auto* b) { CodingNames(b, {8, 128}); });
