// House-number lookup of one street element: the compact ".dcr" files, whose record place
// follows from the key, against the keyed record file "HouseNumbers.fsr" that a map can
// carry instead, both for 60000 elements, mapped and read block by block through the cache.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/housenumbers/DcrHouseNumbers.h"
#include "engine/mapdb/housenumbers/FsrHouseNumbers.h"
#include "engine/mapdb/housenumbers/HouseNumberRecord.h"
#include "engine/mapdb/records/FsrFile.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "platform/files/DevicePath.h"
#include "tests/support/writers/HouseNumberFilesWriter.h"

namespace {

// Times single house-number lookups in two file formats that are filled with the same numbers for
// the same keys. The HouseNumberFiles constructor writes both into a temporary folder, makes that
// the device root and draws the probe keys; the benchmarks then open their format and walk the
// same probes. Files() therefore has to be called before any Open, as both benchmarks do in their
// first line.
constexpr int32_t kFirstKey = 127;
constexpr int32_t kElements = 60000;

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class HouseNumberFiles {
public:
    HouseNumberFiles() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qelmo-bench-XXXXXX").string();
        // mkdtemp replaces the six X in place, so the pattern must be a writable string that ends
        // in them.
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
        root_ = pattern;
        platform::SetDeviceRoot(root_);
        testsupport::DcrFileWriter one(1);
        testsupport::DcrFileWriter two(2);
        std::vector<testsupport::HouseNumberPair> pairs;
        for (int32_t key = kFirstKey; key < kFirstKey + kElements; ++key) {
            // n runs from 0 to 199, so the largest number is 199 + 22 = 221 and fits in one byte.
            // That is why only the one-byte writer gets elements.
            const auto n = static_cast<uint32_t>(key % 200);
            one.Set(key, 0x11, {n + 1, n + 21, n + 2, n + 22});
            // The same four numbers as two pairs: key 127 gives 128 with 129 and 148 with 149.
            // Change them together with the Set call, or the formats no longer hold equal data.
            pairs.push_back({key, 1, 1, static_cast<int32_t>(n + 1), static_cast<int32_t>(n + 2), 0, 0});
            pairs.push_back({key, 1, 1, static_cast<int32_t>(n + 21), static_cast<int32_t>(n + 22), 0, 0});
        }
        WriteBytes(root_ + "/Hn1Byte.dcr", one.Build());
        WriteBytes(root_ + "/Hn2Byte.dcr", two.Build());
        testsupport::FsrFileWriter fsr = testsupport::HouseNumbersFsr(pairs);
        fsr.pageSize = 8192;
        WriteBytes(root_ + "/HouseNumbers.fsr", fsr.Build());
        // The fixed seed gives the same keys in every run, and the modulo keeps them within the
        // written range, so each probe names an existing element.
        std::mt19937 rng(3);
        for (int i = 0; i < 4096; ++i) probes_.push_back(kFirstKey + static_cast<int32_t>(rng() % kElements));
    }
    ~HouseNumberFiles() { std::filesystem::remove_all(root_); }
    const std::vector<int32_t>& Probes() const { return probes_; }

private:
    std::string root_;
    std::vector<int32_t> probes_;
};

HouseNumberFiles& Files() {
    // Statics are destroyed in reverse order, so declaring the module first keeps it alive until
    // the files are gone.
    static SfsModuleInit sfs;
    static HouseNumberFiles files;
    return files;
}

void BM_DcrLookup(benchmark::State& state) {
    const std::vector<int32_t>& probes = Files().Probes();
    DcrHouseNumbers dcr;
    if (!dcr.Open(L"", state.range(0) != 0)) throw std::runtime_error("cannot open the .dcr files");
    HouseNumberRecord out;
    size_t i = 0;
    for (auto _ : state) {
        // The index wraps after 4096 probes, so any iteration count works.
        benchmark::DoNotOptimize(dcr.Lookup(probes[i++ % probes.size()], out, 1000));
    }
}

void BM_FsrLookup(benchmark::State& state) {
    const std::vector<int32_t>& probes = Files().Probes();
    FsrFile file(FileCache::Create(4096));
    const bool archive = state.range(0) != 0;
    if (!(archive ? file.OpenFromArchive(L"\\HouseNumbers.fsr") : file.OpenFromFile(L"\\HouseNumbers.fsr"))) {
        throw std::runtime_error("cannot open HouseNumbers.fsr");
    }
    HouseNumberRecord out;
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadFsrHouseNumbers(file, probes[i++ % probes.size()], out, 1000));
    }
}

// Argument: 0 mapped, 1 block file.
BENCHMARK(BM_DcrLookup)->Arg(0)->Arg(1);
BENCHMARK(BM_FsrLookup)->Arg(0)->Arg(1);

}  // namespace
