// BlockCache::Get through CachedFile::GetBlock: lookups per second of cached blocks with
// 1 and 4 reader threads, random blocks and the same block again (the most recently used
// shortcut). Side by side: a std::map of shared buffers behind a std::mutex, what one
// would write without the cache.
#include <benchmark/benchmark.h>

#include "bench/BenchFiles.h"

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/mapdb/cache/CachedFile.h"
#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/cache/FsrPage.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "platform/files/DevicePath.h"

namespace {

// Compares lookups of cached file blocks with a mutex-guarded map of shared buffers, from one
// thread and from four. A shared fixture writes a 64-block file, opens it through a cache and
// requests each block once before timing starts. All threads work on that one fixture, so
// contention between them is part of the result.
constexpr uint32_t kBlock = 8192;
constexpr uint32_t kBlocks = 64;

class CachedBlocks {
public:
    CachedBlocks() {
        root_ = benchfiles::MakeDeviceRoot();
        std::vector<char> bytes(static_cast<size_t>(kBlock) * kBlocks, 'x');
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the cache opens it.
        std::ofstream(root_ + "/blocks.bin", std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // The budget is twice the file size, in units of 1024 bytes: 2 * 8192 * 64 / 1024 = 1024.
        cache_ = FileCache::Create(2 * kBlock * kBlocks / 1024);
        file_ = cache_->OpenBlockFile(L"\\blocks.bin", 2, 0, 1, kBlock);
        if (!file_) throw std::runtime_error("cannot open the block file");
        for (uint32_t i = 0; i < kBlocks; ++i) {
            file_->GetBlock(i);
            baseline_.emplace(i, std::make_shared<std::vector<uint8_t>>(kBlock));
        }
    }
    // The file is released before its cache, and both before the directory is deleted. The
    // error_code overload keeps a failed removal from throwing out of the destructor.
    ~CachedBlocks() {
        file_ = nullptr;
        cache_ = nullptr;
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    CachedFile& File() { return *file_; }
    // Only the lookup and the pointer copy happen under the lock; the copy keeps the buffer alive
    // for the caller afterwards. The index must be below kBlocks, because a missing key is not
    // checked for.
    std::shared_ptr<std::vector<uint8_t>> Baseline(uint32_t i) {
        std::lock_guard<std::mutex> lock(mutex_);
        return baseline_.find(i)->second;
    }

private:
    // Declared first, so it is constructed before the cache members and destroyed after them.
    SfsModuleInit guard_;
    std::string root_;
    FileCachePtr cache_;
    CachedFilePtr file_;
    std::mutex mutex_;
    std::map<uint32_t, std::shared_ptr<std::vector<uint8_t>>> baseline_;
};

CachedBlocks& Shared() {
    static CachedBlocks blocks;
    return blocks;
}

// Equal seeds give equal sequences, so both random benchmarks visit the same blocks, thread by
// thread. The length is a power of two because callers wrap their index with & 4095.
std::vector<uint32_t> RandomBlocks(int seed) {
    std::mt19937 rng(static_cast<unsigned>(seed));
    std::vector<uint32_t> order(4096);
    for (auto& b : order) b = rng() % kBlocks;
    return order;
}

void BM_BlockCacheGetRandom(benchmark::State& state) {
    CachedFile& file = Shared().File();
    const auto order = RandomBlocks(state.thread_index() + 1);
    size_t i = 0;
    for (auto _ : state) {
        FsrPagePtr page = file.GetBlock(order[i++ & 4095]);
        benchmark::DoNotOptimize(page->Data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BlockCacheGetRandom)->Threads(1)->Threads(4)->UseRealTime();

void BM_BlockCacheGetSameBlock(benchmark::State& state) {
    CachedFile& file = Shared().File();
    for (auto _ : state) {
        FsrPagePtr page = file.GetBlock(3);
        benchmark::DoNotOptimize(page->Data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BlockCacheGetSameBlock)->Threads(1)->Threads(4)->UseRealTime();

void BM_MutexMapRandom(benchmark::State& state) {
    CachedBlocks& shared = Shared();
    const auto order = RandomBlocks(state.thread_index() + 1);
    size_t i = 0;
    for (auto _ : state) {
        auto block = shared.Baseline(order[i++ & 4095]);
        benchmark::DoNotOptimize(block->data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MutexMapRandom)->Threads(1)->Threads(4)->UseRealTime();

}  // namespace
