// FsrFile::Find latency on a keyed record file of 100000 records (32-bit keys), mapped
// and read block by block through the cache, against std::lower_bound over the same keys
// in memory.
#include <benchmark/benchmark.h>

#include "bench/BenchFiles.h"

#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/records/FsrFile.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "platform/files/DevicePath.h"
#include "tests/support/writers/FsrFileWriter.h"

namespace {

constexpr uint32_t kRecords = 100000;

class KeyedFile {
public:
    KeyedFile() {
        root_ = benchfiles::MakeDeviceRoot();
        testsupport::FsrFileWriter w;
        w.pageSize = 4096;
        w.recordSize = 8;
        w.entrySize = 4;
        w.types = {5, 5};
        w.keyFields = 1;
        for (uint32_t i = 0; i < kRecords; ++i) {
            const uint32_t key = i * 3 + 1;
            keys_.push_back(key);
            std::vector<uint8_t> r(8);
            std::memcpy(r.data(), &key, 4);
            std::memcpy(r.data() + 4, &i, 4);
            w.records.push_back(r);
        }
        const auto bytes = w.Build();
        std::ofstream(root_ + "/keys.fsr", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        cache_ = FileCache::Create(1024);
        mapped_ = std::make_unique<FsrFile>(cache_);
        blocks_ = std::make_unique<FsrFile>(FileCache::Create(1024));
        if (!mapped_->OpenFromFile(L"\\keys.fsr") || !blocks_->OpenFromArchive(L"\\keys.fsr")) {
            throw std::runtime_error("cannot open the keyed file");
        }
        std::mt19937 rng(5);
        for (int i = 0; i < 4096; ++i) probes_.push_back(keys_[rng() % kRecords]);
    }
    ~KeyedFile() {
        mapped_.reset();
        blocks_.reset();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    SfsModuleInit guard_;
    std::string root_;
    FileCachePtr cache_;
    std::unique_ptr<FsrFile> mapped_;
    std::unique_ptr<FsrFile> blocks_;
    std::vector<uint32_t> keys_;
    std::vector<uint32_t> probes_;
};

KeyedFile& Shared() {
    static KeyedFile file;
    return file;
}

void RunFind(benchmark::State& state, FsrFile& file) {
    const auto& probes = Shared().probes_;
    size_t i = 0;
    for (auto _ : state) {
        const uint32_t key = probes[i++ & 4095];
        FsrCursor c = file.Find(reinterpret_cast<const uint8_t*>(&key), 4, false);
        benchmark::DoNotOptimize(c.Record());
    }
}

void BM_FsrFindMapped(benchmark::State& state) { RunFind(state, *Shared().mapped_); }
BENCHMARK(BM_FsrFindMapped);

void BM_FsrFindBlocks(benchmark::State& state) { RunFind(state, *Shared().blocks_); }
BENCHMARK(BM_FsrFindBlocks);

void BM_LowerBoundInMemory(benchmark::State& state) {
    const auto& keys = Shared().keys_;
    const auto& probes = Shared().probes_;
    size_t i = 0;
    for (auto _ : state) {
        auto it = std::lower_bound(keys.begin(), keys.end(), probes[i++ & 4095]);
        benchmark::DoNotOptimize(it);
    }
}
BENCHMARK(BM_LowerBoundInMemory);

}  // namespace
