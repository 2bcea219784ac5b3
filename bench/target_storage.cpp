// Loading and saving a storage of 1,000 favourites, beside a plain std::getline and
// std::ofstream reader-writer of the same lines (what a user would write instead: no
// parsing into targets, no temporary file). A second row gives the plain reader-writer the
// same safe save as the storage (temporary file, data sync, rename over the old file), so
// that it shows what the parsing into targets costs.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "bench/BenchFiles.h"
#include "bench/RatioReporter.h"
#include "engine/routing/targets/TargetStorage.h"
#include "tests/engine/routing/targets/TargetFixture.h"

namespace {

constexpr int kFavourites = 1000;
// The device path of the file that Files writes as hostPath; both must keep the same file name.
const std::wstring kDevicePath = L"\\Favorites.storage";

struct Files {
    // Must be declared before the two paths, which are built from it during initialisation.
    std::string root = benchfiles::MakeDeviceRoot();
    std::string hostPath = root + "/Favorites.storage";
    std::string peerPath = root + "/Peer.storage";
    size_t bytes = 0;

    Files() {
        std::string text;
        for (int i = 0; i < kFavourites; ++i) {
            // The literal is split before the "e" because a hex escape takes in every hex digit
            // that follows, and "\x9Fe" would be read as one number. The two bytes are the UTF-8
            // form of the sharp s. House numbers repeat after 97 entries, so favourite 100 has
            // number 3.
            text += "[Favourite " + std::to_string(i) + "|Hauptstra\xC3\x9F" "e " + std::to_string(i % 97) +
                    "|][1][11]|Hauptstra\xC3\x9F" "e|[8]|Berlin|DE\n";
        }
        // The size of the generated text. The benchmarks count it twice per iteration, once for
        // reading and once for writing.
        bytes = text.size();
        std::ofstream(hostPath, std::ios::binary) << text;
        std::ofstream(peerPath, std::ios::binary) << text;
    }
};

Files& TheFiles() {
    static Files files;
    return files;
}

void BM_TargetStorageLoadSave(benchmark::State& state) {
    Files& files = TheFiles();
    // Declared outside the loop, so it outlives each storage that is given it.
    targettest::LinkHolder link;
    for (auto _ : state) {
        TargetStorage storage(kDevicePath.c_str(), nullptr, link.link);
        // The order matters: a load that fails or gives another number of favourites stops the run
        // before Save can write over the file. Each later iteration loads what the previous one
        // saved, so the count must survive the round trip.
        if (!storage.Load() || storage.GetCount() != kFavourites || !storage.Save(true)) {
            state.SkipWithError("load or save failed");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * files.bytes * 2));
}

void BM_GetlineOfstream(benchmark::State& state) {
    Files& files = TheFiles();
    for (auto _ : state) {
        std::vector<std::string> lines;
        {
            // The inner block closes the input before the same path is opened again and truncated.
            std::ifstream in(files.peerPath, std::ios::binary);
            for (std::string line; std::getline(in, line);) lines.push_back(line);
        }
        std::ofstream out(files.peerPath, std::ios::binary | std::ios::trunc);
        // getline drops the line end, so it is put back here. The file therefore keeps the same
        // content from one iteration to the next.
        for (const std::string& line : lines) out << line << '\n';
        benchmark::DoNotOptimize(lines.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * files.bytes * 2));
}

void BM_GetlineSafeSave(benchmark::State& state) {
    Files& files = TheFiles();
    // Lies beside the target file, so the rename stays within one file system and can replace the
    // old file in one step.
    const std::string temporary = files.peerPath + ".new";
    for (auto _ : state) {
        std::vector<std::string> lines;
        {
            std::ifstream in(files.peerPath, std::ios::binary);
            for (std::string line; std::getline(in, line);) lines.push_back(line);
        }
        std::FILE* out = std::fopen(temporary.c_str(), "wb");
        bool ok = out != nullptr;
        for (const std::string& line : lines) {
            // Once ok is false no further write is tried. This also covers a failed fopen, where
            // out is null and must not reach fwrite.
            ok = ok && std::fwrite(line.data(), 1, line.size(), out) == line.size() && std::fputc('\n', out) != EOF;
        }
        // The flush has to come first: fdatasync works on what the kernel holds and knows nothing
        // of bytes still in the stdio buffer.
        ok = ok && std::fflush(out) == 0 && ::fdatasync(::fileno(out)) == 0;
        // fclose stands before ok in the expression, so the file is closed even after an earlier
        // error, and a failed close counts as a failure too.
        if (out != nullptr) ok = std::fclose(out) == 0 && ok;
        // Renaming happens only after a complete write, so a failure up to here leaves the
        // previous file as it was.
        if (!ok || std::rename(temporary.c_str(), files.peerPath.c_str()) != 0) {
            state.SkipWithError("safe save failed");
            break;
        }
        benchmark::DoNotOptimize(lines.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * files.bytes * 2));
}

}  // namespace

BENCHMARK(BM_TargetStorageLoadSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetlineOfstream)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetlineSafeSave)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Both rows measure the same storage benchmark; only the peer differs.
    return bench::RunWithRatios(argc, argv,
                                {{"1,000 favourites load+save vs getline/ofstream", "BM_TargetStorageLoadSave",
                                  "BM_GetlineOfstream"},
                                 {"same, peer with temporary file, sync, rename", "BM_TargetStorageLoadSave",
                                  "BM_GetlineSafeSave"}});
}
