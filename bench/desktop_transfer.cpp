// The update copier's transfer of one 64 MiB file onto the card through the remote API
// stand-in, in the copier's 131072-byte chunks, beside std::filesystem::copy_file of the
// same file on the same disk. Reports bytes per second.
#include <benchmark/benchmark.h>

#include <atomic>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BenchFiles.h"
#include "bench/RatioReporter.h"
#include "desktop/remote/RemoteApi.h"
#include "desktop/updater/FileTransfer.h"
#include "desktop/updater/ILocalFiles.h"
#include "platform/text/TextConvert.h"

namespace {

// Times two ways of putting the same 64 MiB file on disk and hands both results to a ratio table.
// Both benchmarks take their paths from one shared Card, which writes the source file and connects
// the remote API before the first timed pass. Each iteration moves the whole file, 67108864 bytes
// or 512 chunks of the copier, so the byte count is iterations times the file size.
constexpr size_t kFileSize = 64u << 20;

// The source file beside a card folder, in one temporary device root for the whole run.
class Card {
public:
    Card() {
        root_ = benchfiles::MakeDeviceRoot();
        std::filesystem::create_directories(root_ + "/Mounted Volume");
        std::vector<uint8_t> bytes(kFileSize);
        // 131 is odd, so i * 131 runs through all 256 byte values before it repeats, and i >> 13
        // shifts that run by one every 8192 bytes: byte 0 is 0, byte 8192 is 1.
        for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 131 + (i >> 13));
        benchfiles::WriteBytes(Source(), bytes);
        if (!RemoteApi::Instance().Connect()) throw std::runtime_error("the stand-in does not connect");
    }
    ~Card() {
        static_cast<void>(RemoteApi::Instance().Disconnect());
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(root_, ignored);
    }
    std::string Source() const { return root_ + "/update.bin"; }
    std::string Copy() const { return root_ + "/Mounted Volume/copy.bin"; }

private:
    std::string root_;
};

const Card& TheCard() {
    static Card card;
    return card;
}

void BM_TransferFileToDevice(benchmark::State& state) {
    const Card& card = TheCard();
    HostLocalFiles files;
    FileTransfer transfer(RemoteApi::Instance(), files);
    const std::atomic<bool> stop{false};
    const std::wstring source = platform::Utf8ToWide(card.Source());
    for (auto _ : state) {
        if (!transfer.TransferFileToDevice(source, L"\\Mounted Volume\\update.bin", FileTransfer::kUpdateChunk, 0,
                                           stop)) {
            state.SkipWithError("transfer failed");
            return;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kFileSize));
}
// Wall-clock time sets the iteration count and the rate, since waiting for the disk uses little
// CPU time.
BENCHMARK(BM_TransferFileToDevice)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CopyFile(benchmark::State& state) {
    const Card& card = TheCard();
    for (auto _ : state) {
        std::error_code error;
        // Without overwrite_existing the second pass would fail on the copy left by the first.
        if (!std::filesystem::copy_file(card.Source(), card.Copy(), std::filesystem::copy_options::overwrite_existing,
                                        error)) {
            state.SkipWithError("copy failed");
            return;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kFileSize));
}
BENCHMARK(BM_CopyFile)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv,
                                {{"transfer of 64 MiB vs copy_file", "BM_TransferFileToDevice", "BM_CopyFile"}});
}
