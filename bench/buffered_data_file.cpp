// Small sequential reads of a plain file, as the style and landmark readers make them:
// through the 8192-byte block of BufferedDataFile against the plain Win32File that a
// caller would otherwise use. Reports bytes per second delivered to the caller.
#include <benchmark/benchmark.h>

#include "bench/BenchFiles.h"

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/files/BufferedDataFile.h"
#include "foundation/files/DataFileSelectors.h"
#include "foundation/files/Win32File.h"
#include "platform/files/DevicePath.h"

namespace {

constexpr size_t kFileSize = 1u << 20;

// One file in a temporary device root for the whole run.
class DataFileOnDisk {
public:
    DataFileOnDisk() {
        root_ = benchfiles::MakeDeviceRoot();
        std::vector<char> bytes(kFileSize);
        for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 31);
        std::ofstream(root_ + "/style.mpl", std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    ~DataFileOnDisk() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

private:
    std::string root_;
};

const DataFileOnDisk& File() {
    static DataFileOnDisk file;
    return file;
}

template <class FileType>
void ReadInPieces(benchmark::State& state) {
    File();
    const auto piece = static_cast<uint32_t>(state.range(0));
    std::vector<uint8_t> buffer(piece);
    for (auto _ : state) {
        FileType file;
        if (!file.Open(L"\\style.mpl", kSelRead, kSelShareRead, kSelOpenExisting, 0)) {
            state.SkipWithError("cannot open");
            return;
        }
        uint64_t total = 0;
        while (uint32_t got = file.Read(buffer.data(), piece)) total += got;
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kFileSize));
}

void BM_Buffered(benchmark::State& state) { ReadInPieces<BufferedDataFile>(state); }
void BM_Plain(benchmark::State& state) { ReadInPieces<Win32File>(state); }

BENCHMARK(BM_Buffered)->Arg(4)->Arg(10)->Arg(64)->Arg(1024);
BENCHMARK(BM_Plain)->Arg(4)->Arg(10)->Arg(64)->Arg(1024);

}  // namespace
